/*
 * Tests what a finished screenplay is worth and the action that lists it for sale. Worth starts
 * from a base set by fame and is scaled by quality and by the writer's traits and experience. The
 * result is rounded down to whole hundreds. The listing action parses the typed price, then stores
 * it with a chance of sale of worth divided by price. Prices that cannot be read are refused, and
 * nothing is saved.
 */
#include "studio/development/ScreenplaySale.hpp"

#include <gtest/gtest.h>

#include "actions/Action.hpp"
#include "studio/development/ScreenplayActions.hpp"
#include "week/SummaryTestSupport.hpp"

namespace lumora::testing {
namespace {

class ScreenplaySaleTest : public SummaryTest {
 protected:
  // One finished screenplay, id 4, at quality 100, with fame 21 and minimal traits and experience,
  // so worth comes to the smallest nonzero base of 100.
  void SetUp() override {
    SummaryTest::SetUp();
    Screenplay s;
    s.id = 4;
    s.title = "Harbour Lights";
    s.weeksLeftToComplete = -1;
    s.qualityRating = 100.0;
    game.allScreenplays = {s};
    state.saveFameLevel = 21;
    state.talentTrait4 = 1;
    state.talentTrait9 = 1;
    state.experiencePoints = 0.0;
  }
  // The fixture's only screenplay, returned by reference so tests can change it in place.
  Screenplay& shown() { return game.allScreenplays[0]; }
};

TEST_F(ScreenplaySaleTest, BaseByFame) {
  struct Case {
    std::int64_t fame;
    double base;
  };
  // The cases pin these points: 20 or less gives 0, 21 to 30 give 100, 31 gives 250, 50 gives 500,
  // 51 gives 1,000, then 2,500, 5,000, 10,000 and 25,000 at 70, 80, 90 and 95, and 50,000 from 96
  // up.
  for (const Case& c : {Case{-5, 0}, Case{20, 0}, Case{21, 100}, Case{30, 100}, Case{31, 250}, Case{50, 500},
                        Case{51, 1'000}, Case{70, 2'500}, Case{80, 5'000}, Case{90, 10'000}, Case{95, 25'000},
                        Case{96, 50'000}, Case{500, 50'000}})
    EXPECT_DOUBLE_EQ(screenplayWorthBase(c.fame), c.base) << c.fame;
}

TEST_F(ScreenplaySaleTest, WorthInWholeHundreds) {
  // 100 / 100 x 100 x (1 + 2.5 / 350) = 100.7, so 100.
  EXPECT_EQ(screenplayWorth(state, shown()), 100);
  // At fame 20 the base is 0, so no quality or skill makes it worth anything.
  state.saveFameLevel = 20;
  EXPECT_EQ(screenplayWorth(state, shown()), 0);
  // Fame 55, traits 50, 5,000 experience, quality 50: factor 1.5, worth 750, so 700.
  state.saveFameLevel = 55;
  state.talentTrait4 = 50;
  state.talentTrait9 = 50;
  state.experiencePoints = 5'000.0;
  shown().qualityRating = 50.0;
  EXPECT_EQ(screenplayWorth(state, shown()), 700);
}

TEST_F(ScreenplaySaleTest, ListingSetsPriceAndChanceOfSale) {
  struct Case {
    std::int64_t fame;
    const char* typed;
    double price, chance;
  };
  // With worth 100, the chance is worth over price: 100 gives 1.0, 200 gives 0.5, and 0.5 gives
  // 200, with no cap at 1. At fame 20 worth is 0, so the listing succeeds with chance 0.
  for (const Case& c : {Case{21, "100", 100.0, 1.0}, Case{21, "200", 200.0, 0.5}, Case{21, "0.5", 0.5, 200.0},
                        Case{20, "300", 300.0, 0.0}}) {
    shown().sellingPrice = 0.0;
    shown().chanceOfSale = 0.0;
    state.saveFameLevel = c.fame;
    // The choice string is the screenplay id, a space, then the typed price.
    ASSERT_TRUE(runAction(game, kListScreenplayAction, std::string("4 ") + c.typed).verdict) << c.typed;
    EXPECT_DOUBLE_EQ(shown().sellingPrice, c.price) << c.typed;
    EXPECT_DOUBLE_EQ(shown().chanceOfSale, c.chance) << c.typed;
  }
  EXPECT_TRUE(wrote("saveAllScreenplays"));
}

TEST_F(ScreenplaySaleTest, NoPriceListsNothing) {
  struct Case {
    const char* typed;
    const char* alert;  // a price of 0 is ignored without a word; what is no price is refused
  };
  // Zero and an empty price are dropped silently, with no title or message. Negative zero, signs,
  // words, nan, inf, hex, overflow, trailing text, commas and exponents are all refused with the
  // alert and a message. Price and chance stay 0, and no save is written.
  for (const auto& [typed, alert] :
       {Case{"4 0", ""}, Case{"4 ", ""}, Case{"4 -500", "💰 Not A Valid Price 💰"},
        Case{"4 -0", "💰 Not A Valid Price 💰"}, Case{"4 abc", "💰 Not A Valid Price 💰"},
        Case{"4 nan", "💰 Not A Valid Price 💰"}, Case{"4 NaN", "💰 Not A Valid Price 💰"},
        Case{"4 inf", "💰 Not A Valid Price 💰"}, Case{"4 0x10", "💰 Not A Valid Price 💰"},
        Case{"4 1e999", "💰 Not A Valid Price 💰"}, Case{"4 12abc", "💰 Not A Valid Price 💰"},
        Case{"4 1,5", "💰 Not A Valid Price 💰"}, Case{"4 2e3", "💰 Not A Valid Price 💰"}}) {
    const ActionOutcome outcome = runAction(game, kListScreenplayAction, typed);
    EXPECT_FALSE(outcome.verdict) << typed;
    EXPECT_EQ(outcome.verdict.title, alert) << typed;
    EXPECT_EQ(outcome.verdict.message.empty(), *alert == '\0') << typed;
    EXPECT_DOUBLE_EQ(shown().sellingPrice, 0.0) << typed;
    EXPECT_DOUBLE_EQ(shown().chanceOfSale, 0.0) << typed;
  }
  EXPECT_FALSE(wrote("saveAllScreenplays"));
  // Straight to the rule: a price that is not finite never reaches the record.
  EXPECT_EQ(listScreenplayForSale(game, 4, std::numeric_limits<double>::infinity()),
            ListingResult::NotAPrice);
  // Called directly, bypassing the text parsing, a NaN price is still rejected before it is
  // stored.
  EXPECT_EQ(listScreenplayForSale(game, 4, std::numeric_limits<double>::quiet_NaN()),
            ListingResult::NotAPrice);
  EXPECT_DOUBLE_EQ(shown().sellingPrice, 0.0);
}

}  // namespace
}  // namespace lumora::testing
