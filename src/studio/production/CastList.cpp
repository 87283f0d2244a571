/*
 * Prices the studio's ranked stars and keeps the cast list's per-visit state in the Selection. A
 * star's price is its rating times a per-point rate, scaled by its rating change since last week.
 * pickCastRow stores that price in castSelectionLists at the same index as the star's id, and
 * openCastOffer later reads it back from there. Offers made on a visit sit in
 * selection.pendingCastOffers and count against the budget in castBudgetLeft. They join
 * game.allCastMembers only through commitPendingOffers.
 */
#include "studio/production/CastList.hpp"

#include <algorithm>
#include <limits>

#include "platform/foundation/Console.hpp"
#include "platform/foundation/Numbers.hpp"
#include "studio/production/CastReplies.hpp"

namespace lumora {

namespace {

// The rate per rating point; 0 outside the table.
std::int64_t castRate(std::int64_t rating, bool tapped) {
  // Ratings at or below 30 take the lowest rate, negative ratings included; only ratings above
  // 1,000 fall to 0.
  if (rating <= 30) return 5'000;
  if (rating <= 40) return 12'000;
  // Rating 41 is the only step where the row and the tap differ: before the multiplier, the row
  // gives 41 × 12,000 = 492,000 and a tap gives 41 × 25,000 = 1,025,000.
  if (rating == 41) return tapped ? 25'000 : 12'000;
  if (rating <= 50) return 25'000;
  if (rating <= 60) return 50'000;
  if (rating <= 70) return 70'000;
  if (rating <= 80) return 85'000;
  if (rating <= 89) return 105'000;
  if (rating <= 95) return 120'000;
  if (rating <= 1'000) return 200'000;
  return 0;
}

// The multiplier is 1 + change / 10: counted in tenths (5 to 15), the price is exact in
// integers, where in doubles 1.4 × 98 × 200,000 falls a hair short of 27,440,000 and truncates
// a dollar off. Worked in 128 bits, a damaged rating holds at the 64-bit bounds.
__extension__ typedef __int128 Wide;
std::int64_t timesMultiplier(const Bankable& star, Wide amount) {
  // The product is formed before the division, which truncates toward zero: rating 98 with change
  // +4 gives 14 × 98 × 200,000 / 10 = 27,440,000.
  const Wide price = (10 + starRatingChange(star)) * amount / 10;
  constexpr auto kMost = std::numeric_limits<std::int64_t>::max();
  constexpr auto kLeast = std::numeric_limits<std::int64_t>::min();
  return price > kMost ? kMost : price < kLeast ? kLeast : static_cast<std::int64_t>(price);
}

}  // namespace

std::int64_t starRatingChange(const Bankable& star) {
  const std::int64_t change = subtractSaturating(star.rating, star.lastWeekRating);
  // A move of more than five points either way counts as no move: 60 from 67 last week is −7, so
  // the multiplier stays 1.
  return change >= -5 && change <= 5 ? change : 0;
}

std::int64_t starListPrice(const Bankable& star) {
  return timesMultiplier(star, Wide{star.rating} * castRate(star.rating, false));
}

std::int64_t starTapPrice(const Bankable& star, std::int64_t previousTapPrice) {
  const std::int64_t rate = castRate(star.rating, true);
  // Above rating 1,000 the rate is 0, so the multiplier scales the last remembered tap price,
  // which may come from another star. A previous 1,000,000 with change +2 becomes 1,200,000, and
  // repeated taps compound.
  return timesMultiplier(star, rate == 0 ? Wide{previousTapPrice} : Wide{star.rating} * rate);
}

std::optional<CastBudgetLeft> castBudgetLeft(const Game& game, std::int64_t filmId) {
  const auto budget = std::find_if(game.allBudgets.begin(), game.allBudgets.end(),
                                   [&](const Budget& b) { return b.filmId == filmId; });
  if (budget == game.allBudgets.end()) return std::nullopt;
  double promisedCash = 0.0;
  double promisedRoyalty = 0.0;
  for (const CastMember& member : game.allCastMembers) {
    if (member.filmId != filmId || member.typeOfResponse != kCastWaiting) continue;
    promisedCash += member.cashOffer;
    promisedRoyalty += member.royaltyPercentage;
  }
  for (const CastMember& offer : game.selection.pendingCastOffers) {
    promisedCash += offer.cashOffer;
    promisedRoyalty += offer.royaltyPercentage;
  }
  // Only the first Budget of the title is read. With cast 10,000,000, spent 2,000,000, one stored
  // waiting offer of 1,500,000 and one pending offer of 500,000, 6,000,000 is left.
  return CastBudgetLeft{budget->cast - (budget->castSpent + promisedCash), promisedRoyalty};
}

std::vector<Bankable> castListRows(const Game& game) {
  std::vector<Bankable> rows = game.listOfBankableStars;
  sortCastByRating(rows, false);
  return rows;
}

void sortCastByRating(std::vector<Bankable>& rows, bool lowestFirst) {
  std::stable_sort(rows.begin(), rows.end(), [&](const Bankable& a, const Bankable& b) {
    return lowestFirst ? a.rating < b.rating : a.rating > b.rating;
  });
}

void sortCastByName(std::vector<Bankable>& rows, bool aToZ) {
  std::stable_sort(rows.begin(), rows.end(), [&](const Bankable& a, const Bankable& b) {
    // std::string comparison goes by character codes, so capitalised names sort before lowercase
    // ones.
    return aToZ ? a.name < b.name : a.name > b.name;
  });
}

void clearCastSelections(Selection& selection) {
  selection.castSelectionLists.ids.clear();
  selection.castSelectionLists.prices.clear();
}

std::string castDisplayName(const Game& game, const Bankable& star) {
  const auto& names = game.state.featureArtistNamedChanges;
  const auto renamed = names.find(star.id);
  return renamed != names.end() ? renamed->second : star.name;
}

CastRowTap pickCastRow(Selection& selection, const Bankable& star, bool editing) {
  selection.selectedCastId = star.id;
  // The price and rating are taken before the editing, limit and duplicate checks. A refused tap
  // therefore still replaces the price that the next tap of an out-of-table star builds on.
  selection.selectedCastPrice = starTapPrice(star, selection.selectedCastPrice);
  selection.selectedCastRating = star.rating;
  if (editing) return CastRowTap::Rename;
  CastSelectionLists& picks = selection.castSelectionLists;
  if (picks.ids.size() >= kMostCastPicks || selection.pendingCastOffers.size() >= kMostCastPicks)
    return CastRowTap::Limit;
  if (std::find(picks.ids.begin(), picks.ids.end(), star.id) != picks.ids.end()) {
    consolePrint("Already Added");
    return CastRowTap::AlreadyPicked;
  }
  picks.ids.push_back(star.id);
  picks.prices.push_back(selection.selectedCastPrice);
  consolePrint("Added");
  return CastRowTap::OpenOffer;
}

void dropCastRow(Selection& selection, const Bankable& star) {
  selection.selectedCastRating = star.rating;
  CastSelectionLists& picks = selection.castSelectionLists;
  const auto id = std::find(picks.ids.begin(), picks.ids.end(), star.id);
  if (id != picks.ids.end()) {
    // The price at the same index goes with the id; the bound check covers a prices list shorter
    // than the ids list.
    const auto at = id - picks.ids.begin();
    picks.ids.erase(id);
    if (at < static_cast<std::ptrdiff_t>(picks.prices.size())) picks.prices.erase(picks.prices.begin() + at);
  }
  auto& pending = selection.pendingCastOffers;
  const auto offer =
      std::find_if(pending.begin(), pending.end(), [&](const CastMember& m) { return m.castId == star.id; });
  // Only the first pending offer for the star is withdrawn.
  if (offer != pending.end()) pending.erase(offer);
}

void commitPendingOffers(Game& game) {
  auto& pending = game.selection.pendingCastOffers;
  if (!pending.empty()) {
    game.allCastMembers.insert(game.allCastMembers.end(), pending.begin(), pending.end());
    game.save(game.allCastMembers);
  }
  pending.clear();
}

}  // namespace lumora
