#pragma once

class QWidget;

namespace lumora {

enum class HapticStyle { Light, Medium, Heavy };

// One impact of the haptic motor. A desktop has none: it is only recorded in the
// window's feedback log.
void impactOccurred(QWidget* origin, HapticStyle style = HapticStyle::Light);

// Sets the view's scale to `fromScale` at once and springs it back to identity over
// `duration` seconds. Damping 1 settles without overshoot; lower damping overshoots.
// Recorded in the window's feedback log as a bounce.
void springScale(QWidget* view, double fromScale, double duration, double damping, double velocity);

// A scale pulse between two values, repeated for ever (until removeAllAnimations).
void addScalePulse(QWidget* view, double from, double to, double duration, bool autoreverses);

// The stroke of a ring or line drawn up to `value` over `duration` seconds (recorded; the
// view itself draws it).
void recordStrokeAnimation(QWidget* view, double value);

// A view that draws an animation of its own on the game clock (a ring filling up): it brings
// the animation to its end when a look at the screen asks (finishAnimations).
class DrawsItsOwnAnimation {
 public:
  virtual void finishOwnAnimation() = 0;

 protected:
  ~DrawsItsOwnAnimation() = default;
};

// Brings the animations of `root` and everything in it to where they rest, so that a look at
// the screen does not depend on how fast it was taken: a bounce or spring runs to its end, and
// so does a view's own drawn animation; a pulse, which never ends, stops at the phase the game
// clock (`now`, seconds) gives it.
void finishAnimations(QWidget* root, double now);

// Stops every animation of the view and puts its scale back to identity.
void removeAllAnimations(QWidget* view);
bool hasRunningAnimations(const QWidget* view);

}  // namespace lumora
