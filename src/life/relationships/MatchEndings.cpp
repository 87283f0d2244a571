/*
 * Holds the rules that every ending of the partner relationship shares. It finds the partner,
 * closes the partner's record, values the divorce share, and applies the energy and cash
 * settlements to GameState. Each settlement saves only the GameState fields it touched; the match
 * list is left for the caller to save. Callers that need the share must value it before
 * partnerFilesForDivorce changes cash.
 */
#include "life/relationships/MatchEndings.hpp"

#include <algorithm>
#include <cmath>

#include "money/NetWorth.hpp"
#include "platform/foundation/Formatting.hpp"
#include "platform/foundation/Numbers.hpp"

namespace lumora {

namespace {

inline constexpr std::int64_t kAskForMoneyCostAfterEnding = 5;

// G is deduced as Game or const Game, so auto* gives Matches* or const Matches*. This lets one
// search serve both currentPartner overloads.
template <class G>
auto* firstPartner(G& game) {
  auto& list = game.allMatchesList;
  const auto it = std::find_if(list.begin(), list.end(),
                               [](const Matches& match) { return match.relationshipState >= 1; });
  return it == list.end() ? nullptr : &*it;
}

}  // namespace

Matches* currentPartner(Game& game) {
  return firstPartner(game);
}

const Matches* currentPartner(const Game& game) {
  return firstPartner(game);
}

std::int64_t endPartnership(Game& game, const std::string& line) {
  Matches* partner = currentPartner(game);
  if (partner == nullptr) return 0;
  // Once a record reads -1, currentPartner no longer finds it. A second call then closes the next
  // qualifying match, or returns 0 if there is none.
  partner->relationshipState = -1;
  partner->weekEndedDating = game.state.weekNumberForTracking;
  partner->breakupLine = line;
  return partner->energyBonus;
}

double divorceShare(const Game& game) {
  const GameState& state = game.state;
  double property = 0.0;
  for (const Property& home : game.allPropertyList)
    property += propertyValueToday(home, state.realEstateIndex);
  double vehicles = 0.0;
  for (const Transportation& vehicle : game.allTransportationOwnedList)
    vehicles += vehicleValue(vehicle, state.yearNumber);
  // Example: 10,000 in cash, 40,000 in property and 10,000 in vehicles give a share of 30,000. A
  // negative or non-finite total gives 0.
  const double share = (vehicles + (property + state.totalCashAvailable)) * 0.5;
  return isFinite(share) && share > 0.0 ? share : 0.0;
}

std::string divorceShareText(double share) {
  return richListMoneyText(share);
}

void partnerWalksOut(Game& game, std::int64_t bonus) {
  GameState& state = game.state;
  // With a bonus of 3, the weekly maximum drops by 4.
  state.totalEnergyMax -= bonus + 1;
  state.energyLossExDrama += 1;
  state.askForMoneyEnergyCost = kAskForMoneyCostAfterEnding;
  game.save(&GameState::energyLossExDrama, &GameState::askForMoneyEnergyCost, &GameState::totalEnergyMax);
}

void partnerFilesForDivorce(Game& game, std::int64_t bonus, double share) {
  GameState& state = game.state;
  state.totalEnergyMax -= bonus + 2;
  if (state.signPrenup == 0) {
    state.totalCashAvailable -= share;
    game.save(&GameState::totalCashAvailable);
  }
  state.energyLossExDrama += 2;
  state.askForMoneyEnergyCost = kAskForMoneyCostAfterEnding;
  state.signPrenup = 0;
  game.save(&GameState::signPrenup, &GameState::energyLossExDrama, &GameState::askForMoneyEnergyCost,
            &GameState::totalEnergyMax);
}

}  // namespace lumora
