/*
 * Gives wall-clock time in seconds and runs blocks through one-shot Qt timers, each keyed by an id
 * that only grows. A fired timer removes its own entry before running its block, so cancelling an
 * id that already fired, or was never issued, finds nothing and returns.
 */
#include "platform/uikit/QtClock.hpp"

#include <QDateTime>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "platform/foundation/Numbers.hpp"

namespace lumora {

QtClock::QtClock(QObject* parent) : QObject(parent) {}

QtClock::~QtClock() {
  for (auto& [id, timer] : timers_) delete timer;
}

double QtClock::now() const { return double(QDateTime::currentMSecsSinceEpoch()) / 1000.0; }

Clock::TimerId QtClock::schedule(double seconds, std::function<void()> block) {
  const TimerId id = nextId_++;
  auto* timer = new QTimer(this);
  timer->setSingleShot(true);
  timer->setTimerType(Qt::PreciseTimer);
  // A delay that is not finite runs at the next turn of the loop; the clamp keeps milliseconds
  // within int range, so 3.2 s becomes 3200 ms and a negative delay becomes 0.
  const double ms = isFinite(seconds) ? std::clamp(seconds * 1000.0, 0.0, 2.0e9) : 0.0;
  timer->setInterval(int(std::lround(ms)));
  connect(timer, &QTimer::timeout, this, [this, id, block = std::move(block)] {
    auto it = timers_.find(id);
    if (it == timers_.end()) return;
    // The entry is erased before the block runs, so the block may schedule or cancel freely.
    // deleteLater is used because the timer is still emitting this signal.
    it->second->deleteLater();
    timers_.erase(it);
    block();
  });
  timers_[id] = timer;
  timer->start();
  return id;
}

void QtClock::cancel(TimerId id) {
  auto it = timers_.find(id);
  if (it == timers_.end()) return;
  it->second->stop();
  it->second->deleteLater();
  timers_.erase(it);
}

}  // namespace lumora
