/*
 * Checks how a grown child takes over from the player. takeOverSummary works out the inheritance,
 * its short money text, the description and the button title, and estate values the player's homes
 * and vehicles. runAction with kTakeOverAction and the child's index as text performs the switch.
 * The TakingOver fixture gives a parent named Alex with 300,000 in cash and two eligible children,
 * and its tests follow the switch into the saved state: the heir's values replace the player's,
 * the children are cleared, a Legacy entry is appended and the store sees its keys in a fixed
 * order. A second take-over shows legacies building into a dynasty.
 */
#include "life/family/TakeOver.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "life/family/FamilyActions.hpp"
#include "life/family/Legacy.hpp"
#include "support/core/TestGame.hpp"

namespace lumora {
namespace {

using testing::TestGame;

// Builds a child who passes the take-over checks used below: admiration 95 and a birth week of 1
// sit well clear of the limits that OnlyAGrownAdmiringChildMayTakeOver probes. Movement -3 and
// voice 0 exercise the raising of talent traits to at least 1. Gender picks the heir's sex, and
// type is the relationship, where the cases below use -1 for a child left out of the split.
Child heirChild(std::int64_t gender, std::int64_t type = 1) {
  Child child;
  child.name = "Robin";
  child.gender = gender;
  child.birthYear = 2030;
  child.birthWeekForTracking = 1;
  child.imageString = "femalechildw2.png";
  child.charisma = 40;
  child.improvization = 12;
  child.movement = -3;
  child.sceneStudy = 7;
  child.voice = 0;
  child.totalEnergyMax = 90;
  child.followers = 1234;
  child.admiration = 95;
  child.typeOfRelationship = type;
  return child;
}

// Each case puts the given cash and children in a fresh game and asks for the summary of the first
// child. The share is truncated toward zero: 1,000,001 over two heirs is 500,000.5 and gives
// 500,000, while debts of -10,001 give -5,000, not -5,001, and a negative share gets no text.
// Children of type -1 are not counted, and when none is left the inheritance comes out as 1.
TEST(TakeOver, TheEstateIsSplitAmongTheChildrenInTheFamily) {
  struct Case {
    const char* what;
    double cash;
    std::vector<std::int64_t> children;  // typeOfRelationship of each
    double inheritance;
    const char* text;
  };
  const Case cases[] = {
      {"two heirs", 1'000'001, {1, 1}, 500'000, "$500K"},
      {"an abandoned third", 1'000'001, {1, 1, -1}, 500'000, "$500K"},
      {"one heir", 1'500, {1}, 1'500, "$1.5K"},
      {"small", 999, {1}, 999, "$999"},
      {"millions", 2'000'000, {1}, 2'000'000, "$2M"},
      {"trillions", 3.2e12, {1}, 3.2e12, "$3.2T"},
      {"no heir left", 5'000, {-1}, 1, "$1"},
      {"debts", -10'001, {1, 1}, -5'000, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestGame t;
    t.state().totalCashAvailable = c.cash;
    for (std::int64_t type : c.children) t.game.allChildList.push_back(heirChild(0, type));
    // The first child is summarised even when it is the abandoned one, which is how the no-heir
    // case is reached.
    const TakeOverSummary summary = takeOverSummary(t.game, t.game.allChildList[0]);
    EXPECT_EQ(summary.inheritance, c.inheritance);
    EXPECT_EQ(summary.inheritanceText, c.text);
  }
}

// The estate counts each home as pricePaid scaled by today's index over the index at purchase,
// 100,000 × 1.2 / 1.0 = 120,000. Each vehicle counts as its price less 2.5% of that price per year
// owned: 10 years leave 37,500 of 50,000, and 50 years give 50,000 − 62,500 = −12,500, which
// lowers the sum.
TEST(TakeOver, HomesCountAtTodaysIndexAndVehiclesLoseTheirValueWithoutAFloor) {
  TestGame t;
  t.state().realEstateIndex = 1.2;
  t.state().yearNumber = 2040;
  Property home;
  home.pricePaid = 100'000;
  home.realEstateIndex = 1.0;
  Transportation car;
  car.pricePaid = 50'000;
  car.yearPurchased = 2030;
  Transportation oldCar = car;
  oldCar.yearPurchased = 1990;  // 50 years: counts as a debt
  t.game.allPropertyList = {home};
  t.game.allTransportationOwnedList = {car, oldCar};
  t.state().myVault = 1e9;  // the vault is no part of the estate
  EXPECT_DOUBLE_EQ(estate(t.game), 120'000 + 37'500 - 12'500);
}

// The studio sentence is appended only once isStudioLaunched is set. The button title is the
// heir's name in capitals followed by the energy cost of 75.
TEST(TakeOver, TheDescriptionNamesTheStudioOnlyWhenOneWasLaunched) {
  TestGame t;
  t.state().myName = "Alex";
  t.state().myStudioName = "North Light";
  const Child heir = heirChild(1);
  const std::string base =
      "Retire Alex and play as Robin?\nProperties and investments will be liquidated and you "
      "will start over with a cash inheritance, max energy and any permanent energy upgrades.";
  EXPECT_EQ(takeOverSummary(t.game, heir).description, base);
  t.state().isStudioLaunched = 1;
  EXPECT_EQ(takeOverSummary(t.game, heir).description, base + " You will also inherit North Light.");
  EXPECT_EQ(takeOverSummary(t.game, heir).buttonTitle, "PLAY AS ROBIN 75");
}

// Sets up a male player named Alex in week 1200 of 2048 with 300,000 cash, a 2,000 vault, a
// permanent energy upgrade of 15 and 120 energy. There are two heirs: Robin, a daughter, at index
// 0 and Kit, a son, at index 1.
class TakingOver : public ::testing::Test {
 protected:
  void SetUp() override {
    GameState& s = t.state();
    s.myName = "Alex";
    s.yearNumber = 2048;
    s.weekNumberForTracking = 1200;
    s.totalCashAvailable = 300'000;
    s.totalFans = 777;
    s.myVault = 2'000;
    s.permanentEnergyUpgrade = 15;
    s.totalEnergyAvailable = 120;
    s.isMale = true;
    s.saveFameLevel = 50;
    t.game.allChildList = {heirChild(1), heirChild(0)};
    t.game.allChildList[1].name = "Kit";
  }
  TestGame t;
};

// 74 is one below the cost, and the refusal must leave both the legacy list and the children
// untouched.
TEST_F(TakingOver, EnergyBelow75IsRefused) {
  t.game.set(&GameState::totalEnergyAvailable, 74);
  const ActionOutcome refused = runAction(t.game, kTakeOverAction, "0");
  EXPECT_EQ(refused.verdict.title, "⚡️ Not Enough Energy ⚡️");
  EXPECT_EQ(refused.verdict.message, "\nYou do not have enough energy.");
  EXPECT_TRUE(t.game.allLegacyList.empty());
  EXPECT_EQ(t.game.allChildList.size(), 2u);
}

// Cash is the 300,000 split over two heirs, fans are the child's 1,234 followers, and age is 2048
// − 2030 = 18. Each talent trait takes the child's score raised to at least 1, and its cost is one
// more. The new maximum energy is the child's 90 plus the upgrade of 15, and available energy, 75
// here, rises to it. The legacy keeps the parent's name, the undivided 300,000 as net worth, the
// fame grade and the number of children.
TEST_F(TakingOver, TheHeirPlaysOnWithTheirOwnValuesAndTheLegacyIsRecorded) {
  t.game.set(&GameState::totalEnergyAvailable, 75);
  std::vector<std::string> keys;
  // Records every key written to the store so the order of writes can be checked after the switch.
  t.game.observeWrites([&](std::string_view key) { keys.emplace_back(key); });
  ASSERT_TRUE(runAction(t.game, kTakeOverAction, "0").verdict);

  const GameState& s = t.state();
  EXPECT_EQ(s.myName, "Robin");
  EXPECT_EQ(s.totalCashAvailable, 150'000.0);
  EXPECT_EQ(s.totalFans, 1234);
  EXPECT_EQ(s.ageCount, 18);
  EXPECT_EQ(s.talentTrait1, 40);
  EXPECT_EQ(s.talentTraitCost1, 41);
  EXPECT_EQ(s.talentTrait3, 1);  // below 1 becomes 1
  EXPECT_EQ(s.talentTraitCost3, 2);
  EXPECT_EQ(s.talentTrait5, 1);
  EXPECT_EQ(s.talentTraitCost5, 2);
  EXPECT_EQ(s.totalEnergyMax, 105);
  EXPECT_EQ(s.totalEnergyAvailable, 105);
  EXPECT_FALSE(s.isMale);  // a daughter takes over as an actress
  EXPECT_FALSE(t.store->boolForKey("isMale"));
  EXPECT_EQ(s.myVault, 2'000.0);
  EXPECT_EQ(s.yearNumber, 2048);
  EXPECT_TRUE(t.game.allChildList.empty());
  ASSERT_EQ(t.game.allLegacyList.size(), 1u);
  EXPECT_EQ(t.game.allLegacyList[0].name, "Alex");
  EXPECT_EQ(t.game.allLegacyList[0].netWorth, 300'000);
  EXPECT_EQ(t.game.allLegacyList[0].fameLevel, "C+");
  EXPECT_EQ(t.game.allLegacyList[0].numberOfChildren, 2);

  // The legacy first, then the resets, then the heir's own keys in their order, the sex last.
  ASSERT_FALSE(keys.empty());
  EXPECT_EQ(keys.front(), "saveAllLegacyList");
  // Takes only the last 17 keys; the reset keys written between the legacy and these are not
  // checked one by one.
  const std::vector<std::string> tail(keys.end() - 17, keys.end());
  EXPECT_EQ(tail, (std::vector<std::string>{
                      "totalCashAvailable", "totalFans", "myName", "ageCount", "talentTrait1",
                      "talentTraitCost1", "talentTrait2", "talentTraitCost2", "talentTrait3",
                      "talentTraitCost3", "talentTrait4", "talentTraitCost4", "talentTrait5",
                      "talentTraitCost5", "totalEnergyMax", "totalEnergyAvailable", "isMale"}));
}

// With no upgrade the new maximum is the child's 90, and the 120 available energy stays above it
// rather than being cut down. Kit, gender 0, makes the player male even though the parent was not.
TEST_F(TakingOver, EnergyAboveTheNewMaximumIsKeptAndASonPlaysAsAnActor) {
  t.state().isMale = false;
  t.state().permanentEnergyUpgrade = 0;
  ASSERT_TRUE(runAction(t.game, kTakeOverAction, "1").verdict);
  EXPECT_EQ(t.state().totalEnergyMax, 90);
  EXPECT_EQ(t.state().totalEnergyAvailable, 120);
  EXPECT_TRUE(t.state().isMale);
  EXPECT_EQ(t.state().myName, "Kit");
}

// Robin at admiration 80 and Kit at 727 weeks old are both refused, so the limits lie above 80
// admiration and above 727 weeks of age. No legacy is written for either.
TEST_F(TakingOver, OnlyAGrownAdmiringChildMayTakeOver) {
  t.game.allChildList[0].admiration = 80;
  t.game.allChildList[1].birthWeekForTracking = 1200 - 727;
  EXPECT_FALSE(runAction(t.game, kTakeOverAction, "0").verdict);
  EXPECT_FALSE(runAction(t.game, kTakeOverAction, "1").verdict);
  EXPECT_TRUE(t.game.allLegacyList.empty());
}

// After Robin takes over, a grandchild born in 2060 takes over in 2090; week 3000 makes Lee grown
// and 200 energy clears the cost. The second legacy records Robin with the child's birth year and
// Alex as parent, while the founder has no parents and an empty image. The dynasty keeps the
// founder's name, and the new age is 2090 − 2060 = 30.
TEST_F(TakingOver, ASecondGenerationIsBornInTheFirstHeirsYear) {
  ASSERT_TRUE(runAction(t.game, kTakeOverAction, "0").verdict);
  Child grandchild = heirChild(0);
  grandchild.name = "Lee";
  grandchild.birthYear = 2060;
  t.state().yearNumber = 2090;
  t.state().weekNumberForTracking = 3000;
  t.state().totalEnergyAvailable = 200;
  t.game.allChildList = {grandchild};
  ASSERT_TRUE(runAction(t.game, kTakeOverAction, "0").verdict);
  ASSERT_EQ(t.game.allLegacyList.size(), 2u);
  const Legacy& first = t.game.allLegacyList[0];
  const Legacy& second = t.game.allLegacyList[1];
  EXPECT_EQ(first.yearBorn, 2005);
  EXPECT_TRUE(first.parentsNames.empty());
  EXPECT_EQ(first.imageString, "");
  EXPECT_EQ(second.name, "Robin");
  EXPECT_EQ(second.yearBorn, 2030);
  EXPECT_EQ(second.parentsNames, std::vector<std::string>{"Alex"});
  EXPECT_EQ(second.imageString, grandchild.imageString);
  EXPECT_EQ(dynastyTitle(t.game), "Alex's Dynasty");
  EXPECT_EQ(t.state().ageCount, 30);
}

}  // namespace
}  // namespace lumora
