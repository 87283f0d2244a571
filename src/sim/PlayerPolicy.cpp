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
#include "life/lifestyle/LifestyleActions.hpp"
#include "life/lifestyle/SecurityCheck.hpp"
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
  if (!sim.act(kOpenJobBoardAction).verdict) return;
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

// What money buys, now and then: a food and a health tier within means, a vehicle, a home, a
// move, a sale, and a security plan once fame brings risk. Only cash well above the cushion.
void liveWell(CareerSimulator& sim) {
  const Game& game = sim.game();
  const GameState& state = game.state;
  const double spare = state.totalCashAvailable - kCashCushion;
  // Short of cash, the weekly costs go first.
  if (spare < 0) {
    for (const std::int64_t category : {kLifestyleFoodCategory, kLifestyleHealthCategory})
      if (heldLifestyleLine(game, category)) sim.act(kClearLifestyleTierAction, asChoice(category));
    if (hasSecurityLine(game)) sim.act(kCancelSecurityPlanAction);
    if (!game.allTransportationOwnedList.empty() && sim.chance(10))
      sim.act(kSellVehicleAction, asChoice(sim.pick(std::int64_t(game.allTransportationOwnedList.size()))));
    return;
  }
  if (!sim.chance(5)) return;
  for (const std::int64_t category : {kLifestyleFoodCategory, kLifestyleHealthCategory}) {
    const std::int64_t option = std::clamp<std::int64_t>(std::int64_t(spare / 20'000.0), 1, 5);
    if (spare > 2'000.0 && sim.chance(30))
      sim.act(kHoldLifestyleTierAction, asChoice(category) + " " + asChoice(option));
    else if (heldLifestyleLine(game, category) && sim.chance(5))
      sim.act(kClearLifestyleTierAction, asChoice(category));
  }
  if (sim.chance(20)) {
    const ActionOutcome visit = sim.act(kVehicleDealerAction);
    const auto* dealer = visit.as<VehicleOffers>();
    // The cheapest offer, when it is a small part of what is spare.
    if (dealer && !dealer->offers.empty() &&
        askingPrice(dealer->offers.front(), dealer->priceAdjustment) < spare / 4)
      sim.act(kBuyVehicleAction, "0");
  }
  if (!game.allTransportationOwnedList.empty() && sim.chance(5))
    sim.act(kSellVehicleAction, asChoice(sim.pick(std::int64_t(game.allTransportationOwnedList.size()))));
  if (state.totalEnergyAvailable >= kPropertyListingsEnergy + kCastingSearchEnergyCost && sim.chance(10) &&
      sim.act(kOpenPropertyListingsAction).verdict) {
    const ActionOutcome visit = sim.act(kPropertyMarketAction);
    const auto* market = visit.as<PropertyOffers>();
    if (market && !market->offers.empty()) {
      const std::size_t row = std::size_t(sim.pick(std::int64_t(market->offers.size())));
      if (propertyPrice(market->offers[row], state.realEstateIndex) < spare / 2)
        sim.act(kBuyPropertyAction, asChoice(std::int64_t(row)));
    }
  }
  if (!game.allPropertyList.empty()) {
    const std::int64_t row = sim.pick(std::int64_t(game.allPropertyList.size()));
    if (sim.chance(10))
      sim.act(kSetPrimaryResidenceAction, asChoice(row));
    else if (sim.chance(3))
      sim.act(kSellPropertyAction, asChoice(row));
  }
  const std::size_t plan = std::size_t(std::clamp<std::int64_t>(std::int64_t(spare / 500'000.0), 0, 3));
  if (spare > 4 * securityPlans()[plan].price &&
      sim.chance(fameRiskPercent(state.saveFameLevel) > 0 ? 20 : 2))
    sim.act(kSelectSecurityPlanAction, asChoice(std::int64_t(plan)));
  else if (hasSecurityLine(game) && sim.chance(5))
    sim.act(kCancelSecurityPlanAction);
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
      {"live well", liveWell},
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
