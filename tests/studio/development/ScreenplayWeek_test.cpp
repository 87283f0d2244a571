/*
 * Tests the weekly screenplay step, advanceScreenplays. Each unfinished draft counts down a week
 * and one reaching -1 is reported as completed. In weeks 24 and 48, finished, unsold, priced
 * drafts each take a draw. A sale sets result to 1, credits the price to cash, adds a feed line
 * and saves cash and screenplays. The fixture writes each screenplay to the store as it is added,
 * and readBack reloads the list the way a new launch would.
 */
#include "studio/development/ScreenplayWeek.hpp"

#include <gmock/gmock.h>

#include "week/SummaryTestSupport.hpp"

namespace lumora::testing {
namespace {

using ::testing::ElementsAre;

class ScreenplayWeekTest : public SummaryTest {
 protected:
  // Ids follow the list size, so each added screenplay gets a distinct id.
  Screenplay& addScreenplay(std::int64_t weeksLeft, double price, double chance) {
    Screenplay s;
    s.id = static_cast<std::int64_t>(game.allScreenplays.size()) + 1;  // each its own, as play gives them
    s.title = "Blue Hour";
    s.weeksLeftToComplete = weeksLeft;
    s.sellingPrice = price;
    s.chanceOfSale = chance;
    game.allScreenplays.push_back(s);
    game.save(game.allScreenplays);  // as the rule that writes one does
    return game.allScreenplays.back();
  }

  // The screenplays as the store reads them back at the next launch.
  std::vector<Screenplay> readBack() {
    // Keeps the in-memory list aside, loads the stored one into the game, then swaps so the game
    // keeps its list and the stored copy is returned.
    std::vector<Screenplay> kept = game.allScreenplays;
    game.allScreenplays.clear();
    game.loadList<Screenplay>();
    std::swap(kept, game.allScreenplays);
    return kept;
  }
};

TEST_F(ScreenplayWeekTest, AScreenplayFinishedInWeek24CanSellAtOnce) {
  // A draft with 0 weeks left completes in this step and is already eligible in week 24. The sale
  // line comes before the completion line in the feed, and cash rises from 1,000 to 51,000.
  state.weekNumber = 24;
  state.totalCashAvailable = 1'000.0;
  addScreenplay(0, 50'000.0, 0.6);
  random.ints({58});  // r = 59 < 60
  advanceScreenplays(game);
  EXPECT_THAT(state.myActivityFeed, ElementsAre("Your screenplay \"Blue Hour\" was sold for $50,000",
                                                "Your screenplay \"Blue Hour\" is completed"));
  EXPECT_EQ(game.allScreenplays[0].result, 1);
  EXPECT_DOUBLE_EQ(state.totalCashAvailable, 51'000.0);
  EXPECT_DOUBLE_EQ(t.store->doubleForKey("totalCashAvailable"), 51'000.0);
  EXPECT_TRUE(t.store->hasKey("saveAllScreenplays"));
}

TEST_F(ScreenplayWeekTest, TheSaleDraw) {
  struct Case {
    double chance;
    std::int64_t draw;  // r = draw + 1
    bool sells;
  };
  // A draft sells when draw + 1 is below chance times 100. At 0.6, draw 58 gives 59 and sells, but
  // 59 gives 60 and does not. At 0.01, even r = 1 fails, and at 1.0 draw 99 is the one that fails.
  for (const Case& c : {Case{0.6, 58, true}, Case{0.6, 59, false}, Case{0.01, 0, false}, Case{1.0, 98, true},
                        Case{1.0, 99, false}}) {
    // Cleared and saved each round, so every case starts from a single screenplay with id 1.
    game.allScreenplays.clear();
    game.save(game.allScreenplays);
    state.weekNumber = 48;
    addScreenplay(-1, 10'000.0, c.chance);
    random.ints({c.draw});
    advanceScreenplays(game);
    EXPECT_EQ(game.allScreenplays[0].result, c.sells ? 1 : 0) << c.chance << " " << c.draw;
  }
}

TEST_F(ScreenplayWeekTest, OnlyUnsoldFinishedScreenplaysWithAPriceAreOfferedInWeeks24And48) {
  state.weekNumber = 24;
  addScreenplay(-1, 10'000.0, 1.0).result = 1;
  addScreenplay(-1, 0.0, 1.0);
  addScreenplay(5, 10'000.0, 1.0);
  // The sold draft, the unpriced one and the unfinished one all take no draw, so the queued int
  // stays unused.
  random.ints({0});
  advanceScreenplays(game);
  EXPECT_EQ(random.pendingInts(), 1u);
  EXPECT_EQ(game.allScreenplays[2].weeksLeftToComplete, 4);

  // Week 25 is not a sale week, so even an eligible draft draws nothing and cash is never written.
  state.weekNumber = 25;
  addScreenplay(-1, 10'000.0, 1.0);
  advanceScreenplays(game);
  EXPECT_EQ(random.pendingInts(), 1u);
  EXPECT_FALSE(t.store->hasKey("totalCashAvailable"));
}

// A long career's finished screenplays are left as they are; the ones written on and the one
// sold are saved, as the next launch reads them.
TEST_F(ScreenplayWeekTest, TheWeeksCountdownAndASaleAreWhatTheSaveReadsBack) {
  state.weekNumber = 24;
  addScreenplay(-1, 10'000.0, 1.0).result = 1;
  addScreenplay(3, 10'000.0, 1.0);
  addScreenplay(-1, 0.0, 1.0);
  addScreenplay(-1, 20'000.0, 0.5);
  addScreenplay(0, 30'000.0, 0.9);
  game.save(game.allScreenplays);
  // The first is already sold and is skipped, the second counts 3 down to 2, and the third has no
  // price. The fourth sells on draw 10 and the fifth reaches -1 and draws 95.
  random.ints({10, 95});  // the fourth sells (11 < 50), the fifth, just finished, does not (96)
  advanceScreenplays(game);

  const std::vector<Screenplay> saved = readBack();
  ASSERT_EQ(saved.size(), 5u);
  const std::vector<std::pair<std::int64_t, std::int64_t>> expected = {
      {-1, 1}, {2, 0}, {-1, 0}, {-1, 1}, {-1, 0}};
  for (std::size_t i = 0; i < saved.size(); ++i) {
    EXPECT_EQ(saved[i].weeksLeftToComplete, expected[i].first) << i;
    EXPECT_EQ(saved[i].result, expected[i].second) << i;
    EXPECT_EQ(saved[i].title, "Blue Hour") << i;
  }
  // After the sale, stored cash matches the in-memory cash.
  EXPECT_DOUBLE_EQ(t.store->doubleForKey("totalCashAvailable"), state.totalCashAvailable);
}

}  // namespace
}  // namespace lumora::testing
