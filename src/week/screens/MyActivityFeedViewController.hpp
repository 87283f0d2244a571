#pragma once

#include "platform/uikit/ViewController.hpp"

namespace lumora {

class Button;
class Game;
class Label;
class View;

// The activity history, newest first, opened from the career hub.
class MyActivityFeedViewController : public ViewController {
 public:
  explicit MyActivityFeedViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;
  void closeButton();

  View* summaryView = nullptr;
  Label* titleLabel = nullptr;
  Label* descriptionLabel = nullptr;
  Button* offerButton = nullptr;

 private:
  Game& game_;
  Button* closeButtonControl_ = nullptr;  // named "closeButton"
};

}  // namespace lumora
