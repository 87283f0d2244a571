/*
 * Drives the scale animations of views and records haptics, bounces, pulses and strokes in the
 * window's feedback log. Each scale animation is a QVariantAnimation parented to its view and
 * tagged with one object name, which is how later calls find, stop or finish it; its value changes
 * feed setWidgetScale. When the window has a game clock, the start time is stored on the
 * animation, so finishAnimations can place a never-ending pulse at the phase the clock gives.
 */
#include "platform/uikit/Animations.hpp"

#include <QEasingCurve>
#include <QVariantAnimation>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "platform/foundation/Clock.hpp"
#include "platform/uikit/Outlets.hpp"
#include "platform/uikit/PhoneWindow.hpp"
#include "platform/uikit/Style.hpp"

namespace lumora {

namespace {
const char* const kAnimationName = "qt_lumoraScaleAnimation";
const char* const kStartedAt = "lumoraStartedAt";  // the game clock's time at the start

// A view without an object name is logged by its class name.
std::string nameOf(const QWidget* view) {
  const QString name = view->objectName();
  return name.isEmpty() ? dynamicClassName(*view) : name.toStdString();
}

FeedbackLog* logFor(QWidget* view) {
  auto* window = PhoneWindow::forWidget(view);
  return window ? &window->feedback() : nullptr;
}

QVariantAnimation* startScaleAnimation(QWidget* view, double from, double to, double seconds) {
  auto* animation = new QVariantAnimation(view);
  animation->setObjectName(QString::fromLatin1(kAnimationName));
  animation->setStartValue(from);
  animation->setEndValue(to);
  // Milliseconds, at least 1: 0.3 s gives 300 ms, and 0 s gives 1 ms.
  animation->setDuration(std::max(1, int(seconds * 1000)));
  if (auto* window = PhoneWindow::forWidget(view); window && window->context().clock)
    animation->setProperty(kStartedAt, window->context().clock->now());
  QObject::connect(animation, &QVariantAnimation::valueChanged, view,
                   [view](const QVariant& value) { setWidgetScale(*view, value.toDouble()); });
  return animation;
}

void stopScaleAnimations(QWidget* view) {
  for (auto* animation : view->findChildren<QVariantAnimation*>(QString::fromLatin1(kAnimationName),
                                                                 Qt::FindDirectChildrenOnly)) {
    animation->stop();
    animation->deleteLater();
    // Renamed at once because deletion is deferred; otherwise hasRunningAnimations and
    // finishAnimations would still find it until the event loop deletes it.
    animation->setObjectName(QString());
  }
}
}  // namespace

void impactOccurred(QWidget* origin, HapticStyle) {
  if (auto* log = logFor(origin)) ++log->hapticImpacts;
}

void springScale(QWidget* view, double fromScale, double duration, double damping, double velocity) {
  if (!view) return;
  if (auto* log = logFor(view)) log->bounces.push_back(nameOf(view));
  // A new bounce restarts from the shrunk size, as a second quick tap does on the phone.
  stopScaleAnimations(view);
  setWidgetScale(*view, fromScale);
  auto* animation = startScaleAnimation(view, fromScale, 1.0, duration);
  QEasingCurve curve(damping >= 1.0 ? QEasingCurve::OutCubic : QEasingCurve::OutBack);
  // The lower the damping and the higher the velocity (clamped to 0..2), the bigger the overshoot:
  // damping 0.5 and velocity 1 give 1 + 0.5 × 1 × 1.5 = 1.75.
  if (damping < 1.0) curve.setOvershoot(1.0 + (1.0 - damping) * std::clamp(velocity, 0.0, 2.0) * 1.5);
  animation->setEasingCurve(curve);
  // Lands exactly on identity, whatever value the curve ended on.
  QObject::connect(animation, &QVariantAnimation::finished, view, [view] { setWidgetScale(*view, 1.0); });
  animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void addScalePulse(QWidget* view, double from, double to, double duration, bool autoreverses) {
  if (!view) return;
  if (auto* log = logFor(view)) log->pulses.push_back(nameOf(view));
  // An autoreversing pulse goes from `from` to `to` at the half-way key and back again, so one
  // loop lasts twice `duration`.
  auto* animation = startScaleAnimation(view, from, to, autoreverses ? duration * 2 : duration);
  if (autoreverses) {
    animation->setKeyValueAt(0.5, to);
    animation->setEndValue(from);
  }
  animation->setEasingCurve(QEasingCurve::InOutSine);
  animation->setLoopCount(-1);
  animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void recordStrokeAnimation(QWidget* view, double value) {
  if (auto* log = logFor(view)) log->strokeAnimations.emplace_back(nameOf(view), value);
}

void finishAnimations(QWidget* root, double now) {
  if (!root) return;
  for (QWidget* view : root->findChildren<QWidget*>())
    if (auto* drawn = dynamic_cast<DrawsItsOwnAnimation*>(view)) drawn->finishOwnAnimation();
  for (auto* animation : root->findChildren<QVariantAnimation*>(QString::fromLatin1(kAnimationName))) {
    if (animation->state() == QAbstractAnimation::Stopped) continue;
    // Only a pulse has loopCount -1; its total duration is then -1, so it cannot be run to an end
    // and is placed by the clock instead.
    if (animation->loopCount() >= 0) {
      animation->setCurrentTime(animation->totalDuration());  // ends it: it stops and goes
      continue;
    }
    // Without a clock at the start, the stored time reads as 0. Example: a 600 ms pulse started at
    // 10 s, with now at 11.45 s, is paused at 1450 mod 600 = 250 ms.
    const double elapsed = std::max(0.0, now - animation->property(kStartedAt).toDouble());
    animation->pause();
    animation->setCurrentTime(int(std::fmod(elapsed * 1000.0, double(animation->duration()))));
  }
}

void removeAllAnimations(QWidget* view) {
  if (!view) return;
  stopScaleAnimations(view);
  setWidgetScale(*view, 1.0);
}

bool hasRunningAnimations(const QWidget* view) {
  return view && !view->findChildren<QVariantAnimation*>(QString::fromLatin1(kAnimationName),
                                                          Qt::FindDirectChildrenOnly)
                      .isEmpty();
}

}  // namespace lumora
