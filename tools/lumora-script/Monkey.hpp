#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>

namespace lumora {
class PhoneWindow;
class ScreenDriver;
}  // namespace lumora

namespace lumora::script {

// What a monkey run did: the steps it took, the screens it saw and its taps by kind.
struct MonkeyReport {
  int steps = 0;
  std::set<std::string> screens;
  std::map<std::string, std::int64_t> taps;
};

// A step the monkey could not take, or a broken invariant after one: the message names the
// step, the screen and what was tapped.
class MonkeyFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct MonkeyHooks {
  // Called before each step: a moment passes, as between a player's taps, and the game runs
  // its idle step (the checkpoint a week's end asked for), as it does before its loop waits.
  std::function<void()> passTime;
  // Called after each step; `full` asks for the thorough checks. Throws what is broken.
  std::function<void(bool full)> check;
};

// The outlets a monkey playing a long career leaves alone: the settings' restart, which would
// begin the life again at week 1.
inline const std::set<std::string> kLongCareerLeftAlone{"restartButton"};

// Plays `steps` random taps on the window's screens through the driver, drawing from its own
// stream seeded by `seed`: among the visible, enabled buttons and controls, the visible tables
// and collections (each one move, a row drawn among all of its rows), the tab bar's tabs and the
// navigation's back button, or, while an alert is up, only its actions; now and then it types a
// short text into a visible text field; it never presses an outlet named in `leftAlone`. With
// nothing to tap it dismisses the top screen. Throws MonkeyFailure.
MonkeyReport runMonkey(PhoneWindow& window, ScreenDriver& driver, std::uint64_t seed, int steps,
                       const MonkeyHooks& hooks, const std::set<std::string>& leftAlone = {});

}  // namespace lumora::script
