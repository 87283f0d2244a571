#pragma once

#include "platform/uikit/ViewController.hpp"
#include "state/Game.hpp"
#include "theme/Theme.hpp"

namespace lumora {

class Label;

// The titles released in the week just ended, best rated first, each with three verdicts of
// named outlets, as one long styled text.
class NewReleaseViewController : public ViewController {
 public:
  explicit NewReleaseViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;
  void buildNewReleaseText();
  void closeButton();

  Label* headerLabel = nullptr;
  Label* titleLabel = nullptr;
  const Color whiteUI = palette::whiteUI;

 private:
  Game& game_;
};

}  // namespace lumora
