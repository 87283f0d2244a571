#pragma once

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

// The take-over column's resets, what the old life hands on and the heir's own values (the Heir
// rows: the child's name, age, first five talents, energy, fans and sex, and `inheritance` as the
// cash), inside one store action. The take-over writes the legacy record before.
void runHeirResets(Game& game, const Child& heir, double inheritance);

}  // namespace lumora
