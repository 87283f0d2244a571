// The engaged player: what the simulator's player does with a turn. Each move looks at what the
// game shows and runs actions of the catalogue through CareerSimulator::act; a new action joins
// the player as one more move here.
#include <algorithm>
#include <optional>
#include <string>

#include "career/auditions/ActorsUnion.hpp"
#include "career/auditions/AuditionActions.hpp"
#include "career/auditions/AuditionDetail.hpp"
#include "career/auditions/CastingBoard.hpp"
#include "career/auditions/Headshot.hpp"
#include "career/auditions/Showreel.hpp"
#include "career/database/DatabaseActions.hpp"
#include "life/relationships/Dating.hpp"
#include "life/relationships/DatingActions.hpp"
#include "life/relationships/SocialActions.hpp"
#include "life/relationships/SocialNetwork.hpp"
#include "sim/CareerSimulator.hpp"
#include "state/CareerHub.hpp"
#include "state/PlayerActions.hpp"
#include "week/JobBoard.hpp"
#include "week/RandomEvents.hpp"
#include "week/WeekActions.hpp"

namespace lumora {

namespace {

// Energy the player keeps back from castings for rehearsals of booked roles.
constexpr std::int64_t kRehearsalReserve = 16;
constexpr int kMostSubmissionsPerSearch = 3;
// The player spends on the career what is left above a cushion of this many weeks of upkeep.
constexpr double kCashCushion = 2'000.0;

std::string asChoice(std::int64_t value) {
  return std::to_string(value);
}

void enterDetails(CareerSimulator& sim) {
  if (sim.game().state.enterPlayerDetails != 0) return;
  sim.act(kChooseSexAction, sim.chance(50) ? "male" : "female");
  sim.act(kSavePlayerDetailsAction, "Sim Actor " + asChoice(sim.pick(1000)));
}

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
  if (state.totalCashAvailable > 50'000.0 || hasRunningJobContract(state) || !sim.chance(60)) return;
  const ActionOutcome shown = sim.act(kJobBoardAction);
  const auto* board = shown.as<std::vector<JobOpening>>();
  if (!board) return;
  const std::int64_t perSearch = kCastingSearchEnergyCost + kSubmissionEnergyCost;
  std::optional<std::size_t> best;
  double bestPay = 0.0;
  for (std::size_t row = 0; row < board->size(); ++row) {
    const JobList& job = randomJobList()[(*board)[row].index];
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
  game.selection.selectedShowreelFootage.clear();
  for (std::size_t i = 0; i < chosen; ++i) chooseShowreelFootage(game, footage[i]);
  sim.act(kBuyShowreelAction, asChoice(std::int64_t(std::max<std::size_t>(chosen, 1))));
}

void rehearseBookedRoles(CareerSimulator& sim) {
  const Game& game = sim.game();
  const std::int64_t now = game.state.weekNumberForTracking;
  std::vector<std::int64_t> candidates;
  for (const Audition& audition : game.allAuditionList) {
    const BoostButtonModel button = boostButtonFor(audition, now, game.destinations);
    const bool rehearses =
        button.action == BoostAction::RehearseAudition || button.action == BoostAction::RehearsePerformance;
    if (rehearses && button.cost <= game.state.totalEnergyAvailable) candidates.push_back(audition.filmId);
  }
  for (std::int64_t filmId : candidates)
    if (sim.chance(70)) sim.act(kRehearseAction, asChoice(filmId));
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
    game.selection.selectedAuditionId = filmId;
    sim.act(kRenewalNegotiationAction);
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
    const ActionOutcome network = sim.act(kCastingNetworkAction);
    const auto* postings = network.as<CastingNetworkPostings>();
    if (!postings) return;
    int submitted = 0;
    for (std::size_t row = 0; row < postings->size(); ++row) {
      if (submitted == kMostSubmissionsPerSearch || state.totalEnergyAvailable < kSubmissionEnergyCost) break;
      if (!sim.chance(55) || !postingVerdict(sim.game(), (*postings)[row])) continue;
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

// The social network now and then: the profile, a post, a pin moved, an old post deleted, and
// the thank-you prompt answered once it is asked.
void keepChirping(CareerSimulator& sim) {
  const Game& game = sim.game();
  if (!sim.chance(8)) return;
  sim.act(kSocialProfileAction);
  if (!followButtonOpensPage(game.state)) sim.act(kThankYouAnswerAction, asChoice(sim.pick(3)));
  if (game.state.totalEnergyAvailable >= kChirpEnergyCost + kCastingSearchEnergyCost && sim.chance(60))
    sim.act(kPostChirpAction,
            "Week " + asChoice(game.state.weekNumber) + " on set. " +
                (sim.chance(50) ? "Grateful for every role! 🎬" : "  Back to rehearsals.\n"));
  const std::vector<Chirp> own = chirpsForTab(game.allChirpList, false);
  if (own.empty()) return;
  const Chirp& post = own[std::size_t(sim.pick(std::int64_t(own.size())))];
  if (sim.chance(30))
    sim.act(post.isPinned != 0 ? kUnpinChirpAction : kPinChirpAction, asChoice(post.id));
  else if (own.size() > 20 && sim.chance(20))
    sim.act(kDeleteChirpAction, asChoice(own.back().id));
}

// The dating app now and then: a few swipes, a first message to most matches, then a row of the
// match list; a single player asks the match out, a taken one only now and then slides into a
// match's messages.
void keepDating(CareerSimulator& sim) {
  const Game& game = sim.game();
  if (!sim.chance(10)) return;
  if (sim.chance(10)) sim.act(kSeekingAction, sim.chance(80) ? "1" : "0");
  sim.act(kSwipeScreenAction);
  static constexpr const char* kWays[] = {"left", "right", "cross", "heart", "star"};
  for (int i = 0; i < 3 && game.state.totalEnergyAvailable >= kSwipeEnergyCost + kCastingSearchEnergyCost;
       ++i) {
    const ActionOutcome swiped = sim.act(kSwipeAction, kWays[sim.pick(5)]);
    const auto* result = swiped.as<SwipeResult>();
    if (result && result->matched && sim.chance(80)) sim.act(kSendFirstMessageAction);
  }
  if (game.allMatchesList.empty()) return;
  sim.act(kMatchListAction);
  const bool taken = std::any_of(game.allMatchesList.begin(), game.allMatchesList.end(),
                                 [](const Matches& match) { return match.relationshipState >= 1; });
  if (taken && !sim.chance(10)) return;
  const ActionOutcome tapped =
      sim.act(kChooseMatchAction, asChoice(sim.pick(std::int64_t(game.allMatchesList.size()))));
  const auto* tap = tapped.as<MatchTapResult>();
  if (!tap || tap->kind != MatchTap::OpenCard) return;
  sim.act(kMatchCardAction);
  if (kAskOutAction.available(game)) sim.act(kAskOutAction);
}

void answerEvents(CareerSimulator& sim) {
  const auto* events = sim.game().selection.shown.find<WeeklyEvents>();
  if (!events) return;
  for (std::size_t i = 0; i < events->buttons.size(); ++i)
    if (events->buttons[i] && sim.chance(50)) sim.act(kWeeklyEventAction, asChoice(std::int64_t(i)));
}

void watchNominations(CareerSimulator& sim) {
  if (kAwardShowAction.available(sim.game())) sim.act(kAwardShowAction);
}

}  // namespace

const std::vector<PolicyMove>& engagedPlayerPolicy() {
  static const std::vector<PolicyMove> moves{
      {"enter details", enterDetails},
      {"take a part-time job", takePartTimeJob},
      {"join the union", joinTheUnion},
      {"buy a headshot", buyHeadshot},
      {"buy a showreel", buyShowreel},
      {"rehearse", rehearseBookedRoles},
      {"negotiate renewals", negotiateRenewals},
      {"search and submit", searchAndSubmit},
      {"keep the profile", keepProfile},
      {"keep chirping", keepChirping},
      {"keep dating", keepDating},
  };
  return moves;
}

const std::vector<PolicyMove>& summaryPolicy() {
  static const std::vector<PolicyMove> moves{
      {"answer the events", answerEvents},
      {"watch the nominations", watchNominations},
  };
  return moves;
}

}  // namespace lumora
