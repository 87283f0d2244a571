/*
 * Tests the weekly decision on television seasons. runTelevisionRenewals looks at each principal
 * season that has waited long enough since release. It reads its film's ratings and draws whether
 * the series is renewed. A season that is not renewed is marked -1 and reported. A renewed season
 * is marked 1, and its next season is appended as a new audition with its own filmId, schedule,
 * pay and budget. Decisions and new seasons are saved so that a relaunch finds them.
 */
#include "career/database/TelevisionRenewals.hpp"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

#include "week/SummaryTestSupport.hpp"

namespace lumora::testing {
namespace {

using ::testing::ElementsAre;

class TelevisionRenewalsTest : public SummaryTest {
 protected:
  // The tracking week that counts as now.
  static constexpr std::int64_t kNow = 80;

  void SetUp() override {
    SummaryTest::SetUp();
    state.weekNumber = 28;
    state.weekNumberForTracking = kNow;
    state.yearNumber = 2026;
    // The filmId counter. A decision takes it from 30 to 31 even without a renewal. After a
    // renewal it ends at 32, the id the new season gets.
    state.filmId = 30;
  }

  // Adds a principal first season released exactly kRenewalWaitWeeks before now, so it is due this
  // week. It also adds a film under the same id that carries the ratings. The returned reference
  // stays valid only until the list grows again.
  Audition& addSeason(double rating, std::int64_t metascore = 90) {
    Audition season;
    season.filmId = 20;
    season.typeOfFilm = 1;
    season.isPrincipal = 1;
    season.isUnion = 1;
    season.title = "Harbor Lights";
    season.role = "Series Regular";
    season.characterName = "Nina Cole";
    season.numberOfEpisodesActed = 8;
    season.numberOfEpisodesTotal = 10;
    season.parentSeriesFilmId = -1;
    season.isContinued = 0;
    season.seasonNumber = 1;
    season.weekReleased = kNow - kRenewalWaitWeeks;
    season.funnelStage = 3;
    season.payment = 10'000.0;
    season.budget = 2'000'000.0;
    season.residual = 0.02;
    season.source = "Ava Stone";
    season.sourceId = 77;
    season.directorName = "James Smith";
    season.directorRating = 40;
    game.allAuditionList.push_back(season);
    Film film;
    film.filmId = 20;
    film.imbdRating = rating;
    film.imbdMetascore = metascore;
    game.allFilmList.push_back(film);
    return game.allAuditionList.back();
  }

  // The draws of a renewal after the decision: schedule, episodes, director, hype; and the
  // real draws: rehearsal bonus and spread, performance, pay factor, [royalty factor,] pay.
  void scriptRenewal(std::vector<double> reals) {
    // Each int is queued on its own in the order the renewal reads them. The values stand as
    // given.
    for (std::int64_t v : {0, 0, 0, 1, 15, 0, 0}) random.ints({v});
    for (double v : reals) random.reals({v});
  }
};

TEST_F(TelevisionRenewalsTest, ALowRatedSeasonIsNotRenewed) {
  // Nothing is queued: a season rated this low is closed without any draw.
  addSeason(3.9);
  runTelevisionRenewals(game);
  EXPECT_EQ(game.allAuditionList[0].isContinued, -1);
  EXPECT_THAT(state.myActivityFeed, ElementsAre("Harbor Lights was not renewed for another season."));
  EXPECT_EQ(game.allAuditionList.size(), 1u);
  EXPECT_EQ(state.filmId, 31);
  EXPECT_EQ(t.store->integerForKey("filmId"), 31);
}

TEST_F(TelevisionRenewalsTest, ASeasonReleasedInADamagedWeekHasWaitedLongEnough) {
  // Subtracting this week from now would overflow. The expected result is that such a season
  // counts as having waited and is decided.
  addSeason(3.9).weekReleased = std::numeric_limits<std::int64_t>::min();
  runTelevisionRenewals(game);
  EXPECT_EQ(game.allAuditionList[0].isContinued, -1);
}

TEST_F(TelevisionRenewalsTest, EverySeasonIsDecided) {
  struct Case {
    double rating;
    std::int64_t draw;  // k = 1 + draw
    bool renewed;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // In these cases a season is renewed when k is at or below the rating: 7.5 renews at k = 7 but
  // not at 8. A rating of 4.005 or less, a negative one or NaN is never renewed, even at k = 1.
  for (const Case& c :
       {Case{4.005, 0, false}, Case{-2.0, 0, false}, Case{nan, 0, false}, Case{4.01, 2, true},
        Case{7.5, 6, true}, Case{7.5, 7, false}, Case{12.5, 11, true}, Case{400.0, 11, true}}) {
    game.allAuditionList.clear();
    game.allFilmList.clear();
    state.myActivityFeed.clear();
    addSeason(c.rating);
    random.ints({c.draw});
    // Every case queues the whole renewal script. A season that is not renewed leaves it unread,
    // and the loop drains the leftovers before the next case.
    scriptRenewal({1.0, 0.5, 0.75, 1.1, 0.5});
    runTelevisionRenewals(game);
    EXPECT_EQ(game.allAuditionList[0].isContinued, c.renewed ? 1 : -1) << c.rating;
    EXPECT_EQ(game.allAuditionList.size(), c.renewed ? 2u : 1u) << c.rating;
    while (random.pendingInts() > 0) random.randomBelow(1);
    while (random.pendingReals() > 0) random.randomDouble(0, 1);
  }
}

TEST_F(TelevisionRenewalsTest, ARenewalBooksTheNextSeasonWithARaise) {
  // The season score fits the mean of the rating and a tenth of the metascore, (9 + 9) / 2 = 9.
  // The same fits the 3.005 below.
  addSeason(9.0, 90);  // season score 9: pay factor 1.75 to 2.25
  random.ints({0});
  scriptRenewal({1.0, 0.5, 0.75, 2.0, 0.5});
  runTelevisionRenewals(game);

  ASSERT_EQ(game.allAuditionList.size(), 2u);
  EXPECT_EQ(game.allAuditionList[0].isContinued, 1);
  const Audition& next = game.allAuditionList[1];
  EXPECT_EQ(next.filmId, 32);
  EXPECT_EQ(state.filmId, 32);
  EXPECT_EQ(next.seasonNumber, 2);
  EXPECT_EQ(next.parentSeriesFilmId, 20);
  EXPECT_EQ(next.isContinued, 0);
  EXPECT_EQ(next.funnelStage, 2);
  EXPECT_EQ(next.funnelStageSent, 0);
  // The pay factor of 2.0 doubles the budget from 2M to 4M.
  EXPECT_DOUBLE_EQ(next.budget, 4'000'000.0);
  EXPECT_DOUBLE_EQ(next.payment, 15'000.0);  // (0.5 + 0.5 + 2.0) / 2 x 10,000
  EXPECT_DOUBLE_EQ(next.royalty, 0.0);
  EXPECT_EQ(next.numberOfEpisodesActed, 10);
  EXPECT_EQ(next.numberOfEpisodesTotal, 10);
  EXPECT_EQ(next.weekSubmitted, kNow);
  // The new season is scheduled from now: audition at +2 weeks, work at +6 and release at +14.
  EXPECT_EQ(next.weekAudition, kNow + 2);
  EXPECT_EQ(next.weekToWork, kNow + 6);
  EXPECT_EQ(next.weekReleased, kNow + 14);
  EXPECT_EQ(next.workYear, 2026);
  EXPECT_EQ(next.title, "Harbor Lights");
  EXPECT_EQ(next.characterName, "Nina Cole");
  EXPECT_EQ(next.directorName, "James Smith");
  EXPECT_EQ(next.directorRating, 40);
  EXPECT_EQ(next.source, "Ava Stone");
  EXPECT_EQ(next.sourceId, 77);
  EXPECT_DOUBLE_EQ(next.residual, 0.02);
  EXPECT_DOUBLE_EQ(next.buyout, 0.0);
  EXPECT_DOUBLE_EQ(next.auditionDifficulty, 0.0);
  EXPECT_DOUBLE_EQ(next.rehearsalRating, 0.6);
  EXPECT_THAT(state.myActivityFeed, ElementsAre("Harbor Lights was renewed for a 2nd season."));
  // The renewal reads exactly the scripted draws, with none left over.
  EXPECT_EQ(random.pendingInts(), 0u);
  EXPECT_EQ(random.pendingReals(), 0u);
}

TEST_F(TelevisionRenewalsTest, ALaterSeasonKeepsTheSeriesParentAndRaisesTheRoyalty) {
  Audition& season = addSeason(12.0, 90);
  season.seasonNumber = 2;
  season.parentSeriesFilmId = 11;
  season.royalty = 2.0;
  // The same pay factor that doubled a 2M budget leaves this 2-billion budget at 3 billion, not 4.
  season.budget = 2'000'000'000.0;
  random.ints({0});
  scriptRenewal({1.0, 0.5, 0.75, 2.0, 1.1, 0.0});
  runTelevisionRenewals(game);
  const Audition& next = game.allAuditionList.at(1);
  EXPECT_EQ(next.seasonNumber, 3);
  EXPECT_EQ(next.parentSeriesFilmId, 11);
  // The royalty factor 1.1 raises the royalty from 2.0 to 2.2. The next season keeps the series
  // parent, 11, and does not point at this season.
  EXPECT_DOUBLE_EQ(next.royalty, 2.2);
  EXPECT_DOUBLE_EQ(next.budget, 3'000'000'000.0);
  EXPECT_THAT(state.myActivityFeed, ElementsAre("Harbor Lights was renewed for a 3rd season."));
}

TEST_F(TelevisionRenewalsTest, PayFactorBandsHaveNoGaps) {
  // A season score of 3.005 (rating 6.01, metascore 0) belongs to the lowest band.
  addSeason(6.01, 0);
  random.ints({0});
  scriptRenewal({1.0, 0.5, 0.75, 1.05, 0.0});
  runTelevisionRenewals(game);
  // The lowest band accepts a factor of 1.05, which gives 2M × 1.05 = 2.1M.
  EXPECT_DOUBLE_EQ(game.allAuditionList.at(1).budget, 2'100'000.0);
}

TEST_F(TelevisionRenewalsTest, AClosureSurvivesARelaunch) {
  // A rating of 2.0 closes the first season with a feed line. The non-principal season is closed
  // without one, so the feed holds a single entry.
  addSeason(2.0);
  Audition& extra = addSeason(8.0);
  extra.filmId = 21;
  extra.isPrincipal = 0;  // closed silently
  runTelevisionRenewals(game);
  EXPECT_EQ(game.allAuditionList[1].isContinued, -1);
  EXPECT_EQ(state.myActivityFeed.size(), 1u);

  // A fresh game reading the same store must see both closures.
  Game relaunched(*t.store, t.notifications, t.random, t.clock);
  relaunched.loadRecordLists();
  ASSERT_EQ(relaunched.allAuditionList.size(), 2u);
  EXPECT_EQ(relaunched.allAuditionList[0].isContinued, -1);
  EXPECT_EQ(relaunched.allAuditionList[1].isContinued, -1);
}

// The week names the seasons it decided and appends the next ones: the career's stored roles are
// not compared again, and a relaunch finds every decision.
TEST_F(TelevisionRenewalsTest, AWeekSavesOnlyTheSeasonsItDecided) {
  // The earlier role is already decided. The renewal pass must leave it out of its saving: the
  // whole-list save count stays the same, yet a relaunch still rebuilds the exact in-memory list.
  Audition earlier;  // a role long done, stored before the week
  earlier.filmId = 5;
  earlier.title = "Old Film";
  earlier.funnelStage = 3;
  earlier.isContinued = -1;
  game.allAuditionList.push_back(earlier);
  addSeason(9.0, 90);
  Audition& extra = addSeason(8.0);
  extra.filmId = 21;
  extra.isPrincipal = 0;  // closed silently
  game.save(game.allAuditionList);
  const std::uint64_t wholeSaves = game.wholeSaveCount(game.allAuditionList);
  random.ints({0});
  scriptRenewal({1.0, 0.5, 0.75, 2.0, 0.5});
  runTelevisionRenewals(game);
  ASSERT_EQ(game.allAuditionList.size(), 4u);
  EXPECT_EQ(game.allAuditionList[1].isContinued, 1);
  EXPECT_EQ(game.allAuditionList[2].isContinued, -1);
  EXPECT_EQ(game.wholeSaveCount(game.allAuditionList), wholeSaves);

  Game relaunched(*t.store, t.notifications, t.random, t.clock);
  relaunched.loadRecordLists();
  EXPECT_EQ(relaunched.allAuditionList, game.allAuditionList);
}

TEST_F(TelevisionRenewalsTest, ASeasonWaitsElevenWeeksAndNeedsItsFilm) {
  // Ten weeks is one short of the wait. The season stays undecided and the list is not saved.
  addSeason(9.0).weekReleased = kNow - 10;
  runTelevisionRenewals(game);
  EXPECT_EQ(game.allAuditionList[0].isContinued, 0);
  EXPECT_FALSE(t.store->hasKey("saveAllAuditionList"));
  EXPECT_TRUE(t.store->hasKey("filmId"));

  game.allAuditionList[0].weekReleased = kNow - 11;
  // Once due, a season with no film record is closed silently, with no feed line.
  game.allFilmList.clear();
  runTelevisionRenewals(game);
  EXPECT_EQ(game.allAuditionList[0].isContinued, -1);
  EXPECT_TRUE(state.myActivityFeed.empty());
}

TEST_F(TelevisionRenewalsTest, SeasonOrdinalSuffixes) {
  struct Case {
    std::int64_t n;
    const char* suffix;
  };
  // English suffixes are expected only for 1 to 30, with 11 taking "th" and 21 taking "st". Zero,
  // negatives and 31 get an empty suffix.
  for (const Case& c : {Case{0, ""}, Case{1, "st"}, Case{2, "nd"}, Case{3, "rd"}, Case{4, "th"},
                        Case{11, "th"}, Case{20, "th"}, Case{21, "st"}, Case{22, "nd"}, Case{23, "rd"},
                        Case{24, "th"}, Case{30, "th"}, Case{31, ""}, Case{-1, ""}}) {
    EXPECT_EQ(seasonOrdinalSuffix(c.n), c.suffix) << c.n;
  }
}

}  // namespace
}  // namespace lumora::testing
