#pragma once

#include <string>

#include "platform/uikit/ViewController.hpp"

namespace lumora {

class Button;
class Game;
class TextField;
class View;

// Names the child shown on the child page; a blank name is refused and the child keeps theirs.
class EditChildNameViewController : public ViewController {
 public:
  explicit EditChildNameViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;
  void styleChildNameField();
  void saveButton();
  void closeButton();
  void saveChildName();
  void didTapView();

  TextField* childNameTextField = nullptr;
  View* summaryView = nullptr;
  Button* closeButtonControl = nullptr;
  Button* saveButtonControl = nullptr;
  std::string tempChildName;

 private:
  Game& game_;
};

}  // namespace lumora
