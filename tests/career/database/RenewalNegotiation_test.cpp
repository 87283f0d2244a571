/*
 * Tests the renewal negotiation for a television season. prepareRenewal finds the selected season
 * by its id, resets the terms, draws the pitch line and returns the season history. raiseAsk and
 * lowerAsk then move the ask and the chance in fixed steps. negotiateRenewal draws the outcome,
 * spends energy, marks the season and, on success, writes the asked terms back. Each test opens
 * the page before it steps or negotiates. It queues the draws in the order they are read.
 */
#include "career/database/RenewalNegotiation.hpp"

#include <gtest/gtest.h>

#include "career/database/DatabaseContent.hpp"
#include "platform/foundation/Formatting.hpp"
#include "support/core/TestGame.hpp"

namespace lumora::testing {
namespace {

// Builds a principal television season that was acted in. A parent of -1 marks a first season. The
// director's name is the one the alert messages quote.
Audition season(std::int64_t filmId, std::int64_t number, std::int64_t parent, double payment, double budget,
                std::int64_t weekSubmitted = 0) {
  Audition a;
  a.filmId = filmId;
  a.typeOfFilm = kTelevisionSeries;
  a.isPrincipal = 1;
  a.title = "The Roommates";
  a.seasonNumber = number;
  a.parentSeriesFilmId = parent;
  a.payment = payment;
  a.budget = budget;
  a.weekSubmitted = weekSubmitted;
  a.directorName = "Dana Hill";
  a.didAct = 1;
  return a;
}

// The fixture runs under "en_US" so that currency and percentage text is predictable. It starts
// with 100 energy, enough for one negotiation.
class RenewalNegotiationTest : public ::testing::Test {
 protected:
  RenewalNegotiationTest() {
    setCurrentLocale("en_US");
    game.state.myName = "Alex Reed";
    game.state.totalEnergyAvailable = 100;
  }
  // Clears the locale again so that later tests do not inherit "en_US".
  ~RenewalNegotiationTest() override { setCurrentLocale(""); }

  // The page as the screen builds it, with its pitch line scripted.
  std::optional<RenewalHistory> open(std::int64_t filmId, std::int64_t pitch = 0) {
    // The terms are cleared here so that nothing from an earlier open survives a failed one. The
    // season is chosen by filmId. The one queued int is the pitch draw, which indexes
    // negotiationLines().
    terms = NegotiationTerms{};
    game.selection.selectedAuditionId = filmId;
    t.random.ints({pitch});
    return prepareRenewal(game, terms, pitchLine);
  }

  // TestGame owns the game, the scripted random source and the store. `game` is only a reference
  // into it.
  TestGame t;
  Game& game = t.game;
  NegotiationTerms terms;
  std::string pitchLine;
};

TEST_F(RenewalNegotiationTest, BudgetGrowthBeyondThePayRaisesTheChanceAndItsSteps) {
  // Season 2's budget grew 50% while its pay grew 10%. The chance therefore starts above 100: 100
  // × 1.5 / 1.1 ≈ 136.4.
  game.allAuditionList = {season(10, 1, -1, 100'000, 1'000'000), season(20, 2, 10, 110'000, 1'500'000, 30)};
  const auto history = open(20, 4);
  ASSERT_TRUE(history.has_value());
  EXPECT_FALSE(terms.isRoyalty);
  EXPECT_NEAR(terms.chanceOfNegotiation, 100 * (1.5 / 1.1), 1e-9);
  // In every test here the step is a tenth of the starting chance with the fraction dropped: 136.4
  // gives 13, 142.1 gives 14 and 100 gives 10.
  EXPECT_EQ(terms.chanceOfNegotiationChange, 13);
  EXPECT_EQ(chanceText(terms), "136% Chance");
  EXPECT_EQ(terms.totalPayment, 110'000);
  // The pay step is 10% of the offer, 11,000.
  EXPECT_NEAR(terms.totalPaymentIncrease, 11'000, 1e-9);
  EXPECT_EQ(pitchLine, negotiationLines()[4]);

  // The currency style without fraction digits gives "$121,000" and not "$121,000.00".
  const NumberFormatter currency = [] {
    NumberFormatter f(NumberFormatter::Style::Currency);
    f.setMaximumFractionDigits(0);
    return f;
  }();
  // One raise asks 110,000 + 11,000 and takes 13 off the chance: 136.4 - 13 ≈ 123. Lowering the
  // ask restores it exactly.
  EXPECT_TRUE(raiseAsk(terms));
  EXPECT_EQ(askedText(terms, currency), "$121,000");
  EXPECT_EQ(chanceText(terms), "123% Chance");
  EXPECT_TRUE(lowerAsk(terms));
  EXPECT_EQ(chanceText(terms), "136% Chance");

  // Budgets are abbreviated ($1M, $1.5M) while pay is written in full. The bold face goes to the
  // second run and the final pay change is coloured green.
  const StyledText page = renewalPageText(game, *history, pitchLine, terms.isRoyalty, Face::Bold);
  EXPECT_EQ(page.plainText(),
            "SEASON 2\nTHE ROOMMATES\n\nWe are excited about Season 2 and the success of the show. My client "
            "Alex Reed, " +
                pitchLine +
                "\n\nS1 Budget $1M • $100,000\nS2 Budget $1.5M • $110,000 \n\nS2 BUDGET +50% YOUR PAY +10% ");
  EXPECT_EQ(page.runs()[1].face, Face::Bold);
  EXPECT_EQ(page.runs().back().color, palette::greenPaletteUI);
}

TEST_F(RenewalNegotiationTest, HistoryOfEverySeasonWithItsChange) {
  // The seasons are listed out of order, and the history still comes back sorted by season number.
  // Each later season is compared with the season before it.
  game.allAuditionList = {season(30, 3, 10, 90'000, 2'000'000, 60), season(10, 1, -1, 100'000, 1'000'000),
                          season(40, 4, 10, 95'000, 3'000'000, 90),
                          season(20, 2, 10, 120'000, 1'000'000, 30)};
  const auto history = open(40);
  ASSERT_TRUE(history.has_value());
  ASSERT_EQ(history->laterSeasons.size(), 2u);
  EXPECT_EQ(history->laterSeasons[0].seasonNumber, 2);
  // Season 2 paid 120,000 against season 1's 100,000, +20%. Season 3 paid 90,000 against 120,000,
  // -25%.
  EXPECT_NEAR(history->laterSeasons[0].change, 20, 1e-9);
  EXPECT_EQ(history->laterSeasons[1].seasonNumber, 3);
  EXPECT_NEAR(history->laterSeasons[1].change, -25, 1e-9);
  const std::string text = renewalPageText(game, *history, pitchLine, false, Face::Bold).plainText();
  EXPECT_NE(
      text.find("\nS2 Budget $1M • $120,000 +20% \nS3 Budget $2M • $90,000 -25% \nS4 Budget $3M • $95,000 "),
      std::string::npos)
      << text;
  // The summary compares the offer with the season just before it. The budget goes from 2M to 3M,
  // +50%. The pay goes from 90,000 to 95,000, +5.6%, shown as +6%.
  EXPECT_NE(text.find("S4 BUDGET +50% YOUR PAY +6% "), std::string::npos) << text;
  // 95,000 / 90,000 grew less than 3M / 2M: r = 1.5 / (95/90).
  EXPECT_NEAR(terms.chanceOfNegotiation, 100 * 1.5 / (95.0 / 90.0), 1e-9);
  EXPECT_EQ(terms.chanceOfNegotiationChange, 14);
}

// Every draw in the range is tried against the same fresh season. The list and energy are reset
// each pass because a negotiation marks the season and spends energy. With no first season the
// chance stays at 100, and only draws 0 to 98 succeed. The second queued int picks the reply line.
TEST_F(RenewalNegotiationTest, NinetyNineOfTheHundredAndTenDrawsSucceedAtTheOffer) {
  int successes = 0;
  for (std::int64_t n = 0; n < kNegotiationDrawRange; ++n) {
    game.allAuditionList = {season(20, 2, -1, 110'000, 1'500'000)};
    game.state.totalEnergyAvailable = 100;
    ASSERT_TRUE(open(20).has_value());
    t.random.ints({n, 0});
    const NegotiationOutcome outcome = negotiateRenewal(game, terms);
    if (outcome.result == NegotiationResult::Succeeded) {
      ++successes;
      EXPECT_LE(n, 98);
    }
  }
  EXPECT_EQ(successes, 99);
}

// With no earlier season the step is 10, so ten raises bring the chance from 100 to 0. The pay
// reaches 100,000 + 10 × 10,000 = 200,000. A raise past the tenth returns false and leaves the
// terms alone.
TEST_F(RenewalNegotiationTest, TenStepsLeaveNoChanceButTheAgentsBonus) {
  game.allAuditionList = {season(20, 2, -1, 100'000, 1'500'000)};
  ASSERT_TRUE(open(20).has_value());
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(raiseAsk(terms));
  EXPECT_FALSE(raiseAsk(terms));  // the eleventh does nothing
  EXPECT_EQ(terms.paymentCount, 10);
  EXPECT_EQ(terms.chanceOfNegotiation, 0);
  EXPECT_NEAR(terms.totalPayment, 200'000, 1e-6);
  t.random.ints({0, 0});
  EXPECT_EQ(negotiateRenewal(game, terms).result, NegotiationResult::Failed);

  // Only the signed agent's bonus counts. With 0% chance plus a 5% bonus, draw 3 succeeds and draw
  // 4 fails. That is two below the total, just as draw 98 is the last success at 100.
  game.allTalentAgents.resize(2);
  game.allTalentAgents[1].isSigned = 1;
  game.allTalentAgents[1].negotiationBonus = 5;
  for (std::int64_t n : {3, 4}) {
    // The earlier pass marked the season and spent energy, so both are restored before it is
    // opened again.
    game.allAuditionList[0].didNegotiate = 0;
    game.state.totalEnergyAvailable = 100;
    ASSERT_TRUE(open(20).has_value());
    while (raiseAsk(terms)) {
    }
    EXPECT_EQ(chanceText(terms), "0% Chance + 5% Agent Bonus");
    t.random.ints({n, 0});
    EXPECT_EQ(negotiateRenewal(game, terms).result,
              n <= 3 ? NegotiationResult::Succeeded : NegotiationResult::Failed);
  }
  // Lowering stops at the offer: paymentCount returns to 0, and a further lowerAsk returns false.
  while (lowerAsk(terms)) {
  }
  EXPECT_FALSE(lowerAsk(terms));
  EXPECT_EQ(terms.paymentCount, 0);
}

TEST_F(RenewalNegotiationTest, RoyaltyStepsAreATenthCappedAtOnePoint) {
  // A season with a royalty and no pay is negotiated on the royalty. Its step is a tenth of the
  // royalty counted as at most one point: 2.5 gives 0.1 and 0.5 gives 0.05.
  Audition royaltyOnly = season(20, 2, -1, 0, 1'000'000);
  royaltyOnly.royalty = 2.5;
  game.allAuditionList = {royaltyOnly};
  ASSERT_TRUE(open(20).has_value());
  EXPECT_TRUE(terms.isRoyalty);
  EXPECT_NEAR(terms.totalRoyaltyIncrease, 0.1, 1e-12);
  raiseAsk(terms);
  const NumberFormatter currency(NumberFormatter::Style::Currency);
  // A royalty ask is written as a percentage with two decimals, whatever formatter is passed: 2.5
  // + 0.1 gives "2.60%".
  EXPECT_EQ(askedText(terms, currency), "2.60%");

  game.allAuditionList[0].royalty = 0.5;
  ASSERT_TRUE(open(20).has_value());
  EXPECT_NEAR(terms.totalRoyaltyIncrease, 0.05, 1e-12);

  game.allAuditionList[0].payment = 40'000;  // paid and royalty: the pay is negotiated
  ASSERT_TRUE(open(20).has_value());
  EXPECT_FALSE(terms.isRoyalty);
  EXPECT_EQ(terms.totalPayment, 40'000);
}

TEST_F(RenewalNegotiationTest, SuccessWritesTheAskedTermsToTheSeasonByItsId) {
  // The detail screen remembered position 0, but the list has moved on since.
  game.allAuditionList = {season(10, 1, -1, 100'000, 1'000'000), season(20, 2, 10, 110'000, 1'500'000)};
  // The stale index points at season 1. The write must still reach filmId 20, at index 1.
  game.selection.selectedAuditionIndex = 0;
  game.state.totalEnergyAvailable = 75;
  ASSERT_TRUE(open(20).has_value());
  raiseAsk(terms);
  // Draw 0 succeeds. The second int picks the third agreement line for the alert.
  t.random.ints({0, 2});
  const NegotiationOutcome outcome = negotiateRenewal(game, terms);
  EXPECT_EQ(outcome.result, NegotiationResult::Succeeded);
  EXPECT_EQ(outcome.alertTitle, "🤝 Success! ✅");
  EXPECT_EQ(outcome.alertMessage, "\n\"" + responsesToAgree()[2] + "\"\n\n- Dana Hill, DIRECTOR");
  EXPECT_EQ(game.allAuditionList[1].payment, 121'000);
  EXPECT_EQ(game.allAuditionList[1].didNegotiate, 1);
  EXPECT_EQ(game.allAuditionList[0].payment, 100'000);
  EXPECT_EQ(game.allAuditionList[0].didNegotiate, 0);
  // A negotiation costs 75 energy, taking 75 to 0. The new energy and the audition list are both
  // saved to the store.
  EXPECT_EQ(game.state.totalEnergyAvailable, 0);
  EXPECT_EQ(t.store->integerForKey("totalEnergyAvailable"), 0);
  EXPECT_TRUE(t.store->hasKey("saveAllAuditionList"));
}

TEST_F(RenewalNegotiationTest, FailureStillCostsAndMarksTheSeason) {
  game.allAuditionList = {season(20, 2, -1, 110'000, 1'500'000)};
  ASSERT_TRUE(open(20).has_value());
  raiseAsk(terms);
  // 109 is the last draw in the range and fails. The second int picks the refusal reason. A
  // failure also costs 75 energy and marks the season, but leaves the pay unchanged.
  t.random.ints({109, 15});
  const NegotiationOutcome outcome = negotiateRenewal(game, terms);
  EXPECT_EQ(outcome.result, NegotiationResult::Failed);
  EXPECT_EQ(outcome.alertTitle, "❌ Negotiation Failed! ❌");
  EXPECT_EQ(outcome.alertMessage, "\n\"" + reasonsToRefuse()[15] + "\"\n- Dana Hill");
  EXPECT_EQ(game.allAuditionList[0].payment, 110'000);
  EXPECT_EQ(game.allAuditionList[0].didNegotiate, 1);
  EXPECT_EQ(game.state.totalEnergyAvailable, 25);
}

TEST_F(RenewalNegotiationTest, TooLittleEnergyOrNoSeasonChangesNothing) {
  game.allAuditionList = {season(20, 2, -1, 110'000, 1'500'000)};
  // 74 is one short of the 75 that a negotiation needs. Nothing is spent, marked or saved.
  game.state.totalEnergyAvailable = 74;
  ASSERT_TRUE(open(20).has_value());
  const NegotiationOutcome tired = negotiateRenewal(game, terms);
  EXPECT_EQ(tired.result, NegotiationResult::NotEnoughEnergy);
  EXPECT_EQ(tired.alertTitle, "⚡️ Not Enough Energy ⚡️");
  EXPECT_EQ(tired.alertMessage, "\nYou don't have enough energy for intensive negotiations.");
  EXPECT_EQ(game.state.totalEnergyAvailable, 74);
  EXPECT_EQ(game.allAuditionList[0].didNegotiate, 0);
  EXPECT_FALSE(t.store->hasKey("saveAllAuditionList"));

  game.state.totalEnergyAvailable = 100;
  // No audition has id 99. The terms still come back reset to 100% chance and no pay, and
  // negotiating them reports NoSeason without touching energy.
  EXPECT_FALSE(open(99).has_value());
  EXPECT_EQ(terms.chanceOfNegotiation, 100);
  EXPECT_EQ(terms.totalPayment, 0);
  EXPECT_EQ(negotiateRenewal(game, terms).result, NegotiationResult::NoSeason);
  EXPECT_EQ(game.state.totalEnergyAvailable, 100);
}

// Every comparison whose earlier value is zero must yield 0 and not a division result. The text
// must then show no "nan" or "inf".
TEST_F(RenewalNegotiationTest, SeasonsPaidNothingGiveNoChangeInsteadOfADivisionByZero) {
  // A first season paid nothing and shot without a budget; then one that was.
  game.allAuditionList = {season(10, 1, -1, 0, 0), season(15, 2, 10, 50'000, 800'000, 20),
                          season(20, 3, 10, 0, 0, 40), season(30, 4, 10, 60'000, 1'000'000, 60)};
  auto history = open(30);
  ASSERT_TRUE(history.has_value());
  EXPECT_EQ(history->laterSeasons[0].change, 0);  // against a season paid nothing
  // Season 3 paid 0 against season 2's 50,000, which is -100%. A change against a zero is left as
  // 0.
  EXPECT_NEAR(history->laterSeasons[1].change, -100, 1e-9);
  EXPECT_EQ(history->offer.change, 0);  // against season 3, paid nothing
  EXPECT_EQ(history->budgetChange, 0);
  // With the previous budget at 0 there is no growth factor, so the chance and its step take their
  // plain values of 100 and 10.
  EXPECT_EQ(terms.chanceOfNegotiation, 100);  // no factor to compare
  EXPECT_EQ(terms.chanceOfNegotiationChange, 10);
  std::string text = renewalPageText(game, *history, pitchLine, false, Face::Bold).plainText();
  EXPECT_NE(text.find("\nS2 Budget $800K • $50,000 \nS3"), std::string::npos) << text;
  EXPECT_NE(text.find("S4 BUDGET +0% YOUR PAY "), std::string::npos) << text;
  EXPECT_EQ(text.find("nan"), std::string::npos);
  EXPECT_EQ(text.find("inf"), std::string::npos);

  // Without its first season the page has no history and compares with nothing.
  game.allAuditionList = {season(20, 2, 10, 110'000, 1'500'000)};
  history = open(20);
  ASSERT_TRUE(history.has_value());
  EXPECT_FALSE(history->firstSeason.has_value());
  text = renewalPageText(game, *history, pitchLine, false, Face::Bold).plainText();
  EXPECT_NE(text.find(pitchLine + "\nS2 Budget $1.5M • $110,000 \n\nS2 BUDGET +0% YOUR PAY "),
            std::string::npos)
      << text;
}

}  // namespace
}  // namespace lumora::testing
