/*
 * Applies the acting tab's rules to the game state. A trait press is first checked by
 * traitPressCheck and, when it passes, pressTrait spends energy and raises the trait's cost
 * through member pointers into GameState chosen by trait number. Experience points turn into
 * capped levels. The fame score is computed, logged and stored, and the list button's pulse is
 * counted once.
 */
#include "career/representation/TraitTraining.hpp"

#include <algorithm>

#include "platform/foundation/Console.hpp"
#include "platform/foundation/Numbers.hpp"
#include "state/DoubleDescription.hpp"
#include "state/ScalarRanges.hpp"
#include "week/FameScore.hpp"

namespace lumora {

namespace {

bool halvesItsCost(int trait) {
  return talentTraitHalvesItsCost(static_cast<std::size_t>(trait - 1));
}

// The load bounds a talent's cost by the largest step (state/ScalarRanges.hpp).
static_assert(*std::max_element(kEnergyCostMultiples.begin(), kEnergyCostMultiples.end()) == kMostTalentStep);

// Each helper maps trait 1 to 10 onto index 0 to 9 of its table, so trait 3 reads entry 2; both
// the check and the press work on whatever members these return.
std::int64_t GameState::*traitLevel(int trait) {
  return kTalentTraits[static_cast<std::size_t>(trait - 1)];
}

std::int64_t GameState::*traitCost(int trait) {
  return kTalentTraitCosts[static_cast<std::size_t>(trait - 1)];
}

}  // namespace

TraitPress traitPressCheck(const GameState& state, int trait) {
  // The checks run in this order, so a studio trait without a studio reports StudioNeeded even
  // when energy is also short; AtCap needs a level above 99.
  if (trait >= kFirstStudioTrait && state.isStudioLaunched < 1) return TraitPress::StudioNeeded;
  if (state.totalEnergyAvailable < state.*traitCost(trait)) return TraitPress::NotEnoughEnergy;
  if (state.*traitLevel(trait) > kTraitCap) return TraitPress::AtCap;
  return TraitPress::Trained;
}

TraitPress pressTrait(Game& game, int trait) {
  GameState& state = game.state;
  const TraitPress check = traitPressCheck(state, trait);
  if (check != TraitPress::Trained) return check;

  // The cost is read before it is raised. With a cost of 12, the level becomes 12 (6 for a trait
  // that halves its cost) and energy drops by 12. A drawn step of 2 then makes the next cost 14
  // (16 when halved).
  const std::int64_t cost = state.*traitCost(trait);
  state.*traitLevel(trait) = halvesItsCost(trait) ? cost / 2 : cost;
  state.totalEnergyAvailable -= cost;
  const std::int64_t step =
      kEnergyCostMultiples[static_cast<std::size_t>(game.random.randomBelow(kEnergyCostMultiples.size()))];
  // Saturating addition keeps a long run of presses from overflowing the cost.
  state.*traitCost(trait) = addSaturating(cost, halvesItsCost(trait) ? 2 * step : step);
  game.save(traitLevel(trait), traitCost(trait), &GameState::totalEnergyAvailable);
  return TraitPress::Trained;
}

// Division truncates to whole levels: 2,550 points give level 25, and 12,000 points give 120,
// which the shown level caps at 100.
std::int64_t experienceLevel(double experiencePoints) {
  return toInt64Saturating(experiencePoints / 100.0);
}

std::int64_t shownExperienceLevel(double experiencePoints) {
  return std::min<std::int64_t>(experienceLevel(experiencePoints), 100);
}

std::int64_t shownExperiencePoints(double experiencePoints) {
  return toInt64Saturating(std::min(experiencePoints, 10'000.0));
}

ActingTabFame updateFameScore(Game& game) {
  const FameBreakdown fame = computeFameBreakdown(game);
  // With no released titles the default comes back: not stored, level 0, grade "D".
  if (!fame.hasReleasedTitles) return {};

  // The total is only logged; the stored level and the returned grade come from the breakdown
  // itself.
  const double total = fame.reviewPoints + static_cast<double>(fame.talent) + fame.boxOfficePoints +
                       fame.loyaltyPoints + (fame.charityPoints + static_cast<double>(fame.fanPoints));
  const std::string parts = doubleDescription(total) + " --- OR -- " + std::to_string(fame.talent) +
                            " === RA " + doubleDescription(fame.reviewPoints) + " -- BO " +
                            doubleDescription(fame.boxOfficePoints) + " --- TV " +
                            doubleDescription(fame.loyaltyPoints) + " -- Charity -- " +
                            doubleDescription(fame.charityPoints) + ", Total Fan -- " +
                            std::to_string(fame.fanPoints) + "  Fame level " + std::to_string(fame.level);
  consolePrint(parts);
  game.set(&GameState::saveFameLevel, fame.level);
  consolePrint("MAIN TAB Fame Score -- " + std::to_string(fame.level));
  consolePrint(parts);
  return ActingTabFame{true, fame.level, fame.grade};
}

bool takeListPulse(Game& game) {
  // The first call turns 0 into 1, stores it and returns true; every later call finds a positive
  // count and returns false without saving.
  if (game.state.listPulse > 0) return false;
  game.set(&GameState::listPulse, game.state.listPulse + 1);
  return true;
}

}  // namespace lumora
