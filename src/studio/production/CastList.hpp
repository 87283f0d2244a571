#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "state/Game.hpp"

// The studio's cast list: the ranked stars with their prices, the stars picked on one visit and
// the offers waiting to be stored when the list closes.

namespace lumora {

inline constexpr std::size_t kMostCastPicks = 4;

// The change of a star's rating since last week as the prices count it: 0 when it moved by more
// than 5 either way.
std::int64_t starRatingChange(const Bankable& star);
// The price shown on the star's row.
std::int64_t starListPrice(const Bankable& star);
// The price the star is offered from when tapped. It differs from the row's price only at
// rating 41; a rating outside the table prices the previous tap price with the multiplier.
std::int64_t starTapPrice(const Bankable& star, std::int64_t previousTapPrice);

// Whether the money left covers a price (the row shows it green then, pink otherwise).
inline bool castPriceCovered(double budgetLeft, std::int64_t price) {
  return budgetLeft >= static_cast<double>(price);
}

// What the title's cast budget still holds once spending and waiting offers (stored and on this
// visit) are taken off, with the royalty points those offers promise; none without a Budget.
struct CastBudgetLeft {
  double money = 0.0;
  double promisedRoyalty = 0.0;
};
std::optional<CastBudgetLeft> castBudgetLeft(const Game& game, std::int64_t filmId);

// The stars as the list opens: highest rating first, equal ratings in their stored order.
std::vector<Bankable> castListRows(const Game& game);
// The two sorts; each clears the visit's picks (the waiting offers stay).
void sortCastByRating(std::vector<Bankable>& rows, bool lowestFirst);
void sortCastByName(std::vector<Bankable>& rows, bool aToZ);
void clearCastSelections(Selection& selection);

// The star's name as the player sees it: the name given to it, else its own.
std::string castDisplayName(const Game& game, const Bankable& star);

enum class CastRowTap { Rename, OpenOffer, AlreadyPicked, Limit };
// A tap on a star's row: remembers the star and, outside the editing mode, picks it while fewer
// than four stars are picked and fewer than four offers wait.
CastRowTap pickCastRow(Selection& selection, const Bankable& star, bool editing);
// Untapping a star: its pick and any offer made for it on this visit are withdrawn.
void dropCastRow(Selection& selection, const Bankable& star);

// The close of the list: waiting offers join the stored ones, in order; the visit's offers end.
void commitPendingOffers(Game& game);

}  // namespace lumora
