// The engaged player: what the simulator's player does with a turn, move by move, and what the
// moves share. Each move looks at what the game shows and runs actions of the catalogue through
// CareerSimulator::act; a new action joins the player as one more move in the file of the
// subsystem it acts on (sim/PolicyMoves.hpp) and one more line of the turn here.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "actions/PlayerActions.hpp"
#include "career/representation/ActingActions.hpp"
#include "career/representation/ActingClasses.hpp"
#include "career/representation/EndorsementActions.hpp"
#include "life/family/Children.hpp"
#include "life/family/TakeOver.hpp"
#include "life/lifestyle/LifestyleActions.hpp"
#include "money/MoneyActions.hpp"
#include "sim/CareerSimulator.hpp"
#include "sim/PolicyMoves.hpp"
#include "sim/StudioReleaseMoves.hpp"
#include "studio/development/ScreenplayActions.hpp"
#include "studio/development/StudioActions.hpp"
#include "studio/development/StudioHome.hpp"

namespace lumora::policy {

namespace {

// From this much cash on, the player saves toward a studio: its founding cost and a reserve stay
// out of what the good life, gifts, stakes, rings and the vault may spend.
constexpr double kStudioSavingsFrom = 500'000.0;

// From this age an actor with a child ready to take over retires.
constexpr std::int64_t kHeirReadyAge = 45;

// The claims no retiring actor can end: all but the brand deals and the studio.
std::int64_t claimsThatStay(const Game& game) {
  return weeklyClaims(game) - game.state.endorsementWeeklyEnergyCost - game.state.openStudioEnergyCost;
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

void enterDetails(CareerSimulator& sim) {
  if (sim.game().state.enterPlayerDetails != 0) return;
  sim.act(kChooseSexAction, sim.chance(50) ? "male" : "female");
  sim.act(kSavePlayerDetailsAction, "Sim Actor " + asChoice(sim.pick(1000)));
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

// The energy the take-over would leave to spare once the brand deals and the studio are given up
// (below zero: out of reach).
std::int64_t takeOverReach(const Game& game) {
  return game.state.totalEnergyMax - claimsThatStay(game) - kTakeOverEnergy;
}

// A child ready to take over, and the actor old enough to retire, or younger with the take-over
// about to fall out of reach.
bool heirReady(const Game& game) {
  if (!takeOverRow(game)) return false;
  return game.state.ageCount >= kHeirReadyAge || takeOverReach(game) < kTakeOverMargin;
}

std::int64_t ageingLoss(std::int64_t age, std::int64_t years) {
  std::int64_t loss = 0;
  for (std::int64_t year = 1; year <= years; ++year) loss += age + year > 44 ? 2 : 1;
  return loss;
}

// The energy the week's refill holds back: the job, the classes, the security worries, the brand
// deals, the children and the studio.
std::int64_t weeklyClaims(const Game& game) {
  const GameState& s = game.state;
  return s.weeklyEnergyCost + runningClassLoad(game) + s.securityConcernEnergyLoss +
         s.endorsementWeeklyEnergyCost + s.childEnergyCost + s.openStudioEnergyCost;
}

// Heir-ready, with the take-over's energy within reach once the brand deals and the studio are
// given up. An heir-ready actor whose other claims leave less plays on as before.
bool retiring(const Game& game) {
  return heirReady(game) && takeOverReach(game) >= 0;
}

// The cash the good life, gifts, stakes, rings and the vault may spend: none of what the studio's
// titles have agreed to pay at filming.
double spareCash(const Game& game) {
  return cashNotAgreed(game) - setAsideForStudio(game) - kCashCushion;
}

// The energy next week's refill will leave free.
std::int64_t freeNextWeek(const Game& game) {
  return game.state.totalEnergyMax - weeklyClaims(game);
}

std::int64_t freeOfLastingClaims(const Game& game) {
  return freeNextWeek(game) + game.state.weeklyEnergyCost + runningClassLoad(game);
}

}  // namespace lumora::policy

namespace lumora {

const std::vector<PolicyMove>& engagedPlayerPolicy() {
  using namespace policy;
  // One move per line, in the order of a turn.
  // clang-format off
  static const std::vector<PolicyMove> moves{
      {"enter details", enterDetails},
      {"retire as an heir", retireAsHeir},
      {"give up a child", giveUpAChild},
      {"keep energy to act", keepEnergyToAct},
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
  using namespace policy;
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
