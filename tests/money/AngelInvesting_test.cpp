/*
 * Unit tests of angel investing: drawing a film pitch from the signed manager, pricing it,
 * stepping the asked equity and its negotiation chance, and the two actions that show a pitch and
 * make an offer on it. The pitch helper queues draws offset so that a test names equity and budget
 * directly, and returns the pitch drawn. The shown pitch is kept in the game's selection between
 * the two actions. An offer spends it whether the deal is made or not, while a refusal for low
 * energy keeps it. The fixture starts at week 30 of 2026, tracking week 82, film counter 40, 60
 * energy and $5M cash.
 */
#include "money/AngelInvesting.hpp"

#include <gtest/gtest.h>

#include "actions/Action.hpp"
#include "money/AngelInvestingActions.hpp"
#include "platform/foundation/Formatting.hpp"
#include "support/core/Given.hpp"
#include "support/core/TestGame.hpp"

namespace lumora {
namespace {

using testing::TestGame;

class AngelInvestingTest : public ::testing::Test {
 protected:
  AngelInvestingTest() {
    setCurrentLocale("en_US");
    s().weekNumber = 30;
    s().yearNumber = 2026;
    s().weekNumberForTracking = 82;
    s().filmId = 40;
    s().totalEnergyAvailable = 60;
    s().totalCashAvailable = 5'000'000;
  }
  ~AngelInvestingTest() override { setCurrentLocale(""); }
  GameState& s() { return t.state(); }

  // Adds one signed manager with id 7; negotiationBonus is the agent bonus the offer draws on, and
  // tests pair it with a queued roll to force a deal or a refusal.
  void signManager(std::int64_t negotiationBonus = 0, std::int64_t rating = 0) {
    Manager manager;
    manager.id = 7;
    manager.name = "Dana Reyes";
    manager.isSigned = 1;
    manager.dealMax = 50'000'000;
    manager.negotiationBonus = negotiationBonus;
    manager.rating = rating;
    t.game.allManagers.push_back(manager);
  }
  // A pitch of `equity` % of a film of `budget`, shot `a` + `b` weeks after the sixth week.
  InvestmentPitch pitch(std::int64_t equity, std::int64_t budget, std::int64_t a = 0, std::int64_t b = 0) {
    // Equity is drawn as an offset from 7 and budget as an offset from 1,000,000: pitch(20,
    // 4,000,000) queues 13 and 3,000,000, and a and b are the two week draws of the shoot.
    t.random.ints({equity - 7, 0, budget - 1'000'000, 0, a, b, 0});
    auto drawn = drawInvestmentPitch(t.game);
    EXPECT_TRUE(drawn.has_value());
    return *drawn;
  }

  TestGame t;
};

TEST_F(AngelInvestingTest, APitchIsAFeatureStakeOfTheSignedManager) {
  signManager();
  const InvestmentPitch p = pitch(20, 4'000'000, 3, 5);
  EXPECT_EQ(p.equityPercentage, 20);
  EXPECT_EQ(p.baseEquityPercentage, 20);
  // A $4M budget is in the first band, so each percent asked above the pitch takes 10 off the
  // chance.
  EXPECT_EQ(p.chanceOfNegotiationChange, 10);
  const Audition& film = p.film;
  // The film takes the next counter value, 40 + 1, and names the manager as its source.
  EXPECT_EQ(film.filmId, 41);
  EXPECT_EQ(film.typeOfFilm, 0);
  EXPECT_EQ(film.didAct, 0);
  EXPECT_EQ(film.role, "None");
  EXPECT_EQ(film.source, "Dana Reyes");
  EXPECT_EQ(film.sourceId, 7);
  // Casting falls 2 weeks after tracking week 82 plus draw a, and the shoot 6 weeks after plus a
  // and b: 87 and 96 here.
  EXPECT_EQ(film.weekAudition, 82 + 2 + 3);
  EXPECT_EQ(film.weekToWork, 82 + 6 + 3 + 5);
  EXPECT_EQ(film.equityDollarsInvested, 0.0);
  EXPECT_DOUBLE_EQ(p.filmBudget, 4'000'000);
  // The counter is stored as the pitch is drawn, bought or not.
  EXPECT_EQ(t.store->integerForKey("filmId"), 41);
  // Drawing a pitch adds no audition; only a bought stake does.
  EXPECT_TRUE(t.game.allAuditionList.empty());
  // 20% of a $4M budget is $800,000.
  EXPECT_EQ(investmentAmountText(p), "$800,000 INVESTMENT");
  EXPECT_EQ(negotiationChanceText(p.chanceOfNegotiation, p.negotiationBonus).plainText(), "100% Chance");
  EXPECT_NE(investmentPitchText(p).plainText().find("\nFeature Film • $4M Budget\nDirected By "),
            std::string::npos);
}

TEST_F(AngelInvestingTest, TheWorkYearFollowsTheCalendarWeekOfTheShoot) {
  // Seen from week 30: absolute week 104 is week 52 of this year, 110 is week 6 of the next.
  const struct { std::int64_t a, b, year; } cases[] = {{13, 3, 2026}, {13, 9, 2027}, {0, 0, 2026}};
  for (const auto& c : cases) {
    t.game.allManagers.clear();
    signManager();
    const InvestmentPitch p = pitch(10, 2'000'000, c.a, c.b);
    EXPECT_EQ(p.film.workYear, c.year) << p.film.weekToWork;
  }
}

TEST_F(AngelInvestingTest, TheChanceStepFollowsTheBudgetBand) {
  // Band edges are checked on both sides, 5,000,000 against 5,000,001 and 1,000,000,000 against
  // 1,000,000,001, and a budget past 100 billion falls back to a step of 10.
  const struct {
    std::int64_t budget, step;
  } cases[] = {{499'999, 10},       {5'000'000, 10},     {5'000'001, 12},      {30'000'000, 18},
               {1'000'000'000, 38}, {1'000'000'001, 42}, {100'000'000'001, 10}};
  for (const auto& c : cases) EXPECT_EQ(equityChanceStep(c.budget), c.step) << c.budget;
}

TEST_F(AngelInvestingTest, TheEquityStepperStaysBetweenThePitchAndFortyNine) {
  signManager();
  InvestmentPitch p = pitch(7, 2'000'000);
  // The ask cannot go below the pitched 7%, and 42 raises reach the cap of 49.
  EXPECT_FALSE(lowerEquityAsk(p));
  for (int i = 0; i < 42; ++i) EXPECT_TRUE(raiseEquityAsk(p));
  EXPECT_FALSE(raiseEquityAsk(p));
  EXPECT_EQ(p.equityPercentage, 49);
  // Each raise takes one step of 10 off the 100% chance: 100 − 42 × 10 = −320, and the text shows
  // the negative chance as it is.
  EXPECT_EQ(negotiationChanceText(p.chanceOfNegotiation, 0).plainText(), "-320% Chance");
  EXPECT_EQ(negotiationChanceText(p.chanceOfNegotiation, 5).plainText(), "-320% Chance + 5% Agent Bonus");
  // The price follows the pitched equity.
  EXPECT_EQ(investmentAmountText(p), "$140,000 INVESTMENT");
  // pitchAsking returns nothing for asks outside 7 to 49; an ask of 8 is one step up, so the
  // chance is 100 − 10 = 90.
  EXPECT_FALSE(pitchAsking(p, 6));
  EXPECT_FALSE(pitchAsking(p, 50));
  ASSERT_TRUE(pitchAsking(p, 8));
  EXPECT_DOUBLE_EQ(pitchAsking(p, 8)->chanceOfNegotiation, 90.0);
}

TEST_F(AngelInvestingTest, ANegativeCreditRatingIsRedrawnFromOneToSeven) {
  signManager();
  s().talentTrait1 = s().talentTrait2 = s().talentTrait3 = s().talentTrait4 = s().talentTrait5 = 1;
  // equity, idea, budget, e, a, b, c, stage roll, p, q, d, five names, the redraws.
  t.random.ints({0, 0, 0, 0, 0, 0, 0, 99, 0, 0, 100, 0, 0, 0, 0, 0, 0, 2, 4});
  const auto p = drawInvestmentPitch(t.game);
  ASSERT_TRUE(p);
  // The redraw values 2 and 4 come out as ratings 3 and 5, one above each draw.
  EXPECT_EQ(p->film.directorRating, 3);
  EXPECT_EQ(p->film.writerRating, 5);
}

TEST_F(AngelInvestingTest, WithoutAManagerNothingIsPitchedOrBought) {
  // Comparing the queued draws before and after shows that the pitch action draws nothing when no
  // manager is signed.
  const std::size_t pending = t.random.pendingInts();
  const ActionOutcome shown = runAction(t.game, kAngelInvestmentPitchAction);
  EXPECT_FALSE(given<std::optional<InvestmentPitch>>(shown));
  EXPECT_EQ(t.random.pendingInts(), pending);
  // The film counter stays at 40, so no pitch was drawn or stored.
  EXPECT_EQ(s().filmId, 40);
  const ActionOutcome offered = runAction(t.game, kInvestInFilmAction, "10");
  EXPECT_FALSE(offered.verdict);
  EXPECT_EQ(offered.verdict.message, "\nThere is no offer on the table.");
  EXPECT_TRUE(t.game.allAuditionList.empty());
  EXPECT_DOUBLE_EQ(s().totalCashAvailable, 5'000'000);
}

TEST_F(AngelInvestingTest, AStakeBoughtAtFortyNineCostsThePitchedShare) {
  // With a bonus of 300, the queued roll of 100 still wins a deal at the highest ask of 49.
  signManager(300);
  t.random.ints({13, 0, 3'000'000, 0, 0, 0, 0});  // 20 % of 4,000,000
  runAction(t.game, kAngelInvestmentPitchAction);
  t.random.ints({100});
  const ActionOutcome offered = runAction(t.game, kInvestInFilmAction, "49");
  ASSERT_TRUE(offered.verdict);
  const auto& outcome = given<InvestmentOutcome>(offered);
  EXPECT_TRUE(outcome.invested);
  EXPECT_EQ(outcome.alertTitle, "💰🤝 Deal 🤝💰");
  EXPECT_EQ(outcome.alertMessage,
            "\nYou made a $800K investment into production of " + t.game.allAuditionList.back().title +
                ".\n\nIn exchange you recieved a 49% stake in the film's lifetime success including net box "
                "office profits and syndication deals.");
  ASSERT_EQ(t.game.allAuditionList.size(), 1u);
  // The stake is recorded at the asked 49% but costs the pitched 20% of the budget, $800,000,
  // taking cash from 5,000,000 to 4,200,000, a value also written to the store.
  EXPECT_DOUBLE_EQ(t.game.allAuditionList[0].equityPercentage, 49);
  EXPECT_DOUBLE_EQ(t.game.allAuditionList[0].equityDollarsInvested, 800'000);
  EXPECT_DOUBLE_EQ(s().totalCashAvailable, 4'200'000);
  EXPECT_EQ(s().totalEnergyAvailable, 60);  // asked, never spent
  EXPECT_DOUBLE_EQ(t.store->doubleForKey("totalCashAvailable"), 4'200'000);
  // One offer per pitch.
  EXPECT_FALSE(runAction(t.game, kInvestInFilmAction, "20").verdict);
}

TEST_F(AngelInvestingTest, AnOfferThatFailsSpendsThePitchAndChangesNothing) {
  // A refused negotiation and cash one dollar short of the $800,000 price both end the offer with
  // an alert, add no stake and take no cash.
  const struct {
    const char* name;
    std::int64_t bonus;
    std::int64_t roll;
    double cash;
    const char* title;
    const char* message;
  } cases[] = {
      {"declined on a roll of 100", 0, 99, 5'000'000, "❌ Negotiation Failed! ❌",
       "\nThe team declined your investment at that percentage."},
      {"too little cash", 1, 0, 799'999, "💰 Not Enough Cash 💰",
       "\nYou do not have enough cash for this deal."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    t.game.allManagers.clear();
    t.game.allAuditionList.clear();
    signManager(c.bonus);
    s().totalCashAvailable = c.cash;
    t.random.ints({13, 0, 3'000'000, 0, 0, 0, 0});
    runAction(t.game, kAngelInvestmentPitchAction);
    t.random.ints({c.roll});
    const ActionOutcome offered = runAction(t.game, kInvestInFilmAction, "20");
    ASSERT_TRUE(offered.verdict);
    EXPECT_FALSE(given<InvestmentOutcome>(offered).invested);
    EXPECT_EQ(given<InvestmentOutcome>(offered).alertTitle, c.title);
    EXPECT_EQ(given<InvestmentOutcome>(offered).alertMessage, c.message);
    EXPECT_TRUE(t.game.allAuditionList.empty());
    EXPECT_DOUBLE_EQ(s().totalCashAvailable, c.cash);
    // In either case the pitch is spent, so a second offer is refused.
    EXPECT_FALSE(runAction(t.game, kInvestInFilmAction, "20").verdict);
  }
}

TEST_F(AngelInvestingTest, TooTiredToNegotiateKeepsThePitch) {
  signManager(1);
  // 24 energy is one short of what the negotiation needs; at 25 it goes ahead.
  s().totalEnergyAvailable = 24;
  runAction(t.game, kAngelInvestmentPitchAction);
  const ActionOutcome refused = runAction(t.game, kInvestInFilmAction, "10");
  EXPECT_EQ(refused.verdict.title, "⚡️ Not Enough Energy ⚡️");
  EXPECT_EQ(refused.verdict.message, "\nYou don't have enough energy for intensive negotiations.");
  s().totalEnergyAvailable = 25;
  // The equity is read from the pitch still held in the selection, which shows the energy refusal
  // kept it.
  const std::string asked = std::to_string(t.game.selection.shown.find<InvestmentPitch>()->equityPercentage);
  EXPECT_TRUE(runAction(t.game, kInvestInFilmAction, asked).verdict);
}

}  // namespace
}  // namespace lumora
