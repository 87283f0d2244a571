/*
 * Looks up a screenplay by id and decides whether its quality boost is offered and what it costs.
 * It also decides whether the screenplay may be listed or shown for sale. boostScreenplay applies
 * a boost only when screenplayBoostState offers one, then stores both the list and the energy.
 */
#include "studio/development/ScreenplayDetail.hpp"

#include "platform/foundation/Numbers.hpp"

namespace lumora {

namespace {
constexpr double kQualityPerBoost = 1.5;
// Boosts are offered after 0 to 8 taken, so the ninth and last one costs 16.
constexpr std::int64_t kMostBoosts = 9;
}  // namespace

ScreenplayDetailRecord findScreenplayDetail(const Game& game, std::int64_t screenplayId) {
  ScreenplayDetailRecord record;
  for (std::size_t i = 0; i < game.allScreenplays.size(); ++i) {
    if (game.allScreenplays[i].id == screenplayId) {
      record.screenplay = game.allScreenplays[i];
      // listIndex stays 0 when no id matches, so callers check found() before using it.
      record.listIndex = i;
      break;
    }
  }
  return record;
}

std::int64_t screenplayBoostCost(std::int64_t boostsTaken) {
  // The cost truncates (boosts + 3) × 1.5; for example, after 2 boosts, 5 × 1.5 = 7.5 gives 7.
  return toInt64Saturating(double(boostsTaken + 3) * 1.5);
}

ScreenplayBoostState screenplayBoostState(const Screenplay& s) {
  ScreenplayBoostState state;
  if (s.creativityBoost >= kMostBoosts || s.qualityRating >= 100.0 || s.weeksLeftToComplete < 0) {
    state.barTitle = "SCREENPLAY QUALITY";
    return state;
  }
  state.offered = true;
  state.barTitle = "WRITER FLOW";
  state.cost = screenplayBoostCost(s.creativityBoost);
  // The button always promises "+1.0"; a boost adds 1.5 all the same.
  state.buttonTitle = std::to_string(state.cost) + " | +1.0";
  return state;
}

bool screenplayListable(const Screenplay& s) {
  // A weeks count of 0, the last week of writing, already allows listing; any nonzero result rules
  // it out.
  return s.weeksLeftToComplete <= 0 && s.result == 0 && s.sellingPrice == 0.0;
}

bool screenplayShownForSale(const Screenplay& s) {
  return s.sellingPrice > 0.0 && s.result == 0;
}

ScreenplayBoostResult boostScreenplay(Game& game, std::size_t listIndex) {
  if (listIndex >= game.allScreenplays.size()) return ScreenplayBoostResult::Refused;
  Screenplay& s = game.allScreenplays[listIndex];
  GameState& state = game.state;
  const std::int64_t cost = screenplayBoostCost(s.creativityBoost);
  // Only a boost the button offers; the last week of writing shows it but takes none.
  if (!screenplayBoostState(s).offered || s.weeksLeftToComplete < 1 || state.totalEnergyAvailable < cost)
    return ScreenplayBoostResult::Refused;
  state.totalEnergyAvailable -= cost;
  s.creativityBoost += 1;
  s.qualityRating += kQualityPerBoost;
  game.save(game.allScreenplays);
  game.save(&GameState::totalEnergyAvailable);
  return ScreenplayBoostResult::Boosted;
}

}  // namespace lumora
