#pragma once

#include <cstdint>
#include <functional>
#include <map>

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

// A clock whose time moves only when advanced. Due blocks run inside advance(),
// in order of due time (then of scheduling); a block may schedule or cancel others.
class ManualClock : public Clock {
 public:
  explicit ManualClock(double start = 1767225600.0 /* 2026-01-01 UTC */) : now_(start) {}

  double now() const override { return now_; }
  TimerId schedule(double seconds, std::function<void()> block) override;
  void cancel(TimerId id) override;

  void advance(double seconds);
  std::size_t pendingCount() const { return pending_.size(); }

 private:
  struct Key {
    double due;
    TimerId id;
    bool operator<(const Key& o) const { return due < o.due || (due == o.due && id < o.id); }
  };
  double now_;
  TimerId nextId_ = 1;
  std::map<Key, std::function<void()>> pending_;
};

}  // namespace lumora
