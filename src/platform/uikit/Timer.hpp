#pragma once

#include <functional>

#include "platform/foundation/Clock.hpp"

namespace lumora {

// A one-shot or repeating timer on the game's clock (real time in the app, advanced by
// hand in tests). Each firing runs through `runner` (one player action per firing).
// A screen owns its timers and invalidates them when it goes away.
class Timer {
 public:
  using Runner = std::function<void(const std::function<void()>&)>;

  Timer(Clock& clock, double interval, bool repeats, std::function<void(Timer&)> block, Runner runner);
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  void invalidate();
  bool isValid() const { return valid_; }
  double interval() const { return interval_; }
  bool repeats() const { return repeats_; }
  int fireCount() const { return fires_; }

 private:
  void arm();
  void fire();

  Clock& clock_;
  double interval_;
  bool repeats_;
  std::function<void(Timer&)> block_;
  Runner runner_;
  Clock::TimerId id_ = 0;
  bool valid_ = true;
  int fires_ = 0;
};

}  // namespace lumora
