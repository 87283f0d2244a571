/*
 * Drives the renewal negotiation screen through the UI harness against two seasons of one series,
 * where season 2 (id 20) names season 1 (id 10) as its parent. The fixture selects season 2 by id
 * but leaves a stale index 0, so the tests show that the screen reads and writes the season it
 * finds by id. Tapping up and down steps the asked pay and its chance. Negotiating spends energy,
 * stores the new pay and posts one main refresh.
 */
#include <gtest/gtest.h>

#include "career/database/DatabaseContent.hpp"
#include "career/database/screens/DatabaseRoutes.hpp"
#include "platform/foundation/Formatting.hpp"
#include "platform/uikit/Button.hpp"
#include "support/ui/UiHarness.hpp"

namespace lumora::testing {
namespace {

Audition season(std::int64_t filmId, std::int64_t number, std::int64_t parent, double payment,
                double budget) {
  Audition a;
  a.filmId = filmId;
  a.typeOfFilm = kTelevisionSeries;
  a.title = "The Roommates";
  a.seasonNumber = number;
  a.parentSeriesFilmId = parent;
  a.payment = payment;
  a.budget = budget;
  a.directorName = "Dana Hill";
  return a;
}

class RenewalNegotiationScreenTest : public ::testing::Test {
 protected:
  RenewalNegotiationScreenTest() : ui([](Storyboard& board) { registerDatabaseRoutes(board); }) {
    setCurrentLocale("en_US");
    game().state.myName = "Alex Reed";
    game().state.totalEnergyAvailable = 80;
    // Season 2 raises the budget from $1M to $1.5M (+50%) and the pay from $100,000 to $110,000
    // (+10%), the figures the page prints.
    game().allAuditionList = {season(10, 1, -1, 100'000, 1'000'000), season(20, 2, 10, 110'000, 1'500'000)};
    game().selection.selectedAuditionId = 20;
    game().selection.selectedAuditionIndex = 0;  // what the detail screen remembered, now stale
  }
  ~RenewalNegotiationScreenTest() override { setCurrentLocale(""); }

  Game& game() { return ui.game(); }

  UiHarness ui;
};

TEST_F(RenewalNegotiationScreenTest, StepsOfThirteenFromAHundredAndThirtySix) {
  // The single queued draw 0 goes with the opening text that uses negotiationLines()[0].
  ui.random().ints({0});
  ui.show("RenewalNegotiationViewController");
  const std::string page = ui.text("titleLabel");
  EXPECT_EQ(
      page.rfind(
          "SEASON 2\nTHE ROOMMATES\n\nWe are excited about Season 2 and the success of the show. My client "
          "Alex Reed, " +
              negotiationLines()[0],
          0),
      0u)
      << page;
  EXPECT_NE(
      page.find("\n\nS1 Budget $1M • $100,000\nS2 Budget $1.5M • $110,000 \n\nS2 BUDGET +50% YOUR PAY +10% "),
      std::string::npos)
      << page;
  EXPECT_EQ(ui.text("payLabel"), "$110,000");
  EXPECT_EQ(ui.text("percentageLabel"), "136% Chance");
  EXPECT_EQ(ui.find<Button>("negotiateButton")->title(), "NEGOTIATE 75");
  EXPECT_EQ(ui.find<Button>("negotiateButton")->systemImage(), "bolt.fill");

  ui.tap("downButton");  // at the offer: nothing, not even the bounce
  EXPECT_EQ(ui.feedback().bounceCount("downButton"), 0);
  // Each step adds 10% of the $110,000 offer, which is $11,000, and takes 13 from the chance, so
  // 136 becomes 123.
  ui.tap("upButton");
  EXPECT_EQ(ui.text("payLabel"), "$121,000");
  EXPECT_EQ(ui.text("percentageLabel"), "123% Chance");
  // After the first step, nine more reach $220,000, twice the offer, and the pay holds there. Ten
  // steps above the offer leave 136 - 130 = 6%, and one step down gives 19%.
  for (int i = 0; i < 10; ++i) ui.tap("upButton");
  EXPECT_EQ(ui.feedback().bounceCount("upButton"), 10);
  EXPECT_EQ(ui.text("payLabel"), "$220,000");
  EXPECT_EQ(ui.text("percentageLabel"), "6% Chance");
  ui.tap("downButton");
  EXPECT_EQ(ui.text("percentageLabel"), "19% Chance");
}

TEST_F(RenewalNegotiationScreenTest, ASuccessfulNegotiationWritesTheSeasonByItsId) {
  ui.random().ints({0});
  ui.show("RenewalNegotiationViewController");
  ui.tap("upButton");
  // These are the draws queued for the negotiation; the success message then quotes
  // responsesToAgree()[1].
  ui.random().ints({5, 1});
  int refreshes = 0;
  ObserverToken token =
      ui.notifications().addObserver(this, "mainNotification", [&](const Notification&) { ++refreshes; });
  ui.tap("negotiateButton");
  ASSERT_NE(ui.alert(), nullptr);
  EXPECT_EQ(ui.alert()->title, "🤝 Success! ✅");
  EXPECT_EQ(ui.alert()->message, "\n\"" + responsesToAgree()[1] + "\"\n\n- Dana Hill, DIRECTOR");
  ui.answer("👍");
  EXPECT_EQ(game().allAuditionList[1].payment, 121'000);
  EXPECT_EQ(game().allAuditionList[1].didNegotiate, 1);
  EXPECT_EQ(game().allAuditionList[0].payment, 100'000);
  // Negotiating costs 75 of the 80 energy, which leaves 5 in both the state and the store.
  EXPECT_EQ(game().state.totalEnergyAvailable, 5);
  EXPECT_EQ(ui.store().integerForKey("totalEnergyAvailable"), 5);
  EXPECT_TRUE(ui.find("negotiateButton")->isHidden());
  EXPECT_EQ(refreshes, 1);
}

TEST_F(RenewalNegotiationScreenTest, TooTiredToNegotiate) {
  // This is one short of the 75 the button shows, so the alert appears and nothing is spent or
  // marked as negotiated.
  game().state.totalEnergyAvailable = 74;
  ui.show("RenewalNegotiationViewController");
  ui.tap("negotiateButton");
  ASSERT_NE(ui.alert(), nullptr);
  EXPECT_EQ(ui.alert()->title, "⚡️ Not Enough Energy ⚡️");
  ui.answer("👍");
  EXPECT_FALSE(ui.find("negotiateButton")->isHidden());
  EXPECT_EQ(game().state.totalEnergyAvailable, 74);
  EXPECT_EQ(game().allAuditionList[1].didNegotiate, 0);
}

}  // namespace
}  // namespace lumora::testing
