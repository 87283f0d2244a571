/*
 * Holds two end-week rules, each saving the fields it touches. refillWeeklyEnergy sets the new
 * week's energy from the leftover or the maximum, less the weekly commitments. advanceJobContract
 * counts the part-time contract down. JobContract comes after WeeklyEnergy in WeekOrder, so the
 * refill still charges the job's weekly energy cost in the tap that then clears it.
 */
#include "week/WeeklyUpkeep.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/foundation/Numbers.hpp"
#include "text/NumberText.hpp"

namespace lumora {

void refillWeeklyEnergy(Game& game) {
  GameState& state = game.state;
  // With 120 left and a maximum of 100, the base is 120; commitments of 30 leave 90.
  const std::int64_t base = std::max(state.totalEnergyAvailable, state.totalEnergyMax);
  std::int64_t classes = 0;
  for (const ActingClass& actingClass : game.allActingClassList) {
    if (actingClass.weeksRemaining >= 1) classes = addSaturating(classes, actingClass.energyCost);
  }
  std::int64_t commitments = 0;
  for (std::int64_t cost :
       {state.weeklyEnergyCost, classes, state.securityConcernEnergyLoss, state.endorsementWeeklyEnergyCost,
        state.childEnergyCost, state.openStudioEnergyCost}) {
    commitments = addSaturating(commitments, cost);
  }
  // Negating INT64_MIN would overflow, so the total is first raised to -INT64_MAX before it is
  // negated. The saturating sum is then held at 0 or above. Negative commitments raise the energy.
  state.totalEnergyAvailable = std::max<std::int64_t>(
      0, addSaturating(base, -std::max(commitments, -std::numeric_limits<std::int64_t>::max())));
  game.save(&GameState::totalEnergyAvailable);
}

void advanceJobContract(Game& game) {
  GameState& state = game.state;
  // A contract with weeks left only counts down, so its pay and cost survive the tap in which it
  // reaches 0 and are cleared at the next tap.
  if (state.weeklyJobContractRemaining <= 0) {
    state.weeklyJobIncome = 0.0;
    state.weeklyEnergyCost = 0;
  } else {
    state.weeklyJobContractRemaining -= 1;
  }
  game.save(&GameState::weeklyJobContractRemaining, &GameState::totalCashAvailable,
            &GameState::weeklyJobIncome, &GameState::weeklyEnergyCost);
}

}  // namespace lumora
