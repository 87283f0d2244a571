#pragma once

#include <string>

#include "platform/uikit/ViewController.hpp"
#include "theme/Theme.hpp"

namespace lumora {

class Button;
class Game;
class ImageView;
class Label;
class View;

// One child waiting for a family, drawn when the screen opens: name, picture, age, talent and
// weekly costs, with the fee. An attempt costs nothing unless it succeeds.
class AdoptionDetailViewController : public ViewController {
 public:
  explicit AdoptionDetailViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;
  void generateAdoptionCandidate();
  void showChildrenInfo();
  void attemptAdoption();
  void closeButton();

  View* summaryView = nullptr;
  Label* nameLabel = nullptr;
  ImageView* imageView = nullptr;
  Label* descriptionLabel = nullptr;
  Button* adoptionButton = nullptr;
  std::string fontString = kRegular;

 private:
  Game& game_;
};

}  // namespace lumora
