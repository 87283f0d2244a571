#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "state/Game.hpp"

// The acting tab's rules: training the ten talent traits with the week's energy, the experience
// level, and the fame grade the tab stores for the rest of the game.

namespace lumora {

inline constexpr int kTraitCount = 10;
// Traits 6 to 10 serve the studio; they train only once a studio exists.
inline constexpr int kFirstStudioTrait = 6;
// The step a press adds to a trait's cost: 1 eight times in ten, 2 or 3 once each.
inline constexpr std::array<std::int64_t, 10> kEnergyCostMultiples = {1, 1, 1, 1, 1, 1, 1, 1, 2, 3};
// A trait above this level trains no more.
inline constexpr std::int64_t kTraitCap = 99;

enum class TraitPress { StudioNeeded, NotEnoughEnergy, AtCap, Trained };

// What a press of trait `trait` (1 to 10) would do now, in the order the tab checks.
TraitPress traitPressCheck(const GameState& state, int trait);

// One press: spends the trait's cost, sets its level from that cost (half of it for traits 5
// and 7), raises the cost by a drawn step (twice the step for traits 5 and 7) and stores the
// level, the cost and the energy. Anything but Trained changes nothing.
TraitPress pressTrait(Game& game, int trait);

// 100 experience points make one level.
std::int64_t experienceLevel(double experiencePoints);

// The experience shown on the tab: the level capped at 100, the points capped at 10,000.
std::int64_t shownExperienceLevel(double experiencePoints);
std::int64_t shownExperiencePoints(double experiencePoints);

// The fame letter the tab shows, and whether the level was stored.
struct ActingTabFame {
  bool stored = false;
  std::int64_t level = 0;
  std::string grade = "D";
};

// Computes the fame score from the released work and stores it as saveFameLevel; with no
// released film or series the grade is "D" and nothing is stored. The acting tab is the only
// writer of the stored level.
ActingTabFame updateFameScore(Game& game);

// The "LIST" button pulses on the first visit only: true (and the visit counted and stored)
// while no visit has been counted yet.
bool takeListPulse(Game& game);

}  // namespace lumora
