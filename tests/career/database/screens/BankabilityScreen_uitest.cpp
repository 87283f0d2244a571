/*
 * Checks the bankability ranking screen twice: once for a player with no credits, and once for the
 * seeded career. It reads the description label, the ranked table's cells and the highs saved to
 * the store. Each test builds its game through a harness that registers only the database routes,
 * then shows the screen and inspects its outlets. The fixture pins the locale so money renders
 * with en_US separators.
 */
#include <gtest/gtest.h>

#include "career/database/DatabaseCareer.hpp"
#include "career/database/screens/BankabilityTableViewCell.hpp"
#include "career/database/screens/DatabaseRoutes.hpp"
#include "platform/foundation/Formatting.hpp"
#include "platform/uikit/Label.hpp"
#include "support/ui/UiHarness.hpp"

namespace lumora::testing {
namespace {

class BankabilityScreenTest : public ::testing::Test {
 protected:
  BankabilityScreenTest() : ui([](Storyboard& board) { registerDatabaseRoutes(board); }) {
    setCurrentLocale("en_US");
  }
  // Resets the locale so later tests don't inherit en_US formatting.
  ~BankabilityScreenTest() override { setCurrentLocale(""); }

  Game& game() { return ui.game(); }

  UiHarness ui;
};

TEST_F(BankabilityScreenTest, AnUnknownActorIsTheLastRowInGold) {
  game().state.myName = "Alex Reed";
  game().state.isMale = false;
  ui.show("BankabilityViewController");
  EXPECT_EQ(
      ui.text("descriptionLabel"),
      "Alex Reed is an unknown, struggling Actress, with dreams of landing on the Bankable 100 one day.");
  auto* table = ui.find<TableView>("bankabilityTableView");
  // The 100 shared stars plus one row for the player, which sits at index 100.
  ASSERT_EQ(table->numberOfRows(0), 101);
  auto* first = dynamic_cast<BankabilityTableViewCell*>(table->cellForRow({0, 0}));
  EXPECT_EQ(first->actorTitleLabel->text(), "1. " + game().listOfBankableStars[0].name + "\n64 MOVIES");
  // The average is total over count: 5,718,504,196 / 64 = 89,351,628.06, shown as 89,351,628.
  EXPECT_EQ(first->statLabel->text(), "$5,718,504,196\n$89,351,628 AVG");
  auto* last = dynamic_cast<BankabilityTableViewCell*>(table->scrollToItem({0, 100}));
  EXPECT_EQ(last->actorTitleLabel->text(), "- Alex Reed\n0 MOVIES");
  EXPECT_EQ(last->actorTitleLabel->attributedText().runs().front().attributes.color,
            (Color{0.96, 0.77, 0.10, 1}));
  // With no credits the screen saves no high; the seeded career below does.
  EXPECT_FALSE(ui.store().hasKey("mostBankableStar"));
  // The shared list never holds the player.
  EXPECT_EQ(game().listOfBankableStars.size(), 100u);
}

TEST_F(BankabilityScreenTest, TheCareersStandingAndItsHighs) {
  seedCareer(game());
  ui.show("BankabilityViewController");
  EXPECT_EQ(ui.text("descriptionLabel"),
            "Alex Reed is best known as a Leading Actor based on credits in that role in 1 films, with "
            "$400,000,000 in "
            "domestic box office earnings. On average, for every $1.00 invested into production, you "
            "returned $160.00");
  EXPECT_EQ(ui.store().doubleForKey("mostBankableStar"), 400'000'000);
  // 160 matches the seeded film's $400,000,000 domestic gross over the $2,500,000 budget its film
  // page shows.
  EXPECT_EQ(ui.store().doubleForKey("mostReturnPerDollar"), 160);
  auto* table = ui.find<TableView>("bankabilityTableView");
  auto* last = dynamic_cast<BankabilityTableViewCell*>(table->scrollToItem({0, 100}));
  EXPECT_EQ(last->actorTitleLabel->text(), "- Alex Reed\n1 MOVIES");
  // One film, so the average equals the total.
  EXPECT_EQ(last->statLabel->text(), "$400,000,000\n$400,000,000 AVG");
}

}  // namespace
}  // namespace lumora::testing
