#pragma once

#include "platform/uikit/ViewController.hpp"
#include "state/Game.hpp"

namespace lumora {

class Button;
class Label;
class SegmentedControl;
class View;

// The dating app's start screen: whom the player looks for, the panel that opens the swipe
// screen and the button that opens the match list.
class FXYDatingViewController : public ViewController {
 public:
  explicit FXYDatingViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;

  void syncSeekingSegment();
  void seekingManOrWoman();
  void closeButton();

  View* getStartedView = nullptr;
  Button* getStartedButton = nullptr;  // the panel's control: "goToMatching"
  Button* matchListButton = nullptr;   // "goToMatchList"
  SegmentedControl* segmentedControl = nullptr;
  Label* titleLabel = nullptr;
  Label* getStartedLabel = nullptr;

 private:
  Game& game_;
  Button* closeButtonControl_ = nullptr;
};

}  // namespace lumora
