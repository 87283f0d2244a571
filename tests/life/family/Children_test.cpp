/*
 * Tests the child helpers and the family actions on a child row. The pure helpers turn weeks since
 * joining into age and stage texts, into the buttons a row shows, and, from five talents, into a
 * talent score. The actions read a row index from the choice string (rename reads the index, then
 * the typed name), spend the player's energy, and change the chosen child's admiration or talents
 * from scripted draws. A refused action writes nothing. A child with typeOfRelationship -1 is
 * refused by the compliment, activity, quality time, abandon and take-over actions.
 */
#include "life/family/Children.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "actions/Action.hpp"
#include "life/family/FamilyActions.hpp"
#include "support/core/Given.hpp"
#include "support/core/TestGame.hpp"

namespace lumora {
namespace {

using testing::TestGame;

// Builds a son who joined in the given week: in the family (typeOfRelationship 1), costing 10
// energy and 120 a week.
Child familyChild(const std::string& name, std::int64_t joinedWeek, double admiration = 100.0) {
  Child child;
  child.name = name;
  child.relationship = "Son";
  child.birthWeekForTracking = joinedWeek;
  child.admiration = admiration;
  child.typeOfRelationship = 1;
  child.weeklyEnergyCost = 10;
  child.weeklyFinancialCost = 120.0;
  return child;
}

TEST(Children, AgeAndStageTexts) {
  struct Case {
    std::int64_t weeks;
    const char* age;
    const char* stage;
  };
  // Boundaries: up to 26 weeks the age reads in weeks, from 27 in months, and from 52 in years.
  // The stage moves at 260, 572, 728 and 988 weeks.
  const Case cases[] = {
      {0, "0 weeks old", "Child\n"},
      {26, "26 weeks old", "Child\n"},
      {27, "6 months old", "Child\n"},
      {51, "12 months old", "Child\n"},
      {52, "1 year old", "Child\n"},
      {104, "1 year old", "Child\n"},
      {105, "2 years old", "Child\n"},
      {259, "4 years old", "Child\n"},
      {260, "5 years old", "Elementary School\n"},
      {520, "10 years old", "Elementary School\n"},
      {571, "10 years old", "Elementary School\n"},
      {572, "11 years old", "Middle School\n"},
      {727, "13 years old", "Middle School\n"},
      {728, "14 years old", "High School\n"},
      {987, "18 years old", "High School\n"},
      {988, "19 years old", "Adult\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(childAgeText(c.weeks), c.age) << c.weeks;
    EXPECT_EQ(childStageText(c.weeks, ""), c.stage) << c.weeks;
  }
  // At 988 weeks a nonempty second argument replaces the stage text.
  EXPECT_EQ(childStageText(988, "Stunt Double"), "Stunt Double\n");
}

// The weeks since a child joined, held at the 64-bit bounds when a record or the calendar is damaged.
TEST(Children, AgeInWeeksHoldsAtTheBounds) {
  constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kLeast = std::numeric_limits<std::int64_t>::min();
  struct Case {
    std::int64_t now, born, weeks;
  };
  // Worked: 60 − 8 = 52. 60 minus the least value overflows and holds at the most. The least value
  // minus 1 holds at the least.
  const Case cases[] = {{60, 8, 52}, {60, kLeast, kMost}, {kLeast, 1, kLeast}};
  for (const Case& c : cases) {
    GameState state;
    state.weekNumberForTracking = c.now;
    Child child;
    child.birthWeekForTracking = c.born;
    EXPECT_EQ(childAgeWeeks(state, child), c.weeks) << c.now << " " << c.born;
  }
}

TEST(Children, ButtonsByAgeAndAdmiration) {
  struct Case {
    std::int64_t weeks;
    double admiration;
    std::int64_t type;
    const char* activity;
    bool qualityTime, switchShown, actions;
  };
  // Under 160 weeks the activity caption names the child in capitals and quality time is hidden.
  // The switch appears only from 728 weeks with admiration above 80. A child with type -1 shows no
  // actions.
  const Case cases[] = {
      {0, 100, 1, "WATCH WITH ÉLODIE 5", false, false, true},
      {159, 100, 1, "WATCH WITH ÉLODIE 5", false, false, true},
      {160, 100, 1, "WATCH MOVIE 5", true, false, true},
      {727, 200, 1, "WATCH MOVIE 5", true, false, true},
      {728, 80, 1, "WATCH MOVIE 5", true, false, true},
      {728, 80.5, 1, "WATCH MOVIE 5", true, true, true},
      {900, 0, -1, "WATCH MOVIE 5", true, false, false},
  };
  for (const Case& c : cases) {
    Child child = familyChild("Élodie", 0, c.admiration);
    child.typeOfRelationship = c.type;
    const ChildButtons b = childButtons(child, c.weeks);
    EXPECT_EQ(b.activityCaption, c.activity) << c.weeks;
    EXPECT_EQ(b.showsQualityTime, c.qualityTime) << c.weeks;
    EXPECT_EQ(b.showsSwitch, c.switchShown) << c.weeks << " " << c.admiration;
    EXPECT_EQ(b.showsActions, c.actions) << c.weeks;
  }
}

// The score is the sum of the five talents plus the weakest once more, capped at 100, divided by
// six and truncated. For example, 5 × 110 + 100 = 650, and 650 / 6 gives 108; 30 − 10 = 20, and 20
// / 6 gives 3.
TEST(Children, TalentScoreCountsTheWeakestTwice) {
  EXPECT_EQ(childTalentScore(10, 10, 10, 10, -10), 3);
  EXPECT_EQ(childTalentScore(-10, -10, -10, -10, -10), -10);
  EXPECT_EQ(childTalentScore(110, 110, 110, 110, 110), 108);  // the weakest counts at most 100
  EXPECT_EQ(childTalentScore(-1, 0, 0, 0, 0), 0);             // toward zero: -2 / 6
}

class ChildActions : public ::testing::Test {
 protected:
  void SetUp() override {
    t.state().weekNumberForTracking = 1000;
    // Ada has been in the family 800 weeks and Ben 100 weeks, with admiration 90, so the two fall
    // on either side of the age-dependent branches.
    t.game.allChildList = {familyChild("Ada", 1000 - 800), familyChild("Ben", 1000 - 100, 90.0)};
  }
  TestGame t;
};

TEST_F(ChildActions, EachActionNeedsItsEnergyAndMaySpendAllOfIt) {
  struct Case {
    const ActionEntry* entry;
    std::int64_t energy;
  };
  const Case cases[] = {{&kComplimentChildAction, 2},
                        {&kChildActivityAction, 5},
                        {&kChildQualityTimeAction, 10},
                        {&kAbandonChildAction, 50}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry->name);
    // SetUp runs again so that each action starts from fresh children.
    SetUp();
    t.game.set(&GameState::totalEnergyAvailable, c.energy - 1);
    const std::vector<Child> before = t.game.allChildList;
    // One energy short, the action is refused with the energy alert, and neither energy nor
    // admiration moves.
    const ActionOutcome refused = runAction(t.game, *c.entry, "0");
    EXPECT_FALSE(refused.verdict);
    EXPECT_EQ(refused.verdict.title, "⚡️ Not Enough Energy ⚡️");
    EXPECT_EQ(t.state().totalEnergyAvailable, c.energy - 1);
    EXPECT_EQ(t.game.allChildList[0].admiration, before[0].admiration);

    // With exactly the cost the action succeeds and leaves zero energy, in the state and in the
    // store.
    t.game.set(&GameState::totalEnergyAvailable, c.energy);
    EXPECT_TRUE(runAction(t.game, *c.entry, "0").verdict);
    EXPECT_EQ(t.state().totalEnergyAvailable, 0);
    EXPECT_EQ(t.store->integerForKey("totalEnergyAvailable"), 0);
  }
}

TEST_F(ChildActions, ARowNamingNoChildInTheFamilyChangesNothing) {
  t.game.set(&GameState::totalEnergyAvailable, 100);
  // Ben leaves the family, so "1" names a child outside it, "2" names no row, and "-1", "" and "x"
  // are not row indices.
  t.game.allChildList[1].typeOfRelationship = -1;
  for (const ActionEntry* entry : {&kComplimentChildAction, &kChildActivityAction, &kChildQualityTimeAction,
                                   &kAbandonChildAction, &kTakeOverAction}) {
    for (const char* choice : {"1", "2", "-1", "", "x"}) {
      SCOPED_TRACE(std::string(entry->name) + " " + choice);
      std::vector<std::string> keys;
      // Every key written is recorded, so an empty list proves that a refusal stored nothing.
      t.game.observeWrites([&](std::string_view key) { keys.emplace_back(key); });
      EXPECT_FALSE(runAction(t.game, *entry, choice).verdict);
      EXPECT_TRUE(keys.empty());
      EXPECT_EQ(t.state().totalEnergyAvailable, 100);
    }
  }
  // Quality time waits for a child of 160 weeks.
  t.game.allChildList[1].typeOfRelationship = 1;
  t.game.allChildList[1].birthWeekForTracking = 1000 - 159;
  EXPECT_FALSE(runAction(t.game, kChildQualityTimeAction, "1").verdict);
}

TEST_F(ChildActions, ComplimentGrowsAdmirationOnHalfTheDrawsWithoutACap) {
  t.game.set(&GameState::totalEnergyAvailable, 10);
  // The first compliment raises Ada from 100 to 101, past 100. The second leaves her admiration as
  // it is and shows a different line.
  t.random.ints({0, 1, 48, 0});
  const ActionOutcome grew = runAction(t.game, kComplimentChildAction, "0");
  EXPECT_EQ(given<FamilyAlert>(grew).title, "❤️ Ada ❤️");
  EXPECT_EQ(given<FamilyAlert>(grew).message, "\nI'm so proud of you\nAda's admiration of you grew by +1");
  EXPECT_EQ(t.game.allChildList[0].admiration, 101.0);
  const ActionOutcome same = runAction(t.game, kComplimentChildAction, "0");
  EXPECT_EQ(given<FamilyAlert>(same).message, "\nYou brighten my life");
  EXPECT_EQ(t.game.allChildList[0].admiration, 101.0);
}

TEST_F(ChildActions, TheOlderChildsExerciseStopsTalentsAt110) {
  t.game.set(&GameState::totalEnergyAvailable, 100);
  Child& ada = t.game.allChildList[0];
  ada.improvization = 109;
  // Ada, 800 weeks in, gets the exercises. Improv grows from 109 to the cap of 110, the next
  // improv only tells of a great time, and a scene study lifts admiration by 1.
  t.random.ints({0, 1, 0, 1, 2, 0});
  EXPECT_EQ(given<FamilyAlert>(runAction(t.game, kChildActivityAction, "0")).message,
            "\nYou and Ada worked on some improv together.\n\nAda became a better actor. +1 Improv.");
  EXPECT_EQ(ada.improvization, 110);
  const FamilyAlert capped = given<FamilyAlert>(runAction(t.game, kChildActivityAction, "0"));
  EXPECT_EQ(capped.title, "🎭 Improvisation 🎭");
  EXPECT_EQ(capped.message, "\nYou and Ada worked on some improv together.\n\nWhat a great time!");
  EXPECT_EQ(ada.improvization, 110);
  EXPECT_EQ(given<FamilyAlert>(runAction(t.game, kChildActivityAction, "0")).message,
            "\nYou and Ada studied a scene. Ada's admiration of you grew by +1");
  EXPECT_EQ(ada.admiration, 101.0);
}

TEST_F(ChildActions, TheYoungChildsFirstFilmIsALullaby) {
  t.game.set(&GameState::totalEnergyAvailable, 100);
  Child& ben = t.game.allChildList[1];
  // Ben, 100 weeks in, gets the film branch, and a lullaby that goes badly leaves his admiration
  // at 90.
  t.random.ints({0, 0, 0});
  const FamilyAlert lullaby = given<FamilyAlert>(runAction(t.game, kChildActivityAction, "1"));
  EXPECT_EQ(lullaby.title, "🎵 Lullably 🎵");
  EXPECT_EQ(lullaby.message, "\nYou sang a song but your voice cracked and Ben started crying.");
  EXPECT_EQ(ben.admiration, 90.0);

  ben.voice = 110;
  // With voice at 110, a movie night adds no voice line and the voice stays at 110; the next movie
  // night raises admiration from 90 to 91.
  t.random.ints({0, 0, 5, 1, 3, 0, 0, 5, 1, 20});
  const FamilyAlert capped = given<FamilyAlert>(runAction(t.game, kChildActivityAction, "1"));
  EXPECT_EQ(capped.title, "🍿 Movie Night 🍿");
  EXPECT_EQ(capped.message.find("'s voice"), std::string::npos);
  EXPECT_EQ(ben.voice, 110);
  const FamilyAlert grew = given<FamilyAlert>(runAction(t.game, kChildActivityAction, "1"));
  EXPECT_NE(grew.message.find("\n\n and Ben smiled at you. Ben's admiration for you grew by +1"),
            std::string::npos);
  EXPECT_EQ(ben.admiration, 91.0);
}

TEST_F(ChildActions, QualityTimeAddsItsDraw) {
  t.game.set(&GameState::totalEnergyAvailable, 10);
  // Admiration rises by 2, from 100 to 102, which is the +2 the message reports.
  t.random.ints({18, 2});
  EXPECT_EQ(given<FamilyAlert>(runAction(t.game, kChildQualityTimeAction, "0")).message,
            "\nYou and Ada went scuba diving.\n\nAda's admiration of you grew by +2");
  EXPECT_EQ(t.game.allChildList[0].admiration, 102.0);
}

TEST_F(ChildActions, AbandoningCostsHalfTheChildsEnergyForGoodAndHurtsTheSiblings) {
  // Worked: Ada costs 10 energy a week, so abandoning her costs 5 max energy (120 to 115). It also
  // takes her 10 off the children's cost of 25, leaving 15, and spends 50 of the 60 energy,
  // leaving 10.
  t.state().totalEnergyAvailable = 60;
  t.state().totalEnergyMax = 120;
  t.state().childEnergyCost = 25;
  Child sibling20 = familyChild("Cy", 990, 20.0);
  Child gone = familyChild("Di", 990, 0.0);
  gone.typeOfRelationship = -1;
  t.game.allChildList.push_back(sibling20);
  t.game.allChildList.push_back(gone);
  EXPECT_NE(abandonConfirmation(t.game.allChildList[0]).message.find("a permanent -5 to your max energy"),
            std::string::npos);

  std::vector<std::string> keys;
  t.game.observeWrites([&](std::string_view key) { keys.emplace_back(key); });
  // Ben falls by 75, from 90 to 15, and Cy, at 20, is held at 0; Di is already out of the family
  // and stays at 0.
  t.random.reals({75.0, 25.0});
  ASSERT_TRUE(runAction(t.game, kAbandonChildAction, "0").verdict);
  const Child& ada = t.game.allChildList[0];
  EXPECT_EQ(ada.relationship, "Abandoned");
  EXPECT_EQ(ada.typeOfRelationship, -1);
  EXPECT_EQ(ada.admiration, 0.0);
  EXPECT_EQ(ada.weeklyEnergyCost, 0);
  EXPECT_EQ(ada.weeklyFinancialCost, 0.0);
  EXPECT_EQ(t.game.allChildList[1].admiration, 15.0);  // 90 less the most
  EXPECT_EQ(t.game.allChildList[2].admiration, 0.0);   // never below 0
  EXPECT_EQ(t.game.allChildList[3].admiration, 0.0);
  EXPECT_EQ(t.state().totalEnergyMax, 115);
  EXPECT_EQ(t.state().childEnergyCost, 15);
  EXPECT_EQ(t.state().childAbandonmentEnergyLoss, 5);
  EXPECT_EQ(t.state().totalEnergyAvailable, 10);
  EXPECT_EQ(keys, (std::vector<std::string>{"saveAllChildList", "childAbandonmentEnergyLoss",
                                            "totalEnergyAvailable", "totalEnergyMax", "childEnergyCost"}));
  // Abandoned for good: nothing more is done with the child.
  EXPECT_FALSE(runAction(t.game, kAbandonChildAction, "0").verdict);
}

TEST_F(ChildActions, ANameIsCleanedAndABlankOneRefused) {
  struct Case {
    const char* typed;
    const char* stored;  // nullptr: refused, the name kept
  };
  // Names are trimmed, and each word gets a capital first letter with the rest in lowercase;
  // accents, emoji and punctuation pass through.
  const Case cases[] = {{"  mARY ann  ", "Mary Ann"},
                        {"zoë 🌟", "Zoë 🌟"},
                        {"Robert'); DROP TABLE kids;--", "Robert'); Drop Table Kids;--"},
                        {"", nullptr},
                        {"   \n ", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    t.game.allChildList[1].name = "Ben";
    // The choice is the row index, a space, then the typed name.
    const ActionOutcome outcome = runAction(t.game, kRenameChildAction, std::string("1 ") + c.typed);
    EXPECT_EQ(bool(outcome.verdict), c.stored != nullptr);
    EXPECT_EQ(t.game.allChildList[1].name, c.stored ? c.stored : "Ben");
    EXPECT_EQ(t.game.allChildList[0].name, "Ada");
  }
  // Row 2 is past the fixture's two children, so the rename is refused.
  EXPECT_FALSE(runAction(t.game, kRenameChildAction, "2 Cy").verdict);
}

}  // namespace
}  // namespace lumora
