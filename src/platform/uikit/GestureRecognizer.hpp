#pragma once

#include <QObject>
#include <QPointF>
#include <functional>

namespace lumora {

// Tap and swipe recognisers on a view. A tap reaches the view only where no button or
// other control took it, as on the phone. Each recognised gesture is one player action.
class TapGestureRecognizer : public QObject {
  Q_OBJECT
 public:
  TapGestureRecognizer(QWidget* view, std::function<void()> action);
  void trigger();  // what a tap does

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* view_;
  std::function<void()> action_;
  QPointF pressed_;
};

class SwipeGestureRecognizer : public QObject {
  Q_OBJECT
 public:
  enum class Direction { Left, Right, Up, Down };
  SwipeGestureRecognizer(QWidget* view, Direction direction, std::function<void()> action);
  Direction direction() const { return direction_; }
  void trigger();  // what a swipe in this direction does

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* view_;
  Direction direction_;
  std::function<void()> action_;
  QPointF pressed_;
};

}  // namespace lumora
