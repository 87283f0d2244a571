/*
 * Tests the casting board's pure helpers and a submission for a role posting.
 * castingBoardDifficulty scores a posting from its terms. roleSchedule turns absolute weeks into
 * calendar weeks. submitForPosting spends 20 energy, raises the film-id counter and adds a stored
 * Audition built from the posting. Each test builds a TestGame with an in-memory store and sets
 * only the GameState fields the code reads. It then checks both the in-memory state and the values
 * written under store keys. With less than 20 energy, nothing changes and nothing is written.
 */
#include "career/auditions/CastingBoard.hpp"

#include <gtest/gtest.h>

#include "career/auditions/AuditionTestRecords.hpp"
#include "support/core/TestGame.hpp"

namespace lumora {
namespace {

using testing::TestGame;

// A union principal feature-film posting with fixed pay, budget, residual and weeks. Only the id
// varies, so tests can probe how the id drives the film-id counter.
RolePosting featurePosting(std::int64_t id) {
  RolePosting p;
  p.movie = Movie{"The Long Road", "Two brothers cross the country.", kFeatureFilm, "Drama"};
  p.role = "Support";
  p.isPrincipal = 1;
  p.isUnion = 1;
  p.payment = 1200;
  p.budget = 500000;
  p.residual = 0.015;
  p.auditionWeek = 14;
  p.workWeek = 24;
  p.id = id;
  p.directorRating = 50;
  p.directorName = "Nora Vale";
  return p;
}

// The second argument is the actor's union membership. Only the union term depends on it, so the
// two totals differ by 30: 92.5 − 62.5.
TEST(CastingBoard, DifficultyOfTheWorkedPosting) {
  const RolePosting p = featurePosting(1);
  EXPECT_DOUBLE_EQ(castingBoardDifficulty(p, 1), 62.5);  // 1.5 + 20 + 5 + 1 + 10 + 25
  EXPECT_DOUBLE_EQ(castingBoardDifficulty(p, 0), 92.5);  // a non-member: 40 for the union
}

// Each row lists the terms that sum to its expected score. The second row has payment 250,000 and
// budget 30,000,000, and both terms are capped at 100. Even the all-zero last row keeps two terms
// of 5.
TEST(CastingBoard, DifficultyTerms) {
  struct Case {
    std::int64_t isPrincipal, isUnion, isSAG, payment, budget, type, episodes;
    double residual;
    double expected;
  };
  const Case cases[] = {
      {0, 0, 0, 999, 99999, kCommercial, 0, 0, 5 + 5 + 5},  // background, non-union, commercial
      {1, 0, 1, 250000, 30000000, kStudentFilm, 0, 0, 20 + 100 + 100 + 5 + 1},  // both caps at 100
      {1, 1, 1, 6082, 500000, kTelevisionSeries, 1, 0.01, 1 + 20 + 5 + 6 + 10 + 15},
      {1, 1, 1, 16082, 500000, kTelevisionSeries, 3, 0, 20 + 5 + 16 + 10 + 25},
      {0, 1, 1, 700, 500000, kTelevisionSeries, 5, 0, 5 + 5 + 0 + 10 + 35},
      {0, 1, 0, 540, 75000, kShortFilm, 0, 0, 5 + 0 + 0 + 40 + 5},
      {0, 0, 0, 0, 0, 9, 0, 0, 5 + 5},
  };
  // Calls the eight-argument overload directly, so each term can be isolated without building a
  // RolePosting.
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(castingBoardDifficulty(c.isPrincipal, c.isUnion, c.isSAG, c.payment, c.budget, c.type,
                                            c.episodes, c.residual),
                     c.expected);
  }
}

// The week of the year of an absolute week: its remainder modulo 52, where a remainder of 0 is
// week 52 of the year it closes; a week already gone by this year is next year's.
TEST(CastingBoard, ScheduleWeeksOfTheYear) {
  // From week 40 of 2026: 104 % 52 = 0 gives week 52, which has not yet passed, so it stays in
  // 2026. 110 % 52 = 6 falls before week 40, so it is 2027.
  GameState state;
  state.yearNumber = 2026;
  state.weekNumber = 40;
  RolePosting p = featurePosting(1);
  p.auditionWeek = 104;  // a multiple of 52
  p.workWeek = 110;      // remainder 6, before week 40: next year
  PostingSchedule s = roleSchedule(p, state);
  EXPECT_EQ(s.audition, (CalendarWeek{52, 2026}));
  EXPECT_EQ(s.work, (CalendarWeek{6, 2027}));

  // From week 1: 53 % 52 = 1 equals the current week, which still counts as this year. 52 gives
  // remainder 0, so it is week 52 of 2026.
  state.weekNumber = 1;
  p.auditionWeek = 53;
  p.workWeek = 52;
  s = roleSchedule(p, state);
  EXPECT_EQ(s.audition, (CalendarWeek{1, 2026}));
  EXPECT_EQ(s.work, (CalendarWeek{52, 2026}));
}

// The stored workYear follows the same calendar: a shoot in absolute week 104 seen from week
// 40 of 2026 is in week 52 of 2026, not in 2027.
TEST(CastingBoard, StoredWorkYearOfAShootInWeek52) {
  // Energy is exactly the 20 a submission costs. The tracking week 92 lies before both the
  // audition week 95 and the work week 104.
  TestGame t;
  t.state().yearNumber = 2026;
  t.state().weekNumber = 40;
  t.state().weekNumberForTracking = 92;
  t.state().totalEnergyAvailable = 20;
  RolePosting p = featurePosting(7);
  p.auditionWeek = 95;
  p.workWeek = 104;
  // ASSERT ends the test on failure, before allAuditionList[0] is indexed on an empty list.
  ASSERT_EQ(submitForPosting(t.game, p), SubmissionResult::Submitted);
  EXPECT_EQ(t.game.allAuditionList[0].workYear, 2026);
}

// Energy exactly 20 is spent down to 0. The assertions check that the posting's fields carry over
// into the Audition. The series-only fields stay −1 for a feature film.
TEST(CastingBoard, SubmissionAt20EnergyBuildsTheAudition) {
  TestGame t;
  GameState& s = t.state();
  s.totalEnergyAvailable = 20;
  s.filmId = 10;
  s.yearNumber = 2025;
  s.weekNumber = 40;
  s.weekNumberForTracking = 40;
  const RolePosting p = featurePosting(13);

  ASSERT_EQ(submitForPosting(t.game, p), SubmissionResult::Submitted);
  EXPECT_EQ(s.totalEnergyAvailable, 0);
  EXPECT_EQ(t.store->integerForKey("totalEnergyAvailable"), 0);
  // The counter becomes the posting id plus one (13 + 1), because that exceeds the old value of
  // 10.
  EXPECT_EQ(s.filmId, 14);
  EXPECT_EQ(t.store->integerForKey("filmId"), 14);
  ASSERT_EQ(t.game.allAuditionList.size(), 1u);
  const Audition& a = t.game.allAuditionList[0];
  EXPECT_EQ(a.filmId, 13);
  EXPECT_EQ(a.typeOfFilm, kFeatureFilm);
  EXPECT_EQ(a.title, "The Long Road");
  EXPECT_EQ(a.description, "Two brothers cross the country.");
  EXPECT_EQ(a.genres, (std::vector<std::string>{"Drama"}));
  EXPECT_EQ(a.role, "Support");
  EXPECT_FALSE(a.characterName.empty());
  EXPECT_EQ(a.parentSeriesFilmId, -1);
  EXPECT_EQ(a.isContinued, -1);
  EXPECT_EQ(a.seasonNumber, -1);
  EXPECT_EQ(a.submittedYear, 2025);
  EXPECT_EQ(a.workYear, 2026);  // week 24 is before week 40: next year
  EXPECT_EQ(a.weekSubmitted, 40);
  EXPECT_EQ(a.weekAudition, 14);
  EXPECT_EQ(a.weekToWork, 24);
  // Release lands 8 to 15 weeks after the work week 24.
  EXPECT_GE(a.weekReleased, 32);
  EXPECT_LE(a.weekReleased, 39);
  EXPECT_DOUBLE_EQ(a.payment, 1200);
  EXPECT_DOUBLE_EQ(a.budget, 500000);
  EXPECT_DOUBLE_EQ(a.residual, 0.015);
  EXPECT_EQ(a.source, "Casting Access");
  EXPECT_EQ(a.sourceId, 0);
  EXPECT_EQ(a.funnelStage, 0);
  EXPECT_EQ(a.funnelStageSent, 0);
  EXPECT_TRUE(a.isActive);
  // The 1e-9 slack absorbs floating-point rounding at the ends of the 0.6 to 0.9 share of
  // rehearsalRating.
  EXPECT_GE(a.performanceRating, a.rehearsalRating * 0.6 - 1e-9);
  EXPECT_LE(a.performanceRating, a.rehearsalRating * 0.9 + 1e-9);
  // The 92.5 is the non-member value from the difficulty test, since this state leaves isSAG as
  // TestGame sets it.
  EXPECT_DOUBLE_EQ(a.auditionDifficulty, 92.5);
  EXPECT_EQ(a.directorName, "Nora Vale");
  EXPECT_FALSE(a.writerName.empty());
  EXPECT_GE(a.writerRating, 0);
  EXPECT_EQ(a.didAct, 1);
  EXPECT_EQ(a.didNegotiate, 0);

  // The stored list reads back field for field.
  const Audition made = a;
  t.game.allAuditionList.clear();
  // Reloading from the store shows that the submission saved every field of the list.
  t.game.loadList<Audition>();
  ASSERT_EQ(t.game.allAuditionList.size(), 1u);
  EXPECT_EQ(t.game.allAuditionList[0], made);
}

// One short of the cost: the result is NotEnoughEnergy, the state is untouched, and none of the
// three keys is written.
TEST(CastingBoard, SubmissionAt19EnergyChangesNothing) {
  TestGame t;
  t.state().totalEnergyAvailable = 19;
  t.state().filmId = 10;
  EXPECT_EQ(submitForPosting(t.game, featurePosting(13)), SubmissionResult::NotEnoughEnergy);
  EXPECT_EQ(t.state().totalEnergyAvailable, 19);
  EXPECT_EQ(t.state().filmId, 10);
  EXPECT_TRUE(t.game.allAuditionList.empty());
  for (const char* key : {"saveAllAuditionList", "filmId", "totalEnergyAvailable"})
    EXPECT_FALSE(t.store->hasKey(key));
}

// Two titles never share an identifier: submitting for an earlier card never lowers the counter.
TEST(CastingBoard, CounterNeverGoesDown) {
  // Counter after a submission: the larger of its value and the posting id plus one. Id 18 gives
  // 19; id 11 would give 12, so 19 stays.
  TestGame t;
  t.state().totalEnergyAvailable = 100;
  t.state().filmId = 10;
  ASSERT_EQ(submitForPosting(t.game, featurePosting(18)), SubmissionResult::Submitted);  // the eighth card
  EXPECT_EQ(t.state().filmId, 19);
  ASSERT_EQ(submitForPosting(t.game, featurePosting(11)), SubmissionResult::Submitted);  // then the first
  EXPECT_EQ(t.state().filmId, 19);
  EXPECT_EQ(t.store->integerForKey("filmId"), 19);
}

TEST(CastingBoard, SeriesAndOtherKinds) {
  TestGame t;
  t.state().totalEnergyAvailable = 1000;
  RolePosting series = featurePosting(21);
  series.movie.type = kTelevisionSeries;
  series.episodes = 3;
  // Episodes in the season: the larger of 8 + draw and the episodes acted.
  t.random.ints({0, 0, 0});
  ASSERT_EQ(submitForPosting(t.game, series), SubmissionResult::Submitted);
  const Audition& a = t.game.allAuditionList.back();
  EXPECT_EQ(a.seasonNumber, 1);
  EXPECT_EQ(a.isContinued, 0);
  EXPECT_EQ(a.parentSeriesFilmId, -1);
  EXPECT_EQ(a.numberOfEpisodesActed, 3);
  EXPECT_EQ(a.numberOfEpisodesTotal, 8);

  // Ids 30 + type keep these postings apart. Their episode totals come from unscripted draws, so
  // only the lower bound of 8 is checked.
  for (std::int64_t type : {kCommercial, kStudentFilm, kShortFilm}) {
    RolePosting other = featurePosting(30 + type);
    other.movie.type = type;
    ASSERT_EQ(submitForPosting(t.game, other), SubmissionResult::Submitted);
    const Audition& o = t.game.allAuditionList.back();
    EXPECT_EQ(o.seasonNumber, -1);
    EXPECT_EQ(o.isContinued, -1);
    EXPECT_GE(o.numberOfEpisodesTotal, 8);
  }
}

TEST(CastingBoard, HypeFromTalentAndDirector) {
  // Overall 40 (traits 40, 4,000 experience points) and director 50: s = 90, hype in 30...45.
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    TestGame t(KeyValueStore::openInMemory(), seed);
    GameState& s = t.state();
    s.talentTrait1 = s.talentTrait2 = s.talentTrait3 = s.talentTrait4 = s.talentTrait5 = 40;
    s.experiencePoints = 4000;
    s.totalEnergyAvailable = 20;
    ASSERT_EQ(submitForPosting(t.game, featurePosting(5)), SubmissionResult::Submitted);
    const double hype = t.game.allAuditionList[0].hypeRating;
    EXPECT_GE(hype, 30);
    EXPECT_LE(hype, 45);
    EXPECT_EQ(hype, static_cast<double>(static_cast<std::int64_t>(hype)));
  }
}

}  // namespace
}  // namespace lumora
