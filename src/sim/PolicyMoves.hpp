#pragma once

// The engaged player's moves, one file for each subsystem they act on (CareerMoves.cpp,
// RepresentationMoves.cpp, MoneyMoves.cpp, RelationshipMoves.cpp, LifestyleMoves.cpp,
// StudioMoves.cpp, StudioReleaseMoves.cpp), and what they share. PlayerPolicy.cpp orders them
// into a turn.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "career/auditions/CastingBoard.hpp"
#include "life/lifestyle/Homes.hpp"
#include "life/lifestyle/Lifestyle.hpp"
#include "state/CareerHub.hpp"

namespace lumora {

class CareerSimulator;
class Game;

namespace policy {

// Energy the player keeps back from castings for rehearsals of booked roles.
constexpr std::int64_t kRehearsalReserve = 16;
// The energy to spare beyond the take-over's under which the family's claims strain it: a
// younger actor with a child ready to take over retires then, and no child joins the family.
constexpr std::int64_t kTakeOverMargin = 10;
// The player spends on the career what is left above a cushion of this many weeks of upkeep.
constexpr double kCashCushion = 2'000.0;
// The least cash a careful player's life comes to: it pays what it agreed to from what it holds.
// Only the week's bills (a manager's salary, the homes, the family), taken whatever the cash, may
// leave it behind, by a season of them at most while an income that stopped is cut back to.
constexpr double kCarefulCashFloor = -100'000.0;
// The reserve saved beside the founding cost, for the studio's first titles.
constexpr double kStudioCushion = 1'500'000.0;
// The energy of a casting: a search and a submission.
constexpr std::int64_t kCastingEnergy = kCastingSearchEnergyCost + kSubmissionEnergyCost;
// The energy a house hunt takes: the listings, then the purchase.
constexpr std::int64_t kHouseHunt = kPropertyListingsEnergy + kPropertyDealEnergy;

// What the moves read of the game (PlayerPolicy.cpp, but where named).
std::string asChoice(std::int64_t value);
std::optional<std::size_t> takeOverRow(const Game& game);
bool heirReady(const Game& game);
std::int64_t takeOverReach(const Game& game);
// What age alone takes off the energy maximum over the next `years` from `age` (the year's
// roll-over: a point a year, two once past 44).
std::int64_t ageingLoss(std::int64_t age, std::int64_t years);
std::int64_t weeklyClaims(const Game& game);
bool retiring(const Game& game);
double spareCash(const Game& game);
std::int64_t freeNextWeek(const Game& game);
// The energy the claims that last (all but the job and the classes) leave free each week.
std::int64_t freeOfLastingClaims(const Game& game);
// LifestyleMoves.cpp
bool wantsAFirstHome(const Game& game);
// RepresentationMoves.cpp
void endDealsUntilFree(CareerSimulator& sim, std::int64_t needed);

// CareerMoves.cpp
void joinTheUnion(CareerSimulator& sim);
void takePartTimeJob(CareerSimulator& sim);
void buyHeadshot(CareerSimulator& sim);
void buyShowreel(CareerSimulator& sim);
void rehearseBookedRoles(CareerSimulator& sim);
void promoteWrappedRoles(CareerSimulator& sim);
void readReviews(CareerSimulator& sim);
void negotiateRenewals(CareerSimulator& sim);
void searchAndSubmit(CareerSimulator& sim);
void keepProfile(CareerSimulator& sim);
void readNewReleases(CareerSimulator& sim);
void watchNominations(CareerSimulator& sim);
void lookAtAchievements(CareerSimulator& sim);

// RepresentationMoves.cpp
void seeToAgentsAndManagers(CareerSimulator& sim);
void weighEndorsementOffers(CareerSimulator& sim);
void endEndorsements(CareerSimulator& sim);
void openActingTab(CareerSimulator& sim);
void takeActingClass(CareerSimulator& sim);
void trainAWholeWeek(CareerSimulator& sim);
void trainFirst(CareerSimulator& sim);
void trainTraits(CareerSimulator& sim);

// MoneyMoves.cpp
void checkTheMoney(CareerSimulator& sim);
void answerEvents(CareerSimulator& sim);
void hearOutPassiveOffers(CareerSimulator& sim);

// RelationshipMoves.cpp
void keepChirping(CareerSimulator& sim);
void keepDating(CareerSimulator& sim);
void keepAPartner(CareerSimulator& sim);
void giveUpAChild(CareerSimulator& sim);
void raiseTheFamily(CareerSimulator& sim);
void retireAsHeir(CareerSimulator& sim);
void keepEnergyToAct(CareerSimulator& sim);

// LifestyleMoves.cpp
void hireGuards(CareerSimulator& sim);
void lookForAHome(CareerSimulator& sim);
void liveWell(CareerSimulator& sim);

// StudioMoves.cpp
// The player's name for the sequel of the feature `title` (of sequel number `seasonNumber`, 1 or
// less for a first title): "… Returns", then the franchise's number ("… 3", "… 4").
std::string sequelName(const std::string& title, std::int64_t seasonNumber);
void writeAScreenplay(CareerSimulator& sim);
void boostAScreenplay(CareerSimulator& sim);
void listAScreenplay(CareerSimulator& sim);
void foundAStudio(CareerSimulator& sim);
void equipTheStudio(CareerSimulator& sim);
void launchStudioTitles(CareerSimulator& sim);
void renewStudioTitles(CareerSimulator& sim);
void produceStudioTitles(CareerSimulator& sim);
void sellSeriesAtAuction(CareerSimulator& sim);
void readTheStudioReports(CareerSimulator& sim);
// What the studio's titles in development have agreed to pay beyond their cast and location
// budgets: the game takes it when each starts filming, whatever the cash then.
double agreedOverspend(const Game& game);
// The cash less that: what a new commitment of the studio may count on.
double cashNotAgreed(const Game& game);

}  // namespace policy
}  // namespace lumora
