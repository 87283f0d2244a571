#pragma once

#include <array>

#include "state/Game.hpp"

// Starting over. A restart (the settings screen) wipes the life and begins again at 18 in
// week 1 of 2025 with the vault as cash; an heir's take-over (the family screens) clears the
// old life but keeps the calendar, the vault, the studio and 30 % of the experience.
//
// Both walk the columns of the key and list tables (restart, takeOver: state/GameState.hpp,
// state/Game.hpp): a Reset key goes back to its first-launch value and is written, a Reset list
// is emptied and written. What is no plain reset is one small function each, beside the walk.
// Both leave the new life with its "Basic Needs" line and askForMoneyEnergyCost at 5, as a
// fresh install has them.

namespace lumora {

// A new life inside one store action: the restart column's resets and the new life's own values.
void startNewLife(Game& game);
// A new life, then "mainNotification" posted with `sender` as object.
void restartGame(Game& game, const void* sender);

// The energy (available and maximum) a new life begins with: 100 and the permanent upgrade.
std::int64_t newLifeEnergy(const GameState& state);

// The weekly energy maximum that ageing never takes the actor below.
inline constexpr std::int64_t kLowestEnergyMax = 25;

// The year this life began: 2025 for a new actor or a restart, the year of the take-over
// for an heir.
std::int64_t firstYearOfPlay(const Game& game);

// What the yearly roll-overs have taken off the maximum over `years` years that end at
// `ageCount`: 1 a year, 2 for each year that brought the age to 45 or more.
std::int64_t agingEnergyLoss(std::int64_t ageCount, std::int64_t years);

// What ageing has taken off this life's maximum: the roll-overs stop at the lowest maximum, so
// never more than the life's starting maximum down to it.
std::int64_t agingEnergyTaken(const Game& game);

// What the player holds adds to the energy maximum: the partner's bonus, the food and health
// tiers (their last lines), the home lived in and the vehicles.
struct EnergyBonusesHeld {
  std::int64_t relationship = 0;
  std::array<const WeeklyLineItem*, 2> tiers{};
  std::int64_t residence = 0;
  std::int64_t transportation = 0;
};
EnergyBonusesHeld energyBonusesHeld(const Game& game);

// The energy maximum this life's age and what the player holds give: the new life's (an heir's,
// the most a child is given), less ageing, the checkups, the break-ups and a child given up, with
// each bonus the player holds (the partner's, the tiers', the home lived in, the vehicles');
// never below the lowest maximum.
std::int64_t energyMaxFromTheLife(const Game& game);

// The take-over column's resets, what the old life hands on and the heir's own values (the Heir
// rows: the child's name, age, first five talents, energy, fans and sex, and `inheritance` as the
// cash), inside one store action. The take-over writes the legacy record before.
void runHeirResets(Game& game, const Child& heir, double inheritance);

}  // namespace lumora
