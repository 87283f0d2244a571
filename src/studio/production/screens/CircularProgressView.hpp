#pragma once

#include <QWidget>

#include "platform/foundation/Clock.hpp"
#include "platform/uikit/Animations.hpp"

namespace lumora {

// A ring: a full mint track and, over it, a pink arc growing clockwise from the top. The arc is
// set only by an animation, which always starts again from an empty ring; the radius is 70
// points whatever the view's size.
class CircularProgressView : public QWidget, public DrawsItsOwnAnimation {
 public:
  static constexpr double kRadius = 70;

  explicit CircularProgressView(QWidget* parent = nullptr);
  ~CircularProgressView() override;

  // Draws the arc from empty to `value` (1 the whole ring, more stays whole) over `duration`
  // seconds of `clock`; without a clock it shows the end at once.
  void animateProgress(double duration, double value, Clock* clock);
  // The last animation's end value (0 before any), and what the arc shows now.
  double animationEndValue() const { return end_; }
  double shownValue() const { return shown_; }
  // Stops the animation where it stands.
  void removeAllAnimations();
  // Shows the running animation's end at once.
  void finishOwnAnimation() override;
  // Takes the track and the arc away for good (the screen is closing).
  void removeRings();
  bool ringsShown() const { return rings_; }

  QSize sizeHint() const override { return QSize(int(kRadius * 2 + 8), int(kRadius * 2 + 8)); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void nextFrame();

  Clock* clock_ = nullptr;
  Clock::TimerId frame_ = 0;
  double start_ = 0;
  double duration_ = 0;
  double end_ = 0;
  double shown_ = 0;
  bool rings_ = true;
};

}  // namespace lumora
