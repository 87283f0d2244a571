/*
 * Builds the offer screen's terms from the cast list's state and turns them into a pending offer.
 * openCastOffer reads the tapped star, its price from the pick lists, the title's equity and the
 * budget left. The raise and lower functions step the cash by a tenth of that price and the
 * royalty by one point. makeCastOffer checks the terms and appends a CastMember whose acceptance
 * chance runCastReplies later tests.
 */
#include "studio/production/CastOffer.hpp"

#include <algorithm>

#include "career/database/ImageNameForTitle.hpp"
#include "studio/production/CastList.hpp"
#include "studio/production/CastReplies.hpp"

namespace lumora {

CastOfferTerms openCastOffer(const Game& game) {
  const Selection& selection = game.selection;
  const std::int64_t filmId = selection.selectedStudioFilmId;
  CastOfferTerms terms;
  terms.starId = selection.selectedCastId;

  const auto& stars = game.listOfBankableStars;
  const auto star =
      std::find_if(stars.begin(), stars.end(), [&](const Bankable& s) { return s.id == terms.starId; });
  terms.starFound = star != stars.end();
  terms.portrait = terms.starFound ? imageNameForTitle(star->name) : "castIcon.png";
  if (terms.starFound) terms.name = castDisplayName(game, *star);

  const auto title = std::find_if(game.allAuditionList.begin(), game.allAuditionList.end(),
                                  [&](const Audition& a) { return a.filmId == filmId; });
  // Without an audition record for the title, the free ownership stays 0.
  if (title != game.allAuditionList.end()) terms.ownershipFree = std::max(0.0, title->equityPercentage);

  const auto& picks = selection.castSelectionLists;
  const auto picked = std::find(picks.ids.begin(), picks.ids.end(), terms.starId);
  if (picked != picks.ids.end()) {
    const auto at = static_cast<std::size_t>(picked - picks.ids.begin());
    // A star missing from the pick lists is offered from a cost of 0.
    if (at < picks.prices.size()) terms.cost = static_cast<double>(picks.prices[at]);
  }
  terms.originalCost = terms.cost;
  // The step truncates: a cost of 1,025,000 steps by 102,500.
  terms.stepSize = static_cast<std::int64_t>(terms.cost * 0.1);

  if (const std::optional<CastBudgetLeft> left = castBudgetLeft(game, filmId)) {
    terms.hasBudget = true;
    terms.budgetLeft = left->money;
    terms.ownershipLeft = terms.ownershipFree - left->promisedRoyalty;
  }
  return terms;
}

bool raiseCastCash(CastOfferTerms& terms) {
  if (terms.paymentCount > 9) return false;
  terms.paymentCount += 1;
  terms.cost += static_cast<double>(terms.stepSize);
  return true;
}

bool lowerCastCash(CastOfferTerms& terms) {
  // A step that would bring the cost to zero is refused: from 1,000,000 with steps of 100,000,
  // nine lowers leave 100,000 and the tenth is refused.
  if (terms.paymentCount < -9 || terms.stepSize >= static_cast<std::int64_t>(terms.cost)) return false;
  terms.paymentCount -= 1;
  terms.cost -= static_cast<double>(terms.stepSize);
  return true;
}

bool raiseCastRoyalty(CastOfferTerms& terms) {
  if (terms.royalty > 7) return false;
  terms.royalty += 1;
  return true;
}

bool lowerCastRoyalty(CastOfferTerms& terms) {
  if (terms.royalty <= 0) return false;
  terms.royalty -= 1;
  return true;
}

double chanceOfAccepting(const CastOfferTerms& terms) {
  // A star without a price leaves no cash term to weigh, rather than dividing by zero.
  const double cash = terms.originalCost > 0.0 ? terms.cost / terms.originalCost * 55.0 : 0.0;
  // Cash at 120% of the price, three royalty points and a lead part give 66 + 15 + 20 = 101; the
  // sum is not capped at 100.
  return cash + static_cast<double>(terms.royalty) * 5.0 + static_cast<double>(terms.isLead) * 20.0;
}

Verdict makeCastOffer(Game& game, const CastOfferTerms& terms) {
  const std::int64_t filmId = game.selection.selectedStudioFilmId;
  // Without a Budget, budgetLeft stays 0, so any positive cost is refused here. This check runs
  // before the duplicate check.
  if (terms.cost > terms.budgetLeft)
    return Verdict::no("💰 Over Budget 💰",
                       "\nThere is not enough money left in the Cast & Crew budget to make this offer.");
  const bool offeredBefore =
      std::any_of(game.allCastMembers.begin(), game.allCastMembers.end(),
                  [&](const CastMember& m) { return m.filmId == filmId && m.castId == terms.starId; });
  if (offeredBefore)
    return Verdict::no("Already Offered",
                       "\n" + terms.name + " has already been offered a role in this film/series.");
  CastMember offer;
  offer.filmId = filmId;
  offer.castId = terms.starId;
  offer.name = terms.name;
  // The rating is the one remembered at the last tap on a star row.
  offer.rating = static_cast<double>(game.selection.selectedCastRating);
  offer.isLead = terms.isLead;
  offer.cashOffer = terms.cost;
  offer.royaltyPercentage = static_cast<double>(terms.royalty);
  offer.typeOfResponse = kCastWaiting;
  offer.weeksRemaining = game.random.randomBelow(6) + 1;
  offer.chanceOfAccepting = chanceOfAccepting(terms);
  game.selection.pendingCastOffers.push_back(offer);
  return Verdict::yes();
}

}  // namespace lumora
