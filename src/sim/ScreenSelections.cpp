#include "sim/ScreenSelections.hpp"

#include <algorithm>

#include "career/auditions/AuditionDetail.hpp"
#include "career/database/FilmPage.hpp"
#include "life/family/Legacy.hpp"
#include "life/lifestyle/LifestyleTiers.hpp"
#include "life/relationships/Dating.hpp"
#include "money/AngelInvestments.hpp"
#include "state/Game.hpp"
#include "studio/development/LaunchStudioTitle.hpp"
#include "studio/finance/StudioFinancials.hpp"
#include "studio/finance/SyndicationList.hpp"
#include "studio/production/Budget.hpp"
#include "studio/production/ProductionDetail.hpp"
#include "week/WeeklySummarySteps.hpp"

namespace lumora {

namespace {

// The last record that passes, or null.
template <class Record, class Test>
const Record* lastWhere(const std::vector<Record>& records, Test test) {
  auto it = std::find_if(records.rbegin(), records.rend(), test);
  return it == records.rend() ? nullptr : &*it;
}

// The newest released film of the kind whose page's figures button opens `destination`, the
// player's own first.
const Film* filmWithFigures(const Game& game, FiguresDestination destination) {
  const std::int64_t now = game.state.weekNumberForTracking;
  auto released = [&](const Film& f) {
    return figuresDestination(f.typeOfFilm) == destination && f.weekReleased > 0 && f.weekReleased <= now;
  };
  if (const Film* own =
          lastWhere(game.allFilmList, [&](const Film& f) { return released(f) && f.didAct != 0; }))
    return own;
  return lastWhere(game.allFilmList, released);
}

// The studio's newest title whose production page opens its marketing plan, and which passes `test`.
template <class Test>
const Audition* titleOpeningPlan(const Game& game, Test test) {
  const std::int64_t now = game.state.weekNumberForTracking;
  return lastWhere(game.allAuditionList,
                   [&](const Audition& a) { return opensMarketingPlan(a, now) && test(a); });
}

// Points `field` at the record, or at none (0) where the save holds none the game would open the
// screen on: no player opens the screen then.
template <class Record>
ScreenRecord pointAt(std::int64_t& field, const Record* record) {
  field = record ? record->filmId : 0;
  if (!record) return {false, std::nullopt};
  return {true, record->title};
}

// An offer (isSigned 0) where there is one, else the signed representative.
template <class Representative>
const Representative* offerOrSigned(const std::vector<Representative>& list) {
  if (const auto* offer = lastWhere(list, [](const Representative& r) { return r.isSigned == 0; }))
    return offer;
  return lastWhere(list, [](const Representative&) { return true; });
}

}  // namespace

void pointSelectionsAtContent(Game& game) {
  Selection& s = game.selection;
  const std::int64_t now = game.state.weekNumberForTracking;

  const Film* released = lastWhere(game.allFilmList, [now](const Film& f) {
    return f.weekReleased > 0 && f.weekReleased <= now && f.didAct != 0;
  });
  if (!released) released = lastWhere(game.allFilmList, [](const Film&) { return true; });
  if (released) {
    s.selectedFilmId = released->filmId;
    s.selectedReviewFilmId = released->filmId;
    s.promotionFilmId = released->filmId;
  }
  // The newest role the actor works on or has booked, and its place in the list.
  for (std::size_t i = game.allAuditionList.size(); i-- > 0;) {
    const Audition& role = game.allAuditionList[i];
    if (role.isPrincipal == 1 && role.funnelStage >= kStageBooked) {
      s.selectedAuditionId = role.filmId;
      s.selectedAuditionIndex = static_cast<std::int64_t>(i);
      break;
    }
  }
  if (const Audition* studio =
          lastWhere(game.allAuditionList, [](const Audition& a) { return a.isPrincipal == 2; })) {
    s.selectedStudioFilmId = studio->filmId;
    s.selectedStudioContentFilmId = studio->filmId;
    s.selectedStudioContentType = studio->typeOfFilm;
  }
  // The renewal chooser's rows, of which a released one opens the renewal.
  const std::vector<Audition> renewals = eligibleRenewals(game.allAuditionList);
  if (const Audition* renewable =
          lastWhere(renewals, [now](const Audition& a) { return isReleasedStudioTitle(a, now); }))
    s.selectedRenewalFilmId = renewable->filmId;
  const StudioFinancialOverview overview = studioFinancialOverview(game);
  // The overview lists the unreleased titles first: its first released one has figures.
  const auto releasedTitle = std::find_if(overview.titles.begin(), overview.titles.end(),
                                          [now](const Audition& a) { return a.weekReleased <= now; });
  if (releasedTitle != overview.titles.end()) {
    s.selectedStudioContentFilmId = releasedTitle->filmId;
    s.selectedStudioContentType = releasedTitle->typeOfFilm;
  }
  const std::vector<SyndicationRow> syndicated = syndicationRows(game, eligibleSyndicationFilms(game));
  if (!syndicated.empty()) s.selectedSyndicationFilmId = syndicated.back().filmId;

  if (const TalentAgent* agent = offerOrSigned(game.allTalentAgents)) s.selectedTalentAgentId = agent->id;
  if (const Manager* manager = offerOrSigned(game.allManagers)) s.selectedManagerId = manager->id;
  const Endorsement* deal =
      lastWhere(game.allEndorsements, [](const Endorsement& e) { return e.weeksRemaining > 0; });
  if (!deal) deal = lastWhere(game.allEndorsements, [](const Endorsement&) { return true; });
  if (deal) s.selectedEndorsementId = deal->endorsementId;
  if (!game.allScreenplays.empty()) {
    s.selectedScreenplayId = game.allScreenplays.back().id;
    s.selectedScreenplayListIndex = static_cast<std::int64_t>(game.allScreenplays.size()) - 1;
  }
  const AngelInvestmentList stakes = angelInvestmentList(game);
  if (!stakes.rows.empty()) s.selectedAngelInvestmentFilmId = stakes.rows.back().filmId;
  if (!game.listOfBankableStars.empty()) s.selectedCastId = game.listOfBankableStars.front().id;
  // The food or health page, as the lifestyle hub's buttons open it.
  if (s.selectedLifestyleCategory != kLifestyleFoodCategory &&
      s.selectedLifestyleCategory != kLifestyleHealthCategory)
    s.selectedLifestyleCategory = kLifestyleFoodCategory;
  s.selectedChildIndex = 0;
  s.selectedMatchRow = 0;
  s.selectedDynastyRow = 0;
}

ScreenRecord pointSelectionsAtContent(Game& game, std::string_view screen) {
  pointSelectionsAtContent(game);
  const std::int64_t now = game.state.weekNumberForTracking;
  Selection& s = game.selection;
  if (screen == "ImbdEpisodeRatingsViewController")
    return pointAt(s.selectedFilmId, filmWithFigures(game, FiguresDestination::EpisodeRatings));
  if (screen == "ImbdBoxOfficeDetailViewController")
    return pointAt(s.selectedFilmId, filmWithFigures(game, FiguresDestination::BoxOffice));
  if (screen == "RenewalNegotiationViewController") {
    // The player's own season whose detail page offers the negotiation.
    return pointAt(s.selectedAuditionId, lastWhere(game.allAuditionList, [now](const Audition& a) {
                     return a.isPrincipal == 1 && negotiationOffered(a, now);
                   }));
  }
  if (screen == "StudioMarketingDetailViewController")
    return pointAt(s.selectedStudioFilmId,
                   titleOpeningPlan(game, [](const Audition& a) { return a.typeOfFilm == kFeatureFilm; }));
  if (screen == "StudioTVMarketingDetailViewController")
    return pointAt(s.selectedStudioFilmId,
                   titleOpeningPlan(game, [](const Audition& a) { return a.typeOfFilm != kFeatureFilm; }));
  if (screen == "NetworkBiddingViewController") {
    // The television plan pitches a series to the networks until one bought it.
    return pointAt(s.selectedStudioFilmId, titleOpeningPlan(game, [&game](const Audition& a) {
                     return a.typeOfFilm != kFeatureFilm && !soldToNetwork(game, a.filmId);
                   }));
  }
  if (screen == "EditRenewalViewController") {
    // The general pointing chose a renewable title where there is one.
    const Audition* title = findStudioTitle(game, s.selectedRenewalFilmId);
    return pointAt(s.selectedRenewalFilmId, title && isReleasedStudioTitle(*title, now) ? title : nullptr);
  }
  if (screen == "MovieAwardViewController") {
    // The nominations button opens the show with this year's nominations.
    for (const std::int64_t show : {std::int64_t{0}, std::int64_t{1}}) {
      if (!hasNominations(game, show)) continue;
      game.state.weeklyAwardIsEmme = show;
      // The first of them heads its category on the page.
      return {true, std::find_if(game.allMovieAwards.begin(), game.allMovieAwards.end(), [&](const Award& a) {
                      return a.yearAwarded == game.state.yearNumber && a.filmType == show;
                    })->filmTitle};
    }
    return {false, std::nullopt};
  }
  // The casting board shows the postings the casting network's list hands it as it opens it,
  // and none opened on its own.
  if (screen == "CastingBoardViewController") return {false, std::nullopt};
  if (screen == "DynastyDetailViewController") {
    // A row of the dynasty's list: a life retired or handed on.
    if (game.allLegacyList.empty()) return {false, std::nullopt};
    s.selectedDynastyRow = static_cast<std::int64_t>(game.allLegacyList.size()) - 1;
    return {true, legacyAt(game, s.selectedDynastyRow)->name};
  }
  if (screen == "RelationshipMatchViewController") {
    // A like answered with a match leaves the profile liked as the pending match; the profile
    // shown is the one a like would answer.
    if (s.pendingMatchProfile.name.empty()) {
      const Suitor* shown = s.shown.find<Suitor>();
      s.pendingMatchProfile = shown != nullptr ? *shown : generateNewSuitor(game);
      s.pendingMatchMessaged = false;
    }
    return {true, s.pendingMatchProfile.name};
  }
  return {};
}

}  // namespace lumora
