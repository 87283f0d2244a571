/*
 * Recognises taps and swipes by filtering the mouse events of a view: a press records where it
 * began, and the release measures how far the pointer moved. A tap moved less than 10 pixels in
 * all. A swipe moved at least 50 pixels along its main axis, in the one direction the recogniser
 * was made for. Each recogniser is a child of its view and runs its action through runAsAction
 * with that view.
 */
#include "platform/uikit/GestureRecognizer.hpp"

#include <QMouseEvent>
#include <QWidget>
#include <cmath>

#include "platform/uikit/PhoneWindow.hpp"

namespace lumora {

namespace {
// The movement is measured as a straight-line distance: a release at (6, 8) from the press is
// exactly 10 away, so it is not a tap.
constexpr double kTapSlop = 10;
constexpr double kSwipeDistance = 50;
}  // namespace

TapGestureRecognizer::TapGestureRecognizer(QWidget* view, std::function<void()> action)
    : QObject(view), view_(view), action_(std::move(action)) {
  view->installEventFilter(this);
}

void TapGestureRecognizer::trigger() {
  if (action_) runAsAction(view_, action_);
}

bool TapGestureRecognizer::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    pressed_ = static_cast<QMouseEvent*>(event)->position();
  } else if (event->type() == QEvent::MouseButtonRelease) {
    const QPointF d = static_cast<QMouseEvent*>(event)->position() - pressed_;
    if (std::hypot(d.x(), d.y()) < kTapSlop) trigger();
  }
  // Returning false passes every event on to the view, so the view still gets its own clicks.
  return false;
}

SwipeGestureRecognizer::SwipeGestureRecognizer(QWidget* view, Direction direction, std::function<void()> action)
    : QObject(view), view_(view), direction_(direction), action_(std::move(action)) {
  view->installEventFilter(this);
}

void SwipeGestureRecognizer::trigger() {
  if (action_) runAsAction(view_, action_);
}

bool SwipeGestureRecognizer::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    pressed_ = static_cast<QMouseEvent*>(event)->position();
  } else if (event->type() == QEvent::MouseButtonRelease) {
    const QPointF d = static_cast<QMouseEvent*>(event)->position() - pressed_;
    const bool horizontal = std::abs(d.x()) > std::abs(d.y());
    // The larger axis decides the direction: d = (−60, 20) is Left, and since 60 ≥ 50 it triggers
    // a Left recogniser. When |dx| equals |dy|, the swipe counts as vertical.
    Direction seen = horizontal ? (d.x() < 0 ? Direction::Left : Direction::Right)
                                : (d.y() < 0 ? Direction::Up : Direction::Down);
    if (std::max(std::abs(d.x()), std::abs(d.y())) >= kSwipeDistance && seen == direction_) trigger();
  }
  return false;
}

}  // namespace lumora
