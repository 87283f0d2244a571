/*
 * Tests how acting classes are offered, signed up for, tracked and advanced each week. Offers come
 * from the records in allActingClassList, at one level above the highest level recorded for that
 * class, kept between 0 and 2. Sign-up checks the chosen row of the shown offers, then cash and
 * weekly energy, and stores the cash and the new record in one transaction. The tracker and the
 * completed count read the same records, and the weekly step credits running classes and writes a
 * feed line when one ends.
 */
#include "career/representation/ActingClasses.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "career/representation/ActingActions.hpp"
#include "week/SummaryTestSupport.hpp"

namespace lumora::testing {
namespace {

using ::testing::ElementsAre;

class ActingClassesTest : public SummaryTest {
 protected:
  // Appends a record and returns a reference into the list, which stays valid only until the next
  // push_back.
  ActingClass& addRecord(std::int64_t classId, std::int64_t difficulty, std::int64_t weeksRemaining,
                         std::int64_t energyCost = 10) {
    ActingClass record;
    record.classId = classId;
    record.difficulty = difficulty;
    record.weeksRemaining = weeksRemaining;
    record.weeksTotal = 6;
    record.energyCost = energyCost;
    game.allActingClassList.push_back(record);
    return game.allActingClassList.back();
  }
  // Builds an offer with fixed terms of 6 weeks, 12 energy a week and 4 experience a week, priced
  // at $1,000 unless a price is given.
  ActingClassOffer offer(std::int64_t classId, std::int64_t level, std::int64_t price = 1'000) {
    ActingClassOffer o;
    o.classId = classId;
    o.name = actingClassNameFor(classId);
    o.level = level;
    o.price = price;
    o.weeks = 6;
    o.energy = 12;
    o.experience = 4;
    return o;
  }
  // Shows `offers` as the classes screen would, for the sign-up action.
  void show(ActingClassOffers offers) { game.selection.shown.show(std::move(offers)); }
};

TEST_F(ActingClassesTest, ANewActorIsOfferedBeginnerClassesOnly) {
  // Forty seeds exercise the random offer builder. At level 0 each offer costs $200 a week plus
  // $295, so 6 weeks cost $1,495.
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    TestGame g(KeyValueStore::openInMemory(), seed);
    const ActingClassOffers offers = buildClassOffers(g.game);
    ASSERT_GE(offers.size(), 2u);
    ASSERT_LE(offers.size(), 6u);
    for (const ActingClassOffer& o : offers) {
      EXPECT_EQ(o.level, 0);
      EXPECT_EQ(o.name, actingClassNameFor(o.classId));
      EXPECT_FALSE(o.name.empty()) << o.classId;
      EXPECT_EQ(o.price, o.weeks * 200 + 295);
      EXPECT_TRUE(o.weeks >= 4 && o.weeks <= 8) << o.weeks;
      EXPECT_TRUE(o.energy >= 10 && o.energy <= 13) << o.energy;
      EXPECT_TRUE(o.experience >= 3 && o.experience <= 5) << o.experience;
    }
  }
}

TEST_F(ActingClassesTest, AClassIsOfferedOneLevelAboveTheHighestTaken) {
  addRecord(3, 0, 0);  // Beginner "Improv", finished
  // Two offers, both "Improv": weeks 6 and 5; energy draws 3 and 0; experience draws 2 and 0.
  random.ints({0, 2, 6, 3, 2, 2, 5, 0, 0});
  // At level 1 the weekly price doubles to $400, so 6 weeks cost $2,695 and 5 weeks cost $2,295.
  const ActingClassOffers offers = buildClassOffers(game);
  ASSERT_EQ(offers.size(), 2u);
  EXPECT_EQ(offers[0].name, "Improv");
  EXPECT_EQ(offers[0].level, 1);
  EXPECT_EQ(offers[0].price, 6 * 400 + 295);
  EXPECT_EQ(offers[0].energy, 17);
  EXPECT_EQ(offers[0].experience, 10);
  EXPECT_EQ(offers[1].price, 5 * 400 + 295);
  EXPECT_EQ(offers[1].energy, 14);
  EXPECT_EQ(offers[1].experience, 6);
}

TEST_F(ActingClassesTest, NextLevelByTheRecordsOfTheClass) {
  struct Case {
    std::vector<std::int64_t> difficulties;
    std::int64_t level;
  };
  // The level is one above the highest recorded level of class 9, whatever the record order, and
  // never past 2, so {2} and {0, 1} both give 2.
  for (const Case& c : {Case{{}, 0}, Case{{0}, 1}, Case{{0, 1}, 2}, Case{{2}, 2}, Case{{1, 0}, 2},
                        // Damaged levels offer neither below Beginner nor past Advanced.
                        Case{{-7}, 0}, Case{{std::numeric_limits<std::int64_t>::max()}, 2},
                        Case{{std::numeric_limits<std::int64_t>::min()}, 0}}) {
    game.allActingClassList.clear();
    // The record's classId is changed to 4 after the push, so its difficulty of 5 must not lift
    // class 9's level.
    addRecord(9, 5, 0).classId = 4;  // another class's record counts for nothing
    for (std::int64_t d : c.difficulties) addRecord(9, d, 0);
    EXPECT_EQ(nextClassLevel(game, 9), c.level) << c.difficulties.size();
  }
}

TEST_F(ActingClassesTest, NamesOutsideTheTablesAreEmpty) {
  EXPECT_EQ(actingClassNameFor(1), "Audition Technique");
  EXPECT_EQ(actingClassNameFor(15), "Voice");
  EXPECT_EQ(actingClassLevelNameFor(0), "Beginner");
  EXPECT_EQ(actingClassLevelNameFor(2), "Advanced");
  // Class names exist for ids 1 to 15 and level names for 0 to 2; anything else, including the
  // int64 extremes, gives an empty string.
  for (std::int64_t bad :
       {std::int64_t{0}, std::int64_t{16}, std::int64_t{-1}, std::numeric_limits<std::int64_t>::min(),
        std::numeric_limits<std::int64_t>::max()})
    EXPECT_EQ(actingClassNameFor(bad), "") << bad;
  for (std::int64_t bad : {std::int64_t{-1}, std::int64_t{3}, std::numeric_limits<std::int64_t>::max()})
    EXPECT_EQ(actingClassLevelNameFor(bad), "") << bad;
}

TEST_F(ActingClassesTest, TheConfirmationSpellsOutTheClass) {
  ActingClassOffer o = offer(3, 1, 2'695);
  o.experience = 8;
  EXPECT_EQ(classConfirmationTitle(o), "🎭 Improv Class 🎭");
  // Level 1 reads as Intermediate, energy shows as -12 per week, and 8 experience a week over 6
  // weeks shows as +48.
  EXPECT_EQ(classConfirmationMessage(o),
            "You are signing up for the Intermediate \"Improv\" class for the next 6 weeks.\n\nCOST: $2,695\n"
            "ENERGY COST: -12/week\nEXPERIENCE: +48\n\nDo you want to sign up for this class?");
}

TEST_F(ActingClassesTest, WithNoRunningClassTheWeeklyEnergyIsNotChecked) {
  state.totalEnergyMax = 40;
  // The weekly cost of 50 already exceeds the maximum of 40, yet sign-up passes because no class
  // is running.
  state.weeklyEnergyCost = 50;
  state.totalCashAvailable = 1'000;  // exactly the price
  state.yearNumber = 2031;
  addRecord(2, 0, 0, 99);  // finished: no load
  // Cash equal to the price is enough. The new record copies the offer's weeks, energy, experience
  // and price, and takes the current year.
  ASSERT_EQ(signUpForClass(game, offer(5, 0)), SignUpResult::SignedUp);
  EXPECT_DOUBLE_EQ(state.totalCashAvailable, 0);
  const ActingClass& added = game.allActingClassList.back();
  EXPECT_EQ(added.classId, 5);
  EXPECT_EQ(added.weeksRemaining, 6);
  EXPECT_EQ(added.weeksTotal, 6);
  EXPECT_EQ(added.energyCost, 12);
  EXPECT_EQ(added.experience, 4);
  EXPECT_EQ(added.cost, 1'000);
  EXPECT_EQ(added.yearStarted, 2031);
}

// The free weekly energy against the running classes' load; the new class's own energy and
// the studio's weekly energy are left out.
TEST_F(ActingClassesTest, TheWeeklyEnergyCheckCountsTheRunningLoadOnly) {
  struct Case {
    std::int64_t max;
    bool passes;
  };
  // Weekly cost 10, security loss 12, endorsements 8 and running classes 10 + 20 sum to 60, so a
  // maximum of 60 passes and 59 fails by one.
  for (const Case& c : {Case{60, true}, Case{59, false}}) {
    TestGame g;
    GameState& s = g.state();
    s.totalEnergyMax = c.max;
    s.weeklyEnergyCost = 10;
    s.securityConcernEnergyLoss = 12;
    s.endorsementWeeklyEnergyCost = 8;
    s.openStudioEnergyCost = 30;
    s.totalCashAvailable = 5'000;
    for (std::int64_t load : {10, 20}) {
      ActingClass running;
      running.classId = 1;
      running.weeksRemaining = 2;
      running.energyCost = load;
      g.game.allActingClassList.push_back(running);
    }
    ActingClassOffer big = offer(8, 0);
    big.energy = 21;
    g.game.selection.shown.show(ActingClassOffers{big});
    // The argument "0" picks the first shown offer.
    const ActionOutcome outcome = runAction(g.game, kSignUpForClassAction, "0");
    EXPECT_EQ(bool(outcome.verdict), c.passes) << c.max;
    if (c.passes) continue;
    EXPECT_EQ(outcome.verdict.title, "⚡️ Not Enough Weekly Energy ⚡️");
    EXPECT_EQ(
        outcome.verdict.message,
        "You do not have enough energy each week to sign up for this class. You are currently losing -30 "
        "energy each week.");
    // A refused sign-up keeps the cash and adds no record.
    EXPECT_DOUBLE_EQ(s.totalCashAvailable, 5'000);
    EXPECT_EQ(g.game.allActingClassList.size(), 2u);
  }
}

TEST_F(ActingClassesTest, DamagedWeeklyFiguresRefuseWithoutOverflowing) {
  // Figures whose sum would overflow int64 still end in a plain refusal, with the cash left as it
  // was.
  state.totalEnergyMax = std::numeric_limits<std::int64_t>::min();
  state.weeklyEnergyCost = std::numeric_limits<std::int64_t>::max();
  state.securityConcernEnergyLoss = std::numeric_limits<std::int64_t>::max();
  state.totalCashAvailable = 5'000;
  addRecord(1, 0, 2, std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(signUpForClass(game, offer(5, 0)), SignUpResult::NotEnoughWeeklyEnergy);
  EXPECT_DOUBLE_EQ(state.totalCashAvailable, 5'000);
}

TEST_F(ActingClassesTest, TooLittleCashSignsUpForNothing) {
  // This is one cent under the $1,000 price, so nothing is bought and nothing reaches the store.
  state.totalCashAvailable = 999.99;
  show({offer(5, 0)});
  const ActionOutcome outcome = runAction(game, kSignUpForClassAction, "0");
  EXPECT_EQ(outcome.verdict.title, "💰 Not Enough Cash 💰");
  EXPECT_EQ(outcome.verdict.message, "You do not have enough cash for the is class.");
  EXPECT_TRUE(game.allActingClassList.empty());
  EXPECT_DOUBLE_EQ(state.totalCashAvailable, 999.99);
  EXPECT_TRUE(written.empty());
}

// The cash and the class reach the save in the one transaction of the sign-up: no save holds
// the money spent without the class.
TEST_F(ActingClassesTest, TheCashAndTheClassAreStoredTogether) {
  state.totalCashAvailable = 3'000;
  // Row "1" buys the second offer, class 5 at Beginner for $1,000, which takes cash from 3,000 to
  // 2,000.
  show({offer(5, 0), offer(5, 0), offer(6, 2)});
  std::vector<std::pair<std::string, bool>> writes;
  game.observeWrites([&](std::string_view key) { writes.emplace_back(key, t.store->inAction()); });
  ASSERT_TRUE(runAction(game, kSignUpForClassAction, "1").verdict);
  // There are exactly two writes, cash and class list, and each is made while the store is inside
  // the action.
  ASSERT_EQ(writes.size(), 2u);
  for (const auto& [key, inAction] : writes) EXPECT_TRUE(inAction) << key;
  EXPECT_DOUBLE_EQ(t.store->doubleForKey("totalCashAvailable"), 2'000);
  const auto stored = t.store->elements("saveAllActingClassList");
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->size(), 1u);

  // The offer stays; it and its twin now show as taken, and neither spends again.
  for (const char* row : {"0", "1"}) {
    // Both rows now name class 5 at level 0, which is already on record, so neither spends again.
    const ActionOutcome again = runAction(game, kSignUpForClassAction, row);
    EXPECT_EQ(again.verdict.title, "🎭 Already Signed Up 🎭") << row;
    EXPECT_EQ(again.verdict.message, "You have already signed up or completed this class.");
  }
  // A different class and level stays open for sign-up.
  EXPECT_TRUE(classOfferVerdict(game, offer(6, 2)));
  EXPECT_DOUBLE_EQ(state.totalCashAvailable, 2'000);
  EXPECT_EQ(game.allActingClassList.size(), 1u);
  // Rows out of range or not a number give a failing verdict.
  for (const char* bad : {"3", "-1", "x"}) EXPECT_FALSE(runAction(game, kSignUpForClassAction, bad).verdict);
}

TEST_F(ActingClassesTest, AnAdvancedClassIsOfferedAgainAndShowsAsTaken) {
  addRecord(4, 2, 0);
  // At the Advanced cap the next level stays 2, so the offer is for a level already taken.
  EXPECT_EQ(nextClassLevel(game, 4), 2);
  EXPECT_FALSE(classOfferVerdict(game, offer(4, 2)));
}

// ---- the tracker ----------------------------------------------------------------------------

TEST_F(ActingClassesTest, TheTrackerRowsFollowEachClassesFirstRecord) {
  using P = ActingTrackerRow::Progress;
  struct Record {
    std::int64_t difficulty;
    std::int64_t weeksRemaining;
  };
  struct Case {
    std::vector<Record> records;
    P progress;
    std::int64_t weeks;
    const char* levels;
  };
  // Progress and weeks come from the first record of class 15. The B/I/A levels appear only once
  // that first record is completed, and they include later records even while those are running,
  // as in {0, 0}, {1, 4}.
  for (const Case& c :
       {Case{{}, P::NotTaken, 0, ""}, Case{{{0, 3}}, P::InProgress, 3, ""},
        Case{{{0, 0}}, P::Completed, 0, "B"}, Case{{{0, 0}, {1, 0}}, P::Completed, 0, "B I"},
        Case{{{0, 0}, {1, 0}, {2, 0}}, P::Completed, 0, "B I A"},
        Case{{{0, 0}, {1, 4}}, P::Completed, 0, "B I"}, Case{{{0, 2}, {1, 0}}, P::InProgress, 2, ""},
        Case{{{0, 0}, {7, 0}}, P::Completed, 0, ""}, Case{{{-3, 0}}, P::Completed, 0, "B"}}) {
    game.allActingClassList.clear();
    for (const Record& r : c.records) addRecord(15, r.difficulty, r.weeksRemaining);
    // A level of 7 beside a Beginner record empties the string, while -3 alone still reads as B.
    const std::vector<ActingTrackerRow> rows = actingTrackerRows(game);
    // The tracker lists 15 rows, one per named class, so class 15 is row 14 and class 1 stays
    // untaken here.
    ASSERT_EQ(rows.size(), 15u);
    EXPECT_EQ(rows[14].name, "Voice");
    EXPECT_EQ(rows[14].progress, c.progress) << c.records.size();
    EXPECT_EQ(rows[14].weeksRemaining, c.weeks);
    EXPECT_EQ(rows[14].levels, c.levels) << c.records.size();
    EXPECT_EQ(rows[0].progress, P::NotTaken);
  }
}

TEST_F(ActingClassesTest, ClassesOutsideTheTableAreCountedButShownInNoRow) {
  EXPECT_EQ(completedClassCount(game), 0);
  // Ids 16 and 0 have no name yet still count as completed. Of class 3, only the finished Beginner
  // counts, so the total is 3.
  addRecord(16, 0, 0);
  addRecord(0, 1, 0);
  addRecord(3, 0, 0);
  addRecord(3, 1, 2);  // running: not yet completed
  EXPECT_EQ(completedClassCount(game), 3);
  const std::vector<ActingTrackerRow> rows = actingTrackerRows(game);
  std::size_t shown = 0;
  for (const ActingTrackerRow& row : rows) shown += row.progress != ActingTrackerRow::Progress::NotTaken;
  EXPECT_EQ(shown, 1u);
  // Only class 3, in row 2, shows, and its levels include the running Intermediate.
  EXPECT_EQ(rows[2].levels, "B I");
}

// The classes' weekly step: what a running class credits, and the line of the last one.
class ActingClassWeekTest : public SummaryTest {
 protected:
  // Adds a record of an 8-week class with the given weekly experience.
  void addClass(std::int64_t classId, std::int64_t weeksRemaining, std::int64_t experience,
                std::int64_t difficulty = 0) {
    ActingClass c;
    c.classId = classId;
    c.weeksRemaining = weeksRemaining;
    c.weeksTotal = 8;
    c.experience = experience;
    c.difficulty = difficulty;
    game.allActingClassList.push_back(c);
  }
};

TEST_F(ActingClassWeekTest, RunningClassesCreditTheirExperience) {
  addClass(3, 4, 15);
  addClass(3, 1, 30);
  addClass(5, 0, 99);  // finished: nothing
  // The running classes pay 15 + 30 = 45 experience and each loses a week. The one reaching 0
  // writes the feed line, and the finished one is skipped.
  advanceActingClasses(game);
  EXPECT_DOUBLE_EQ(state.experiencePoints, 45.0);
  ASSERT_EQ(game.allWeeklyExperienceList.size(), 2u);
  EXPECT_EQ(game.allWeeklyExperienceList[0].title, "Acting Classes");
  EXPECT_DOUBLE_EQ(game.allWeeklyExperienceList[1].experiencePoints, 30.0);
  EXPECT_EQ(game.allActingClassList[0].weeksRemaining, 3);
  EXPECT_EQ(game.allActingClassList[1].weeksRemaining, 0);
  EXPECT_THAT(state.myActivityFeed, ElementsAre("You finished your last class of Beginner Improv"));
  EXPECT_TRUE(t.store->hasKey("saveAllActingClassList"));
  EXPECT_TRUE(t.store->hasKey("saveAllWeeklyExperienceList"));
  EXPECT_DOUBLE_EQ(t.store->doubleForKey("experiencePoints"), 45.0);
}

TEST_F(ActingClassWeekTest, NoRunningClassNothingStored) {
  // A class already at 0 weeks is not running, so the step changes and stores nothing.
  addClass(3, 0, 15);
  advanceActingClasses(game);
  EXPECT_TRUE(written.empty());
}

TEST_F(ActingClassWeekTest, ClassNamesAndLevels) {
  struct Case {
    std::int64_t classId;
    std::int64_t difficulty;
    const char* line;
  };
  // Names and levels out of range print as empty pieces. Class 0 at level 7 leaves a trailing
  // space, while a missing part beside a present one leaves no extra space.
  for (const Case& c :
       {Case{1, 2, "You finished your last class of Advanced Audition Technique"},
        Case{15, 1, "You finished your last class of Intermediate Voice"},
        Case{0, 7, "You finished your last class of "}, Case{3, -1, "You finished your last class of Improv"},
        Case{16, 0, "You finished your last class of Beginner"},
        Case{1'000'000, 3, "You finished your last class of "}}) {
    game.allActingClassList.clear();
    state.myActivityFeed.clear();
    addClass(c.classId, 1, 5, c.difficulty);
    advanceActingClasses(game);
    EXPECT_THAT(state.myActivityFeed, ElementsAre(c.line)) << c.classId;
  }
}

}  // namespace
}  // namespace lumora::testing
