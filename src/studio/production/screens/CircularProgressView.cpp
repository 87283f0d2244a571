/*
 * Draws a progress ring and animates its arc by scheduling a one-shot timer on a caller's Clock
 * for each frame. animateProgress cancels any pending frame and resets the arc to zero. It then
 * either jumps to the end at once, or records the start time and schedules nextFrame. Each frame
 * sets shown_ by linear interpolation and schedules the next one until the time is up. frame_
 * holds the pending timer id, with 0 meaning none; cancellation and finishOwnAnimation both test
 * it. paintEvent reads only shown_ and rings_.
 */
#include "studio/production/screens/CircularProgressView.hpp"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/foundation/Color.hpp"
#include "platform/foundation/Numbers.hpp"
#include "platform/uikit/Animations.hpp"
#include "platform/uikit/Style.hpp"
#include "theme/Theme.hpp"

namespace lumora {
namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr double kLineWidth = 4;

}  // namespace

CircularProgressView::CircularProgressView(QWidget* parent) : QWidget(parent) {
  // 70 × 2 + 8 = 148: the ring plus 4 on each side, so the 4-wide stroke centred on the circle
  // isn't clipped.
  setMinimumSize(int(kRadius * 2 + 8), int(kRadius * 2 + 8));
}

CircularProgressView::~CircularProgressView() {
  // Cancels a pending frame so the clock can't call back into a destroyed view.
  removeAllAnimations();
}

void CircularProgressView::animateProgress(double duration, double value, Clock* clock) {
  removeAllAnimations();
  recordStrokeAnimation(this, value);
  end_ = value;
  shown_ = 0;
  clock_ = clock;
  duration_ = duration;
  // A null clock, or a zero or negative duration, skips the animation; this also keeps nextFrame
  // from dividing by zero.
  if (!clock_ || duration <= 0) {
    shown_ = end_;
  } else {
    start_ = clock_->now();
    frame_ = clock_->schedule(kFrameSeconds, [this] { nextFrame(); });
  }
  update();
}

void CircularProgressView::nextFrame() {
  // Cleared first because this timer has already fired, so a later cancel won't target its stale
  // id.
  frame_ = 0;
  // Linear and capped at 1. For example, 0.25 s into a 1 s run ending at 0.8, the arc shows 0.2.
  const double t = std::min(1.0, (clock_->now() - start_) / duration_);
  shown_ = end_ * t;
  if (t < 1.0) frame_ = clock_->schedule(kFrameSeconds, [this] { nextFrame(); });
  update();
}

void CircularProgressView::removeAllAnimations() {
  if (clock_ && frame_ != 0) clock_->cancel(frame_);
  frame_ = 0;
}

// With no frame pending there is nothing to finish, so an instant or completed animation is left
// alone.
void CircularProgressView::finishOwnAnimation() {
  if (frame_ == 0) return;
  removeAllAnimations();
  shown_ = end_;
  update();
}

void CircularProgressView::removeRings() {
  rings_ = false;
  update();
}

void CircularProgressView::paintEvent(QPaintEvent*) {
  if (!rings_) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF circle(width() / 2.0 - kRadius, height() / 2.0 - kRadius, kRadius * 2, kRadius * 2);
  QPen pen(toQColor(palette::greenPaletteUI), kLineWidth, Qt::SolidLine, Qt::RoundCap);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(circle);
  // A NaN or infinite value draws only the track. A value above 1 draws the whole ring, and a
  // value at or below 0 draws no arc.
  const double fraction = isFinite(shown_) ? std::clamp(shown_, 0.0, 1.0) : 0.0;
  if (fraction <= 0) return;
  pen.setColor(toQColor(palette::pinkPaletteUI));
  painter.setPen(pen);
  // From the top, clockwise (Qt counts angles anticlockwise in sixteenths of a degree).
  painter.drawArc(circle, 90 * 16, -int(std::lround(fraction * 360 * 16)));
}

}  // namespace lumora
