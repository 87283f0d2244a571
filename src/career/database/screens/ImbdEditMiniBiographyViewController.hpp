#pragma once

#include <string>

#include "platform/uikit/ViewController.hpp"
#include "state/Game.hpp"

namespace lumora {

class Button;
class Label;
class TextView;
class View;

// Writes the mini biography. An empty text never replaces the one stored.
class ImbdEditMiniBiographyViewController : public ViewController {
 public:
  explicit ImbdEditMiniBiographyViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;
  void saveAboutButton();
  void saveBiographyText();
  void closeButtonAction();
  void didTapView();

  View* aboutView = nullptr;
  Button* closeButton = nullptr;
  Button* saveButton = nullptr;
  Label* headerLabel = nullptr;
  TextView* textField = nullptr;
  std::string aboutText;

 private:
  Game& game_;
};

}  // namespace lumora
