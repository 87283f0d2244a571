#pragma once

#include <string>

#include "platform/uikit/ViewController.hpp"
#include "state/Game.hpp"

namespace lumora {

class Button;
class Label;
class TextField;
class View;

// Gives the star last tapped on the studio cast list a display name of the player's own.
class ChangeCastNamesViewController : public ViewController {
 public:
  explicit ChangeCastNamesViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;
  void prepareRenameScreen();
  void createButtonAction();
  void closeButtonAction();
  void saveArtistName();
  void didTapView();

  TextField* editArtistNameField = nullptr;
  View* summaryView = nullptr;
  Button* closeButton = nullptr;
  Button* createButton = nullptr;
  Label* titleLabel = nullptr;
  std::string newArtistName;

 private:
  Game& game_;
};

}  // namespace lumora
