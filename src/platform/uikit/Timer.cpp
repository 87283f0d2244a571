/*
 * Wraps one pending Clock callback per timer: arm schedules it, fire clears the spent id, re-arms
 * a repeating timer or ends a one-shot one, then runs the block through the runner; invalidate
 * cancels any pending callback.
 */
#include "platform/uikit/Timer.hpp"

#include <algorithm>

namespace lumora {

Timer::Timer(Clock& clock, double interval, bool repeats, std::function<void(Timer&)> block, Runner runner)
    : clock_(clock),
      // A repeating timer never spins: the shortest interval is a tenth of a millisecond.
      interval_(repeats ? std::max(interval, 0.0001) : std::max(interval, 0.0)),
      repeats_(repeats),
      block_(std::move(block)),
      runner_(std::move(runner)) {
  arm();
}

Timer::~Timer() { invalidate(); }

void Timer::invalidate() {
  if (id_ != 0) clock_.cancel(id_);
  id_ = 0;
  valid_ = false;
}

void Timer::arm() {
  id_ = clock_.schedule(interval_, [this] { fire(); });
}

void Timer::fire() {
  id_ = 0;
  if (!valid_) return;
  ++fires_;
  // Re-arming before the block runs lets an invalidate() inside the block cancel the next firing.
  if (repeats_) arm();
  else valid_ = false;
  auto run = [this] { block_(*this); };
  if (runner_) runner_(run);
  else run();
}

}  // namespace lumora
