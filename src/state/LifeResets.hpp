#pragma once

#include "state/Game.hpp"

// Starting over. A restart (the settings screen) wipes the life and begins again at 18 in
// week 1 of 2025 with the vault as cash; an heir's take-over (the family screens) clears the
// old life but keeps the calendar, the vault, the studio and 30 % of the experience. Each is
// six routines run in a fixed order; every routine sets memory first, then writes its lists
// and keys in its own fixed order.
//
// Both leave the new life with its "Basic Needs" line and askForMoneyEnergyCost at 5, as a
// fresh install has them.

namespace lumora {

// Runs the six restart routines in order inside one store action.
void startNewLife(Game& game);
// A new life, then "mainNotification" posted with `sender` as object.
void restartGame(Game& game, const void* sender);

// The energy (available and maximum) a new life begins with: 100 and the permanent upgrade.
std::int64_t newLifeEnergy(const GameState& state);

void resetLifeBasics(Game& game);
void resetCareerScores(Game& game);
void resetProfileAndFilmHistory(Game& game);
void resetStudio(Game& game);
void resetRecordLists(Game& game);
void resetFamilyAndEndorsements(Game& game);

// The take-over's six routines in order, inside one store action. The take-over writes the
// legacy record before and sets the heir's own values after.
void runHeirResets(Game& game);

void heirResetLifeBasics(Game& game);
void heirResetCareerScores(Game& game);
void heirResetProfileAndFilmHistory(Game& game);
void heirResetStudio(Game& game);
void heirResetRecordLists(Game& game);
void heirResetEndorsements(Game& game);

}  // namespace lumora
