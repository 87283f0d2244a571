/*
 * Press feedback for buttons: a light haptic tap with a spring bounce, the bounce alone with
 * different spring settings, and the bounce followed at once by a segue.
 */
#include "ui/common/screens/TapFeedback.hpp"

#include "platform/uikit/Animations.hpp"
#include "platform/uikit/ViewController.hpp"

namespace lumora {

void tapBounceWithHaptic(QWidget* view) {
  impactOccurred(view, HapticStyle::Light);
  springScale(view, 0.3, 0.5, 1.0, 1.0);
}

void tapBounce(QWidget* view) {
  springScale(view, 0.3, 0.5, 0.5, 0.5);
}

void bounceAndPerformSegue(ViewController& screen, QWidget* button, const std::string& identifier) {
  tapBounceWithHaptic(button);
  screen.performSegue(identifier);
}

}  // namespace lumora
