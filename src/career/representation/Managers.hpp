#pragma once

#include <cstddef>
#include <cstdint>

#include "career/representation/Representation.hpp"
#include "state/Game.hpp"

// Managers: the offers the interest brings, hiring with its weekly payroll, rejecting and
// firing, and what the signed manager's page adds up.

namespace lumora {

// The yearly salary of a manager drawn for an actor below the lowest tier.
inline constexpr double kUntalentedManagerSalary = 35'000.0;

// A new offer for an actor of overall talent `talent` in the current week; its id is one no
// record of the list carries.
Manager draftManager(Game& game, std::int64_t talent);

// Tops the list up to numberOfInterestedManagers, saves it as it stands, then puts the signed
// manager first in memory only.
void generateManagerOffers(Game& game);

// The weekly payroll line of a hired manager.
WeeklyLineItem managerPayrollLine(const Manager& manager, std::int64_t year);

// Hires the offer with `id` (none signed is the caller's check): contract end, the manager's
// cut and boost, the payroll line. False when no record has the id. Saves either way.
bool hireManager(Game& game, std::int64_t id);
// Removes the offer with `id` and one interested manager. False when no record has the id.
bool rejectManager(Game& game, std::int64_t id);
// Whether any endorsement deal still runs, whoever brought it: a manager cannot go then.
bool hasRunningEndorsement(const Game& game);
// Fires the first signed manager (the caller checks for running deals): the fee while the
// contract runs, cut and boost cleared, one interested manager fewer; the payroll line goes.
void fireManager(Game& game);

// What the manager has brought: deals and investment payouts credited to it, and its earnings.
struct ManagerTrackRecord {
  std::size_t endorsements = 0;
  std::size_t equityPayouts = 0;
  double earnings = 0.0;
};
ManagerTrackRecord managerTrackRecord(const Game& game, const Manager& manager);

// The offer's six terms beside the signed manager's: cut, deal size, negotiation and promotion
// bonuses, salary a year and a week.
TermComparisons compareManagerTerms(const Manager& signedManager, const Manager& offer);

}  // namespace lumora
