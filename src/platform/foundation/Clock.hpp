#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

namespace lumora {

// Wall time for dates, and the time base that timers and delayed blocks run on.
// The app uses real time; tests use ManualClock and advance it by hand.
class Clock {
 public:
  using TimerId = std::uint64_t;
  virtual ~Clock() = default;

  // Seconds since the Unix epoch (wall time).
  virtual double now() const = 0;

  // Runs `block` once, `seconds` from now (>= 0). Returns an id for cancel().
  virtual TimerId schedule(double seconds, std::function<void()> block) = 0;
  virtual void cancel(TimerId id) = 0;
};

// Blocks waiting for their due time, in order of due time, then of scheduling.
class TimerQueue {
 public:
  using TimerId = Clock::TimerId;
  TimerId add(double due, std::function<void()> block);
  void cancel(TimerId id);
  // Runs, one at a time, every block due at or before `until` (including blocks that
  // earlier ones schedule within that time). `reached` is told each block's due time
  // before it runs. Returns how many ran.
  std::size_t runUntil(double until, const std::function<void(double)>& reached = nullptr);
  std::optional<double> nextDue() const;
  std::size_t size() const { return pending_.size(); }

 private:
  struct Key {
    double due;
    TimerId id;
    bool operator<(const Key& o) const { return due < o.due || (due == o.due && id < o.id); }
  };
  TimerId nextId_ = 1;
  std::map<Key, std::function<void()>> pending_;
};

// A clock whose time moves only when advanced. Due blocks run inside advance(),
// in order of due time (then of scheduling); a block may schedule or cancel others.
class ManualClock : public Clock {
 public:
  explicit ManualClock(double start = 1767225600.0 /* 2026-01-01 UTC */) : now_(start) {}

  double now() const override { return now_; }
  TimerId schedule(double seconds, std::function<void()> block) override;
  void cancel(TimerId id) override;

  // Moves time forward by `seconds` (negative counts as 0); while a block runs, now()
  // reads that block's due time.
  void advance(double seconds);
  std::size_t pendingCount() const { return queue_.size(); }

 private:
  double now_;
  TimerQueue queue_;
};

// Wall time for dates. Scheduled blocks wait until runDue() is called (the UI layer
// drives it from its event loop), and are timed on a monotonic clock, so changing
// the system time neither fires nor holds them.
class SystemClock : public Clock {
 public:
  double now() const override;
  TimerId schedule(double seconds, std::function<void()> block) override;
  void cancel(TimerId id) override;

  // Runs the blocks that are due now; returns how many ran.
  std::size_t runDue();
  // Seconds until the next block is due (0 when overdue); nullopt when none waits.
  std::optional<double> secondsUntilNextDue() const;
  std::size_t pendingCount() const { return queue_.size(); }

 private:
  TimerQueue queue_;
};

}  // namespace lumora
