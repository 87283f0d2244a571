// The engaged player: what the simulator's player does with a turn. Each move looks at what the
// game shows and runs actions of the catalogue through CareerSimulator::act; a new action joins
// the player as one more move here.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "actions/PlayerActions.hpp"
#include "career/auditions/ActorsUnion.hpp"
#include "career/auditions/AuditionActions.hpp"
#include "career/auditions/AuditionDetail.hpp"
#include "career/auditions/CastingBoard.hpp"
#include "career/auditions/Headshot.hpp"
#include "career/auditions/Showreel.hpp"
#include "career/database/DatabaseActions.hpp"
#include "career/representation/ActingActions.hpp"
#include "career/representation/ActingClasses.hpp"
#include "career/representation/EndorsementActions.hpp"
#include "career/representation/Endorsements.hpp"
#include "career/representation/Representation.hpp"
#include "career/representation/RepresentationActions.hpp"
#include "career/representation/TraitTraining.hpp"
#include "career/reviews_awards/ActorReviewPage.hpp"
#include "career/reviews_awards/AwardsActions.hpp"
#include "career/reviews_awards/FilmReviewPage.hpp"
#include "career/reviews_awards/NewReleasePage.hpp"
#include "career/reviews_awards/ReviewActions.hpp"
#include "life/family/Adoption.hpp"
#include "life/family/Children.hpp"
#include "life/family/FamilyActions.hpp"
#include "life/family/TakeOver.hpp"
#include "life/lifestyle/Lifestyle.hpp"
#include "life/lifestyle/LifestyleActions.hpp"
#include "life/lifestyle/SecurityCheck.hpp"
#include "life/relationships/Dating.hpp"
#include "life/relationships/DatingActions.hpp"
#include "life/relationships/MatchEndings.hpp"
#include "life/relationships/Partner.hpp"
#include "life/relationships/PartnerActions.hpp"
#include "life/relationships/SocialActions.hpp"
#include "life/relationships/SocialNetwork.hpp"
#include "money/AngelInvesting.hpp"
#include "money/AngelInvestingActions.hpp"
#include "money/AngelInvestments.hpp"
#include "money/MoneyActions.hpp"
#include "money/ResidualReport.hpp"
#include "money/RoyaltyOffer.hpp"
#include "money/Statements.hpp"
#include "sim/CareerSimulator.hpp"
#include "sim/StudioReleaseMoves.hpp"
#include "state/CareerHub.hpp"
#include "state/TalentScore.hpp"
#include "studio/development/LaunchStudioTitle.hpp"
#include "studio/development/ScreenplayActions.hpp"
#include "studio/development/ScreenplayDetail.hpp"
#include "studio/development/ScreenplaySale.hpp"
#include "studio/development/ScreenplayWriting.hpp"
#include "studio/development/StudioActions.hpp"
#include "studio/development/StudioHome.hpp"
#include "studio/finance/RaiseCapital.hpp"
#include "studio/finance/RaiseCapitalActions.hpp"
#include "studio/finance/StudioFinancialActions.hpp"
#include "studio/finance/StudioFinancials.hpp"
#include "studio/finance/SyndicationList.hpp"
#include "studio/production/Budget.hpp"
#include "studio/production/BudgetActions.hpp"
#include "studio/production/CastReplies.hpp"
#include "studio/production/Casting.hpp"
#include "studio/production/CastingActions.hpp"
#include "week/JobBoard.hpp"
#include "week/RandomEvents.hpp"
#include "week/WeekActions.hpp"

namespace lumora {

namespace {

// Energy the player keeps back from castings for rehearsals of booked roles.
constexpr std::int64_t kRehearsalReserve = 16;
constexpr int kMostSubmissionsPerSearch = 3;
// The share of the week's energy (one part in this many) trained before the castings.
constexpr std::int64_t kTrainingShare = 4;
// The weekly energy lost to security incidents from which the player hires guards.
constexpr std::int64_t kDrainWorthGuarding = 3;
// One week in this many is given to training whole.
constexpr std::int64_t kWholeTrainingWeekEvery = 4;
// The player spends on the career what is left above a cushion of this many weeks of upkeep.
constexpr double kCashCushion = 2'000.0;
// Below this overall talent the agents who bring royalty deals stay out of reach (an agent is
// never rated above the actor), so every other week is given to training whole.
constexpr std::int64_t kTalentWorthTraining = 75;
// From this much cash on, the player saves toward a studio: its founding cost and a reserve stay
// out of what the good life, gifts, stakes, rings and the vault may spend.
constexpr double kStudioSavingsFrom = 500'000.0;
// The reserve saved beside the founding cost, for the studio's first titles.
constexpr double kStudioCushion = 1'500'000.0;
// The cash in hand before a child joins the family, and the children the player means to raise.
constexpr double kFamilySavings = 250'000.0;
// Four, so that a large family now and then lets one go (abandoning needs three).
constexpr std::int64_t kMostChildren = 4;
// A year of weekly costs, which the cash must pay before guards are hired or a tier is held.
constexpr double kYearInWeeks = 52.0;
// From this age an actor with a child ready to take over retires.
constexpr std::int64_t kHeirReadyAge = 45;
// The relationship meter the player keeps a partner above (a proposal asks for 85).
constexpr double kPartnerMeterKept = 90.0;
// ... and the meter from which the player dares ask the partner for money (a refusal costs up to
// 50 of it).
constexpr double kPartnerMeterForAsking = 98.0;
// The cheapest home of the listings, before the market's index.
constexpr double kCheapestHomePrice = 500'000.0;
// The weekly claims on the energy past which a brand deal is ended, as a share of the maximum
// (two parts in three); a new deal is signed only while the deals claim at most one part.
constexpr std::int64_t kClaimsWorthEndingADeal = 2;
constexpr std::int64_t kEnergyThirds = 3;

std::string asChoice(std::int64_t value) {
  return std::to_string(value);
}

// The row of the first child whose page offers the take-over; none while no child may.
std::optional<std::size_t> takeOverRow(const Game& game) {
  for (std::size_t row = 0; row < game.allChildList.size(); ++row) {
    const Child& child = game.allChildList[row];
    if (childButtons(child, childAgeWeeks(game.state, child)).showsSwitch) return row;
  }
  return std::nullopt;
}

// Old enough to retire, with a child ready to take over.
bool heirReady(const Game& game) {
  return game.state.ageCount >= kHeirReadyAge && takeOverRow(game).has_value();
}

// The energy the week's refill holds back: the job, the classes, the security worries, the brand
// deals, the children and the studio.
std::int64_t weeklyClaims(const Game& game) {
  const GameState& s = game.state;
  return s.weeklyEnergyCost + runningClassLoad(game) + s.securityConcernEnergyLoss +
         s.endorsementWeeklyEnergyCost + s.childEnergyCost + s.openStudioEnergyCost;
}

// The claims no retiring actor can end: all but the brand deals and the studio.
std::int64_t claimsThatStay(const Game& game) {
  return weeklyClaims(game) - game.state.endorsementWeeklyEnergyCost - game.state.openStudioEnergyCost;
}

// Heir-ready, with the take-over's energy within reach once the brand deals and the studio are
// given up. An heir-ready actor whose other claims leave less plays on as before.
bool retiring(const Game& game) {
  return heirReady(game) && game.state.totalEnergyMax - claimsThatStay(game) >= kTakeOverEnergy;
}

// What saving for a studio keeps out of the player's spending: from kStudioSavingsFrom on, the
// founding cost and the reserve, while no studio runs and the actor is not retiring (and will
// not found one).
double setAsideForStudio(const Game& game) {
  const GameState& state = game.state;
  if (state.totalCashAvailable < kStudioSavingsFrom || state.isStudioLaunched != 0 || retiring(game))
    return 0.0;
  return kStudioFoundingCost + kStudioCushion;
}

// The cash the good life, gifts, stakes, rings and the vault may spend.
double spareCash(const Game& game) {
  return game.state.totalCashAvailable - setAsideForStudio(game) - kCashCushion;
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
  const ActionOutcome shown = sim.act(kJobBoardAction);
  const auto* board = shown.as<std::vector<JobOpening>>();
  if (!board) return;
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
    const auto* result = promoted.as<BoostResult>();
    if (!result || *result != BoostResult::PromotionStarted) continue;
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
  const auto* page = shown.as<ActorReviewPage>();
  if (!page || page->rows.empty()) return;
  sim.act(kFilmReviewPageAction,
          asChoice(page->rows[std::size_t(sim.pick(std::int64_t(page->rows.size())))].filmId));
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

// The money tab now and then: the rich list (which keeps its snapshot), the balance sheet and
// the sales report in either mode, each opened through its screen's load.
void checkTheMoney(CareerSimulator& sim) {
  if (sim.chance(4)) sim.act(kRichListAction);
  if (sim.chance(3)) {
    sim.act(kBalanceSheetAction);
    sim.act(kMovieSalesAction, asChoice(sim.pick(2)));
  }
  // The passive income: the stakes (their tile opens with a signed manager), one stake's detail
  // when its film exists, the two reports.
  if (sim.chance(3)) {
    Game& game = sim.game();
    const ActionOutcome listed =
        angelInvestmentListVerdict(game) ? sim.act(kAngelInvestmentListAction) : ActionOutcome{};
    if (const auto* list = listed.as<AngelInvestmentList>(); list && !list->rows.empty()) {
      const std::string filmId =
          asChoice(list->rows[std::size_t(sim.pick(std::int64_t(list->rows.size())))].filmId);
      if (kAngelInvestmentDetailAction.available(game, filmId)) sim.act(kAngelInvestmentDetailAction, filmId);
    }
    sim.act(kRoyaltyReportAction);
    sim.act(kResidualReportAction);
  }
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
    const ActionOutcome swiped = sim.act(kSwipeAction, kWays[sim.pick(5)]);
    const auto* result = swiped.as<SwipeResult>();
    if (result && result->matched && sim.chance(80)) sim.act(kSendFirstMessageAction);
  }
  if (game.allMatchesList.empty()) return;
  sim.act(kMatchListAction);
  const ActionOutcome tapped =
      sim.act(kChooseMatchAction, asChoice(sim.pick(std::int64_t(game.allMatchesList.size()))));
  const auto* tap = tapped.as<MatchTapResult>();
  if (!tap || tap->kind != MatchTap::OpenCard) return;
  sim.act(kMatchCardAction);
  if (kAskOutAction.available(game, {})) sim.act(kAskOutAction);
}

// A child is welcome only while the weeks keep room for a career: the energy the family, an
// ex's drama, the security worries and the brand deals take each week leaves most of the
// meter, the family's savings are in hand, and the family is smaller than kMostChildren (each
// child claims energy every week, which an heir's take-over must still find free).
bool familyHasRoom(const Game& game) {
  const GameState& s = game.state;
  const std::int64_t claimed =
      s.childEnergyCost + s.energyLossExDrama + s.securityConcernEnergyLoss + s.endorsementWeeklyEnergyCost;
  const Matches* partner = currentPartner(game);
  const std::int64_t onTheWay = partner && partner->timeToBirth >= 0 ? 1 : 0;
  return s.totalEnergyMax - claimed >= 60 && s.totalCashAvailable >= kFamilySavings &&
         heirCount(game) + onTheWay < kMostChildren;
}

// With a partner: now and then a compliment, a date or a poem, rarely a request for money; the
// next step whenever the partner is ready (the dearest ring within a tenth of the spare cash,
// either answer to the prenup, a baby or an adoption), and once in a long while a break-up
// before the wedding.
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
  const ActionOutcome outcome = sim.act(kRelationshipEventAction);
  const auto* event = outcome.as<RelationshipEvent>();
  if (event == nullptr) return;
  if (event->step == RelationshipStep::Prenup) sim.act(kMarryAction, sim.chance(50) ? "prenup" : "combine");
  if (event->step == RelationshipStep::RingShop)
    sim.act(kBuyRingAction, asChoice(static_cast<std::int64_t>(ring)));
}

// A family of three children or more now and then gives one up (a child still in the family),
// first in a turn, while the decision's energy is there.
void giveUpAChild(CareerSimulator& sim) {
  const Game& game = sim.game();
  if (heirCount(game) < 3 || !sim.chance(2)) return;
  const std::string row = asChoice(sim.pick(std::int64_t(game.allChildList.size())));
  if (kAbandonChildAction.available(game, row)) sim.act(kAbandonChildAction, row);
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

// The energy a house hunt takes: the listings, then the purchase.
constexpr std::int64_t kHouseHunt = kPropertyListingsEnergy + kPropertyDealEnergy;

// No home yet, and the cash is twice the cheapest listing.
bool wantsAFirstHome(const Game& game) {
  return game.allPropertyList.empty() &&
         game.state.totalCashAvailable >= 2.0 * kCheapestHomePrice * game.state.realEstateIndex;
}

// The energy next week's refill will leave free.
std::int64_t freeNextWeek(const Game& game) {
  return game.state.totalEnergyMax - weeklyClaims(game);
}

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

// The guards for a risk of `risk` percent: the weakest plan whose bonus stops it among those the
// cash pays a year of, else the strongest of those; none without a risk or a plan the cash pays.
std::optional<std::size_t> guardPlanFor(std::int64_t risk, double cash) {
  if (risk <= 0) return std::nullopt;
  std::optional<std::size_t> chosen;
  for (std::size_t plan = 0; plan < securityPlans().size(); ++plan) {
    if (cash < kYearInWeeks * securityPlans()[plan].price) break;  // dearer plans follow
    chosen = plan;
    if (securityPlans()[plan].bonus >= risk) break;
  }
  return chosen;
}

// Guards as the fame calls for them and the cash allows; incidents that keep draining the
// week's energy call for the cheapest guards at least, while the cash pays a week of them.
void hireGuards(CareerSimulator& sim) {
  const Game& game = sim.game();
  const GameState& state = game.state;
  const bool drained = state.securityConcernEnergyLoss >= kDrainWorthGuarding;
  std::optional<std::size_t> plan =
      guardPlanFor(fameRiskPercent(state.saveFameLevel), state.totalCashAvailable);
  if (!plan && drained && state.totalCashAvailable >= securityPlans()[0].price + kCashCushion) plan = 0;
  if (plan && planInForce(game) != plan)
    sim.act(kSelectSecurityPlanAction, asChoice(std::int64_t(*plan)));
  else if (!plan && hasSecurityLine(game))
    sim.act(kCancelSecurityPlanAction);
}

// The row of the highest energy boost among `rows` priced below `budget`, the cheaper between
// equals; none when no row is within the budget. `price` and `boost` read a row's.
template <class Row, class Price, class Boost>
std::optional<std::size_t> bestBoostWithin(const std::vector<Row>& rows, double budget, Price price,
                                           Boost boost) {
  std::optional<std::size_t> best;
  for (std::size_t row = 0; row < rows.size(); ++row) {
    if (!(price(rows[row]) < budget)) continue;
    if (!best ||
        std::pair{boost(rows[row]), -price(rows[row])} > std::pair{boost(rows[*best]), -price(rows[*best])})
      best = row;
  }
  return best;
}

std::int64_t bestHomeBoost(const Game& game) {
  std::int64_t best = -1;
  for (const Property& home : game.allPropertyList) best = std::max(best, home.energyBoost);
  return best;
}

// The listings, and the home of the best boost the market shows below `budget` when it beats
// `toBeat`. The listings take 10 energy and a purchase 75 more.
void buyTheBestHome(CareerSimulator& sim, double budget, std::int64_t toBeat) {
  const Game& game = sim.game();
  if (game.state.totalEnergyAvailable < kPropertyListingsEnergy + kPropertyDealEnergy ||
      !sim.act(kOpenPropertyListingsAction).verdict)
    return;
  const ActionOutcome visit = sim.act(kPropertyMarketAction);
  const auto* market = visit.as<PropertyOffers>();
  if (!market) return;
  const double index = game.state.realEstateIndex;
  const auto row = bestBoostWithin(
      market->offers, budget, [index](const PropertyOptions& o) { return propertyPrice(o, index); },
      [](const PropertyOptions& o) { return o.energyBoost; });
  if (row && market->offers[*row].energyBoost > toBeat)
    sim.act(kBuyPropertyAction, asChoice(std::int64_t(*row)));
}

// The cash holds three times what the home would sell for today.
bool cashOutgrewTheHome(const Game& game, const Property& home) {
  return game.state.totalCashAvailable >= 3.0 * propertySale(home, game.state.realEstateIndex).value;
}

// The homes, first in a turn for the energy the listings, a purchase, a sale or a move take. A
// first home once the cash is twice the cheapest listing: the best boost among the homes costing
// less than half the cash (brand deals that leave too little energy free for it end, and none is
// signed meanwhile). Later, now and then, a home of a better boost within half the spare cash (or
// a third of the cash to move up from a single home: half, and sooner, once the cash outgrew it),
// the home of the best boost as the residence, and soon a sale of the home of the least boost
// beside it.
void lookForAHome(CareerSimulator& sim) {
  const Game& game = sim.game();
  const GameState& state = game.state;
  if (wantsAFirstHome(game)) {
    if (state.totalEnergyAvailable >= kHouseHunt)
      buyTheBestHome(sim, state.totalCashAvailable / 2.0, -1);
    else if (state.totalEnergyMax - (weeklyClaims(game) - state.endorsementWeeklyEnergyCost) >= kHouseHunt)
      endDealsUntilFree(sim, kHouseHunt);
    return;
  }
  const auto& homes = game.allPropertyList;
  if (homes.empty()) return;
  if (const double spare = spareCash(game); spare > 0.0 && sim.chance(2))
    buyTheBestHome(sim, spare / 2.0, bestHomeBoost(game));
  // Once in a while a better home within a third of the cash, to move into and sell the old one;
  // more often, and within half the cash, once the cash has outgrown the home.
  else if (const bool outgrown = homes.size() == 1 && cashOutgrewTheHome(game, homes.front());
           homes.size() == 1 && sim.chance(outgrown ? 5 : 1))
    buyTheBestHome(sim, state.totalCashAvailable / (outgrown ? 2.0 : 3.0), bestHomeBoost(game));
  const auto best = std::max_element(homes.begin(), homes.end(), [](const Property& a, const Property& b) {
    return a.energyBoost < b.energyBoost;
  });
  const auto primary =
      std::find_if(homes.begin(), homes.end(), [](const Property& p) { return p.isPrimary != 0; });
  if (const std::string bestRow = asChoice(std::int64_t(best - homes.begin()));
      (primary == homes.end() || primary->energyBoost < best->energyBoost) &&
      kSetPrimaryResidenceAction.available(game, bestRow))
    sim.act(kSetPrimaryResidenceAction, bestRow);
  if (homes.size() > 1 && sim.chance(10)) {
    std::optional<std::size_t> least;
    for (std::size_t row = 0; row < homes.size(); ++row)
      if (homes[row].isPrimary == 0 && (!least || homes[row].energyBoost < homes[*least].energyBoost))
        least = row;
    if (least && kSellPropertyAction.available(game, asChoice(std::int64_t(*least))))
      sim.act(kSellPropertyAction, asChoice(std::int64_t(*least)));
  }
}

// What money buys from the spare cash: the vehicle of the best energy bonus, the food and health
// tiers within means, and now and then a sale of the least useful vehicle. Short of cash, the
// weekly costs go first.
void liveWell(CareerSimulator& sim) {
  const Game& game = sim.game();
  const GameState& state = game.state;
  if (state.totalCashAvailable < kCashCushion) {
    for (const std::int64_t category : {kLifestyleFoodCategory, kLifestyleHealthCategory})
      if (heldLifestyleLine(game, category)) sim.act(kClearLifestyleTierAction, asChoice(category));
    if (!game.allTransportationOwnedList.empty() && sim.chance(10))
      sim.act(kSellVehicleAction, asChoice(sim.pick(std::int64_t(game.allTransportationOwnedList.size()))));
    return;
  }
  const double spare = spareCash(game);
  if (spare <= 0.0) return;
  // The dealer, now and then, and often while the garage is empty.
  auto& garage = game.allTransportationOwnedList;
  if (sim.chance(garage.empty() ? 10 : 1)) {
    const ActionOutcome visit = sim.act(kVehicleDealerAction);
    if (const auto* dealer = visit.as<VehicleOffers>()) {
      // The best energy bonus within a quarter of the spare cash, when it beats the garage's.
      std::int64_t owned = -1;
      for (const Transportation& vehicle : garage) owned = std::max(owned, vehicle.energyBonus);
      const double adjustment = dealer->priceAdjustment;
      const auto row = bestBoostWithin(
          dealer->offers, spare / 4.0,
          [adjustment](const TransportationOptions& o) { return askingPrice(o, adjustment); },
          [](const TransportationOptions& o) { return o.energyBonus; });
      if (row && dealer->offers[*row].energyBonus > owned)
        sim.act(kBuyVehicleAction, asChoice(std::int64_t(*row)));
    }
  }
  // The food and health tiers: the best whose year takes at most a quarter of the spare cash, once
  // it beats the tier held.
  for (const std::int64_t category : {kLifestyleFoodCategory, kLifestyleHealthCategory}) {
    const auto& tiers = *lifestyleTiers(category);
    std::int64_t option = 0;
    for (std::size_t tier = 0; tier < tiers.size(); ++tier)
      if (kYearInWeeks * tiers[tier].cost <= spare / 4.0) option = std::int64_t(tier + 1);
    const WeeklyLineItem* held = heldLifestyleLine(game, category);
    if (option > 0 && (!held || held->energyBoost < tiers[std::size_t(option - 1)].boost))
      sim.act(kHoldLifestyleTierAction, asChoice(category) + " " + asChoice(option));
  }
  // A full garage lets the vehicle of the least bonus go now and then.
  if (garage.size() > 3 && sim.chance(1)) {
    const auto least = std::min_element(
        garage.begin(), garage.end(),
        [](const Transportation& a, const Transportation& b) { return a.energyBonus < b.energyBonus; });
    sim.act(kSellVehicleAction, asChoice(std::int64_t(least - garage.begin())));
  }
}

// Half the week's events are taken up; a gift to a charity or to the family only while it is at
// most a fiftieth of the spare cash.
void answerEvents(CareerSimulator& sim) {
  const auto* events = sim.game().selection.shown.find<WeeklyEvents>();
  if (!events) return;
  for (std::size_t i = 0; i < events->buttons.size(); ++i) {
    const auto& button = events->buttons[i];
    if (!button) continue;
    const bool gift = button->amount > 0.0 && button->code != kAnnualCheckupEvent;
    if (gift && button->amount > spareCash(sim.game()) / 50.0) continue;
    if (sim.chance(50)) sim.act(kWeeklyEventAction, asChoice(std::int64_t(i)));
  }
}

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
  if (const R* hired = findSigned(list);
      hired && cash < 0.0 && yearlyCost(*hired) > 0.0 && fire.available(sim.game(), {})) {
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
    const auto* event = taken.as<WeeklyEventOutcome>();
    if (!event || event->segue != kEndorsementsSegue) return;
    const ActionOutcome shown = sim.act(kEndorsementOfferAction);
    const auto* offer = shown.as<std::optional<EndorsementOffer>>();
    if (!offer || !*offer) return;
    const GameState& state = sim.game().state;
    std::int64_t claims = state.endorsementWeeklyEnergyCost + (*offer)->endorsementEnergyCost;
    for (const Endorsement& ended : (*offer)->dealsToEnd) claims -= ended.weeklyEnergyCost;
    if (claims > state.totalEnergyMax / kEnergyThirds || retiring(sim.game())) return;
    // A house hunt needs the week's energy free.
    if (wantsAFirstHome(sim.game()) &&
        state.totalEnergyMax - (weeklyClaims(sim.game()) + (*offer)->endorsementEnergyCost) < kHouseHunt)
      return;
    sim.act(kSignEndorsementAction, asChoice(1 + sim.pick(2)) + " " + asChoice((*offer)->numberOfYears));
    return;
  }
}

// The manager's film pitch and the agent's royalty offer an event opens: heard out, a step or
// two asked now and then, and an offer made when the cash (for a stake) or the chance allows.
void hearOutPassiveOffers(CareerSimulator& sim) {
  const auto* events = sim.game().selection.shown.find<WeeklyEvents>();
  if (!events) return;
  for (std::size_t i = 0; i < events->buttons.size(); ++i) {
    const auto& button = events->buttons[i];
    const bool pitch = button && button->code == kBankrollOrCharityEvent && button->showsBoltImage;
    const bool royalty = button && button->code == kRoyaltyDealEvent;
    if (!pitch && !royalty) continue;
    const ActionOutcome taken = sim.act(kWeeklyEventAction, asChoice(std::int64_t(i)));
    const auto* event = taken.as<WeeklyEventOutcome>();
    if (!event || event->segue.empty()) continue;
    if (event->segue == kAngelInvestingSegue) {
      const ActionOutcome heard = sim.act(kAngelInvestmentPitchAction);
      const auto* drawn = heard.as<std::optional<InvestmentPitch>>();
      if (!drawn || !*drawn) continue;
      InvestmentPitch asked = **drawn;
      for (std::int64_t step = sim.pick(3); step > 0 && sim.chance(50); --step) raiseEquityAsk(asked);
      // Mostly only what the cash covers; now and then a bid beyond it, which the game turns down.
      const bool affordable = stakePrice(asked) <= spareCash(sim.game());
      if (sim.chance(affordable ? 60 : 5)) sim.act(kInvestInFilmAction, asChoice(asked.equityPercentage));
    } else if (event->segue == kRoyaltyDealSegue) {
      const ActionOutcome fielded = sim.act(kRoyaltyOfferAction);
      const auto* drawn = fielded.as<std::optional<RoyaltyOffer>>();
      if (!drawn || !*drawn) continue;
      RoyaltyOffer asked = **drawn;
      for (std::int64_t step = sim.pick(3); step > 0 && sim.chance(50); --step) raiseRoyaltyPercentage(asked);
      if (sim.chance(80)) sim.act(kNegotiateRoyaltyAction, asChoice(asked.stepsAsked));
    }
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

// The acting tab every week: it stores the fame level the rest of the game reads.
void openActingTab(CareerSimulator& sim) {
  sim.act(kActingTabAction);
}

// A class now and then when the cash allows: mostly when none runs, sometimes on top of one.
void takeActingClass(CareerSimulator& sim) {
  if (!sim.chance(hasRunningClass(sim.game()) ? 5 : 30)) return;
  const ActionOutcome shown = sim.act(kActingClassesAction);
  const auto* offers = shown.as<ActingClassOffers>();
  if (!offers) return;
  for (std::size_t row = 0; row < offers->size(); ++row) {
    const ActingClassOffer& offer = (*offers)[row];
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

// A studio owner keeps one screenplay in the works, writing the next once the last is done.
void writeAScreenplay(CareerSimulator& sim) {
  const Game& game = sim.game();
  if (game.state.isStudioLaunched == 0 || !kWriteScreenplayAction.available(game, {})) return;
  if (std::ranges::any_of(game.allScreenplays,
                          [](const Screenplay& s) { return s.weeksLeftToComplete >= 0; }))
    return;
  const std::vector<std::string>& genres = screenplayGenres();
  ScreenplayDraft draft;
  draft.title = "Sim Screenplay " + asChoice(game.state.screenplayId + 1);
  draft.plot = "A story the simulated writer tells.";
  draft.genre = genres[std::size_t(sim.pick(std::int64_t(genres.size())))];
  draft.ageRating = ageRatingForSegment(int(sim.pick(5))).value_or("G");
  draft.typeOfMedia = sim.pick(2);
  sim.act(kWriteScreenplayAction, draftChoice(draft));
}

// Now and then, energy to spare goes into the screenplay being written.
void boostAScreenplay(CareerSimulator& sim) {
  const Game& game = sim.game();
  if (!sim.chance(30)) return;
  for (const Screenplay& s : game.allScreenplays) {
    const ScreenplayBoostState boost = screenplayBoostState(s);
    if (boost.offered && s.weeksLeftToComplete >= 1 &&
        game.state.totalEnergyAvailable >= boost.cost + kRehearsalReserve) {
      sim.act(kBoostScreenplayAction, asChoice(s.id));
      return;
    }
  }
}

// A finished screenplay goes up for sale at a price within the range the sale screen shows.
void listAScreenplay(CareerSimulator& sim) {
  const Game& game = sim.game();
  for (const Screenplay& s : game.allScreenplays) {
    const std::int64_t worth = screenplayWorth(game.state, s);
    if (!screenplayListable(s) || s.weeksLeftToComplete >= 0 || worth <= 0) continue;
    const std::int64_t price = worth / 2 + sim.pick(worth * 2 - worth / 2 + 1);
    sim.act(kListScreenplayAction, asChoice(s.id) + " " + asChoice(price));
    return;
  }
}

// A studio once the cash holds the founding cost and the studio's reserve; never by an actor
// about to retire.
void foundAStudio(CareerSimulator& sim) {
  const GameState& state = sim.game().state;
  if (state.isStudioLaunched != 0 || state.totalCashAvailable < kStudioFoundingCost + kStudioCushion ||
      retiring(sim.game()))
    return;
  sim.act(kFoundStudioAction,
          foundingChoice(std::size_t(1 + sim.pick(4)), "Sim Pictures " + asChoice(sim.pick(100)),
                         "Stories worth the ticket"));
}

// The cheapest next level of equipment, now and then, from cash above the cushion.
void equipTheStudio(CareerSimulator& sim) {
  const GameState& state = sim.game().state;
  if (state.isStudioLaunched == 0 || !sim.chance(20)) return;
  std::size_t cheapest = equipmentKinds().size();
  for (std::size_t kind = 0; kind < equipmentKinds().size(); ++kind) {
    const EquipmentKind& equipment = equipmentKinds()[kind];
    if (state.*equipment.level >= kTopEquipmentLevel) continue;
    if (cheapest == equipmentKinds().size() || nextEquipmentLevelPrice(state, equipment) <
                                                   nextEquipmentLevelPrice(state, equipmentKinds()[cheapest]))
      cheapest = kind;
  }
  if (cheapest == equipmentKinds().size() ||
      state.totalCashAvailable < nextEquipmentLevelPrice(state, equipmentKinds()[cheapest]) + kStudioCushion)
    return;
  sim.act(kUpgradeStudioEquipmentAction, asChoice(std::int64_t(cheapest + 1)));
}

// A new title every few months: the player's own screenplay when one is ready, else one for
// sale, while the cash covers its price and twice the smallest budget.
void launchStudioTitles(CareerSimulator& sim) {
  const GameState& state = sim.game().state;
  if (state.isStudioLaunched == 0 || !sim.chance(8)) return;
  const ActionOutcome shown = sim.act(kScreenplayOptionsAction);
  const auto* options = shown.as<ScreenplayOptions>();
  if (!options) return;
  for (std::size_t row = 0; row < options->options.size(); ++row) {
    const Screenplay& screenplay = options->options[row];
    const double price = isOwnScreenplay(state, screenplay) ? 0.0 : screenplay.sellingPrice;
    if (state.totalCashAvailable >= price + 2.0 * kLowestStudioBudget) {
      sim.act(kLaunchStudioTitleAction, asChoice(std::int64_t(row)));
      return;
    }
  }
}

// Now and then the next season or a sequel of a released title.
void renewStudioTitles(CareerSimulator& sim) {
  Game& game = sim.game();
  if (game.state.isStudioLaunched == 0 || !sim.chance(10)) return;
  const ActionOutcome shown = sim.act(kRenewalOptionsAction);
  const auto* options = shown.as<RenewalOptions>();
  if (!options) return;
  for (const Audition& title : options->titles) {
    if (!isReleasedStudioTitle(title, game.state.weekNumberForTracking)) continue;
    // The chooser's row tap hands the title to the renewal screen.
    const ActionOutcome source = sim.act(kRenewalSourceAction, asChoice(title.filmId));
    const auto* renewed = source.as<RenewalSource>();
    if (!renewed) return;
    const std::string name =
        renewed->typeOfFilm == kFeatureFilm ? renewed->title + " Returns" : renewed->title;
    sim.act(kRenewStudioTitleAction, renewalChoice(name, renewed->plot + " And then it happens again."));
    return;
  }
}

// The share of the cash a studio title's budget takes.
constexpr double kStudioBudgetShare = 0.6;

// What the title would spend beyond its cast and location budget, paid when its filming starts,
// once `more` is spent on its cast.
double overspendWith(const Game& game, std::int64_t filmId, double more) {
  const Budget* budget = findStudioBudget(game, filmId);
  if (!budget) return 0.0;
  return std::max(0.0, budget->castSpent + more + budget->locationSpent - budget->cast - budget->location);
}

// The studio's titles as the portfolio shows them: a planned title gets a budget the cash can
// carry (now and then with investors, and with a share moved from marketing to editing), a
// title in development its counter-offers answered, sometimes the player in its cast, and its
// filming once no star is left to hear from.
void produceStudioTitles(CareerSimulator& sim) {
  Game& game = sim.game();
  std::vector<std::pair<std::int64_t, std::int64_t>> titles;  // filmId, stage
  for (const Audition& title : game.allAuditionList)
    if (title.isPrincipal == 2 && (title.funnelStage == 0 || title.funnelStage == 1))
      titles.emplace_back(title.filmId, title.funnelStage);
  for (const auto& [filmId, stage] : titles) {
    sim.act(kOpenStudioTitleAction, asChoice(filmId));  // the portfolio row's tap
    if (stage == 0) {
      const double budget = std::floor(
          std::min(game.state.totalCashAvailable * kStudioBudgetShare, kHighestStudioBudget - 1.0));
      if (budget < kLowestStudioBudget) continue;
      sim.act(kStudioBudgetScreenAction);
      sim.act(kEnterStudioBudgetAction, asChoice(static_cast<std::int64_t>(budget)));
      if (sim.chance(30) && game.state.totalEnergyAvailable >= kCapitalOfferEnergy) {
        sim.act(kRaiseCapitalScreenAction);
        sim.act(kMakeCapitalOfferAction, asChoice(1 + sim.pick(10)));
      }
      BudgetShares shares = kDefaultBudgetShares;
      if (sim.chance(50))
        for (int step = 0; step < 5; ++step) {
          lowerBudgetShare(shares, 1);
          raiseBudgetShare(shares, 2);
        }
      sim.act(kSaveStudioBudgetAction, budgetSharesChoice(shares));
      continue;
    }
    const std::vector<CastMember> before = castMembersForFilm(game, filmId);
    const bool acts = std::any_of(before.begin(), before.end(),
                                  [](const CastMember& m) { return m.castId == kPlayerCastId; });
    if (!acts && sim.chance(20)) sim.act(kActInStudioTitleAction, "1");
    // Read again: the player's own part goes in front and moves every offer down a row.
    const std::vector<CastMember> cast = castMembersForFilm(game, filmId);
    bool waiting = false;
    for (std::size_t row = 0; row < cast.size(); ++row) {
      const CastMember& member = cast[row];
      // A counter-offer is taken now and then, while the spare cash pays what it would put the
      // title over its cast and location budget (paid when filming starts).
      if (member.typeOfResponse == kCastCounterOffer && sim.chance(60) &&
          overspendWith(game, filmId, member.revisedCashOffer) <= std::max(0.0, spareCash(game)))
        sim.act(kAcceptRevisedOfferAction, asChoice(static_cast<std::int64_t>(row)));
      else if (member.typeOfResponse < kCastAccepted)
        waiting = true;
    }
    if (!waiting || sim.chance(5)) sim.act(kStartFilmingAction);
  }
}

// Each wrapped series is pitched before its release: the auction runs its steps as the screen's
// timer would, and the highest bid buys it.
void sellSeriesAtAuction(CareerSimulator& sim) {
  Game& game = sim.game();
  const std::int64_t now = game.state.weekNumberForTracking;
  std::vector<std::int64_t> unsold;
  for (const Audition& title : game.allAuditionList) {
    if (title.isPrincipal != 2 || title.typeOfFilm != kTelevisionSeries || title.funnelStage != 3 ||
        now > title.weekReleased)
      continue;
    const bool sold = std::any_of(game.allContentSales.begin(), game.allContentSales.end(),
                                  [&](const ContentSale& sale) { return sale.filmId == title.filmId; });
    if (!sold) unsold.push_back(title.filmId);
  }
  for (std::int64_t filmId : unsold) {
    sim.act(kOpenStudioTitleAction, asChoice(filmId));
    if (!sim.act(kNetworkBiddingAction).as<NetworkAuction>()) continue;
    while (kNetworkBidAction.available(game, {})) sim.act(kNetworkBidAction);
    sim.act(kCompleteSaleAction);
  }
}

// Once a year a studio owner reads the studio's reports: the overview and one title's snapshot,
// the syndication list and one title's detail, each opened through its screen's load with the
// row tapped.
void readTheStudioReports(CareerSimulator& sim) {
  const Game& game = sim.game();
  if (game.state.weekNumber != 26 || game.state.isStudioLaunched == 0) return;
  const ActionOutcome overview = sim.act(kStudioFinancialsAction);
  if (const auto* shown = overview.as<StudioFinancialOverview>(); shown && !shown->titles.empty()) {
    const Audition& title = shown->titles[std::size_t(sim.pick(std::int64_t(shown->titles.size())))];
    sim.act(kFinancialSnapshotAction, asChoice(title.filmId));
  }
  const ActionOutcome listed = sim.act(kSyndicationListAction);
  if (const auto* films = listed.as<std::vector<Film>>(); films && !films->empty())
    sim.act(kSyndicationDetailAction,
            asChoice((*films)[std::size_t(sim.pick(std::int64_t(films->size())))].filmId));
}

// Once a year, a quarter in, the lists that only show: the year's expenses, the classes taken,
// and where there are any, the brand deals, the security history and the studio's portfolios,
// each opened through its screen's load.
void lookOverTheLists(CareerSimulator& sim) {
  const Game& game = sim.game();
  if (game.state.weekNumber != 13) return;
  sim.act(kExpenseListAction);
  sim.act(kClassTrackerAction);
  if (!game.allEndorsements.empty()) sim.act(kSignedDealsAction);
  if (!game.allSecurityEvents.empty()) sim.act(kSecurityHistoryAction);
  if (game.state.isStudioLaunched != 0) {
    sim.act(kStudioPortfolioAction);
    sim.act(kScreenplayPortfolioAction);
  }
}

}  // namespace

const std::vector<PolicyMove>& engagedPlayerPolicy() {
  // One move per line, in the order of a turn.
  // clang-format off
  static const std::vector<PolicyMove> moves{
      {"enter details", enterDetails},
      {"retire as an heir", retireAsHeir},
      {"give up a child", giveUpAChild},
      {"take a part-time job", takePartTimeJob},
      {"join the union", joinTheUnion},
      {"buy a headshot", buyHeadshot},
      {"buy a showreel", buyShowreel},
      {"look for a home", lookForAHome},
      {"train a whole week", trainAWholeWeek},
      {"produce the studio's titles", produceStudioTitles},
      {"rehearse", rehearseBookedRoles},
      {"buy filming bonuses", buyFilmingBonuses},
      {"negotiate renewals", negotiateRenewals},
      {"promote on a talk show", promoteWrappedRoles},
      {"write a screenplay", writeAScreenplay},
      {"boost a screenplay", boostAScreenplay},
      {"list a screenplay", listAScreenplay},
      {"train before the castings", trainFirst},
      {"search and submit", searchAndSubmit},
      {"keep the profile", keepProfile},
      {"read the reviews", readReviews},
      {"see to agents and managers", seeToAgentsAndManagers},
      {"keep chirping", keepChirping},
      {"check the money", checkTheMoney},
      {"end a brand deal", endEndorsements},
      {"look at the achievements", lookAtAchievements},
      {"open the acting tab", openActingTab},
      {"take an acting class", takeActingClass},
      {"train traits", trainTraits},
      {"keep dating", keepDating},
      {"keep a partner", keepAPartner},
      {"live well", liveWell},
      {"hire guards", hireGuards},
      {"offer parts in the studio's titles", offerStudioParts},
      {"choose filming locations", chooseFilmingLocations},
      {"market wrapped titles", marketWrappedTitles},
      {"raise the family", raiseTheFamily},
      {"found a studio", foundAStudio},
      {"equip the studio", equipTheStudio},
      {"launch studio titles", launchStudioTitles},
      {"renew studio titles", renewStudioTitles},
      {"sell a series at auction", sellSeriesAtAuction},
      {"read the studio's reports", readTheStudioReports},
      {"look over the lists", lookOverTheLists},
  };
  // clang-format on
  return moves;
}

const std::vector<PolicyMove>& summaryPolicy() {
  static const std::vector<PolicyMove> moves{
      {"weigh a brand's offer", weighEndorsementOffers},
      {"hear out a pitch or a royalty offer", hearOutPassiveOffers},
      {"answer the events", answerEvents},
      {"watch the nominations", watchNominations},
      {"read the new releases", readNewReleases},
  };
  return moves;
}

}  // namespace lumora
