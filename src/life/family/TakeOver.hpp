#pragma once

#include <cstdint>
#include <string>

#include "state/Game.hpp"

// Retiring the actor and playing on as a child: the estate split among the children in the
// family, the legacy record, the heir resets and the heir's own values, as one store action.

namespace lumora {

inline constexpr std::int64_t kTakeOverEnergy = 75;

// Cash, homes at today's index and vehicles less 2.5 % a year (no floor); the vault apart.
double estate(const Game& game);
// The children still in the family (the heir among them).
std::int64_t heirCount(const Game& game);

// What the take-over screen shows and the take-over pays.
struct TakeOverSummary {
  double inheritance = 0.0;  // the estate made whole, split among heirCount (1 without heirs)
  std::int64_t maxEnergy = 0;
  std::int64_t followers = 0;
  std::string name;
  std::int64_t legacyNetWorth = 0;  // the estate made whole
  std::string inheritanceText;      // short money, empty below 0
  std::string buttonTitle;          // "PLAY AS <NAME> 75"
  std::string description;          // "Retire ... and play as ...?\n..."
};
TakeOverSummary takeOverSummary(const Game& game, const Child& heir);

// The take-over of the child at `row` (checked by the caller, as is the energy).
void takeOverAsHeir(Game& game, std::size_t row);

}  // namespace lumora
