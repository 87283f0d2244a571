/*
 * Tests founding, naming, equipping and closing a studio, and the counts on its home screen.
 * Founding and naming take text that is trimmed at the ends only, and write the studio fields both
 * to state and to the store. Each equipment kind is upgraded one level at a time, up to level 20,
 * for its level times its price per level. Closing pays 30% of the equipment value, resets the
 * studio and keeps auditions and budgets. The fixture uses a bare TestGame with its store, without
 * the summary fixture.
 */
#include "studio/development/StudioHome.hpp"

#include <gmock/gmock.h>

#include "studio/development/StudioActions.hpp"
#include "support/core/TestGame.hpp"

namespace lumora::testing {
namespace {

class StudioHomeTest : public ::testing::Test {
 protected:
  // game and state are references into t, so tests change the same game that the store backs.
  TestGame t;
  Game& game = t.game;
  GameState& state = t.game.state;
};

TEST_F(StudioHomeTest, FoundingTakesTheCostAndNoEnergy) {
  // Cash of exactly the founding cost is enough and leaves 0. No energy is needed, and afterwards
  // the studio sets an energy cost of 30. Option 4 selects studioOption4.png.
  state.totalCashAvailable = kStudioFoundingCost;
  state.totalEnergyAvailable = 0;
  const ActionOutcome outcome = runAction(
      game, kFoundStudioAction, foundingChoice(4, "  \n Blue Lantern Pictures \t", "\nMade to last  "));
  ASSERT_TRUE(outcome.verdict) << outcome.verdict.title;
  EXPECT_DOUBLE_EQ(state.totalCashAvailable, 0.0);
  EXPECT_EQ(state.totalEnergyAvailable, 0);
  EXPECT_EQ(state.myStudioName, "Blue Lantern Pictures");
  EXPECT_EQ(state.myStudioSlogan, "Made to last");
  EXPECT_EQ(state.myStudioLogo, "studioOption4.png");
  EXPECT_EQ(state.isStudioLaunched, 1);
  EXPECT_EQ(state.openStudioEnergyCost, 30);
  EXPECT_EQ(t.store->stringForKey("myStudioName"), "Blue Lantern Pictures");
  EXPECT_EQ(t.store->integerForKey("isStudioLaunched"), 1);
}

TEST_F(StudioHomeTest, FoundingRefusals) {
  struct Case {
    double cash;
    std::string name, slogan, alert;
  };
  // Cash is checked first; 4,999,999 is one short. A name or slogan of only whitespace counts as
  // missing, and the name is checked before the slogan. Each refusal leaves cash alone and the
  // studio unlaunched.
  const Case cases[] = {
      {4'999'999.0, "Name", "Slogan", "💰 Not Enough Cash 💰"},
      {5'000'000.0, " \n ", "  ", "🎥 Name Your Studio 🎥"},
      {5'000'000.0, "", "Slogan", "🎥 Name Your Studio 🎥"},
      {5'000'000.0, "Name", "\t\n", "🎞 Create a Slogan 🎞"},
  };
  for (const Case& c : cases) {
    state.totalCashAvailable = c.cash;
    const ActionOutcome outcome = runAction(game, kFoundStudioAction, foundingChoice(2, c.name, c.slogan));
    EXPECT_EQ(outcome.verdict.title, c.alert) << c.name;
    EXPECT_DOUBLE_EQ(state.totalCashAvailable, c.cash);
    EXPECT_EQ(state.isStudioLaunched, 0);
  }
}

TEST_F(StudioHomeTest, TypedNamesKeepEveryCharacterInside) {
  state.totalCashAvailable = 6'000'000.0;
  // Only the ends are trimmed; double spaces, quotes and symbols inside are kept as typed.
  ASSERT_TRUE(
      runAction(game, kFoundStudioAction, foundingChoice(1, " 🎬 Ünïcode  & \"Co\" ", "42 ' OR 1=1 --"))
          .verdict);
  EXPECT_EQ(state.myStudioName, "🎬 Ünïcode  & \"Co\"");
  EXPECT_EQ(state.myStudioSlogan, "42 ' OR 1=1 --");
  EXPECT_EQ(state.myStudioLogo, "studioOption1.png");
}

TEST_F(StudioHomeTest, EquipmentValueAndPrices) {
  // At starting levels the equipment is worth 40,000 and closing pays 30% of it, 12,000.
  EXPECT_DOUBLE_EQ(equipmentValue(state), 40'000.0);
  EXPECT_DOUBLE_EQ(studioClosingValue(state), 12'000.0);
  for (const EquipmentKind& kind : equipmentKinds()) {
    state.totalCashAvailable = 1e9;
    const double start = state.totalCashAvailable;
    while (equipmentUpgradeVerdict(state, kind)) upgradeEquipment(game, kind);
    // From level 1 to the cap of 20, the costs sum to 1 + 2 + ... + 19 = 190 times the price per
    // level. At the cap the verdict still carries the Not Enough title.
    EXPECT_EQ(state.*kind.level, 20) << kind.name;
    EXPECT_DOUBLE_EQ(start - state.totalCashAvailable, 190.0 * kind.pricePerLevel) << kind.name;
    EXPECT_EQ(equipmentUpgradeVerdict(state, kind).title, "💵 Not Enough 💵");
  }
  EXPECT_DOUBLE_EQ(studioClosingValue(state), 240'000.0);
}

TEST_F(StudioHomeTest, AnUpgradeCostingAllTheCashLeavesZeroAndOneCentShortIsRefused) {
  // The camera from level 1 costs 25,000, so exactly that cash buys it and leaves 0. The costume
  // from level 1 needs 500, so 499.99 is refused and the level stays 1.
  state.totalCashAvailable = 25'000.0;
  ASSERT_TRUE(runAction(game, kUpgradeStudioEquipmentAction, "1").verdict);
  EXPECT_EQ(state.studioCamera, 2);
  EXPECT_DOUBLE_EQ(state.totalCashAvailable, 0.0);
  EXPECT_EQ(t.store->integerForKey("studioCamera"), 2);
  state.totalCashAvailable = 499.99;
  EXPECT_EQ(runAction(game, kUpgradeStudioEquipmentAction, "2").verdict.title, "💵 Not Enough 💵");
  EXPECT_EQ(state.studioCostume, 1);
}

TEST_F(StudioHomeTest, ClosingPaysThirtyPercentAndKeepsTheTitles) {
  state.isStudioLaunched = 1;
  state.openStudioEnergyCost = 30;
  state.myStudioName = "Blue Lantern";
  state.myStudioSlogan = "Made to last";
  state.myStudioLogo = "studioOption2.png";
  // At camera level 3 the equipment is worth 40,000 + 2 × 25,000 = 90,000, so the liquidation
  // shown is 30%, 27,000.
  state.studioCamera = 3;
  state.totalCashAvailable = 100.0;
  game.allAuditionList.push_back(Audition{});
  game.allBudgets.push_back(Budget{});
  EXPECT_EQ(
      closeStudioMessage(state),
      "\nAre you sure you want to close:\n\nBlue Lantern\n\"Made to last\"\n\nEquipment Liquidation\n$27,000"
      "\n\nYou will receive 30% of the value of your equipment and will need to repay the startup costs if "
      "you open another studio.");
  ASSERT_TRUE(runAction(game, kCloseStudioAction).verdict);
  // Closing adds the payout, clears the launch flag, energy cost, name and logo, and drops the
  // camera back to 1. The audition and budget lists are left as they were.
  EXPECT_DOUBLE_EQ(state.totalCashAvailable, 100.0 + 27'000.0);
  EXPECT_EQ(state.isStudioLaunched, 0);
  EXPECT_EQ(state.openStudioEnergyCost, 0);
  EXPECT_EQ(state.studioCamera, 1);
  EXPECT_EQ(state.myStudioName, "");
  EXPECT_EQ(state.myStudioLogo, "");
  EXPECT_EQ(t.store->integerForKey("studioCamera"), 1);
  EXPECT_EQ(game.allAuditionList.size(), 1u);
  EXPECT_EQ(game.allBudgets.size(), 1u);
}

// A damaged save can lose a running studio's name: only then is it asked for again, and what
// the player types (trimmed) is kept across a relaunch.
TEST_F(StudioHomeTest, OnlyARunningStudioThatLostItsNameIsNamedAgain) {
  struct Case {
    std::int64_t launched;
    std::string name;
  };
  // The name action is refused unless the studio is launched and its name is empty, and the name
  // is never changed on refusal.
  for (const Case& c : {Case{0, ""}, Case{1, "Blue Lantern"}, Case{0, "Blue Lantern"}}) {
    state.isStudioLaunched = c.launched;
    state.myStudioName = c.name;
    EXPECT_EQ(runAction(game, kNameStudioAction, "Red Door").verdict.title, "🎥 Name Your Studio 🎥");
    EXPECT_EQ(state.myStudioName, c.name);
  }

  game.set(&GameState::isStudioLaunched, std::int64_t{1});
  state.myStudioName.clear();
  // Blank or whitespace-only input is refused with the naming message, and the name stays empty.
  for (const char* blank : {"", "  \n\t "}) {
    const ActionOutcome outcome = runAction(game, kNameStudioAction, blank);
    EXPECT_EQ(outcome.verdict.title, "🎥 Name Your Studio 🎥");
    EXPECT_EQ(outcome.verdict.message, "\nYour movie studio needs a name.");
    EXPECT_EQ(state.myStudioName, "");
  }
  ASSERT_TRUE(runAction(game, kNameStudioAction, " \n Red Door Pictures ").verdict);
  EXPECT_EQ(state.myStudioName, "Red Door Pictures");

  // Copies every key of the first store into a fresh in-memory store, then loads state from it.
  // The trimmed name therefore survives, and since it is no longer empty, naming again is refused.
  TestGame relaunch(KeyValueStore::openInMemory());
  for (const std::string& key : t.store->allKeys())
    relaunch.store->setObject(*t.store->valueForKey(key), key);
  relaunch.game.loadPlayerState();
  EXPECT_EQ(relaunch.game.state.myStudioName, "Red Door Pictures");
  EXPECT_FALSE(runAction(relaunch.game, kNameStudioAction, "Again").verdict);
}

TEST_F(StudioHomeTest, HomeCounts) {
  const auto title = [](std::int64_t isPrincipal, std::int64_t stage, std::int64_t type) {
    Audition a;
    a.isPrincipal = isPrincipal;
    a.funnelStage = stage;
    a.typeOfFilm = type;
    return a;
  };
  // With no titles or screenplays, renewing is not offered.
  EXPECT_FALSE(studioHomeCounts(game).canRenew);
  // Only the four auditions with isPrincipal 2 count as titles. Of these, three fall in
  // development, and the one at stage 3 does not.
  game.allAuditionList = {title(2, -1, 0), title(2, 0, 1), title(2, 2, 0),
                          title(2, 3, 1),  title(1, 0, 0), title(3, 0, 0)};
  const auto screenplay = [](std::int64_t weeksLeft, std::int64_t result) {
    Screenplay s;
    s.weeksLeftToComplete = weeksLeft;
    s.result = result;
    return s;
  };
  game.allScreenplays = {screenplay(0, 0), screenplay(-1, 0), screenplay(3, 0), screenplay(-1, 1)};
  const StudioHomeCounts counts = studioHomeCounts(game);
  EXPECT_EQ(counts.titles, 4);
  EXPECT_EQ(counts.inDevelopment, 3);  // abandoned, planned and filming
  EXPECT_EQ(counts.selfPublished, 2);
  EXPECT_TRUE(counts.canRenew);
}

}  // namespace
}  // namespace lumora::testing
