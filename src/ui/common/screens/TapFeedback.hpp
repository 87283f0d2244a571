#pragma once

#include <string>

#include "platform/uikit/Storyboard.hpp"

class QWidget;

namespace lumora {

// The press feedback of nearly every button: a light haptic tap, then the view shrinks to
// 30 % at once and springs back to full size in half a second. Returns at once.
void tapBounceWithHaptic(QWidget* view);
// The same bounce, springier and without the haptic tap (choice buttons).
void tapBounce(QWidget* view);

class ViewController;
// The feedback on `button`, then the screen's segue `identifier`.
void bounceAndPerformSegue(ViewController& screen, QWidget* button, const std::string& identifier);
template <class Source, class Destination>
void bounceAndPerformSegue(ViewController& screen, QWidget* button, const Route<Source, Destination>& route) {
  bounceAndPerformSegue(screen, button, std::string(route.identifier));
}

}  // namespace lumora
