/*
 * Tests two weekly progress steps on the SummaryTest fixture. advanceActingClasses credits
 * experience from classes that still have weeks left, counts them down, writes a finish line for
 * each class that ends, and stores the lists. driftFilmPopularity moves released titles'
 * popularity towards their rating, using queued coin flips and reals. The helpers push records
 * straight into the game's lists, and the random source is scripted so each expected number comes
 * from known draws.
 */
#include <gmock/gmock.h>

#include "career/database/DatabaseWeek.hpp"
#include "career/representation/ActingClasses.hpp"
#include "week/SummaryTestSupport.hpp"

namespace lumora::testing {
namespace {

using ::testing::ElementsAre;

class WeeklyProgressTest : public SummaryTest {
 protected:
  // weeksTotal is fixed at 8. Difficulty defaults to 0, which the level cases below show reads as
  // Beginner.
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
  Film& addReleased(std::int64_t type, double popularity, double rating) {
    Film f;
    f.typeOfFilm = type;
    // Released three weeks before the current tracking week, which the drift tests treat as old
    // enough to drift; a release in the current week does not.
    f.weekReleased = state.weekNumberForTracking - 3;
    f.currentPopularity = popularity;
    f.imbdRating = rating;
    game.allFilmList.push_back(f);
    // Returns a reference into allFilmList; a later push_back can invalidate it, so use it before
    // adding more films.
    return game.allFilmList.back();
  }
};

TEST_F(WeeklyProgressTest, RunningClassesCreditTheirExperience) {
  // Only the two running classes count: 15 + 30 = 45 experience. The second class drops from 1
  // week to 0, and that produces the finish line.
  addClass(3, 4, 15);
  addClass(3, 1, 30);
  addClass(5, 0, 99);  // finished: nothing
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

TEST_F(WeeklyProgressTest, NoRunningClassNothingStored) {
  addClass(3, 0, 15);
  advanceActingClasses(game);
  // With only finished classes, nothing is written at all.
  EXPECT_TRUE(written.empty());
}

TEST_F(WeeklyProgressTest, ClassNamesAndLevels) {
  struct Case {
    std::int64_t classId;
    std::int64_t difficulty;
    const char* line;
  };
  // Levels 0, 1 and 2 read Beginner, Intermediate and Advanced, while -1, 3 and 7 add no level
  // word. Ids 0, 16 and 1,000,000 give an empty class name, but the level still shows, as the id
  // 16 case proves.
  for (const Case& c :
       {Case{1, 2, "You finished your last class of Advanced Audition Technique"},
        Case{15, 1, "You finished your last class of Intermediate Voice"},
        Case{0, 7, "You finished your last class of "}, Case{3, -1, "You finished your last class of Improv"},
        Case{16, 0, "You finished your last class of Beginner"},
        Case{1'000'000, 3, "You finished your last class of "}}) {
    // Both lists are cleared for each case so the feed holds only that case's line.
    game.allActingClassList.clear();
    state.myActivityFeed.clear();
    addClass(c.classId, 1, 5, c.difficulty);
    advanceActingClasses(game);
    EXPECT_THAT(state.myActivityFeed, ElementsAre(c.line)) << c.classId;
  }
}

TEST_F(WeeklyProgressTest, PopularityDriftsTowardsTheRating) {
  state.weekNumberForTracking = 50;
  addReleased(1, 50.0, 8.0);
  addReleased(1, 50.0, 2.0);
  addReleased(0, 50.0, 9.0);
  // The third flip is false, so the third title keeps 50. The first two titles move one up towards
  // rating 8 and one down towards rating 2, and lastWeekPopularity keeps the value from before the
  // move.
  random.flips({true, true, false});
  random.reals({3.0, 12.0});
  driftFilmPopularity(game);
  EXPECT_DOUBLE_EQ(game.allFilmList[0].currentPopularity, 52.5);
  EXPECT_DOUBLE_EQ(game.allFilmList[0].lastWeekPopularity, 50.0);
  EXPECT_DOUBLE_EQ(game.allFilmList[1].currentPopularity, 45.0);
  EXPECT_DOUBLE_EQ(game.allFilmList[2].currentPopularity, 50.0);
  EXPECT_DOUBLE_EQ(game.allFilmList[2].lastWeekPopularity, 50.0);
  EXPECT_TRUE(t.store->hasKey("saveAllFilmList"));
}

TEST_F(WeeklyProgressTest, PopularityStaysWithinZeroAndAHundred) {
  state.weekNumberForTracking = 50;
  // Both titles are pushed towards the edge, and popularity is clamped to stop at 100 and at 0.
  addReleased(0, 99.0, 10.0);
  addReleased(0, 1.0, 0.0);
  random.flips({true, true});
  random.reals({1.0, 13.0});
  driftFilmPopularity(game);
  EXPECT_DOUBLE_EQ(game.allFilmList[0].currentPopularity, 100.0);
  EXPECT_DOUBLE_EQ(game.allFilmList[1].currentPopularity, 0.0);
}

TEST_F(WeeklyProgressTest, CommercialsNewReleasesAndForgottenTitlesDoNotDrift) {
  state.weekNumberForTracking = 50;
  addReleased(2, 50.0, 9.0);
  addReleased(0, 50.0, 9.0).weekReleased = 50;
  // A commercial, a title released this week and a title at popularity 0 are all skipped; none of
  // them takes a queued real, so all three remain pending.
  addReleased(0, 0.0, 9.0);
  random.flips({true, true, true});
  random.reals({1.0, 1.0, 1.0});  // any title that drifted would rise by 4
  driftFilmPopularity(game);
  EXPECT_DOUBLE_EQ(game.allFilmList[0].currentPopularity, 50.0);
  EXPECT_DOUBLE_EQ(game.allFilmList[1].currentPopularity, 50.0);
  EXPECT_DOUBLE_EQ(game.allFilmList[2].currentPopularity, 0.0);
  EXPECT_EQ(random.pendingReals(), 3u);
}

}  // namespace
}  // namespace lumora::testing
