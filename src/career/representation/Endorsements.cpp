/*
 * Builds, negotiates, signs, shows and ends brand endorsement deals, working on the Game's
 * allEndorsements list and a few GameState counters. buildEndorsementOffer reads the brand
 * position and the fame band to make an offer, the steppers or negotiatedOffer adjust it, and
 * signEndorsementOffer makes the single roll that may append a deal.
 * state.endorsementWeeklyEnergyCost rises when a deal is created. It falls once for each deal
 * ended by exclusivity, by termination or by running down in expireEndorsements, so any other
 * change to weeksRemaining would have to release the energy the same way. The text builders only
 * read offers and deals.
 */
#include "career/representation/Endorsements.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/foundation/Console.hpp"
#include "platform/foundation/Numbers.hpp"
#include "platform/foundation/TextTransforms.hpp"
#include "state/DoubleDescription.hpp"
#include "text/NumberText.hpp"
#include "theme/Theme.hpp"
#include "week/ActivityFeed.hpp"
#include "week/FameScore.hpp"
#include "week/SummaryFormat.hpp"

namespace lumora {

namespace {

// Returns the first manager whose isSigned is 1, or null. Both the offer and the signing take
// their manager from here, so with several flagged managers only the earliest in list order
// counts.
const Manager* endorsementManager(const Game& game) {
  for (const Manager& manager : game.allManagers)
    if (manager.isSigned == 1) return &manager;
  return nullptr;
}

// Returns a pointer into allEndorsements, which stays valid only until that vector reallocates,
// for example when a deal is pushed back.
Endorsement* endorsementWithId(Game& game, std::int64_t endorsementId) {
  for (Endorsement& deal : game.allEndorsements)
    if (deal.endorsementId == endorsementId) return &deal;
  return nullptr;
}

// Rounds the double sum to a saturated integer before compact formatting, so huge or non-finite
// penalties cannot overflow the conversion.
std::string dealAmountText(double amount) {
  return compactCurrencyText(toInt64Saturating(amount));
}

// The fame breakdown's console line, as the acting tab prints it.
void printEndorsementFame(const FameBreakdown& fame, std::int64_t score) {
  // Prints diagnostics only: the returned score is not affected by anything printed here.
  consolePrint("Fame Score -- " + std::to_string(score));
  consolePrint(doubleDescription(fame.score * 950.0 / 100.0) + " --- OR -- " + std::to_string(fame.talent) +
               " === RA " + doubleDescription(fame.reviewPoints) + " -- BO " +
               doubleDescription(fame.boxOfficePoints) + " --- TV " + doubleDescription(fame.loyaltyPoints) +
               " -- Charity -- " + doubleDescription(fame.charityPoints) + ", Total Fan -- " +
               std::to_string(fame.fanPoints) + "  Fame level " + doubleDescription(fame.score));
}

}  // namespace

// weeksRemaining 0 means the deal ran its full course and -1 means it was ended early, so neither
// counts as running.
bool isRunning(const Endorsement& deal) {
  return deal.weeksRemaining >= 1;
}

// Copies every catalogue row with the deal's businessId in catalogue order. The page uses the
// first row.
std::vector<CompanyEndorsement> catalogueRowsForBusiness(const Endorsement& deal) {
  std::vector<CompanyEndorsement> rows;
  for (const CompanyEndorsement& company : companyEndorsementCatalogue())
    if (company.businessId == deal.businessId) rows.push_back(company);
  return rows;
}

// Takes copies, so the offer's dealsToEnd is a snapshot and does not follow later changes to the
// list.
std::vector<Endorsement> runningDealsInCategory(const std::vector<Endorsement>& deals,
                                                const CompanyEndorsement& company) {
  std::vector<Endorsement> running;
  for (const Endorsement& deal : deals)
    if (isRunning(deal) && deal.category == company.category) running.push_back(deal);
  return running;
}

// A player with no released titles scores 0, which falls in the lowest band whatever the fame
// level reads.
std::int64_t endorsementFameScore(const Game& game) {
  const FameBreakdown fame = computeFameBreakdown(game);
  const std::int64_t score = fame.hasReleasedTitles ? fame.level : 0;
  printEndorsementFame(fame, score);
  return score;
}

// Bands are searched in ascending ceiling order, and the first ceiling at or above the score wins.
// Example: a score of 55 passes 20 and 50 and stops at 60, giving years 2 + randomBelow(3), (50 +
// randomBelow(26)) thousand, chance step 11 and energy 3 + randomBelow(4).
const FameBandTerms& fameBandTerms(std::int64_t fameScore) {
  // {highest score of the band, terms}; the last band has no ceiling.
  static const std::array<std::pair<std::int64_t, FameBandTerms>, 8> bands{{
      {20, {1, 2, 10, 16, 15, 1, 2}},
      {50, {1, 3, 25, 26, 13, 2, 3}},
      {60, {2, 3, 50, 26, 11, 3, 4}},
      {70, {2, 3, 75, 51, 9, 4, 5}},
      {80, {2, 4, 125, 126, 7, 5, 6}},
      {90, {2, 5, 250, 251, 5, 6, 7}},
      {95, {3, 5, 500, 1501, 3, 7, 8}},
      {INT64_MAX, {3, 8, 1000, 9001, 1, 8, 9}},
  }};
  for (const auto& [ceiling, terms] : bands)
    if (fameScore <= ceiling) return terms;
  // The last ceiling is INT64_MAX, so the loop already returns for every score and this line only
  // satisfies the compiler.
  return bands.back().second;
}

// The manager and position checks come before any random draw, so a rejected build leaves the
// random sequence unchanged.
std::optional<EndorsementOffer> buildEndorsementOffer(Game& game) {
  const Manager* manager = endorsementManager(game);
  const auto& catalogue = companyEndorsementCatalogue();
  const std::int64_t position = game.state.eventEndorsementCompanyId;
  if (!manager || position < 0 || position >= static_cast<std::int64_t>(catalogue.size()))
    return std::nullopt;

  EndorsementOffer offer;
  offer.negotiationBonus = manager->negotiationBonus;
  offer.managerId = manager->id;
  offer.companyEndorsed = catalogue[static_cast<std::size_t>(position)];
  // The fame score is computed, and printed, before the draws. The order of the draws below is
  // years, amount, energy, exclusivity, so reordering them changes every seeded offer.
  const FameBandTerms& band = fameBandTerms(endorsementFameScore(game));
  RandomSource& random = game.random;
  offer.numberOfYears = band.yearsFrom + random.randomBelow(band.yearsSpan);
  offer.totalEndorsementAmount = (band.thousandsFrom + random.randomBelow(band.thousandsSpan)) * 1000;
  offer.chanceOfNegotiationChange = band.chanceStep;
  offer.endorsementEnergyCost = band.energyFrom + random.randomBelow(band.energySpan);
  // The originals anchor the later negotiation: offerAmountText's percentage and the years
  // steppers' limits and chance costs are measured against them.
  offer.originalEndorsementAmount = offer.totalEndorsementAmount;
  offer.originalNumberOfYears = offer.numberOfYears;
  // A roll of 30 or more makes the offer exclusive.
  offer.isExclusive = 1 + random.randomBelow(100) > 29 ? 1 : 0;
  // Integer division gives each raise a tenth of the first offer, so raises grow in equal steps.
  // Example: 50000 gives steps of 5000, and 3 raises ask 65000.
  offer.totalPaymentIncrease = offer.totalEndorsementAmount / 10;
  if (offer.isExclusive == 1) {
    // Only an exclusive offer looks at running deals. Each one's penalty is its weekly pay times
    // the weeks since signing. Example: 500 a week, signed in week 10, now week 30, adds 10000.
    offer.dealsToEnd = runningDealsInCategory(game.allEndorsements, offer.companyEndorsed);
    const std::int64_t now = game.state.weekNumberForTracking;
    for (const Endorsement& deal : offer.dealsToEnd)
      offer.penaltyForBreaking += deal.weeklyPay * static_cast<double>(now - deal.weekSigned);
  }
  return offer;
}

// The ceilings are inclusive, so 2 is "low", 3 to 5 "moderate", 6 to 8 "demanding" and anything
// above 8 "intense".
Expectations expectationsFor(std::int64_t weeklyEnergy) {
  if (weeklyEnergy <= 2) return {"low", palette::greenPaletteUI};
  if (weeklyEnergy <= 5) return {"moderate", palette::yellowPaletteUI};
  if (weeklyEnergy <= 8) return {"demanding", palette::pinkPaletteUI};
  return {"intense", palette::purplePaletteUI};
}

StyledText endorsementOfferText(const EndorsementOffer& offer, Face nameFace, Face textFace) {
  const CompanyEndorsement& company = offer.companyEndorsed;
  const Ink grey = palette::standardGrey;
  StyledText text;
  text.append(company.name, nameFace, TextSize::Title3);
  text.append("\nENDORSEMENT • " + uppercasedText(company.industry) + " INDUSTRY", textFace,
              TextSize::Caption, grey);
  text.append("\n" + company.description + " is offering you a ", textFace, TextSize::Caption, grey);
  text.append(std::to_string(offer.numberOfYears), textFace, TextSize::Small, palette::yellowPaletteUI);
  text.append(" year ", textFace, TextSize::Caption, grey);
  text.append(compactCurrencyText(offer.totalEndorsementAmount), textFace, TextSize::Small,
              palette::greenPaletteUI);
  text.append(" endorsement deal. Expectations for this brand are", textFace, TextSize::Caption, grey);
  const Expectations expectations = expectationsFor(offer.endorsementEnergyCost);
  text.append(" " + expectations.word, textFace, TextSize::Caption, expectations.color);
  text.append(" and as a result has a weekly energy cost of", textFace, TextSize::Caption, grey);
  text.append(" -" + std::to_string(offer.endorsementEnergyCost), textFace, TextSize::Small,
              palette::pinkPaletteUI);
  // A non-exclusive offer ends after the energy cost. An exclusive one with no running deals in
  // its category stops after the clause sentence.
  if (offer.isExclusive != 1) return text;
  text.append("\n\nThis deal has an ", textFace, TextSize::Caption, grey);
  text.append("exclusivity", textFace, TextSize::Caption, palette::pinkPaletteUI);
  text.append(" clause.", textFace, TextSize::Caption, grey);
  if (offer.dealsToEnd.empty()) return text;
  std::string names;
  double worth = 0;
  // The worth shown sums each deal's full signed amount, while the amount owed is only what those
  // deals have paid so far.
  for (const Endorsement& deal : offer.dealsToEnd) {
    names += (names.empty() ? "" : ", ") + deal.companyName;
    worth += deal.totalAmountSigned;
  }
  text.append(" You are currently signed with " + names + " worth " + dealAmountText(worth) +
                  " and would owe " + dealAmountText(offer.penaltyForBreaking) +
                  " for breaking their contracts.",
              textFace, TextSize::Caption, grey);
  return text;
}

StyledText offerAmountText(const EndorsementOffer& offer, Face face) {
  StyledText text;
  text.append(moneyText(static_cast<double>(offer.totalEndorsementAmount)), face, TextSize::Title3,
              palette::greenPaletteUI);
  // A zero original is skipped to avoid dividing by zero. Example: 55000 against 50000 gives +10%.
  if (offer.totalEndorsementAmount != offer.originalEndorsementAmount &&
      offer.originalEndorsementAmount != 0) {
    const double change =
        static_cast<double>(offer.totalEndorsementAmount - offer.originalEndorsementAmount) /
        static_cast<double>(offer.originalEndorsementAmount) * 100.0;
    text.append(" +" + std::to_string(toInt64Saturating(std::round(change))) + "%", face, TextSize::Caption,
                palette::standardGrey);
  }
  return text;
}

StyledText offerYearsText(const EndorsementOffer& offer, Face face) {
  StyledText text;
  text.append(std::to_string(offer.numberOfYears), face, TextSize::Title3);
  text.append(" YEAR", face, TextSize::Caption, palette::standardGrey);
  return text;
}

StyledText offerChanceText(const EndorsementOffer& offer, Face face) {
  const Ink grey = palette::standardGrey;
  const std::string chance = std::to_string(toInt64Saturating(offer.chanceOfNegotiation)) + "% Chance";
  StyledText text;
  text.append(offer.negotiationBonus >= 1
                  ? chance + " + " + std::to_string(offer.negotiationBonus) + "% Agent Bonus"
                  : chance,
              face, TextSize::Caption, grey);
  // A zero-year offer skips the weekly pay line, matching endorsementWeeklyPay's own guard.
  if (offer.numberOfYears > 0) {
    text.append("\nYou will be paid ", face, TextSize::Caption, grey);
    text.append(moneyText(static_cast<double>(
                    endorsementWeeklyPay(offer.totalEndorsementAmount, offer.numberOfYears))),
                face, TextSize::Footnote, palette::greenPaletteUI);
    text.append(" per week.", face, TextSize::Caption, grey);
  }
  return text;
}

// Years of 0 or less return 0 instead of dividing by zero. Example: 150000 over 3 years is 150000
// / 156, which truncates to 961.
std::int64_t endorsementWeeklyPay(std::int64_t amount, std::int64_t years) {
  if (years <= 0) return 0;
  return amount / (years * kEndorsementWeeksPerYear);
}

// Each raise adds the fixed increase and removes one chance step. Example: with a step of 11,
// three raises take a chance of 100 down to 67.
bool raiseEndorsementAmount(EndorsementOffer& offer) {
  if (offer.paymentCount >= kMostEndorsementRaises) return false;
  offer.paymentCount += 1;
  offer.totalEndorsementAmount += offer.totalPaymentIncrease;
  offer.chanceOfNegotiation -= static_cast<double>(offer.chanceOfNegotiationChange);
  return true;
}

// Exactly undoes one raise, so raising and lowering the same number of times restores both the
// amount and the chance.
bool lowerEndorsementAmount(EndorsementOffer& offer) {
  if (offer.paymentCount <= 0) return false;
  offer.paymentCount -= 1;
  offer.totalEndorsementAmount -= offer.totalPaymentIncrease;
  offer.chanceOfNegotiation += static_cast<double>(offer.chanceOfNegotiationChange);
  return true;
}

// Lengthening stops at 10 years or 2 beyond the first offer, whichever comes first. Example:
// original 3, shortened to 2 (chance -33 with a step of 11), lengthened to 3 (+33), then to 4 (no
// change).
bool lengthenEndorsement(EndorsementOffer& offer) {
  if (offer.numberOfYears >= kLongestEndorsementYears ||
      offer.numberOfYears >= offer.originalNumberOfYears + 2)
    return false;
  offer.numberOfYears += 1;
  // Only winning back a year given up restores chance: asking beyond the offer costs nothing.
  if (offer.numberOfYears <= offer.originalNumberOfYears)
    offer.chanceOfNegotiation += 3.0 * static_cast<double>(offer.chanceOfNegotiationChange);
  return true;
}

// One year is the floor. Only dropping below the original costs chance, which is the mirror of
// lengthenEndorsement.
bool shortenEndorsement(EndorsementOffer& offer) {
  if (offer.numberOfYears <= 1) return false;
  offer.numberOfYears -= 1;
  if (offer.numberOfYears < offer.originalNumberOfYears)
    offer.chanceOfNegotiation -= 3.0 * static_cast<double>(offer.chanceOfNegotiationChange);
  return true;
}

// Works on a copy starting from the offer's current negotiation, not from the originals.
std::optional<EndorsementOffer> negotiatedOffer(const EndorsementOffer& offer, std::int64_t raises,
                                                std::int64_t years) {
  if (raises < 0 || raises > kMostEndorsementRaises) return std::nullopt;
  EndorsementOffer asked = offer;
  while (asked.paymentCount < raises) raiseEndorsementAmount(asked);
  while (asked.paymentCount > raises) lowerEndorsementAmount(asked);
  while (asked.numberOfYears < years)
    if (!lengthenEndorsement(asked)) return std::nullopt;
  while (asked.numberOfYears > years)
    if (!shortenEndorsement(asked)) return std::nullopt;
  return asked;
}

// Each sum saturates, and taken is clamped to -INT64_MAX before negation, because negating
// INT64_MIN would overflow. Example: a maximum of 100, classes costing 10 and a job costing 20
// leave 70.
std::int64_t freeWeeklyEnergyForDeals(const Game& game) {
  const GameState& state = game.state;
  std::int64_t taken = 0;
  for (const ActingClass& actingClass : game.allActingClassList)
    if (actingClass.weeksRemaining >= 1) taken = addSaturating(taken, actingClass.energyCost);
  for (std::int64_t cost :
       {state.weeklyEnergyCost, state.securityConcernEnergyLoss, state.openStudioEnergyCost})
    taken = addSaturating(taken, cost);
  return addSaturating(state.totalEnergyMax, -std::max(taken, -INT64_MAX));
}

SigningOutcome signEndorsementOffer(Game& game, const EndorsementOffer& offer) {
  GameState& state = game.state;
  const CompanyEndorsement& company = offer.companyEndorsed;
  // The roll is drawn before any check, so every signing attempt uses one random draw even when it
  // later fails for energy or cash.
  const std::int64_t roll = 1 + game.random.randomBelow(100);
  const Manager* manager = endorsementManager(game);
  const std::int64_t managerId = manager ? manager->id : 0;
  const std::string years = std::to_string(offer.numberOfYears);
  const std::string worth = compactCurrencyText(offer.totalEndorsementAmount);

  // The id counter is incremented first and its new value is the deal's id, so ids stay unique as
  // long as only this counter assigns them. The weekly pay is the truncated whole-number value.
  auto createDeal = [&] {
    state.endorsementId += 1;
    Endorsement deal;
    deal.endorsementId = state.endorsementId;
    deal.businessId = company.businessId;
    deal.companyName = company.name;
    deal.category = company.category;
    deal.weekSigned = state.weekNumberForTracking;
    deal.yearSigned = state.yearNumber;
    deal.weeksRemaining = offer.numberOfYears * kEndorsementWeeksPerYear;
    deal.totalAmountSigned = static_cast<double>(offer.totalEndorsementAmount);
    deal.weeklyPay =
        static_cast<double>(endorsementWeeklyPay(offer.totalEndorsementAmount, offer.numberOfYears));
    deal.weeklyEnergyCost = offer.endorsementEnergyCost;
    deal.isExclusive = offer.isExclusive;
    deal.relationshipPoints = 100.0;
    deal.sourceId = managerId;
    game.allEndorsements.push_back(deal);
    state.endorsementWeeklyEnergyCost += offer.endorsementEnergyCost;
  };
  const SigningOutcome weeklyEnergyShort{
      false, kDealNotEnoughEnergyTitle,
      "\nYou do not have enough weekly energy to commit to this deal. Free up "
      "your weekly energy obligations first."};

  SigningOutcome outcome;
  // The deal succeeds only when chance plus bonus is strictly above the roll. Example: 80 + 3 = 83
  // wins on rolls 1 to 82 and loses on 83 to 100.
  if (!(offer.chanceOfNegotiation + static_cast<double>(offer.negotiationBonus) >
        static_cast<double>(roll))) {
    outcome = {false, "❌ Negotiation Failed! ❌", "\n" + company.name + " decided to pull their offer."};
  } else if (offer.penaltyForBreaking == 0) {
    if (freeWeeklyEnergyForDeals(game) < offer.endorsementEnergyCost) {
      outcome = weeklyEnergyShort;
    } else {
      createDeal();
      outcome = {true, kDealTitle,
                 "\nYou signed a " + years + " year, endorsement deal with " + company.name + " worth " +
                     worth + "."};
    }
  } else if (!(offer.penaltyForBreaking < state.totalCashAvailable)) {
    outcome = {false, kDealNotEnoughCashTitle, "\nYou do not have enough cash for this deal."};
  } else if (freeWeeklyEnergyForDeals(game) < offer.endorsementEnergyCost) {
    outcome = weeklyEnergyShort;
  } else {
    state.totalCashAvailable -= offer.penaltyForBreaking;
    // The rival deals are found again from the live list rather than from offer.dealsToEnd. Each
    // one ends with weeksRemaining -1 and gives back its energy before the new deal adds its own.
    for (Endorsement& deal : game.allEndorsements) {
      if (!isRunning(deal) || deal.category != company.category) continue;
      deal.weeksRemaining = -1;
      state.endorsementWeeklyEnergyCost -= deal.weeklyEnergyCost;
    }
    createDeal();
    outcome = {true, kDealTitle,
               "\nYou signed an exclusive " + years + " year, endorsement deal with " + company.name +
                   " worth " + worth + ". As a result, you also terminated existing deals and paid back " +
                   dealAmountText(offer.penaltyForBreaking) + "."};
  }
  // Saving runs on every branch, including failures that changed nothing.
  game.save(game.allEndorsements);
  game.save(&GameState::totalEnergyAvailable, &GameState::endorsementId,
            &GameState::endorsementWeeklyEnergyCost, &GameState::totalCashAvailable);
  return outcome;
}

std::int64_t endorsementPayback(const Endorsement& deal, std::int64_t weekNumberForTracking) {
  // The weeks as reals: a damaged signing week cannot take the subtraction past the 64-bit range.
  const double weeks = static_cast<double>(weekNumberForTracking) - static_cast<double>(deal.weekSigned);
  return toInt64Saturating(weeks * deal.weeklyPay);
}

std::optional<SignedEndorsementPage> signedEndorsementPage(const Game& game, std::int64_t endorsementId) {
  const auto found =
      std::find_if(game.allEndorsements.begin(), game.allEndorsements.end(),
                   [endorsementId](const Endorsement& d) { return d.endorsementId == endorsementId; });
  if (found == game.allEndorsements.end()) return std::nullopt;
  const std::vector<CompanyEndorsement> rows = catalogueRowsForBusiness(*found);
  if (rows.empty()) return std::nullopt;
  SignedEndorsementPage page;
  page.deal = *found;
  page.company = rows.front();
  page.totalEarningsPaid = endorsementPayback(*found, game.state.weekNumberForTracking);
  // The subtraction saturates, so extreme values cannot overflow.
  page.stillToCome = subtractSaturating(toInt64Saturating(found->totalAmountSigned), page.totalEarningsPaid);
  // A deal that ran out shows its full signed amount, while a terminated one (-1) shows 0 even
  // though it was paid up to the termination.
  if (isRunning(*found))
    page.earned = page.totalEarningsPaid;
  else
    page.earned = found->weeksRemaining == 0 ? toInt64Saturating(found->totalAmountSigned) : 0;
  return page;
}

Termination terminateEndorsement(Game& game, std::int64_t endorsementId) {
  GameState& state = game.state;
  Endorsement* deal = endorsementWithId(game, endorsementId);
  // All checks come before any change, so a refusal leaves the deal, cash and energy untouched and
  // saves nothing.
  if (!deal || !isRunning(*deal)) return Termination::NotRunning;
  const auto payback = static_cast<double>(endorsementPayback(*deal, state.weekNumberForTracking));
  if (state.totalCashAvailable < payback) return Termination::NotEnoughCash;
  deal->weeksRemaining = -1;
  state.endorsementWeeklyEnergyCost -= deal->weeklyEnergyCost;
  state.totalCashAvailable -= payback;
  game.save(game.allEndorsements);
  game.save(&GameState::totalCashAvailable, &GameState::endorsementWeeklyEnergyCost);
  return Termination::Terminated;
}

void sortEndorsementsNewestFirst(std::vector<Endorsement>& deals) {
  // A strict greater-than inside stable_sort keeps deals signed in the same week in their list
  // order.
  std::stable_sort(deals.begin(), deals.end(),
                   [](const Endorsement& a, const Endorsement& b) { return a.weekSigned > b.weekSigned; });
}

StyledText signedEndorsementsSentence(const std::vector<Endorsement>& deals, double managerCommission,
                                      Face face) {
  double total = 0;
  double weekly = 0;
  for (const Endorsement& deal : deals) {
    total += deal.totalAmountSigned;
    // Only running deals add to the weekly sum, net of the commission fraction. Example: 1000 with
    // a 0.2 commission adds 800. Ended deals still count toward the deal count and the total
    // worth.
    if (isRunning(deal)) weekly += deal.weeklyPay - managerCommission * deal.weeklyPay;
  }
  const Ink grey = palette::standardGrey;
  StyledText text;
  text.append("You have signed " + std::to_string(deals.size()) + " endorsement deals worth ", face,
              TextSize::Footnote, grey);
  text.append(moneyText(total), face, TextSize::Footnote, palette::greenPaletteUI);
  text.append(". Each week you earn ", face, TextSize::Footnote, grey);
  text.append(moneyText(weekly) + " ", face, TextSize::Footnote, palette::greenPaletteUI);
  text.append(" from active deals after your manager's", face, TextSize::Footnote, grey);
  text.append(" " + std::to_string(toInt64Saturating(managerCommission * 100.0)) + "%", face,
              TextSize::Footnote, palette::pinkPaletteUI);
  text.append(" cut.", face, TextSize::Footnote, grey);
  return text;
}

SignedEndorsementRow signedEndorsementRow(const Endorsement& deal) {
  // Checking zero before negatives separates a deal that ran out from one that was ended early.
  if (deal.weeksRemaining == 0) return {"", "Deal Ended"};
  if (deal.weeksRemaining < 0) return {"", "Deal Terminated"};
  return {deal.weeklyEnergyCost >= 1 ? "-" + std::to_string(deal.weeklyEnergyCost) : "",
          std::to_string(deal.weeksRemaining) + " Weeks Remaining "};
}

void expireEndorsements(Game& game) {
  GameState& state = game.state;
  // Only the running deals count down, read and saved: a long career's ended ones stay as saved.
  std::vector<std::size_t> running =
      game.running(game.indexes.runningEndorsements, state.weekNumberForTracking);
  // A deal reaching exactly 0 releases its energy once. Deals outside the running index are not
  // touched, so -1 deals are never counted down.
  for (std::size_t i : running) {
    Endorsement& deal = game.allEndorsements[i];
    deal.weeksRemaining -= 1;
    if (deal.weeksRemaining == 0) {
      state.endorsementWeeklyEnergyCost -= deal.weeklyEnergyCost;
      addFeedLine(state, "Your endorsement with " + deal.companyName + " came to an end.");
    }
  }
  // Only weeksRemaining of the indexed rows is written, and the index vector is moved in because
  // it is not used afterwards.
  game.saveChangedFields(game.allEndorsements, std::move(running), &Endorsement::weeksRemaining);
  game.save(&GameState::endorsementWeeklyEnergyCost);
  storeCarriedActivityFeed(game);
}

}  // namespace lumora
