#pragma once

#include "platform/foundation/Color.hpp"
#include "platform/uikit/ViewController.hpp"
#include "theme/Theme.hpp"

namespace lumora {

class Button;
class Game;
class SegmentedControl;
class TextField;
class View;

// The new actor's form: a name and a sex. Saving names the actor and closes the form.
class EnterPlayerDetailsViewController : public ViewController {
 public:
  explicit EnterPlayerDetailsViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;

  // Actions.
  void didTapView();
  void segmentControllerChanged();
  void saveButtonAction();

  // Outlets.
  View* summaryView = nullptr;
  Button* saveButton = nullptr;
  TextField* artistNameField = nullptr;
  SegmentedControl* segmentController = nullptr;  // 0 male, 1 female

  const Color bluePaletteUI = palette::bluePaletteUI;
  const Color pinkPaletteUI = palette::pinkPaletteUI;

 private:
  Game& game_;
};

}  // namespace lumora
