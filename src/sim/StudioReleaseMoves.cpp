#include "sim/StudioReleaseMoves.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "sim/CareerSimulator.hpp"
#include "studio/development/StudioActions.hpp"
#include "studio/production/CastActions.hpp"
#include "studio/production/CastList.hpp"
#include "studio/production/CastReplies.hpp"
#include "studio/production/CastingActions.hpp"
#include "studio/production/LocationCatalogue.hpp"
#include "studio/production/ProductionDetail.hpp"
#include "studio/production/StudioLocationActions.hpp"
#include "studio/production/StudioLocationChoice.hpp"

namespace lumora {

namespace {

// The share of the week's energy (one part in this many) the player keeps for the castings and
// training rather than boosts.
constexpr std::int64_t kBoostReserveShare = 2;

// The studio titles in a stage, by id (the list may change under the player's taps).
std::vector<std::int64_t> titlesInStage(const Game& game, std::int64_t stage) {
  std::vector<std::int64_t> ids;
  for (const Audition& title : game.allAuditionList)
    if (title.isPrincipal == 2 && title.funnelStage == stage) ids.push_back(title.filmId);
  return ids;
}

const Audition* titleWithId(const Game& game, std::int64_t filmId) {
  const auto& titles = game.allAuditionList;
  const auto it =
      std::find_if(titles.begin(), titles.end(), [&](const Audition& a) { return a.filmId == filmId; });
  return it == titles.end() ? nullptr : &*it;
}

// The portfolio's row tap, which hands the title to the next screen.
void openTitle(CareerSimulator& sim, std::int64_t filmId) {
  sim.act(kOpenStudioTitleAction, std::to_string(filmId));
}

bool offeredAlready(const Game& game, std::int64_t filmId, std::int64_t starId) {
  return std::any_of(game.allCastMembers.begin(), game.allCastMembers.end(),
                     [&](const CastMember& m) { return m.filmId == filmId && m.castId == starId; });
}

}  // namespace

void offerStudioParts(CareerSimulator& sim) {
  for (const std::int64_t filmId : titlesInStage(sim.game(), 1)) {
    Game& game = sim.game();
    const auto waiting =
        std::count_if(game.allCastMembers.begin(), game.allCastMembers.end(), [&](const CastMember& m) {
          return m.filmId == filmId &&
                 (m.typeOfResponse == kCastWaiting || m.typeOfResponse == kCastAccepted);
        });
    if (waiting >= 3 || !castBudgetLeft(game, filmId)) continue;
    openTitle(sim, filmId);
    // The casting screen's load drops stale offers; the list's load clears the picks.
    sim.act(kStudioCastingAction);
    sim.act(kClearCastPicksAction);
    bool lead = waiting == 0;
    for (const Bankable& star : castListRows(game)) {
      if (game.selection.pendingCastOffers.size() + static_cast<std::size_t>(waiting) >= 3) break;
      if (offeredAlready(game, filmId, star.id)) continue;
      const double left = castBudgetLeft(game, filmId)->money;
      if (!castPriceCovered(left, starListPrice(star)) || starListPrice(star) <= 0) continue;
      const ActionOutcome picked = sim.act(kPickCastMemberAction, std::to_string(star.id));
      if (!picked.verdict) break;
      // A star dearer when tapped than its row said is let go.
      if (static_cast<double>(game.selection.selectedCastPrice) > left) {
        sim.act(kDropCastMemberAction, std::to_string(star.id));
        continue;
      }
      const std::int64_t royalty = sim.pick(3);
      if (!sim.act(kMakeCastOfferAction, "0 " + std::to_string(royalty) + (lead ? " 1" : " 0")).verdict)
        sim.act(kDropCastMemberAction, std::to_string(star.id));
      lead = false;
    }
    sim.act(kCloseCastListAction);
  }
}

void chooseFilmingLocations(CareerSimulator& sim) {
  for (const std::int64_t filmId : titlesInStage(sim.game(), 1)) {
    Game& game = sim.game();
    const bool placed = std::any_of(game.allStudioLocations.begin(), game.allStudioLocations.end(),
                                    [&](const StudioLocation& l) { return l.filmId == filmId; });
    if (placed || locationBudgetLeft(game, filmId).value_or(0.0) <= 0.0) continue;
    openTitle(sim, filmId);
    sim.act(kFilmingLocationsAction);
    // The most exotic places first; the player takes what the money covers.
    sim.act(kSortFilmingLocationsAction, "rating");
    const std::vector<FilmLocation>& catalogue = filmLocationCatalogue(game);
    for (std::size_t row = 0; row < catalogue.size() && game.selection.studioLocationChoices.size() < 3;
         ++row) {
      const LocationVisit* visit = game.selection.shown.find<LocationVisit>();
      if (!visit || static_cast<double>(locationCost(catalogue[row].exoticRating)) > visit->budgetLeft)
        continue;
      sim.act(kPickFilmingLocationAction, std::to_string(row));
      // Now and then a place is given up again for the next one down the list.
      if (sim.chance(10)) sim.act(kDropFilmingLocationAction, std::to_string(row));
    }
    sim.act(kCloseFilmingLocationsAction);
  }
}

void buyFilmingBonuses(CareerSimulator& sim) {
  // Only a title in production opens on the production page, where the boost is; a budgeted one
  // opens on the casting page, which has none.
  for (const std::int64_t filmId : titlesInStage(sim.game(), 2)) {
    openTitle(sim, filmId);
    while (true) {
      const Game& game = sim.game();
      const Audition* title = titleWithId(game, filmId);
      if (!title) break;
      const ProductionBoostOffer offer = productionBoostOffer(*title, game.state.weekNumberForTracking);
      if (offer.kind != BoostKind::FilmingBonus && offer.kind != BoostKind::Rehearsal) break;
      if (game.state.totalEnergyAvailable - offer.energyCost < game.state.totalEnergyMax / kBoostReserveShare)
        break;
      if (!sim.act(kProductionBoostAction).verdict) break;
    }
  }
}

void marketWrappedTitles(CareerSimulator& sim) {
  for (const std::int64_t filmId : titlesInStage(sim.game(), 3)) {
    const Game& game = sim.game();
    const Audition* title = titleWithId(game, filmId);
    if (!title || productionBoostOffer(*title, game.state.weekNumberForTracking).kind != BoostKind::Marketing)
      continue;
    // A series is pitched to the networks before its plan.
    if (title->typeOfFilm != 0 && !soldToNetwork(game, filmId)) continue;
    const bool film = title->typeOfFilm == 0;
    openTitle(sim, filmId);
    if (sim.act(kProductionBoostAction).verdict)
      sim.act(kApplyMarketingPlanAction, film ? "3 25 12 8 5" : "0 45 25 15 5");
  }
}

}  // namespace lumora
