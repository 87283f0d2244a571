#include "sim/ScreenSelections.hpp"

#include <algorithm>

#include "money/AngelInvestments.hpp"
#include "state/Game.hpp"
#include "studio/development/LaunchStudioTitle.hpp"
#include "studio/finance/StudioFinancials.hpp"
#include "studio/finance/SyndicationList.hpp"

namespace lumora {

namespace {

// The last record that passes, or null.
template <class Record, class Test>
const Record* lastWhere(const std::vector<Record>& records, Test test) {
  auto it = std::find_if(records.rbegin(), records.rend(), test);
  return it == records.rend() ? nullptr : &*it;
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
  if (const Audition* renewable =
          lastWhere(game.allAuditionList, [now](const Audition& a) { return isReleasedStudioTitle(a, now); }))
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
  s.selectedChildIndex = 0;
  s.selectedMatchRow = 0;
  s.selectedDynastyRow = 0;
}

}  // namespace lumora
