/*
 * Checks royalty offers: buildRoyaltyOffer turns a signed agent and scripted random draws into a
 * principal role at a starting royalty. The offer and negotiate actions then let the player raise
 * the ask in steps, at a falling chance of success. The fixture sets week 30 of 2026 (week 82 of
 * the career), film id 40 and 60 energy, so schedule weeks and the next film id can be traced from
 * these. An offer comes only through an agent whose rate reaches the lowest royalty, and the
 * agent's type picks feature, series or commercial. A negotiation needs 25 energy and a step the
 * stepper allows, and happens once per offer.
 */
#include "money/RoyaltyOffer.hpp"

#include <gtest/gtest.h>

#include "actions/Action.hpp"
#include "money/AngelInvestingActions.hpp"
#include "platform/foundation/Formatting.hpp"
#include "support/core/Given.hpp"
#include "support/core/TestGame.hpp"

namespace lumora {
namespace {

using testing::TestGame;

class RoyaltyOfferTest : public ::testing::Test {
 protected:
  RoyaltyOfferTest() {
    setCurrentLocale("en_US");
    s().weekNumber = 30;
    s().yearNumber = 2026;
    s().weekNumberForTracking = 82;
    // The last film id used; an offer takes the next one, 41, and stores it under filmId.
    s().filmId = 40;
    s().totalEnergyAvailable = 60;
  }
  ~RoyaltyOfferTest() override { setCurrentLocale(""); }
  GameState& s() { return t.state(); }

  // Adds one signed agent whose royaltyBonus limits how far the royalty can be raised, one step
  // past it being allowed. In these tests type 0 leads to feature offers, 1 to series and 2 to
  // commercials.
  void signAgent(double rate, std::int64_t type = 0, std::int64_t negotiationBonus = 0) {
    TalentAgent agent;
    agent.id = 12;
    agent.name = "Sam Okafor";
    agent.isSigned = 1;
    agent.typeOfAgent = type;
    agent.royaltyBonus = rate;
    agent.negotiationBonus = negotiationBonus;
    agent.maxBudget = 50'000'000;
    t.game.allTalentAgents.push_back(agent);
  }
  // A feature offer of `budget` starting at `royalty` %, its audition `auditionDraw` weeks after
  // the soonest and its shoot `shootDraw` weeks after the soonest after that.
  RoyaltyOffer featureOffer(std::int64_t budget, double royalty, std::int64_t auditionDraw = 0,
                            std::int64_t shootDraw = 0) {
    // idea, role, series draw, budget, pay, episodes total, the schedule.
    t.random.ints({0, 1, 0, budget - 1'000'000, 0, 0, auditionDraw, shootDraw, 0});
    // The last real is the starting royalty in percent, so 0.5 shows as 0.50%.
    t.random.reals({0, 0, 0.7, royalty});
    auto offer = buildRoyaltyOffer(t.game);
    EXPECT_TRUE(offer.has_value());
    return *offer;
  }

  TestGame t;
};

// A budget draw of 29,000,000 gives a 30M budget. The schedule counts from week 82: audition 2
// weeks on (84), shoot 4 weeks after that (88), release 8 weeks after the shoot (96). The 30M
// band's step is 9. Building the offer books nothing: allAuditionList stays empty until a
// negotiation succeeds.
TEST_F(RoyaltyOfferTest, AnOfferIsABookedPrincipalRoleAtTheStartingRoyalty) {
  signAgent(1.0);
  const RoyaltyOffer offer = featureOffer(30'000'000, 0.5);
  const Audition& r = offer.role;
  EXPECT_EQ(r.filmId, 41);
  EXPECT_EQ(t.store->integerForKey("filmId"), 41);
  EXPECT_EQ(r.role, "Lead");
  EXPECT_EQ(r.funnelStage, 2);
  EXPECT_EQ(r.didAct, 1);
  EXPECT_EQ(r.payment, 0.0);
  EXPECT_DOUBLE_EQ(r.royalty, 0.5);
  EXPECT_EQ(r.seasonNumber, -1);
  EXPECT_EQ(r.isContinued, -1);
  EXPECT_EQ(r.source, "Sam Okafor");
  EXPECT_EQ(r.weekAudition, 84);
  EXPECT_EQ(r.weekToWork, 88);
  EXPECT_EQ(r.weekReleased, 96);
  // 0 + 25 + 100 + 3 (pay 3,756) + 40 + 25.
  EXPECT_DOUBLE_EQ(r.auditionDifficulty, 193);
  EXPECT_EQ(offer.chanceOfNegotiationChange, 9);
  EXPECT_EQ(royaltyAmountText(offer.royaltyPercentage), "0.50%");
  const std::string text = royaltyOfferText(offer).plainText();
  EXPECT_EQ(text.rfind("ROYALTY DEAL\nYour agent Sam Okafor has fielded a royalty offer", 0), 0u);
  EXPECT_NE(text.find("\nFeature Film • $30M Budget\n"), std::string::npos);
  EXPECT_TRUE(t.game.allAuditionList.empty());
}

TEST_F(RoyaltyOfferTest, TheWorkYearFollowsTheCalendarWeekOfTheShoot) {
  // Seen from week 30 of 2026 (week 82 of the career): week 104 is week 52 of this year, 110 is
  // week 6 of the next.
  const struct {
    std::int64_t auditionDraw, shootDraw, weekToWork, year;
  } cases[] = {{13, 3, 104, 2026}, {13, 9, 110, 2027}, {0, 0, 88, 2026}};
  signAgent(1.0);
  // Draws of 13 and 3 move the audition to 97 and the shoot to 97 + 4 + 3 = 104. A shoot draw of 9
  // gives 110, past week 52 of 2026, so the shoot falls in 2027. The submitted year stays the
  // current 2026 whatever the shoot week.
  for (const auto& c : cases) {
    const Audition role = featureOffer(30'000'000, 0.5, c.auditionDraw, c.shootDraw).role;
    EXPECT_EQ(role.weekToWork, c.weekToWork);
    EXPECT_EQ(role.workYear, c.year) << role.weekToWork;
    EXPECT_EQ(role.submittedYear, 2026);
  }
}

// With a rate of 5.0, each raise adds 0.1 and costs the band's step of 9. Four raises take 0.5 to
// 0.9 and the chance to 100 − 4 × 9 = 64, and one lowering gives 9 back (73).
TEST_F(RoyaltyOfferTest, EveryStepCostsTheBudgetBandsChance) {
  signAgent(5.0);
  RoyaltyOffer offer = featureOffer(30'000'000, 0.5);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(raiseRoyaltyPercentage(offer));
  EXPECT_DOUBLE_EQ(offer.chanceOfNegotiation, 64);
  EXPECT_EQ(royaltyAmountText(offer.royaltyPercentage), "0.90%");
  EXPECT_TRUE(lowerRoyaltyPercentage(offer));
  EXPECT_DOUBLE_EQ(offer.chanceOfNegotiation, 73);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(lowerRoyaltyPercentage(offer));
  // Back at the start, whatever the sums of tenths came to: no step below it.
  EXPECT_FALSE(lowerRoyaltyPercentage(offer));
  EXPECT_DOUBLE_EQ(offer.royaltyPercentage, 0.5);
}

// At a 2M budget, 0.93 raised once reaches 1.03, above the agent's 1.0; that is allowed once and
// then refused. offerAskingSteps gives the offer at a count of steps from the start, or nothing
// past the allowed steps: 2 steps would ask 1.13, while 0 steps is the start at a chance of 100.
TEST_F(RoyaltyOfferTest, TheAskCanEndOneStepAboveTheAgentsRate) {
  signAgent(1.0);
  RoyaltyOffer offer = featureOffer(2'000'000, 0.93);
  EXPECT_TRUE(raiseRoyaltyPercentage(offer));
  EXPECT_FALSE(raiseRoyaltyPercentage(offer));
  EXPECT_EQ(royaltyAmountText(offer.royaltyPercentage), "1.03%");
  EXPECT_FALSE(offerAskingSteps(offer, 2));
  ASSERT_TRUE(offerAskingSteps(offer, 0));
  EXPECT_DOUBLE_EQ(offerAskingSteps(offer, 0)->chanceOfNegotiation, 100);
}

// Each budget sits in a band with its own chance step; the cases probe one budget per band,
// including ones just past 5M and past 1 billion.
TEST_F(RoyaltyOfferTest, TheChanceStepFollowsTheBudgetBand) {
  const struct {
    std::int64_t budget, step;
  } cases[] = {{250'000, 10}, {500'000, 5}, {5'000'001, 6}, {30'000'000, 9}, {1'000'000'001, 21}};
  for (const auto& c : cases) EXPECT_EQ(royaltyChanceStep(c.budget), c.step) << c.budget;
}

// Agent type 1 gives a first-season series offer with 8 + 2 × 2 = 12 episodes, all of them acted,
// and isContinued 0 rather than a feature's -1. The role draw may give Co-Star or Recurring, so
// either is accepted, and the offer text names the role after TV Series.
TEST_F(RoyaltyOfferTest, ASeriesOfferIsARecurringPartOfTheFirstSeason) {
  signAgent(2.0, 1);
  // idea, role, s = 1, episodes 8 + 2 × 2, budget, fee, total, the schedule.
  t.random.ints({0, 0, 1, 2, 0, 0, 0, 0, 0, 0});
  const auto offer = buildRoyaltyOffer(t.game);
  ASSERT_TRUE(offer);
  EXPECT_EQ(offer->role.numberOfEpisodesActed, 12);
  EXPECT_EQ(offer->role.numberOfEpisodesTotal, 12);
  EXPECT_EQ(offer->role.seasonNumber, 1);
  EXPECT_EQ(offer->role.isContinued, 0);
  EXPECT_TRUE(offer->role.role == "Co-Star" || offer->role.role == "Recurring");
  EXPECT_NE(royaltyOfferText(*offer).plainText().find("\nTV Series " + offer->role.role + " • "),
            std::string::npos);
}

// Agent type 2 gives a commercial (film type 2) with no draws scripted, and its offer text still
// reads Feature Film.
TEST_F(RoyaltyOfferTest, ACommercialReadsAsAFeatureFilm) {
  signAgent(2.0, 2);
  const auto offer = buildRoyaltyOffer(t.game);
  ASSERT_TRUE(offer);
  EXPECT_EQ(offer->role.typeOfFilm, 2);
  EXPECT_NE(royaltyOfferText(*offer).plainText().find("\nFeature Film • "), std::string::npos);
}

// Rates of -1, 0 and 0.249 all fall short of the lowest royalty. The offer action then gives no
// offer and consumes no random ints, the film id stays 40, negotiating is refused and nothing is
// booked. With no agent at all, buildRoyaltyOffer returns nothing.
TEST_F(RoyaltyOfferTest, NoOfferWithoutAnAgentWhoseRateReachesTheLowestRoyalty) {
  for (const double rate : {-1.0, 0.0, 0.249}) {
    t.game.allTalentAgents.clear();
    signAgent(rate);
    const std::size_t pending = t.random.pendingInts();
    EXPECT_FALSE(given<std::optional<RoyaltyOffer>>(runAction(t.game, kRoyaltyOfferAction))) << rate;
    EXPECT_EQ(t.random.pendingInts(), pending);
    EXPECT_EQ(s().filmId, 40);
    EXPECT_FALSE(runAction(t.game, kNegotiateRoyaltyAction, "0").verdict);
    EXPECT_TRUE(t.game.allAuditionList.empty());
  }
  t.game.allTalentAgents.clear();
  EXPECT_FALSE(buildRoyaltyOffer(t.game));
}

// Budget 30M, starting royalty 0.5: asking 4 steps means 0.9 at a chance of 64. After a refusal
// the offer is spent, so a second negotiation is refused; a fresh offer then succeeds.
TEST_F(RoyaltyOfferTest, OneNegotiationBooksTheRoleAtTheRoyaltyAsked) {
  signAgent(1.0);
  t.random.ints({0, 1, 0, 29'000'000, 0, 0, 0, 0, 0});
  t.random.reals({0, 0, 0.7, 0.5});
  runAction(t.game, kRoyaltyOfferAction);
  t.random.ints({63});  // a roll of 64 against a chance of 64 after four steps: declined
  const ActionOutcome failed = runAction(t.game, kNegotiateRoyaltyAction, "4");
  ASSERT_TRUE(failed.verdict);
  EXPECT_EQ(given<RoyaltyOutcome>(failed).alertTitle, "❌ Negotiation Failed! ❌");
  EXPECT_EQ(given<RoyaltyOutcome>(failed).alertMessage,
            "\nThe team declined your counter at that percentage.");
  EXPECT_TRUE(t.game.allAuditionList.empty());
  EXPECT_FALSE(runAction(t.game, kNegotiateRoyaltyAction, "0").verdict) << "one negotiation per offer";

  t.random.ints({0, 1, 0, 29'000'000, 0, 0, 0, 0, 0});
  t.random.reals({0, 0, 0.7, 0.5});
  runAction(t.game, kRoyaltyOfferAction);
  // A roll of 63, one under the chance of 64, books the role.
  t.random.ints({62});
  const ActionOutcome booked = runAction(t.game, kNegotiateRoyaltyAction, "4");
  ASSERT_TRUE(booked.verdict);
  EXPECT_EQ(given<RoyaltyOutcome>(booked).alertTitle, "🎭 Booked 🎭");
  ASSERT_EQ(t.game.allAuditionList.size(), 1u);
  const Audition& role = t.game.allAuditionList[0];
  EXPECT_EQ(given<RoyaltyOutcome>(booked).alertMessage,
            "\nYou came to an agreement resulting in a booked role in " + role.title +
                ".\n\nIn exchange, you will receive a lifetime royalty of 0.90% on all earnings.");
  // 0.5 plus four steps of 0.1 need not equal 0.9 exactly in floating point, so the royalty is
  // compared with a tolerance.
  EXPECT_NEAR(role.royalty, 0.9, 1e-12);
  EXPECT_EQ(role.funnelStage, 2);
  // Energy is checked but stays at 60 after both negotiations.
  EXPECT_EQ(s().totalEnergyAvailable, 60);
  // The booked offer is spent, so any further ask is refused.
  EXPECT_FALSE(runAction(t.game, kNegotiateRoyaltyAction, "99").verdict);
}

// At 24 energy the refusal is the energy alert. At 25, the step count must be one the stepper
// allows, so 40 and -1 are refused and 0 passes.
TEST_F(RoyaltyOfferTest, ANegotiationNeedsTwentyFiveEnergyAndAStepTheStepperAllows) {
  signAgent(1.0);
  s().totalEnergyAvailable = 24;
  runAction(t.game, kRoyaltyOfferAction);
  EXPECT_EQ(runAction(t.game, kNegotiateRoyaltyAction, "0").verdict.title, "⚡️ Not Enough Energy ⚡️");
  s().totalEnergyAvailable = 25;
  EXPECT_FALSE(runAction(t.game, kNegotiateRoyaltyAction, "40").verdict);
  EXPECT_FALSE(runAction(t.game, kNegotiateRoyaltyAction, "-1").verdict);
  EXPECT_TRUE(runAction(t.game, kNegotiateRoyaltyAction, "0").verdict);
}

}  // namespace
}  // namespace lumora
