#pragma once

#include <functional>
#include <string>
#include <utility>

namespace lumora {

// Whether the screen a segue leads to is built. An action that charges the player and then
// opens a screen is offered only when its screen is there: until then it is hidden (or its
// weekly event not drawn), so nothing is paid for a screen that never opens. The app lets its
// storyboard answer, so registering a screen is what turns its actions on; the simulator answers
// from its own list (sim/SimulatedDestinations); with no answer (core tests) no such screen is
// built.
class Destinations {
 public:
  using Answer = std::function<bool(const std::string& segue)>;

  void answerWith(Answer answer) { answer_ = std::move(answer); }
  bool built(const std::string& segue) const { return answer_ && answer_(segue); }

 private:
  Answer answer_;
};

}  // namespace lumora
