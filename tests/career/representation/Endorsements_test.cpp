/*
 * Exercises the endorsement flow through a fixture that seeds week 10, 60 of 100 energy and a
 * brand chosen by catalogue position, then scripts the random draws each step consumes. Offers
 * come from fame bands and are negotiated by raise, lower, lengthen and shorten steps or checked
 * through negotiatedOffer. They are signed by an action whose choice string gives raises then
 * years, as "2 4" signing 12,000 over 208 weeks shows. Signing is checked for its energy, cash and
 * exclusivity rules and for persisting in one transaction. The signed deal's page, the list
 * sentence and rows, termination and the weekly expiry step are then checked against the figures
 * those deals imply.
 */
#include "career/representation/Endorsements.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "career/representation/EndorsementActions.hpp"
#include "career/representation/EndorsementTestRecords.hpp"
#include "platform/foundation/Formatting.hpp"
#include "support/core/Given.hpp"
#include "support/core/TestGame.hpp"
#include "week/SummaryTestSupport.hpp"

namespace lumora::testing {
namespace {

using ::testing::ElementsAre;

// Artisan Blend (food and drink) by its position in the catalogue.
constexpr std::int64_t kArtisanBlend = 1;

// Fixture for the TEST_F cases; the helpers drive the TestGame's scripted random queue and
// in-memory store, with game and state as shorthands into it.
class EndorsementTest : public ::testing::Test {
 protected:
  // Week 10 is the reference for every weeks-elapsed figure below, so a deal signed in week 4 has
  // run 6 weeks; the en_US locale fixes how the dollar amounts in the compared strings are
  // formatted.
  EndorsementTest() {
    setCurrentLocale("en_US");
    state.weekNumber = 10;
    state.weekNumberForTracking = 10;
    state.yearNumber = 2025;
    state.totalEnergyAvailable = 60;
    state.totalEnergyMax = 100;
    // Position 1 picks Artisan Blend; tests that need no brand move this to a position outside the
    // catalogue.
    state.eventEndorsementCompanyId = kArtisanBlend;
  }
  // Resets the locale so later tests do not inherit en_US formatting.
  ~EndorsementTest() override { setCurrentLocale(""); }

  // Pushes a signed manager with id 7, since offers need one; the bonus shows as an agent bonus on
  // the chance, as 3 turns "100% Chance" into "100% Chance + 3% Agent Bonus".
  void signManager(std::int64_t negotiationBonus = 0) {
    Manager manager;
    manager.id = 7;
    manager.name = "Rita Moss";
    manager.negotiationBonus = negotiationBonus;
    manager.isSigned = 1;
    game.allManagers.push_back(manager);
  }

  // Shows the offer: fame 0, years r(2), amount r(16), energy r(2), exclusive when 1 + r(100) > 29.
  EndorsementOffer showOffer(std::int64_t yearsDraw, std::int64_t thousandsDraw, std::int64_t energyDraw,
                             bool exclusive) {
    // The fourth draw is 99 or 0, so 1 + draw is 100 or 1, on either side of the exclusivity
    // threshold of 29.
    t.random.ints({yearsDraw, thousandsDraw, energyDraw, exclusive ? 99 : 0});
    // Draws are taken in the order years, amount, energy, exclusivity, so all four must be queued
    // before the offer action runs.
    const auto offer = given<std::optional<EndorsementOffer>>(runAction(game, kEndorsementOfferAction));
    EXPECT_TRUE(offer.has_value());
    return *offer;
  }

  // Queues the single negotiation roll and runs the sign action; "0 1" is the untouched one-year
  // offer, and a refused verdict yields a default SigningOutcome so the caller's checks still run.
  SigningOutcome sign(const std::string& choice, std::int64_t rollDraw) {
    t.random.ints({rollDraw});
    const ActionOutcome ran = runAction(game, kSignEndorsementAction, choice);
    EXPECT_TRUE(ran.verdict) << ran.verdict.message;
    return ran.verdict ? given<SigningOutcome>(ran) : SigningOutcome{};
  }

  // game and state below are references into t, so t must be declared first to be constructed
  // before they bind to it.
  TestGame t;
  Game& game = t.game;
  GameState& state = t.game.state;
};

// One fame score with the chance step and starting amount in thousands that its band should give.
struct BandCase {
  std::int64_t fame;
  std::int64_t chanceStep;
  std::int64_t thousandsFrom;
};

// Each band is probed at both edges, such as 20 and 21 or 95 and 96, and scores below 0 or above
// 100 fall into the lowest and highest bands.
TEST(FameBandTerms, EachScoreTakesItsBandAndABelowZeroScoreTheLowest) {
  const BandCase cases[] = {{-40, 15, 10}, {0, 15, 10},   {20, 15, 10}, {21, 13, 25}, {50, 13, 25},
                            {51, 11, 50},  {60, 11, 50},  {61, 9, 75},  {70, 9, 75},  {71, 7, 125},
                            {80, 7, 125},  {81, 5, 250},  {90, 5, 250}, {91, 3, 500}, {95, 3, 500},
                            {96, 1, 1000}, {105, 1, 1000}};
  for (const BandCase& c : cases) {
    EXPECT_EQ(fameBandTerms(c.fame).chanceStep, c.chanceStep) << c.fame;
    EXPECT_EQ(fameBandTerms(c.fame).thousandsFrom, c.thousandsFrom) << c.fame;
  }
}

// Energy 1 to 2 reads low, 3 to 5 moderate, 6 to 8 demanding and 9 or more intense, and intense
// carries the purple palette colour.
TEST(Expectations, NameTheWeeklyEnergy) {
  const std::pair<std::int64_t, const char*> cases[] = {{1, "low"},      {2, "low"},       {3, "moderate"},
                                                        {5, "moderate"}, {6, "demanding"}, {8, "demanding"},
                                                        {9, "intense"},  {16, "intense"}};
  for (const auto& [energy, word] : cases) EXPECT_EQ(expectationsFor(energy).word, word) << energy;
  EXPECT_EQ(expectationsFor(9).color, palette::purplePaletteUI);
}

// Fans alone score nothing: nine million fans give 0 until a film with typeOfFilm 0 and a release
// week is on the list.
TEST_F(EndorsementTest, FameWithoutAReleasedTitleIsZeroWhateverTheFans) {
  state.totalFans = 9'000'000;
  EXPECT_EQ(endorsementFameScore(game), 0);
  Film film;
  film.typeOfFilm = 0;
  film.weekReleased = 3;
  game.allFilmList.push_back(film);
  EXPECT_GT(endorsementFameScore(game), 0);
}

TEST_F(EndorsementTest, NoOfferAndNoDrawWithoutAManagerOrABrand) {
  // Positions before and past the catalogue both give no offer even with a manager; the managers
  // are cleared each pass so the next pass starts with exactly one.
  for (std::int64_t position : {std::int64_t{-1}, std::int64_t{25}}) {
    signManager();
    state.eventEndorsementCompanyId = position;
    EXPECT_EQ(buildEndorsementOffer(game), std::nullopt) << position;
    game.allManagers.clear();
  }
  state.eventEndorsementCompanyId = kArtisanBlend;
  // With no manager all four queued draws must still be pending, so the check happens before any
  // draw is taken.
  t.random.ints({1, 2, 3, 4});
  EXPECT_EQ(buildEndorsementOffer(game), std::nullopt);
  EXPECT_EQ(t.random.pendingInts(), 4u);
  // A sign tap without an offer on the table makes no deal of 0 years.
  EXPECT_FALSE(runAction(game, kSignEndorsementAction, "0 0").verdict);
  EXPECT_TRUE(game.allEndorsements.empty());
}

TEST_F(EndorsementTest, AnOfferBuildsItsTermsAndItsSentence) {
  signManager();
  // A running deal signed in week 4 at 576 a week is what the exclusivity clause names and prices:
  // 6 × 576 = 3,456, shown as $3.5K.
  Endorsement running = signedDeal(1, 21, 0, 4, 40, 30'000, 576);
  running.companyName = "Maple Mill Oats";
  game.allEndorsements.push_back(running);
  // At fame 0 the step is 15 and amounts start at 10 thousand, so draws 1, 15, 1 give 2 years,
  // 25,000 and energy 2, with a 10% raise step of 2,500.
  const EndorsementOffer offer = showOffer(1, 15, 1, true);
  EXPECT_EQ(offer.companyEndorsed.name, "Artisan Blend");
  EXPECT_EQ(offer.numberOfYears, 2);
  EXPECT_EQ(offer.totalEndorsementAmount, 25'000);
  EXPECT_EQ(offer.totalPaymentIncrease, 2'500);
  EXPECT_EQ(offer.endorsementEnergyCost, 2);
  EXPECT_EQ(offer.chanceOfNegotiationChange, 15);
  EXPECT_EQ(offer.isExclusive, 1);
  EXPECT_EQ(offer.penaltyForBreaking, 6 * 576);
  EXPECT_EQ(
      endorsementOfferText(offer, Face::Bold, Face::DemiBold).plainText(),
      "Artisan Blend\nENDORSEMENT • FOOD AND DRINK INDUSTRY\nA coffee roastery that sources high-quality "
      "beans from small farms around the world is offering you a 2 year $25K endorsement deal. Expectations "
      "for this brand are low and as a result has a weekly energy cost of -2\n\nThis deal has an "
      "exclusivity clause. You are currently signed with Maple Mill Oats worth $30K and would owe $3.5K for "
      "breaking their contracts.");
  // Weekly pay spreads the total over the whole term: 25,000 / 104 weeks gives $240.
  EXPECT_EQ(offerChanceText(offer, Face::DemiBold).plainText(),
            "100% Chance\nYou will be paid $240 per week.");
}

TEST_F(EndorsementTest, ARaiseShowsItsShareAndTheManagersBonusReadsAsAgentBonus) {
  signManager(3);
  // One year at 25,000 pays 25,000 / 52, shown as $480.
  EndorsementOffer offer = showOffer(0, 15, 0, false);
  EXPECT_EQ(offerAmountText(offer, Face::DemiBold).plainText(), "$25,000");
  EXPECT_EQ(offerChanceText(offer, Face::DemiBold).plainText(),
            "100% Chance + 3% Agent Bonus\nYou will be paid $480 per week.");
  // A raise adds one 2,500 step, 27,500, and the label shows how far above the original the ask
  // is; lowering returns to 25,000 and cannot go below the original.
  ASSERT_TRUE(raiseEndorsementAmount(offer));
  EXPECT_EQ(offerAmountText(offer, Face::DemiBold).plainText(), "$27,500 +10%");
  ASSERT_TRUE(lowerEndorsementAmount(offer));
  EXPECT_EQ(offerAmountText(offer, Face::DemiBold).plainText(), "$25,000");
  EXPECT_FALSE(lowerEndorsementAmount(offer));
  // Years draw 0 is a one-year offer, shown in the singular.
  EXPECT_EQ(offerYearsText(offer, Face::DemiBold).plainText(), "1 YEAR");
}

TEST_F(EndorsementTest, StepsKeepTheirLimitsAndTheirCostInChance) {
  EndorsementOffer offer;
  offer.originalEndorsementAmount = offer.totalEndorsementAmount = 25'000;
  offer.totalPaymentIncrease = 2'500;
  offer.chanceOfNegotiationChange = 15;
  // Thirty raises of 2,500 take 25,000 to 100,000 and a thirty-first is refused; each raise costs
  // the step of 15, so 100 − 30 × 15 = −350, which the text shows as it stands.
  for (int i = 0; i < 30; ++i) EXPECT_TRUE(raiseEndorsementAmount(offer));
  EXPECT_FALSE(raiseEndorsementAmount(offer));
  EXPECT_EQ(offer.totalEndorsementAmount, 100'000);
  EXPECT_EQ(offerChanceText(offer, Face::DemiBold).plainText(), "-350% Chance");

  struct YearsCase {
    std::int64_t offered, longest;
  };
  // Lengthening stops two years past the offer and no later than 10 years, which the 9-year offer
  // shows.
  for (const YearsCase c : {YearsCase{1, 3}, YearsCase{3, 5}, YearsCase{9, 10}}) {
    EndorsementOffer o;
    o.originalNumberOfYears = o.numberOfYears = c.offered;
    while (lengthenEndorsement(o)) {
    }
    EXPECT_EQ(o.numberOfYears, c.longest) << c.offered;
    EXPECT_EQ(o.chanceOfNegotiation, 100.0) << "asking beyond the offer costs nothing";
  }
  EndorsementOffer one;
  one.originalNumberOfYears = one.numberOfYears = 1;
  // One year is the shortest term, so a one-year offer cannot be shortened.
  EXPECT_FALSE(shortenEndorsement(one));

  EndorsementOffer four;
  four.originalNumberOfYears = four.numberOfYears = 4;
  four.chanceOfNegotiationChange = 5;
  // negotiatedOffer takes raises then years; cutting four years to two at step 5 drops the chance
  // to 70, while four to six years leave 100.
  const auto shorter = negotiatedOffer(four, 0, 2);
  ASSERT_TRUE(shorter);
  EXPECT_EQ(shorter->chanceOfNegotiation, 70.0);
  EXPECT_EQ(negotiatedOffer(*shorter, 0, 4)->chanceOfNegotiation, 100.0);
  EXPECT_EQ(negotiatedOffer(*shorter, 0, 6)->chanceOfNegotiation, 100.0);
  // Seven years is past the reach of a four-year offer, and 31 raises exceed the thirty allowed,
  // so both give no offer.
  EXPECT_EQ(negotiatedOffer(four, 0, 7), std::nullopt);
  EXPECT_EQ(negotiatedOffer(four, 31, 4), std::nullopt);
}

TEST_F(EndorsementTest, AOneYearDealOf25000Runs52WeeksAt480AndEveryWriteLandsInTheOneAction) {
  signManager();
  state.endorsementId = 4;
  state.totalCashAvailable = 1'000;
  showOffer(0, 15, 1, false);
  int posts = 0;
  ObserverToken token =
      t.notifications.addObserver(this, "mainNotification", [&](const Notification&) { ++posts; });
  // Snapshot taken just before signing, so exactly one commit must separate it from the check
  // after.
  const std::uint64_t transactionsBefore = t.store->committedTransactions();
  // No raises, one year, and roll draw 0, which passes at 100% chance.
  const SigningOutcome outcome = sign("0 1", 0);
  EXPECT_EQ(t.store->committedTransactions(), transactionsBefore + 1)
      << "the deal is saved whole or not at all";
  EXPECT_TRUE(outcome.signedDeal);
  EXPECT_EQ(outcome.alertTitle, "💰🤝 Deal 🤝💰");
  EXPECT_EQ(outcome.alertMessage, "\nYou signed a 1 year, endorsement deal with Artisan Blend worth $25K.");
  EXPECT_EQ(posts, 1);
  ASSERT_EQ(game.allEndorsements.size(), 1u);
  const Endorsement& made = game.allEndorsements[0];
  // The deal takes the id after the stored counter, 4 becoming 5, and the counter itself advances.
  EXPECT_EQ(made.endorsementId, 5);
  EXPECT_EQ(made.businessId, 1);
  EXPECT_EQ(made.weekSigned, 10);
  // One year is 52 weeks, and 25,000 / 52 = 480.77 is stored as 480.0, dropping the fraction.
  EXPECT_EQ(made.weeksRemaining, 52);
  EXPECT_EQ(made.weeklyPay, 480.0);
  // Energy draw 1 gives a weekly cost of 2, which is also added to the state's running endorsement
  // cost from 0.
  EXPECT_EQ(made.weeklyEnergyCost, 2);
  // sourceId records the signed manager, id 7.
  EXPECT_EQ(made.sourceId, 7);
  EXPECT_EQ(state.endorsementWeeklyEnergyCost, 2);
  EXPECT_EQ(state.totalEnergyAvailable, 60) << "signing spends no energy";
  // The offer is gone: a second tap signs nothing.
  EXPECT_FALSE(runAction(game, kSignEndorsementAction, "0 1").verdict);

  // A relaunch reads the deal and both counters.
  TestGame relaunch(KeyValueStore::openInMemory());
  // Copies every stored key into a fresh in-memory store, so the reload sees only what the sign
  // action persisted.
  for (const std::string& key : t.store->allKeys())
    relaunch.store->setObject(*t.store->valueForKey(key), key);
  relaunch.game.loadPlayerState();
  relaunch.game.loadRecordLists();
  EXPECT_EQ(relaunch.game.allEndorsements, game.allEndorsements);
  EXPECT_EQ(relaunch.game.state.endorsementId, 5);
  EXPECT_EQ(relaunch.game.state.endorsementWeeklyEnergyCost, 2);
}

TEST_F(EndorsementTest, AnUntouchedOfferFailsOnA100WithoutABonusOnly) {
  // Roll draw 99 fails an untouched offer at exactly 100% chance, while a one-point agent bonus
  // lifts the chance enough to sign; only the failed pass checks the alert.
  for (std::int64_t bonus : {0, 1}) {
    // Both lists are cleared each pass so the second pass starts with only its own manager and no
    // deals.
    game.allManagers.clear();
    game.allEndorsements.clear();
    signManager(bonus);
    showOffer(0, 0, 0, false);
    const SigningOutcome outcome = sign("0 1", 99);
    EXPECT_EQ(outcome.signedDeal, bonus == 1) << bonus;
    if (bonus == 0) {
      EXPECT_EQ(outcome.alertTitle, "❌ Negotiation Failed! ❌");
      EXPECT_EQ(outcome.alertMessage, "\nArtisan Blend decided to pull their offer.");
    }
  }
}

TEST_F(EndorsementTest, TooLittleEnergyLeavesTheOfferOpen) {
  signManager();
  showOffer(0, 0, 0, false);
  // Negotiating needs at least 25 energy on hand: 24 is refused with the offer kept, and 25 then
  // signs that same offer without showing it again.
  state.totalEnergyAvailable = 24;
  const ActionOutcome ran = runAction(game, kSignEndorsementAction, "0 1");
  EXPECT_FALSE(ran.verdict);
  EXPECT_EQ(ran.verdict.title, "⚡️ Not Enough Energy ⚡️");
  EXPECT_EQ(ran.verdict.message, "\nYou don't have enough energy for intensive negotiations.");
  state.totalEnergyAvailable = 25;
  EXPECT_TRUE(sign("0 1", 0).signedDeal);
}

TEST_F(EndorsementTest, WeeklyEnergyLeavesOutRunningDealsAndChildren) {
  signManager();
  state.weeklyEnergyCost = 60;
  state.securityConcernEnergyLoss = 20;
  state.openStudioEnergyCost = 10;
  ActingClass actingClass;
  actingClass.energyCost = 9;
  actingClass.weeksRemaining = 2;
  game.allActingClassList.push_back(actingClass);
  state.endorsementWeeklyEnergyCost = 50;
  state.childEnergyCost = 50;
  // Free weekly energy is the 100 maximum less 60 weekly, 20 security, 10 studio and the running
  // class's 9, which leaves 1; the 50 in deals and the 50 for children are not subtracted.
  EXPECT_EQ(freeWeeklyEnergyForDeals(game), 1);
  showOffer(0, 0, 1, false);  // 2 a week
  const SigningOutcome outcome = sign("0 1", 0);
  // A deal of 2 a week needs more than the 1 free, so signedDeal stays false even though the
  // action itself succeeds.
  EXPECT_FALSE(outcome.signedDeal);
  EXPECT_EQ(outcome.alertMessage,
            "\nYou do not have enough weekly energy to commit to this deal. Free up your weekly energy "
            "obligations first.");
  // Without the class 10 are free, so the deal signs and its 2 joins the 50 already committed.
  game.allActingClassList.clear();
  showOffer(0, 0, 1, false);
  EXPECT_TRUE(sign("0 1", 0).signedDeal);
  EXPECT_EQ(state.endorsementWeeklyEnergyCost, 52);
}

TEST_F(EndorsementTest, AnExclusiveDealPaysBackAndEndsTheCategorysRunningDeals) {
  signManager();
  state.totalCashAvailable = 10'000;
  state.endorsementWeeklyEnergyCost = 3 + 4 + 5;
  // Paybacks at week 10: deals signed in weeks 4 and 8 at 500 and 400 a week owe 6 × 500 + 2 × 400
  // = 3,800; deal 3 is in another category and deal 4 has already ended, so neither is counted.
  game.allEndorsements = {
      signedDeal(1, 0, 0, 4, 30, 20'000, 500, 3), signedDeal(2, 3, 0, 8, 50, 30'000, 400, 4),
      signedDeal(3, 9, 3, 2, 70, 90'000, 1'000, 5), signedDeal(4, 4, 0, 1, 0, 5'000, 100, 6)};
  const EndorsementOffer offer = showOffer(0, 15, 0, true);
  EXPECT_EQ(offer.penaltyForBreaking, 6 * 500 + 2 * 400);
  const SigningOutcome outcome = sign("0 1", 0);
  ASSERT_TRUE(outcome.signedDeal);
  EXPECT_EQ(outcome.alertMessage,
            "\nYou signed an exclusive 1 year, endorsement deal with Artisan Blend worth $25K. As a result, "
            "you also "
            "terminated existing deals and paid back $3.8K.");
  // The payback leaves the state and is persisted: 10,000 − 3,800 = 6,200.
  EXPECT_EQ(state.totalCashAvailable, 10'000 - 3'800);
  EXPECT_EQ(t.store->doubleForKey("totalCashAvailable"), 6'200);
  EXPECT_EQ(game.allEndorsements[0].weeksRemaining, -1);
  EXPECT_EQ(game.allEndorsements[1].weeksRemaining, -1);
  EXPECT_EQ(game.allEndorsements[2].weeksRemaining, 70) << "another category keeps running";
  // An already ended deal stays at 0 and is not marked terminated.
  EXPECT_EQ(game.allEndorsements[3].weeksRemaining, 0);
  // Of the 12 committed, only the terminated deals' 3 and 4 are released, and the new deal adds 1
  // from energy draw 0, leaving 6.
  EXPECT_EQ(state.endorsementWeeklyEnergyCost, 5 + 1);
  EXPECT_EQ(t.store->integerForKey("endorsementWeeklyEnergyCost"), 6);
}

TEST_F(EndorsementTest, AnExclusivePaybackEqualToTheCashIsRefused) {
  signManager();
  // Cash equal to the 6 × 500 = 3,000 payback is refused, unlike termination below, where equal
  // cash is enough; nothing is terminated or charged.
  state.totalCashAvailable = 3'000;
  game.allEndorsements = {signedDeal(1, 0, 0, 4, 30, 20'000, 500, 3)};
  showOffer(0, 15, 0, true);
  const SigningOutcome outcome = sign("0 1", 0);
  EXPECT_FALSE(outcome.signedDeal);
  EXPECT_EQ(outcome.alertTitle, "💰 Not Enough Cash 💰");
  EXPECT_EQ(outcome.alertMessage, "\nYou do not have enough cash for this deal.");
  EXPECT_EQ(game.allEndorsements.size(), 1u);
  EXPECT_EQ(game.allEndorsements[0].weeksRemaining, 30);
  EXPECT_EQ(state.totalCashAvailable, 3'000);
}

TEST_F(EndorsementTest, AnExclusiveOfferWithNothingToPayBackSignsLikeAPlainOne) {
  signManager();
  state.endorsementWeeklyEnergyCost = 3;
  // A deal signed in the current week has run 0 weeks, so the clause owes nothing and the running
  // deal keeps its 52 weeks.
  game.allEndorsements = {signedDeal(1, 0, 0, 10, 52, 20'000, 384, 3)};  // signed this week
  const EndorsementOffer offer = showOffer(0, 15, 0, true);
  EXPECT_EQ(offer.penaltyForBreaking, 0);
  const SigningOutcome outcome = sign("0 1", 0);
  EXPECT_TRUE(outcome.signedDeal);
  EXPECT_EQ(outcome.alertMessage, "\nYou signed a 1 year, endorsement deal with Artisan Blend worth $25K.");
  EXPECT_EQ(game.allEndorsements[0].weeksRemaining, 52);
  // 3 from the kept deal plus 1 for the new one.
  EXPECT_EQ(state.endorsementWeeklyEnergyCost, 4);
}

TEST_F(EndorsementTest, TheNegotiatedTermsAreTheOnesSigned) {
  signManager();
  showOffer(1, 0, 0, false);  // 2 years, 10,000, step 15
  // Two raises of 1,000 on 10,000 give 12,000, and four years is 208 weeks, so the weekly pay is
  // 12,000 / 208 = 57.69, stored as 57.
  const SigningOutcome outcome = sign("2 4", 0);
  ASSERT_TRUE(outcome.signedDeal);
  EXPECT_EQ(game.allEndorsements[0].totalAmountSigned, 12'000);
  EXPECT_EQ(game.allEndorsements[0].weeksRemaining, 208);
  EXPECT_EQ(game.allEndorsements[0].weeklyPay, 57.0);
  signManager();
  // The first signing used up its offer, so a new one is shown before the refused choices.
  showOffer(1, 0, 0, false);
  EXPECT_FALSE(runAction(game, kSignEndorsementAction, "2 5").verdict)
      << "five years is past the offer's reach";
  // A choice that is not two numbers is refused as well.
  EXPECT_FALSE(runAction(game, kSignEndorsementAction, "two").verdict);
}

// ---- the signed deal's page ------------------------------------------------------------

TEST_F(EndorsementTest, APageShowsEarningsSoFarAndToCome) {
  // The three deals share a 52,000 total at 500 a week from week 0 and differ only in weeks
  // remaining: running, ended and terminated.
  game.allEndorsements = {signedDeal(1, 9, 3, 0, 94, 52'000, 500, 4), signedDeal(2, 9, 3, 0, 0, 52'000, 500),
                          signedDeal(3, 9, 3, 0, -1, 52'000, 500)};
  const auto running = signedEndorsementPage(game, 1);
  ASSERT_TRUE(running);
  EXPECT_EQ(running->company.name, "Denim Dreams");
  // By week 10 the running deal has paid 10 × 500 = 5,000, leaving 47,000 of its total to come.
  EXPECT_EQ(running->earned, 5'000);
  EXPECT_EQ(running->totalEarningsPaid, 5'000);
  EXPECT_EQ(running->stillToCome, 47'000);
  // An ended deal has earned its whole total, while a terminated one shows 0.
  EXPECT_EQ(signedEndorsementPage(game, 2)->earned, 52'000);
  EXPECT_EQ(signedEndorsementPage(game, 3)->earned, 0);
  // A stale selection, or a brand the catalogue lacks, shows nothing.
  EXPECT_EQ(signedEndorsementPage(game, 99), std::nullopt);
  // Business 8 has no catalogue entry, so even a known deal id gives no page.
  game.allEndorsements[0].businessId = 8;
  EXPECT_EQ(signedEndorsementPage(game, 1), std::nullopt);
}

// A damaged signing week or total holds the page's figures at the 64-bit bounds rather than
// subtracting past them.
TEST_F(EndorsementTest, ADamagedDealsPageHoldsItsFiguresAtTheBounds) {
  constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kLeast = std::numeric_limits<std::int64_t>::min();
  game.allEndorsements = {signedDeal(1, 9, 3, kLeast, 94, 52'000, 500),
                          signedDeal(2, 9, 3, 0, 94, -1e30, 500)};
  const auto signedLongAgo = signedEndorsementPage(game, 1);
  ASSERT_TRUE(signedLongAgo);
  // Week 10 minus the lowest week cannot be formed, so the paid figure holds at the maximum and
  // still to come is 52,000 less that maximum.
  EXPECT_EQ(signedLongAgo->totalEarningsPaid, kMost);
  EXPECT_EQ(signedLongAgo->stillToCome, 52'000 - kMost);
  const auto owing = signedEndorsementPage(game, 2);
  ASSERT_TRUE(owing);
  // A total of −10^30 still shows 10 × 500 paid, while the remainder below the 64-bit range holds
  // at the lowest value.
  EXPECT_EQ(owing->totalEarningsPaid, 5'000);
  EXPECT_EQ(owing->stillToCome, kLeast);
}

// One termination attempt: the signing week sets the payback, cash is what is on hand, and
// cashAfter is expected whether or not the deal ends.
struct TerminationCase {
  std::int64_t weekSigned;
  double cash;
  bool terminates;
  double cashAfter;
};

TEST_F(EndorsementTest, TerminatingPaysBackWhatTheDealPaid) {
  // Deal 1 pays 500 a week, so at week 10 a week-6 signing owes 4 × 500 = 2,000 and a week-10
  // signing owes nothing.
  const TerminationCase cases[] = {
      {10, 0, true, 0},     // signed this week: nothing to pay back
      {6, 2'000, true, 0},  // cash equal to the payback is enough
      {6, 1'999, false, 1'999},
  };
  for (const TerminationCase& c : cases) {
    // The deal list and energy cost are reset each pass so one case's termination does not carry
    // into the next.
    game.allEndorsements = {signedDeal(1, 9, 3, c.weekSigned, 40, 52'000, 500, 4)};
    state.endorsementWeeklyEnergyCost = 4;
    state.totalCashAvailable = c.cash;
    const ActionOutcome ran = runAction(game, kTerminateEndorsementAction, "1");
    EXPECT_EQ(state.totalCashAvailable, c.cashAfter) << c.weekSigned;
    if (c.terminates) {
      EXPECT_TRUE(ran.verdict);
      EXPECT_EQ(game.allEndorsements[0].weeksRemaining, -1);
      // The terminated deal's 4 energy is released and persisted along with the cash.
      EXPECT_EQ(state.endorsementWeeklyEnergyCost, 0);
      EXPECT_EQ(t.store->doubleForKey("totalCashAvailable"), c.cashAfter);
      EXPECT_EQ(t.store->integerForKey("endorsementWeeklyEnergyCost"), 0);
      EXPECT_EQ(signedEndorsementPage(game, 1)->earned, 0);
    } else {
      EXPECT_EQ(ran.verdict.title, "💰 Not Enough Cash 💰");
      EXPECT_EQ(ran.verdict.message, "\nYou do not have enough cash to terminate this deal.");
      EXPECT_EQ(game.allEndorsements[0].weeksRemaining, 40);
      EXPECT_EQ(state.endorsementWeeklyEnergyCost, 4);
    }
  }
}

// ---- the list of deals -----------------------------------------------------------------

TEST(SignedEndorsements, NewestFirstKeepingTheSigningOrderOfAWeek) {
  std::vector<Endorsement> deals = {signedDeal(1, 0, 0, 10, 1, 1, 1), signedDeal(2, 0, 0, 30, 1, 1, 1),
                                    signedDeal(3, 0, 0, 30, 1, 1, 1)};
  // Week 30 sorts before week 10, and the two week-30 deals keep their list order, 2 then 3.
  sortEndorsementsNewestFirst(deals);
  std::vector<std::int64_t> ids;
  for (const Endorsement& d : deals) ids.push_back(d.endorsementId);
  EXPECT_THAT(ids, ElementsAre(2, 3, 1));
}

TEST(SignedEndorsements, TheSentenceSumsEveryDealAndPaysTheRunningOnesAfterTheCut) {
  setCurrentLocale("en_US");
  const std::vector<Endorsement> deals = {signedDeal(1, 0, 0, 10, 40, 100'000, 961),
                                          signedDeal(2, 0, 0, 10, 0, 52'000, 500),
                                          signedDeal(3, 0, 0, 10, -1, 26'000, 500)};
  // Every total is summed, 100,000 + 52,000 + 26,000 = 178,000, but only the running deal pays
  // weekly: 961 × (1 − 0.15) = 816.85, shown as $817.
  const StyledText sentence = signedEndorsementsSentence(deals, 0.15, Face::DemiBold);
  EXPECT_EQ(
      sentence.plainText(),
      "You have signed 3 endorsement deals worth $178,000. Each week you earn $817  from active deals after "
      "your manager's 15% cut.");
  // The cut is its own styled run, the sixth, with a leading space.
  EXPECT_EQ(sentence.runs()[5].text, " 15%");
  // A cut of 0 passes the weekly pay through unchanged.
  EXPECT_EQ(
      signedEndorsementsSentence({deals[0]}, 0.0, Face::DemiBold).plainText(),
      "You have signed 1 endorsement deals worth $100,000. Each week you earn $961  from active deals after "
      "your manager's 0% cut.");
  setCurrentLocale("");
}

TEST(SignedEndorsements, ARowReadsItsStateAndItsWeeklyEnergy) {
  struct RowCase {
    std::int64_t weeksRemaining, energy;
    const char* energyText;
    const char* status;
  };
  // Energy shows as a negative figure only for a running deal with nonzero energy; an ended deal
  // (0) or a terminated one (−1) shows its state in place of the weeks.
  const RowCase cases[] = {{40, 6, "-6", "40 Weeks Remaining "},
                           {12, 0, "", "12 Weeks Remaining "},
                           {0, 6, "", "Deal Ended"},
                           {-1, 6, "", "Deal Terminated"}};
  for (const RowCase& c : cases) {
    const SignedEndorsementRow row =
        signedEndorsementRow(signedDeal(1, 0, 0, 1, c.weeksRemaining, 1, 1, c.energy));
    EXPECT_EQ(row.energy, c.energyText) << c.weeksRemaining;
    EXPECT_EQ(row.status, c.status) << c.weeksRemaining;
  }
}

// The deals' weekly step, in the week the summary runs it.
using EndorsementExpiryTest = WeekEightSummaryTest;

TEST_F(EndorsementExpiryTest, AnEndingEndorsementFreesItsEnergy) {
  state.endorsementWeeklyEnergyCost = 10;
  // Weeks remaining 1, 3 and 0: the first ends this week, the second counts down, and the third
  // has already ended.
  addBrandDeal(game.allEndorsements, 1);
  addBrandDeal(game.allEndorsements, 3);
  addBrandDeal(game.allEndorsements, 0);
  expireEndorsements(game);
  EXPECT_EQ(game.allEndorsements[0].weeksRemaining, 0);
  EXPECT_EQ(game.allEndorsements[1].weeksRemaining, 2);
  EXPECT_EQ(game.allEndorsements[2].weeksRemaining, 0);
  // The cost falls from 10 to 6 and is persisted, and a single feed line is posted for the deal
  // that ended this week.
  EXPECT_EQ(state.endorsementWeeklyEnergyCost, 6);
  EXPECT_EQ(t.store->integerForKey("endorsementWeeklyEnergyCost"), 6);
  EXPECT_THAT(state.myActivityFeed, ElementsAre("Your endorsement with Artisan Blend came to an end."));
}

}  // namespace
}  // namespace lumora::testing
