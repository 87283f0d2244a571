#pragma once

#include "platform/uikit/ViewController.hpp"

namespace lumora {

class Label;
class Button;

// The first screen until the career screens are in place: the title and a greeting.
class LaunchScreenViewController : public ViewController {
  Q_OBJECT
 public:
  LaunchScreenViewController() = default;

  void loadView() override;
  void viewDidLoad() override;

  Label* titleLabel = nullptr;
  Label* subtitleLabel = nullptr;
  Button* startButton = nullptr;
};

}  // namespace lumora
