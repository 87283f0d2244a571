// The engaged player's moves on the career: the union, part-time work, the castings and the roles
// booked, the reviews, the film database's profile and the awards.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "career/auditions/ActorsUnion.hpp"
#include "career/auditions/AuditionActions.hpp"
#include "career/auditions/AuditionDetail.hpp"
#include "career/auditions/CastingBoard.hpp"
#include "career/auditions/Headshot.hpp"
#include "career/auditions/Showreel.hpp"
#include "career/database/DatabaseActions.hpp"
#include "career/reviews_awards/ActorReviewPage.hpp"
#include "career/reviews_awards/AwardsActions.hpp"
#include "career/reviews_awards/NewReleasePage.hpp"
#include "career/reviews_awards/ReviewActions.hpp"
#include "life/lifestyle/LifestyleActions.hpp"
#include "sim/CareerSimulator.hpp"
#include "sim/PolicyMoves.hpp"
#include "state/CareerHub.hpp"
#include "week/JobBoard.hpp"
#include "week/WeekActions.hpp"

namespace lumora::policy {

namespace {

constexpr int kMostSubmissionsPerSearch = 3;

}  // namespace

void joinTheUnion(CareerSimulator& sim) {
  const Game& game = sim.game();
  const std::int64_t eligibility = unionEligibility(game).eligibility();
  if (game.state.isSAG == 0 && eligibility == 2) sim.act(kJoinUnionAction, asChoice(eligibility));
}

// Part-time work while the cash is short and no contract runs: the best pay among the openings
// that still leave a week's energy for a casting search and a submission. An older actor whose
// energy cannot hold both keeps to acting.
void takePartTimeJob(CareerSimulator& sim) {
  const GameState& state = sim.game().state;
  if (state.totalCashAvailable > 50'000.0 || hasRunningJobContract(state) || retiring(sim.game()) ||
      !sim.chance(60))
    return;
  const std::int64_t perSearch = kCastingSearchEnergyCost + kSubmissionEnergyCost;
  // No job could leave a casting's energy: the board is not worth its visit.
  const auto lightest =
      std::min_element(randomJobList().begin(), randomJobList().end(),
                       [](const JobList& a, const JobList& b) { return a.energyCost < b.energyCost; });
  if (lightest == randomJobList().end() || state.totalEnergyMax - lightest->energyCost < perSearch) return;
  if (!sim.act(kOpenJobBoardAction).verdict) return;
  const std::vector<JobOpening> board = sim.act(kJobBoardAction).valueOr<std::vector<JobOpening>>({});
  std::optional<std::size_t> best;
  double bestPay = 0.0;
  for (std::size_t row = 0; row < board.size(); ++row) {
    const JobList& job = randomJobList()[board[row].index];
    if (state.totalEnergyMax - job.energyCost < perSearch || (best && job.jobPay <= bestPay)) continue;
    best = row;
    bestPay = job.jobPay;
  }
  if (best) sim.act(kSignJobAction, asChoice(std::int64_t(*best)));
}

// The best headshot the cash allows, while it beats the one the actor has.
void buyHeadshot(CareerSimulator& sim) {
  const GameState& state = sim.game().state;
  for (int tier = int(kHeadshotTiers.size()); tier >= 1; --tier) {
    const HeadshotTier& t = kHeadshotTiers[std::size_t(tier - 1)];
    if (state.headshotScore < t.lowestScore + (t.highestScore - t.lowestScore) / 2 &&
        state.totalCashAvailable > t.price + kCashCushion) {
      if (sim.chance(50)) sim.act(kBuyHeadshotAction, asChoice(tier));
      return;
    }
  }
}

// A fresh showreel from the best footage, now and then, when there is cash to spare.
void buyShowreel(CareerSimulator& sim) {
  Game& game = sim.game();
  if (game.state.totalCashAvailable < 5'000.0 + kCashCushion || !hasShowreelFootage(game) || !sim.chance(4))
    return;
  const std::vector<Audition> footage = loadPerformanceFootage(game);
  const std::size_t chosen = std::min<std::size_t>(footage.size(), kMaxShowreelFootage);
  // The footage screen's picks travel with the order.
  std::string order = asChoice(std::int64_t(std::max<std::size_t>(chosen, 1)));
  for (std::size_t i = 0; i < chosen; ++i) order += " " + asChoice(footage[i].filmId);
  sim.act(kBuyShowreelAction, order);
}

void rehearseBookedRoles(CareerSimulator& sim) {
  const Game& game = sim.game();
  const std::int64_t now = game.state.weekNumberForTracking;
  std::vector<std::int64_t> candidates;
  for (const Audition& audition : game.allAuditionList) {
    const BoostButtonModel button = boostButtonFor(audition, now);
    const bool rehearses =
        button.action == BoostAction::RehearseAudition || button.action == BoostAction::RehearsePerformance;
    if (rehearses && button.cost <= game.state.totalEnergyAvailable) candidates.push_back(audition.filmId);
  }
  for (std::int64_t filmId : candidates)
    if (sim.chance(70)) sim.act(kRehearseAction, asChoice(filmId));
}

// Most wrapped roles go on a talk show; most answers are kept, some are skipped.
void promoteWrappedRoles(CareerSimulator& sim) {
  const Game& game = sim.game();
  const std::int64_t now = game.state.weekNumberForTracking;
  std::vector<std::int64_t> offered;
  for (const Audition& audition : game.allAuditionList)
    if (boostButtonFor(audition, now).action == BoostAction::Promote) offered.push_back(audition.filmId);
  for (std::int64_t filmId : offered) {
    if (sim.game().state.totalEnergyAvailable < kPromotionEnergyCost || !sim.chance(90)) continue;
    const ActionOutcome promoted = sim.act(kRehearseAction, asChoice(filmId));
    if (promoted.valueOr(BoostResult::Refused) != BoostResult::PromotionStarted) continue;
    sim.act(kTalkShowAction);
    if (sim.chance(70))
      sim.act(kAnswerTalkShowAction, "It was the role of a lifetime 🎬\nI loved every minute.");
    else
      sim.act(kSkipTalkShowAction);
  }
}

// Now and then the review site: the actor's page, and a title's page from it.
void readReviews(CareerSimulator& sim) {
  if (!sim.chance(4)) return;
  const ActionOutcome shown = sim.act(kActorReviewPageAction, asChoice(sim.pick(2)));
  // A page refused has no rows to open.
  const ActorReviewPage page = shown.valueOr(ActorReviewPage{});
  if (page.rows.empty()) return;
  sim.act(kFilmReviewPageAction,
          asChoice(page.rows[std::size_t(sim.pick(std::int64_t(page.rows.size())))].filmId));
}

// A later season's renewal, asking a few steps above the offer.
void negotiateRenewals(CareerSimulator& sim) {
  Game& game = sim.game();
  const std::int64_t now = game.state.weekNumberForTracking;
  std::vector<std::int64_t> offered;
  for (const Audition& audition : game.allAuditionList)
    if (negotiationOffered(audition, now)) offered.push_back(audition.filmId);
  for (std::int64_t filmId : offered) {
    if (!sim.chance(50)) continue;
    sim.act(kRenewalNegotiationAction, asChoice(filmId));
    sim.act(kNegotiateRenewalAction, asChoice(sim.pick(4)));
  }
}

// Searches and submits while the energy lasts, keeping some back for rehearsals.
void searchAndSubmit(CareerSimulator& sim) {
  const GameState& state = sim.game().state;
  const std::int64_t perSearch = kCastingSearchEnergyCost + kSubmissionEnergyCost;
  // An older actor with little energy left in a week keeps nothing back.
  const std::int64_t reserve =
      state.totalEnergyMax >= 2 * perSearch + kRehearsalReserve ? kRehearsalReserve : 0;
  while (state.totalEnergyAvailable >= perSearch + reserve) {
    if (!sim.act(kCastingSearchAction).verdict) return;
    ActionOutcome network = sim.act(kCastingNetworkAction);
    if (!network.holds<CastingNetworkPostings>()) return;
    const CastingNetworkPostings postings = std::move(network).valueOr(CastingNetworkPostings{});
    int submitted = 0;
    for (std::size_t row = 0; row < postings.size(); ++row) {
      if (submitted == kMostSubmissionsPerSearch || state.totalEnergyAvailable < kSubmissionEnergyCost) break;
      if (!sim.chance(55) || !postingVerdict(sim.game(), postings[row])) continue;
      if (sim.act(kSubmitAction, asChoice(std::int64_t(row))).verdict) ++submitted;
    }
  }
}

// The film database: rates each title once it is out, looks at the Bankable 100 now and then,
// writes a biography once.
void keepProfile(CareerSimulator& sim) {
  const Game& game = sim.game();
  for (const Film& film : game.allFilmList) {
    if (film.myRating == 0.0 && sim.chance(30)) {
      sim.act(kRateTitleAction, asChoice(film.filmId) + " " + asChoice(1 + sim.pick(10)));
      break;
    }
  }
  if (sim.chance(5)) sim.act(kBankable100Action);
  if (game.state.aboutDescription.empty() && sim.chance(2))
    sim.act(kEditBiographyAction, "Actor, born to play every part.");
  // Now and then a star of the Bankable 100 gets the name the player gives them.
  if (!game.listOfBankableStars.empty() && sim.chance(1)) {
    const Bankable& star =
        game.listOfBankableStars[std::size_t(sim.pick(std::int64_t(game.listOfBankableStars.size())))];
    sim.act(kRenameStarAction, asChoice(star.id) + " star number " + asChoice(sim.pick(100)));
  }
}

// The summary offers the week's new releases whenever a title of the actor came out.
void readNewReleases(CareerSimulator& sim) {
  if (!releasedLastWeek(sim.game()).empty()) sim.act(kNewReleasePageAction);
}

void watchNominations(CareerSimulator& sim) {
  if (kAwardShowAction.available(sim.game(), {}) && sim.act(kAwardShowAction).verdict)
    sim.act(kAwardNominationsAction);
}

// The achievements, once a year.
void lookAtAchievements(CareerSimulator& sim) {
  if (sim.game().state.weekNumber == 52) sim.act(kAchievementsAction);
}

}  // namespace lumora::policy
