// The engaged player's moves on the relationships and the family: the social network, dating, a
// partner, the children and the take-over by an heir.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "life/family/Adoption.hpp"
#include "life/family/Children.hpp"
#include "life/family/FamilyActions.hpp"
#include "life/family/TakeOver.hpp"
#include "life/relationships/Dating.hpp"
#include "life/relationships/DatingActions.hpp"
#include "life/relationships/MatchEndings.hpp"
#include "life/relationships/Partner.hpp"
#include "life/relationships/PartnerActions.hpp"
#include "life/relationships/SocialActions.hpp"
#include "life/relationships/SocialNetwork.hpp"
#include "sim/CareerSimulator.hpp"
#include "sim/PolicyMoves.hpp"
#include "state/CareerHub.hpp"
#include "studio/development/StudioActions.hpp"

namespace lumora::policy {

namespace {

// The cash in hand before a child joins the family, and the children the player means to raise.
constexpr double kFamilySavings = 250'000.0;
constexpr std::int64_t kMostChildren = 4;

// The relationship meter the player keeps a partner above (a proposal asks for 85).
constexpr double kPartnerMeterKept = 90.0;

// ... and the meter from which the player dares ask the partner for money (a refusal costs up to
// 50 of it).
constexpr double kPartnerMeterForAsking = 98.0;

// A child's weekly energy at its dearest (a newborn's or an adoptee's claim is 3 to 10).
constexpr std::int64_t kDearestChild = 10;
// The age, in weeks, from which a child may take over.
constexpr std::int64_t kHeirAgeWeeks = 728;

// A child is welcome only while the family stays within what the energy bears: when the eldest
// child (or this one, the first) may take over, the maximum, less what age takes off it by then,
// must still hold the take-over's energy, and a margin, beside what the family, an ex's drama and the
// security worries claim each week, the newcomer's and a child on the way's at their dearest. The family's
// savings are in hand too, and the family is smaller than kMostChildren.
bool familyHasRoom(const Game& game) {
  const GameState& s = game.state;
  const Matches* partner = currentPartner(game);
  const std::int64_t onTheWay = partner && partner->timeToBirth >= 0 ? 1 : 0;
  std::int64_t eldestWeeks = 0;
  for (const Child& child : game.allChildList)
    if (child.typeOfRelationship > 0) eldestWeeks = std::max(eldestWeeks, childAgeWeeks(s, child));
  const std::int64_t yearsToAnHeir = std::max<std::int64_t>(0, kHeirAgeWeeks - eldestWeeks) / 52;
  const std::int64_t claimed =
      s.childEnergyCost + s.energyLossExDrama + s.securityConcernEnergyLoss + (1 + onTheWay) * kDearestChild;
  const std::int64_t maxAtTakeOver = s.totalEnergyMax - ageingLoss(s.ageCount, yearsToAnHeir);
  return maxAtTakeOver - claimed >= kTakeOverEnergy + kTakeOverMargin &&
         s.totalCashAvailable >= kFamilySavings && heirCount(game) + onTheWay < kMostChildren;
}

}  // namespace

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
  // Faithful while with someone; and after many dramas the single life is sought only rarely,
  // since every ending takes energy off each week for good.
  const bool taken = std::any_of(game.allMatchesList.begin(), game.allMatchesList.end(),
                                 [](const Matches& match) { return match.relationshipState >= 1; });
  if (taken) {
    if (sim.chance(10)) sim.act(kMatchListAction);
    return;
  }
  if (game.state.energyLossExDrama >= 10 && !sim.chance(5)) return;
  if (sim.chance(10)) sim.act(kSeekingAction, sim.chance(80) ? "1" : "0");
  sim.act(kSwipeScreenAction);
  static constexpr const char* kWays[] = {"left", "right", "cross", "heart", "star"};
  for (int i = 0; i < 3 && game.state.totalEnergyAvailable >= kSwipeEnergyCost + kCastingSearchEnergyCost;
       ++i) {
    const bool matched = sim.act(kSwipeAction, kWays[sim.pick(5)]).valueOr(SwipeResult{}).matched;
    if (matched && sim.chance(80)) sim.act(kSendFirstMessageAction);
  }
  if (game.allMatchesList.empty()) return;
  sim.act(kMatchListAction);
  const ActionOutcome tapped =
      sim.act(kChooseMatchAction, asChoice(sim.pick(std::int64_t(game.allMatchesList.size()))));
  // A refused tap opens nothing (its result's default kind would read as the card).
  bool opensCard = false;
  const bool tappedARow = tapped.ifValue<MatchTapResult>(
      [&](const MatchTapResult& tap) { opensCard = tap.kind == MatchTap::OpenCard; });
  if (!tappedARow || !opensCard) return;
  sim.act(kMatchCardAction);
  if (kAskOutAction.available(game, {})) sim.act(kAskOutAction);
}

// With a partner: now and then a compliment, a date or a poem, rarely a request for money; the
// next step whenever the partner is ready (the dearest ring within a tenth of the spare cash,
// a prenup, since a divorce without one takes a share of what was built whatever the cash, a baby
// or an adoption), and once in a long while a break-up before the wedding.
void keepAPartner(CareerSimulator& sim) {
  const Game& game = sim.game();
  if (currentPartner(game) == nullptr) return;
  sim.act(kPartnerHubAction);
  // Once in a long while a courtship ends; a marriage, the family's ground, lasts.
  if (currentPartner(game)->relationshipState < 3 && sim.chance(1) && sim.chance(30)) {
    sim.act(kBreakUpAction);
    return;
  }
  // A relationship below the mark a proposal asks for is tended more.
  const bool needsCare = currentPartner(game)->relationshipStatus < kPartnerMeterKept;
  if (sim.chance(needsCare ? 80 : 40)) sim.act(kComplimentAction);
  if (sim.chance(needsCare ? 60 : 20)) sim.act(kQualityTimeAction);
  if (sim.chance(needsCare ? 30 : 15)) sim.act(kReadPoetryAction);
  // Asking for money mostly hurts the relationship: only while it is at its best, and rarely.
  if (const Matches* partner = currentPartner(game);
      partner && partner->relationshipStatus >= kPartnerMeterForAsking && sim.chance(3))
    sim.act(kAskForMoneyAction);
  if (currentPartner(game) == nullptr || relationshipEventRefusal(game)) return;
  // The ring shop is worth opening only with a ring within means.
  const double forARing = spareCash(game) / 10.0;
  std::size_t ring = ringTable().size();
  while (ring >= 1 && (ringRefusal(game, ring) || ringTable()[ring - 1].price > forARing)) --ring;
  if (currentPartner(game)->relationshipState == 1 && ring == 0) return;
  if (currentPartner(game)->relationshipState >= 3 && !familyHasRoom(game)) return;
  // A step refused (the partner not ready after all) leaves nothing to answer; its default step
  // would read as the ring shop.
  RelationshipStep step{};
  if (!sim.act(kRelationshipEventAction).ifValue<RelationshipEvent>([&](const RelationshipEvent& event) {
        step = event.step;
      }))
    return;
  if (step == RelationshipStep::Prenup) sim.act(kMarryAction, "prenup");
  if (step == RelationshipStep::RingShop) sim.act(kBuyRingAction, asChoice(static_cast<std::int64_t>(ring)));
}

// A family grown beyond what the energy bears gives a child up, first in a turn, while the
// decision's energy is there: once the take-over is about to fall out of reach (the family's
// claims, beside the maximum as it is now), the dearest child but the eldest, the heir to be.
void giveUpAChild(CareerSimulator& sim) {
  const Game& game = sim.game();
  if (heirCount(game) < 2 || takeOverReach(game) >= kTakeOverMargin ||
      game.state.totalEnergyAvailable < kAbandonEnergy)
    return;
  std::optional<std::size_t> eldest, dearest;
  for (std::size_t row = 0; row < game.allChildList.size(); ++row) {
    const Child& child = game.allChildList[row];
    if (child.typeOfRelationship <= 0) continue;
    if (!eldest || child.birthWeekForTracking < game.allChildList[*eldest].birthWeekForTracking) eldest = row;
  }
  for (std::size_t row = 0; row < game.allChildList.size(); ++row) {
    const Child& child = game.allChildList[row];
    if (child.typeOfRelationship <= 0 || row == eldest) continue;
    if (!dearest || child.weeklyEnergyCost > game.allChildList[*dearest].weeklyEnergyCost) dearest = row;
  }
  if (dearest && kAbandonChildAction.available(game, asChoice(std::int64_t(*dearest))))
    sim.act(kAbandonChildAction, asChoice(std::int64_t(*dearest)));
}

// A married actor adopts now and then, names the child, plays with each child, and puts a
// fiftieth of the spare cash in the vault.
void raiseTheFamily(CareerSimulator& sim) {
  const Game& game = sim.game();
  const GameState& state = game.state;
  const Matches* partner = currentPartner(game);
  if (partner && partner->relationshipState >= 3 && familyHasRoom(game) &&
      state.totalCashAvailable >= kAdoptionFee + kFamilySavings && sim.chance(5)) {
    sim.act(kAdoptionCandidateAction);
    sim.act(kAdoptChildAction);
  }
  for (std::size_t row = 0; row < game.allChildList.size(); ++row) {
    const Child& child = game.allChildList[row];
    if (child.typeOfRelationship < 0) continue;
    const std::string choice = asChoice(std::int64_t(row));
    if (child.name == "Newborn" || sim.chance(1))
      sim.act(kRenameChildAction, choice + " sim child " + asChoice(sim.pick(100)));
    if (sim.chance(40)) sim.act(kComplimentChildAction, choice);
    if (sim.chance(30)) sim.act(kChildActivityAction, choice);
    if (childButtons(child, childAgeWeeks(state, child)).showsQualityTime && sim.chance(30))
      sim.act(kChildQualityTimeAction, choice);
  }
  const double forTheVault = spareCash(game) / 50.0;
  if (forTheVault >= kCashCushion && sim.chance(3))
    sim.act(kVaultDepositAction, asChoice(std::int64_t(forTheVault)));
}

// Once heir-ready the actor retires at the start of a week and plays on as the first child who
// may take over. The take-over needs 75 energy: while the week's claims leave less, the brand
// deals end (the cash paying each one back) and then the studio closes, freeing next week's;
// nothing is given up while the claims that stay (the job, the classes, the security worries,
// the children) would leave too little anyway.
void retireAsHeir(CareerSimulator& sim) {
  Game& game = sim.game();
  if (!heirReady(game)) return;
  if (game.state.totalEnergyAvailable >= kTakeOverEnergy) {
    sim.act(kTakeOverAction, asChoice(std::int64_t(*takeOverRow(game))));
    return;
  }
  if (!retiring(game)) return;
  endDealsUntilFree(sim, kTakeOverEnergy);
  if (freeNextWeek(game) < kTakeOverEnergy && game.state.isStudioLaunched != 0) sim.act(kCloseStudioAction);
}

// The claims that last (the children, the security worries, the brand deals and the studio) leave
// an actor too little energy for a casting: the deals end, then the studio closes, so that age
// never leaves a life that can only watch the weeks go by.
void keepEnergyToAct(CareerSimulator& sim) {
  Game& game = sim.game();
  if (retiring(game) || freeOfLastingClaims(game) >= kCastingEnergy) return;
  endDealsUntilFree(sim, freeNextWeek(game) - freeOfLastingClaims(game) + kCastingEnergy);
  if (freeOfLastingClaims(game) < kCastingEnergy && game.state.isStudioLaunched != 0)
    sim.act(kCloseStudioAction);
}

}  // namespace lumora::policy
