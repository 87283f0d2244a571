// The engaged player's moves on the representation: agents and managers, brand deals, acting
// classes and the traits trained.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "career/auditions/CastingBoard.hpp"
#include "career/representation/ActingActions.hpp"
#include "career/representation/ActingClasses.hpp"
#include "career/representation/EndorsementActions.hpp"
#include "career/representation/Endorsements.hpp"
#include "career/representation/Representation.hpp"
#include "career/representation/RepresentationActions.hpp"
#include "career/representation/TraitTraining.hpp"
#include "sim/CareerSimulator.hpp"
#include "sim/PolicyMoves.hpp"
#include "state/CareerHub.hpp"
#include "state/TalentScore.hpp"
#include "week/RandomEvents.hpp"
#include "week/WeekActions.hpp"

namespace lumora::policy {

namespace {

// The share of the week's energy (one part in this many) trained before the castings.
constexpr std::int64_t kTrainingShare = 4;

// One week in this many is given to training whole.
constexpr std::int64_t kWholeTrainingWeekEvery = 4;

// Below this overall talent the agents who bring royalty deals stay out of reach (an agent is
// never rated above the actor), so every other week is given to training whole.
constexpr std::int64_t kTalentWorthTraining = 75;

// The weekly claims on the energy past which a brand deal is ended, as a share of the maximum
// (two parts in three); a new deal is signed only while the deals claim at most one part.
constexpr std::int64_t kClaimsWorthEndingADeal = 2;
constexpr std::int64_t kEnergyThirds = 3;

// One list of representatives: opens it while someone is interested, signs the best-rated offer
// when nobody is signed, turns an offer down now and then and, rarely, lets the signed one go.
// A manager is hired only while the cash covers a season of the salary, and let go once the
// debts pass a year of it; an agent takes a cut and costs nothing up front.
double yearlyCost(const TalentAgent&) {
  return 0.0;
}
double yearlyCost(const Manager& manager) {
  return manager.annualSalary;
}

// An agent whose deal carries a royalty brings royalty roles, the road to the big money; it is
// preferred over a better-rated one without.
bool bringsRoyalties(const TalentAgent& agent) {
  return agent.royaltyBonus > 0.0;
}
bool bringsRoyalties(const Manager&) {
  return false;
}

template <class R>
void seeToRepresentatives(CareerSimulator& sim, const std::vector<R>& list, std::int64_t interest,
                          const ActionEntry& open, const ActionEntry& sign, const ActionEntry& reject,
                          const ActionEntry& fire) {
  const double cash = sim.game().state.totalCashAvailable;
  // In debt, a salaried representative goes once the contract is over: the fee for leaving early
  // would only deepen the debt.
  if (const R* hired = findSigned(list); hired && cash < 0.0 && yearlyCost(*hired) > 0.0 &&
                                         hired->weekContractEnds <= sim.game().state.weekNumberForTracking &&
                                         fire.available(sim.game(), {})) {
    sim.act(fire);
    return;
  }
  if (interest <= 0 || !sim.chance(50)) return;
  sim.act(open);
  const auto affordable = [cash](const R& r) { return yearlyCost(r) / 4.0 <= cash; };
  const auto royaltiesOnOffer = [&] {
    return std::any_of(list.begin(), list.end(),
                       [&](const R& r) { return r.isSigned == 0 && bringsRoyalties(r) && affordable(r); });
  };
  if (const R* hired = findSigned(list)) {
    // An agent goes for an offer that brings royalty deals, a manager now and then for no reason:
    // once the contract is over, or early when a tenth of the spare cash pays the fee for leaving.
    // (An agent let go for nothing better would be followed by another on a long contract, who
    // could keep a royalty deal waiting for years.)
    const bool contractOver = hired->weekContractEnds <= sim.game().state.weekNumberForTracking;
    const bool leavingPays =
        contractOver || 10.0 * double(hired->penaltyForBreakingContract) <= spareCash(sim.game());
    const bool better = !bringsRoyalties(*hired) && royaltiesOnOffer();
    const bool tired = yearlyCost(*hired) > 0.0 && sim.chance(2);
    if ((better || tired) && leavingPays && fire.available(sim.game(), {})) sim.act(fire);
  }
  if (!findSigned(list) && !list.empty()) {
    const auto best = std::max_element(list.begin(), list.end(), [&](const R& a, const R& b) {
      // What the cash cannot carry ranks below everything it can.
      return std::tuple{affordable(a), bringsRoyalties(a), a.rating} <
             std::tuple{affordable(b), bringsRoyalties(b), b.rating};
    });
    if (affordable(*best)) sim.act(sign, asChoice(best->id));
  }
  // Offers are turned down now and then, never one that brings royalty deals.
  std::vector<std::int64_t> turnedDown;
  for (const R& offer : list)
    if (offer.isSigned == 0 && !bringsRoyalties(offer) && sim.chance(10)) turnedDown.push_back(offer.id);
  for (std::int64_t id : turnedDown) sim.act(reject, asChoice(id));
}

// The trait to train next among 1 to `lastTrait`: the lowest (by level, then by cost) of those
// that still train and whose cost fits in `budget`; 0 when none does.
int lowestTraitToTrain(const GameState& state, int lastTrait, std::int64_t budget) {
  int lowest = 0;
  const auto rank = [&state](int trait) {
    return std::pair{state.*kTalentTraits[std::size_t(trait - 1)],
                     state.*kTalentTraitCosts[std::size_t(trait - 1)]};
  };
  for (int trait = 1; trait <= lastTrait; ++trait) {
    if (traitPressCheck(state, trait) != TraitPress::Trained ||
        state.*kTalentTraitCosts[std::size_t(trait - 1)] > budget)
      continue;
    if (lowest == 0 || rank(trait) < rank(lowest)) lowest = trait;
  }
  return lowest;
}

// The acting traits, and the studio's once a studio runs.
int trainableTraits(const GameState& state) {
  return state.isStudioLaunched >= 1 ? kTraitCount : kFirstStudioTrait - 1;
}

// Trains the lowest trait first, again and again, among 1 to `lastTrait` while `budget` energy
// lasts (none: while any energy lasts).
void trainLowestTraits(CareerSimulator& sim, int lastTrait, std::optional<std::int64_t> budget) {
  const GameState& state = sim.game().state;
  const std::int64_t start = state.totalEnergyAvailable;
  while (true) {
    const std::int64_t left =
        budget ? *budget - (start - state.totalEnergyAvailable) : state.totalEnergyAvailable;
    const int trait = lowestTraitToTrain(state, lastTrait, left);
    if (trait == 0 || !sim.act(kTrainTraitAction, asChoice(trait)).verdict) return;
  }
}

}  // namespace

// Ends running brand deals, the heaviest first (the cash paying each one back), until next week
// leaves `needed` energy free.
void endDealsUntilFree(CareerSimulator& sim, std::int64_t needed) {
  Game& game = sim.game();
  std::vector<std::pair<std::int64_t, std::int64_t>> running;  // weekly energy, id
  for (const Endorsement& deal : game.allEndorsements)
    if (isRunning(deal)) running.emplace_back(deal.weeklyEnergyCost, deal.endorsementId);
  std::sort(running.rbegin(), running.rend());
  for (const auto& [energy, id] : running) {
    if (freeNextWeek(game) >= needed) return;
    sim.act(kTerminateEndorsementAction, asChoice(id));
  }
}

void seeToAgentsAndManagers(CareerSimulator& sim) {
  const Game& game = sim.game();
  seeToRepresentatives(sim, game.allTalentAgents, game.state.numberOfInterestedTalentAgents,
                       kTalentAgentsAction, kSignTalentAgentAction, kRejectTalentAgentAction,
                       kFireTalentAgentAction);
  seeToRepresentatives(sim, game.allManagers, game.state.numberOfInterestedManagers, kManagersAction,
                       kHireManagerAction, kRejectManagerAction, kFireManagerAction);
}

// A brand's offer the manager brings: heard out, a raise or two asked, signed on the spot while
// the brand deals would claim at most a third of the energy meter (never by an actor about to
// retire).
void weighEndorsementOffers(CareerSimulator& sim) {
  const auto* events = sim.game().selection.shown.find<WeeklyEvents>();
  if (!events) return;
  for (std::size_t i = 0; i < events->buttons.size(); ++i) {
    const auto& button = events->buttons[i];
    if (!button || button->code != kEndorsementOrFamilyEvent || !button->showsBoltImage) continue;
    const ActionOutcome taken = sim.act(kWeeklyEventAction, asChoice(std::int64_t(i)));
    if (taken.valueOr(WeeklyEventOutcome{}).segue != kEndorsementsSegue) return;
    const std::optional<EndorsementOffer> offer =
        sim.act(kEndorsementOfferAction).valueOr<std::optional<EndorsementOffer>>(std::nullopt);
    if (!offer) return;
    const GameState& state = sim.game().state;
    std::int64_t claims = state.endorsementWeeklyEnergyCost + offer->endorsementEnergyCost;
    for (const Endorsement& ended : offer->dealsToEnd) claims -= ended.weeklyEnergyCost;
    if (claims > state.totalEnergyMax / kEnergyThirds || retiring(sim.game())) return;
    // A house hunt needs the week's energy free.
    if (wantsAFirstHome(sim.game()) &&
        state.totalEnergyMax - (weeklyClaims(sim.game()) + offer->endorsementEnergyCost) < kHouseHunt)
      return;
    sim.act(kSignEndorsementAction, asChoice(1 + sim.pick(2)) + " " + asChoice(offer->numberOfYears));
    return;
  }
}

// Once the week's claims pass two thirds of the energy meter, the brand deal that claims the
// most and whose payback the cash covers is ended, one a week.
void endEndorsements(CareerSimulator& sim) {
  Game& game = sim.game();
  const GameState& state = game.state;
  if (weeklyClaims(game) * kEnergyThirds <= state.totalEnergyMax * kClaimsWorthEndingADeal) return;
  const Endorsement* heaviest = nullptr;
  for (const Endorsement& deal : game.allEndorsements) {
    if (!isRunning(deal) ||
        double(endorsementPayback(deal, state.weekNumberForTracking)) > state.totalCashAvailable)
      continue;
    if (!heaviest || deal.weeklyEnergyCost > heaviest->weeklyEnergyCost) heaviest = &deal;
  }
  if (!heaviest) return;
  const std::int64_t id = heaviest->endorsementId;
  sim.act(kTerminateEndorsementAction, asChoice(id));
}

// The acting tab every week: it stores the fame level the rest of the game reads.
void openActingTab(CareerSimulator& sim) {
  sim.showActingTab();
}

// A class now and then when the cash allows: mostly when none runs, sometimes on top of one.
void takeActingClass(CareerSimulator& sim) {
  if (!sim.chance(hasRunningClass(sim.game()) ? 5 : 30)) return;
  const ActingClassOffers offers = sim.act(kActingClassesAction).valueOr(ActingClassOffers{});
  for (std::size_t row = 0; row < offers.size(); ++row) {
    const ActingClassOffer& offer = offers[row];
    // A class that would leave no energy for a casting is not worth its lessons.
    const GameState& state = sim.game().state;
    const std::int64_t left = state.totalEnergyMax - state.weeklyEnergyCost -
                              state.securityConcernEnergyLoss - runningClassLoad(sim.game()) - offer.energy;
    if (classOfferVerdict(sim.game(), offer) && left >= kCastingSearchEnergyCost + kSubmissionEnergyCost &&
        !retiring(sim.game()) && state.totalCashAvailable >= double(offer.price) + kCashCushion) {
      sim.act(kSignUpForClassAction, asChoice(std::int64_t(row)));
      return;
    }
  }
}

// While the talent is below kTalentWorthTraining, every other week goes to the acting traits
// whole, before the rehearsals and the castings.
void trainAWholeWeek(CareerSimulator& sim) {
  const GameState& state = sim.game().state;
  if (overallTalentScore(state) >= kTalentWorthTraining || state.weekNumber % 2 != 0) return;
  trainLowestTraits(sim, kFirstStudioTrait - 1, std::nullopt);
}

// An actor who means to last gives a share of each week to the craft before the castings, and
// now and then a whole week, since a trait's next level costs more than a share can hold. The
// acting traits come first while the talent is below kTalentWorthTraining.
void trainFirst(CareerSimulator& sim) {
  const GameState& state = sim.game().state;
  const int traits =
      overallTalentScore(state) < kTalentWorthTraining ? kFirstStudioTrait - 1 : trainableTraits(state);
  if (state.weekNumber % kWholeTrainingWeekEvery == 0)
    trainLowestTraits(sim, traits, std::nullopt);
  else
    trainLowestTraits(sim, traits, state.totalEnergyMax / kTrainingShare);
}

// The energy left after the castings goes into the lowest trait that still trains.
void trainTraits(CareerSimulator& sim) {
  trainLowestTraits(sim, trainableTraits(sim.game().state), std::nullopt);
}

}  // namespace lumora::policy
