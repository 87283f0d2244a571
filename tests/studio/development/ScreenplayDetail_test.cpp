/*
 * Tests the pure helpers behind a screenplay's detail view and the boost action that changes one.
 * Each helper case builds a screenplay with the local factory, runs a helper and checks its text
 * or flags. The helpers cover ordering, stage and weeks figure, kind text, the boost price
 * schedule and button, and the listable and for-sale flags. The action tests go through runAction
 * on the SummaryTest fixture's game and state, then check energy, quality, boost count, selection,
 * the stored energy key and the screenplay save.
 */
#include "studio/development/ScreenplayDetail.hpp"

#include <gtest/gtest.h>

#include "actions/Action.hpp"
#include "studio/development/ScreenplayActions.hpp"
#include "studio/development/ScreenplayPortfolio.hpp"
#include "week/SummaryTestSupport.hpp"

namespace lumora::testing {
namespace {

// Sets only the fields these tests read. The defaults give an unsold screenplay with no price and
// quality 40. A weeksLeft of -1 stands for a finished draft in the cases below.
Screenplay screenplay(std::int64_t id, std::int64_t weeksLeft, double quality = 40.0, double price = 0.0,
                      std::int64_t result = 0) {
  Screenplay s;
  s.id = id;
  s.title = "Draft " + std::to_string(id);
  s.genre = "Drama";
  s.weeksLeftToComplete = weeksLeft;
  s.qualityRating = quality;
  s.sellingPrice = price;
  s.result = result;
  return s;
}

class ScreenplayDetailTest : public SummaryTest {};

TEST_F(ScreenplayDetailTest, PortfolioListsNewestFirst) {
  // An empty portfolio comes back empty; the three ids 3, 1, 2 come back in descending id order.
  EXPECT_TRUE(screenplaysNewestFirst({}).empty());
  const std::vector<Screenplay> sorted =
      screenplaysNewestFirst({screenplay(3, 1), screenplay(1, 1), screenplay(2, 1)});
  ASSERT_EQ(sorted.size(), 3u);
  EXPECT_EQ(sorted[0].id, 3);
  EXPECT_EQ(sorted[1].id, 2);
  EXPECT_EQ(sorted[2].id, 1);
}

TEST_F(ScreenplayDetailTest, RowStageAndWeeksFigure) {
  struct Case {
    Screenplay s;
    const char* stage;
    const char* number;
    bool numberShown, captionShown;
  };
  // Stage follows weeks left, then price and result. 6 weeks is Writing, while 5 and 0 are
  // Editing. At -1 the draft is Complete with no price, For Sale with a price while unsold, and
  // Acquired once result is 1 whatever the price.
  const Case cases[] = {
      {screenplay(1, 6), "Writing", "6", true, true},
      {screenplay(1, 5), "Editing", "5", true, true},
      {screenplay(1, 0), "Editing", "0", true, true},
      {screenplay(1, -1), "Complete", "", false, false},
      {screenplay(1, -1, 40, 500.0), "For Sale", "", true, false},  // present but empty
      {screenplay(1, -1, 40, 500.0, 1), "Acquired", "", false, false},
      {screenplay(1, -1, 40, 0.0, 1), "Acquired", "", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(screenplayStageText(c.s), c.stage) << c.s.weeksLeftToComplete;
    const ScreenplayWeeksFigure figure = screenplayWeeksFigure(c.s);
    EXPECT_EQ(figure.number, c.number) << c.stage;
    EXPECT_EQ(figure.numberShown, c.numberShown) << c.stage;
    EXPECT_EQ(figure.captionShown, c.captionShown) << c.stage;
  }
  // Only typeOfMedia 0 and 1 name a kind, with the genre in brackets; 2 gives an empty string.
  Screenplay series = screenplay(1, 1);
  series.typeOfMedia = 1;
  EXPECT_EQ(screenplayKindText(series), "| TV-Series (Drama)");
  series.typeOfMedia = 0;
  EXPECT_EQ(screenplayKindText(series), "| Feature Film (Drama)");
  series.typeOfMedia = 2;
  EXPECT_EQ(screenplayKindText(series), "");
}

TEST_F(ScreenplayDetailTest, BoostCostsAndWhenTheButtonShows) {
  // Each boost costs more than the last, alternately +2 and +1 from 4, so all nine cost 92 energy.
  const std::int64_t costs[] = {4, 6, 7, 9, 10, 12, 13, 15, 16};
  std::int64_t total = 0;
  for (std::int64_t taken = 0; taken < 9; ++taken) {
    EXPECT_EQ(screenplayBoostCost(taken), costs[taken]) << taken;
    total += costs[taken];
  }
  EXPECT_EQ(total, 92);

  struct Case {
    Screenplay s;
    bool offered;
    const char* title;
    const char* button;
  };
  Screenplay nineBoosts = screenplay(1, 10);
  nineBoosts.creativityBoost = 9;
  Screenplay twoBoosts = screenplay(1, 10);
  twoBoosts.creativityBoost = 2;
  // The button is offered while weeks left is not negative, fewer than nine boosts are taken and
  // quality is under 100. Its title shows the next cost, so two boosts taken shows 7.
  const Case cases[] = {
      {screenplay(1, 10), true, "WRITER FLOW", "4 | +1.0"},
      {twoBoosts, true, "WRITER FLOW", "7 | +1.0"},
      {screenplay(1, 0), true, "WRITER FLOW", "4 | +1.0"},  // shown in the last week, refused there
      {nineBoosts, false, "SCREENPLAY QUALITY", ""},
      {screenplay(1, 10, 100.0), false, "SCREENPLAY QUALITY", ""},
      {screenplay(1, -1), false, "SCREENPLAY QUALITY", ""},
  };
  for (const Case& c : cases) {
    const ScreenplayBoostState state = screenplayBoostState(c.s);
    EXPECT_EQ(state.offered, c.offered) << c.button;
    EXPECT_EQ(state.barTitle, c.title);
    EXPECT_EQ(state.buttonTitle, c.button);
  }
}

TEST_F(ScreenplayDetailTest, ListForSaleAndForSaleLabels) {
  struct Case {
    Screenplay s;
    bool listable, forSale;
  };
  // A draft is listable once weeks left is 0 or less, while it has no price and is unsold. It is
  // shown for sale only while priced and unsold, so a sold draft is neither.
  for (const Case& c : {Case{screenplay(1, 1), false, false}, Case{screenplay(1, 0), true, false},
                        Case{screenplay(1, -1), true, false}, Case{screenplay(1, -1, 40, 900.0), false, true},
                        Case{screenplay(1, -1, 40, 900.0, 1), false, false},
                        Case{screenplay(1, -1, 40, 0.0, 1), false, false}}) {
    EXPECT_EQ(screenplayListable(c.s), c.listable) << c.s.weeksLeftToComplete << " " << c.s.sellingPrice;
    EXPECT_EQ(screenplayShownForSale(c.s), c.forSale) << c.s.weeksLeftToComplete << " " << c.s.sellingPrice;
  }
}

TEST_F(ScreenplayDetailTest, BoostSpendsEnergyAndAddsOneAndAHalf) {
  // The action's argument is the screenplay id, not its index. Here id 9 sits at index 1, which
  // becomes the selection.
  game.allScreenplays = {screenplay(7, 3), screenplay(9, 10, 40.0)};
  state.totalEnergyAvailable = 20;
  ASSERT_TRUE(runAction(game, kBoostScreenplayAction, "9").verdict);
  EXPECT_EQ(game.selection.selectedScreenplayListIndex, 1);
  const Screenplay& s = game.allScreenplays[1];
  // The first boost costs 4 of the 20 energy and adds 1.5 quality, although the button reads +1.0.
  // The next button shows the second cost, 6.
  EXPECT_EQ(state.totalEnergyAvailable, 16);
  EXPECT_DOUBLE_EQ(s.qualityRating, 41.5);
  EXPECT_EQ(s.creativityBoost, 1);
  EXPECT_EQ(screenplayBoostState(s).buttonTitle, "6 | +1.0");
  EXPECT_EQ(t.store->integerForKey("totalEnergyAvailable"), 16);
  EXPECT_TRUE(wrote("saveAllScreenplays"));

  // From 99 one boost gives 100.5 and the button goes.
  game.allScreenplays = {screenplay(3, 10, 99.0)};
  // Quality is not capped at 100 by a boost, but at 100.5 the button is no longer offered.
  ASSERT_TRUE(runAction(game, kBoostScreenplayAction, "3").verdict);
  EXPECT_DOUBLE_EQ(game.allScreenplays[0].qualityRating, 100.5);
  EXPECT_FALSE(screenplayBoostState(game.allScreenplays[0]).offered);
}

TEST_F(ScreenplayDetailTest, RefusedBoostsChangeNothing) {
  struct Case {
    Screenplay s;
    std::int64_t energy;
  };
  Screenplay oneBoost = screenplay(1, 10);
  oneBoost.creativityBoost = 1;  // costs 6
  Screenplay nine = screenplay(1, 10);
  nine.creativityBoost = 9;
  // In turn these are energy 5 against a cost of 6, the last week, a finished draft, nine boosts,
  // and quality 100. Each refusal leaves energy, quality and boost count as they were.
  for (const Case& c : {Case{oneBoost, 5}, Case{screenplay(1, 0), 50}, Case{screenplay(1, -1), 50},
                        Case{nine, 100}, Case{screenplay(1, 10, 100.0), 50}}) {
    game.allScreenplays = {c.s};
    state.totalEnergyAvailable = c.energy;
    const ActionOutcome outcome = runAction(game, kBoostScreenplayAction, "1");
    EXPECT_FALSE(outcome.verdict);
    EXPECT_EQ(outcome.verdict.title, "");  // no alert: the energy label bounces
    EXPECT_EQ(state.totalEnergyAvailable, c.energy);
    EXPECT_DOUBLE_EQ(game.allScreenplays[0].qualityRating, c.s.qualityRating);
    EXPECT_EQ(game.allScreenplays[0].creativityBoost, c.s.creativityBoost);
  }
  // Only id 1 exists, so an unknown id is refused.
  EXPECT_FALSE(runAction(game, kBoostScreenplayAction, "2").verdict);  // no such screenplay
}

}  // namespace
}  // namespace lumora::testing
