#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "state/Game.hpp"
#include "state/content/GameContent.hpp"
#include "text/StyledText.hpp"
#include "theme/Theme.hpp"

// Brand endorsements: the offer a signed manager brings (built from the actor's fame and one
// brand of companyEndorsementCatalogue), its negotiation and signing, the signed deal's page
// with its early termination, and the list of every deal of this life. A deal runs while its
// weeksRemaining is 1 or more; the week pays it, ages it and frees its energy when it ends.

namespace lumora {

inline constexpr std::int64_t kEndorsementSigningEnergy = 25;  // asked, never spent
inline constexpr std::int64_t kMostEndorsementRaises = 30;
inline constexpr std::int64_t kLongestEndorsementYears = 10;
inline constexpr std::int64_t kEndorsementWeeksPerYear = 52;

bool isRunning(const Endorsement& deal);

// The catalogue rows whose businessId is the deal's; empty for a brand the catalogue lacks.
std::vector<CompanyEndorsement> catalogueRowsForBusiness(const Endorsement& deal);
// The running deals of the company's category, in list order.
std::vector<Endorsement> runningDealsInCategory(const std::vector<Endorsement>& deals,
                                                const CompanyEndorsement& company);

// The actor's fame as brands see it: the acting tab's fame level, 0 before any film or series
// is out.
std::int64_t endorsementFameScore(const Game& game);

// What a brand offers at a fame score: years, amount in thousands and weekly energy as
// from + randomBelow(span), and the chance each raise costs.
struct FameBandTerms {
  std::int64_t yearsFrom, yearsSpan;
  std::int64_t thousandsFrom, thousandsSpan;
  std::int64_t chanceStep;
  std::int64_t energyFrom, energySpan;
};
// A score below 0 (fans in debt) counts as the lowest band.
const FameBandTerms& fameBandTerms(std::int64_t fameScore);

// One offer as the negotiation stands.
struct EndorsementOffer {
  CompanyEndorsement companyEndorsed;
  std::int64_t originalNumberOfYears = 0;
  std::int64_t originalEndorsementAmount = 0;
  std::int64_t numberOfYears = 0;
  std::int64_t totalEndorsementAmount = 0;
  std::int64_t totalPaymentIncrease = 0;  // one raise: 10 % of the offer
  std::int64_t paymentCount = 0;          // raises taken, 0 to 30
  double chanceOfNegotiation = 100.0;
  std::int64_t chanceOfNegotiationChange = 10;
  std::int64_t negotiationBonus = 0;  // the signed manager's
  std::int64_t endorsementEnergyCost = 0;
  std::int64_t isExclusive = 0;
  // Only for an exclusive offer: what the category's running deals have paid so far, owed back.
  double penaltyForBreaking = 0;
  std::vector<Endorsement> dealsToEnd;  // those deals
  std::int64_t managerId = 0;
};

// Builds the offer of the brand at `eventEndorsementCompanyId`, drawing years, amount, energy
// and exclusivity. None (and no draw) without a signed manager or with a position outside the
// catalogue: then nothing can be signed.
std::optional<EndorsementOffer> buildEndorsementOffer(Game& game);

// The expectations word of a weekly energy and its colour; 9 and more is "intense".
struct Expectations {
  std::string word;
  Ink color;
};
Expectations expectationsFor(std::int64_t weeklyEnergy);

// The offer's sentence; the brand's name in `nameFace`, every other run in `textFace`.
StyledText endorsementOfferText(const EndorsementOffer& offer, Face nameFace, Face textFace);
// "$27,500" then " +10%" once the amount differs from the offer.
StyledText offerAmountText(const EndorsementOffer& offer, Face face);
// "3" then " YEAR".
StyledText offerYearsText(const EndorsementOffer& offer, Face face);
// "80% Chance" (or "... + 3% Agent Bonus"), then the weekly pay of the asked terms.
StyledText offerChanceText(const EndorsementOffer& offer, Face face);
// The whole-number weekly pay of an amount over years; the remainder is never paid.
std::int64_t endorsementWeeklyPay(std::int64_t amount, std::int64_t years);

// The four steppers; false (and nothing changes) when a step is not offered.
bool raiseEndorsementAmount(EndorsementOffer& offer);
bool lowerEndorsementAmount(EndorsementOffer& offer);
bool lengthenEndorsement(EndorsementOffer& offer);
bool shortenEndorsement(EndorsementOffer& offer);
// The offer after `raises` raises at `years` years; none when those terms cannot be asked.
std::optional<EndorsementOffer> negotiatedOffer(const EndorsementOffer& offer, std::int64_t raises,
                                                std::int64_t years);

// The weekly energy left for a new deal: the maximum less classes, the job, security and the
// studio. Running deals and children are left out, so deals can be stacked.
std::int64_t freeWeeklyEnergyForDeals(const Game& game);

inline constexpr const char* kDealTitle = "💰🤝 Deal 🤝💰";
inline constexpr const char* kDealNotEnoughCashTitle = "💰 Not Enough Cash 💰";
inline constexpr const char* kDealNotEnoughEnergyTitle = "⚡️ Not Enough Energy ⚡️";
inline constexpr const char* kDealNotEnoughEnergyMessage =
    "\nYou don't have enough energy for intensive negotiations.";

struct SigningOutcome {
  bool signedDeal = false;
  std::string alertTitle;
  std::string alertMessage;
};
// The one try (the caller checks the 25 energy first): rolls 1 to 100 against the chance plus
// the manager's bonus, then checks the weekly energy and, for an exclusive offer with a payback,
// the cash; a kept deal is appended, the category's running deals end and the payback is paid.
// Whatever the result, the list, the energy, the counters and the cash are written.
SigningOutcome signEndorsementOffer(Game& game, const EndorsementOffer& offer);

// The deal's page. None for an id no deal has, or a brand the catalogue lacks.
struct SignedEndorsementPage {
  Endorsement deal;
  CompanyEndorsement company;
  std::int64_t totalEarningsPaid = 0;  // paid so far, and the payback of a termination
  std::int64_t earned = 0;  // shown: paid so far, the whole amount once run out, 0 once ended early
  std::int64_t stillToCome = 0;
};
std::optional<SignedEndorsementPage> signedEndorsementPage(const Game& game, std::int64_t endorsementId);
// Weeks since signing times the weekly pay, before the manager's cut.
std::int64_t endorsementPayback(const Endorsement& deal, std::int64_t weekNumberForTracking);

inline constexpr const char* kTerminateNotEnoughCashMessage =
    "\nYou do not have enough cash to terminate this deal.";
enum class Termination { Terminated, NotRunning, NotEnoughCash };
// Ends a running deal early against its payback: weeksRemaining -1, its energy freed, the cash
// paid; cash equal to the payback is enough. Stores the list, the cash and the counter.
Termination terminateEndorsement(Game& game, std::int64_t endorsementId);

// Newest first by weekSigned; deals of one week keep their signing order.
void sortEndorsementsNewestFirst(std::vector<Endorsement>& deals);
// "You have signed N endorsement deals worth $X. Each week you earn $Y  from active deals after
// your manager's C% cut.", in `face` at 12 points.
StyledText signedEndorsementsSentence(const std::vector<Endorsement>& deals, double managerCommission,
                                      Face face);
// A row's subtitle: `energy` ("-6", empty without weekly energy) goes before the bolt and " • ".
struct SignedEndorsementRow {
  std::string energy;
  std::string status;  // "40 Weeks Remaining ", "Deal Ended" or "Deal Terminated"
};
SignedEndorsementRow signedEndorsementRow(const Endorsement& deal);

// Endorsements run down a week; one that ends frees its weekly energy and says so in the
// (next week's) feed.
void expireEndorsements(Game& game);

}  // namespace lumora
