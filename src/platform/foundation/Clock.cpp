/*
 * Keeps timed blocks in a map ordered by due time and then by id, and drives that queue from two
 * clocks. ManualClock queues a block at its own time plus the delay and runs due blocks inside
 * advance, moving now() to each block's due time as it runs. SystemClock reports wall time but
 * queues on the steady clock, and runs blocks only when runDue is called. Both clocks pass delays
 * through sanitizedDelay, so a delay that fails isFinite or is not above zero means the next run.
 */
#include "platform/foundation/Clock.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/foundation/Numbers.hpp"

namespace lumora {
namespace {

double sanitizedDelay(double seconds) {
  return isFinite(seconds) && seconds > 0 ? seconds : 0.0;
}

double steadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

TimerQueue::TimerId TimerQueue::add(double due, std::function<void()> block) {
  const TimerId id = nextId_++;
  pending_.emplace(Key{due, id}, std::move(block));
  return id;
}

// The map is keyed by due time rather than id, so finding the id takes a linear scan; an unknown
// id, or one whose block already ran, changes nothing.
void TimerQueue::cancel(TimerId id) {
  for (auto it = pending_.begin(); it != pending_.end(); ++it) {
    if (it->first.id == id) {
      pending_.erase(it);
      return;
    }
  }
}

std::size_t TimerQueue::runUntil(double until, const std::function<void(double)>& reached) {
  std::size_t ran = 0;
  // The front is looked up again on every pass, so a block that a running block schedules at or
  // before `until` runs in the same call.
  while (!pending_.empty() && pending_.begin()->first.due <= until) {
    auto first = pending_.begin();
    const double due = first->first.due;
    std::function<void()> block = std::move(first->second);
    pending_.erase(first);  // before running, so the block may schedule or cancel freely
    if (reached) reached(due);
    if (block) block();
    ++ran;
  }
  return ran;
}

std::optional<double> TimerQueue::nextDue() const {
  if (pending_.empty()) return std::nullopt;
  return pending_.begin()->first.due;
}

Clock::TimerId ManualClock::schedule(double seconds, std::function<void()> block) {
  return queue_.add(now_ + sanitizedDelay(seconds), std::move(block));
}

void ManualClock::cancel(TimerId id) { queue_.cancel(id); }

void ManualClock::advance(double seconds) {
  const double target = now_ + sanitizedDelay(seconds);
  // Example: now 100, advance(10) gives target 110; blocks due at 103 and 107 run with now()
  // reading 103 and then 107, and now() then reads 110. max keeps now() from ever moving back.
  queue_.runUntil(target, [this](double due) { now_ = std::max(now_, due); });
  now_ = target;
}

double SystemClock::now() const {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

Clock::TimerId SystemClock::schedule(double seconds, std::function<void()> block) {
  // Due times are on the steady clock, not on the wall time that now() returns, so they are
  // compared only against steadySeconds.
  return queue_.add(steadySeconds() + sanitizedDelay(seconds), std::move(block));
}

void SystemClock::cancel(TimerId id) { queue_.cancel(id); }

std::size_t SystemClock::runDue() { return queue_.runUntil(steadySeconds()); }

std::optional<double> SystemClock::secondsUntilNextDue() const {
  auto due = queue_.nextDue();
  if (!due) return std::nullopt;
  // An overdue block reports 0 rather than a negative wait.
  return std::max(0.0, *due - steadySeconds());
}

}  // namespace lumora
