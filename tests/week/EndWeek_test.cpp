/*
 * Runs endWeek on a TestGame and checks what it changes and what it writes. WriteLog records the
 * store keys in the order they are written. The long test plays one submitted role from invitation
 * through release to a royalty payout, calling rollOverYear and reportLeaderboardScoresIfDue after
 * each endWeek. It then checks the records in memory against the ones decoded from the store.
 */
#include "week/EndWeek.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/foundation/Formatting.hpp"
#include "state/RecordCodec.hpp"
#include "state/content/GameContent.hpp"
#include "support/core/TestGame.hpp"
#include "text/NumberText.hpp"
#include "week/HomeScreen.hpp"
#include "week/WeekTestRecords.hpp"

namespace lumora {
namespace {

using testing::castingBoardSubmission;
using testing::nightShiftRole;
using testing::TestGame;
using testing::WriteLog;
using Keys = std::vector<std::string>;

TEST(EndWeek, TheStepsRunInOrderWithTheCountersOfTheEndingWeek) {
  TestGame t;
  GameState& s = t.state();
  s.weekNumber = 20;
  s.weekNumberForTracking = 12;
  s.filmId = 40;
  s.isSAG = 1;
  s.experiencePoints = 10'100;  // level 101: the agent's interest is certain
  Audition role = nightShiftRole();
  role.funnelStage = kStageBooked;
  role.weekToWork = 99;
  // Five copies of a booked role are put in the audition list before the week ends.
  t.game.allAuditionList.assign(5, role);
  t.random.ints({50});
  WriteLog log(t.game);
  endWeek(t.game);
  // The week counters are written last, after filmId, so every earlier step stores its data while
  // the counters still hold the ending week.
  EXPECT_EQ(log.keys, (Keys{"saveAllAuditionList", "saveAllFilmList", "saveAllWeeklyExperienceList",
                            "followerCount", "totalFans", "experiencePoints", "totalEnergyAvailable",
                            "weeklyJobContractRemaining", "totalCashAvailable", "weeklyJobIncome",
                            "weeklyEnergyCost", "numberOfInterestedTalentAgents", "saveListOfBankableStars",
                            "filmId", "weekNumber", "weekNumberForTracking"}));
  EXPECT_EQ(s.myActivityFeed, Keys{"A new agent is interested in working with you."});
  EXPECT_EQ(s.weekNumber, 21);
  EXPECT_EQ(s.weekNumberForTracking, 13);
  // filmId rises by two, from 40 to 42.
  EXPECT_EQ(s.filmId, 42);
  EXPECT_EQ(t.store->integerForKey("filmId"), 42);
  EXPECT_EQ(t.store->integerForKey("weekNumber"), 21);
  EXPECT_EQ(t.store->integerForKey("weekNumberForTracking"), 13);
}

TEST(EndWeek, TheAwardShowsSeeTheWeekThatIsEnding) {
  const struct {
    std::int64_t week;
    bool stored;
  } cases[] = {{2, false}, {3, true}, {4, false}, {7, true}, {8, false}};
  for (const auto& c : cases) {
    TestGame t;
    t.state().weekNumber = c.week;
    WriteLog log(t.game);
    endWeek(t.game);
    EXPECT_EQ(log.wrote("saveAllMovieAwards"), c.stored) << c.week;
    EXPECT_EQ(t.state().weekNumber, c.week + 1);
  }
}

TEST(EndWeek, TheFilmIdCounterGrowsByTwoEveryWeek) {
  TestGame t;
  for (std::int64_t week = 1; week <= 3; ++week) {
    endWeek(t.game);
    // A fresh game starts filmId at 0, so after week w the stored value is 2·w.
    EXPECT_EQ(t.store->integerForKey("filmId"), 2 * week);
  }
}

TEST(EndWeek, ANewActorsSubmissionIsReleasedAndPaysItsRoyaltyAfterSevenWeeks) {
  // Currency and date text in this test are formatted for en_US. The locale is reset at the end of
  // the test.
  setCurrentLocale("en_US");
  TestGame t;
  GameState& s = t.state();
  s.myName = "Ada Stone";
  s.enterPlayerDetails = 1;
  // Loads the record lists before the submission, which then sits at index 0 of allAuditionList.
  t.game.loadRecordLists();
  const Audition submitted = castingBoardSubmission(t.game);
  // Before the audition the player rehearses (the audition screen's boosts) and negotiates a
  // royalty of 2 % of the gross.
  t.game.allAuditionList[0].rehearsalRating = 75;
  t.game.allAuditionList[0].royalty = 2;
  t.game.allAuditionList[0].didNegotiate = 1;
  // Saves the edited audition to the store before any week runs.
  t.game.save(t.game.allAuditionList);
  // Week 1: the showreel's draw (0 + 1 < 5) passes and one in three invites; week 3: one in
  // three books. Every other draw comes from the seeded generator.
  t.random.ints({0, 1, 1});

  std::vector<std::vector<std::string>> feeds;
  std::int64_t payoutWeek = 0;
  // Stops at the first week that has a royalty payout, or after 40 weeks.
  for (std::int64_t week = 1; week <= 40 && payoutWeek == 0; ++week) {
    SCOPED_TRACE(week);
    // The home screen before the week ends.
    EXPECT_EQ(homeDateText(s), "Week " + std::to_string(week) + ", 2025");
    // Energy shows 80 only before the first week ends and 100 afterwards.
    EXPECT_EQ(homeEnergyText(s), week == 1 ? "80 | 100" : "100 | 100");
    EXPECT_EQ(homeCashText(s.totalCashAvailable), "$0");
    endWeek(t.game);
    rollOverYear(t.game);
    // The leaderboard callback ignores the scores it gets.
    reportLeaderboardScoresIfDue(t.game, [](const LeaderboardScore&) {});
    // feeds[i] holds the feed of week i + 1, captured before the feed is cleared below.
    feeds.push_back(s.myActivityFeed);
    if (!t.game.allRoyaltyPayouts.empty()) payoutWeek = week;
    // The weekly summary (not run here) shows these and starts the next week without them.
    s.myActivityFeed.clear();
    s.fansGainedThisWeek = 0;
  }

  const Audition& role = t.game.allAuditionList[0];
  ASSERT_EQ(payoutWeek, submitted.weekReleased + 7);
  EXPECT_EQ(role.funnelStage, kStageWrapped);
  // Week 1 brings the invitation, week 3 the booking and week 5 the wrap.
  EXPECT_EQ(feeds[0], Keys{"You were invited to audition for Harbour Lights in 1 week(s)."});
  EXPECT_EQ(feeds[2],
            Keys{"You auditioned for Harbour Lights and the cast director offered you the role. Shooting "
                 "begins in 1 week(s)."});
  EXPECT_EQ(feeds[4], Keys{"You wrapped filming for Harbour Lights."});
  EXPECT_DOUBLE_EQ(s.experiencePoints, 71.0 / 10 + 71.0 / 3 + 25);

  ASSERT_EQ(t.game.allFilmList.size(), 1u);
  const Film& film = t.game.allFilmList[0];
  EXPECT_EQ(film.filmId, submitted.filmId);
  EXPECT_EQ(film.royaltyRate, 2);
  EXPECT_EQ(film.featuredReviews.size(), 1u);
  EXPECT_GT(film.imbdMetascore, 0);

  double gross = 0;
  ASSERT_FALSE(t.game.allBoxOfficeList.empty());
  EXPECT_EQ(t.game.allBoxOfficeList[0].countryName, "Domestic");
  std::vector<std::int64_t> runWeeks;
  // Each territory row should have tracked the seven weeks after release.
  for (std::int64_t w = 1; w <= 7; ++w) runWeeks.push_back(submitted.weekReleased + w);
  for (const BoxOffice& row : t.game.allBoxOfficeList) {
    EXPECT_EQ(row.weeksTracked, runWeeks) << row.countryName;
    // The royalty is figured on the gross of every territory added together.
    gross += row.totalGross;
  }
  // One box-office post per week, from the opening to the seventh week.
  EXPECT_EQ(t.game.allChirpList.size(), 8u);

  ASSERT_EQ(t.game.allRoyaltyPayouts.size(), 1u);
  const RoyaltyPayout& payout = t.game.allRoyaltyPayouts[0];
  // Stamped with the week the summary that follows settles.
  EXPECT_EQ(payout.weekNumberForTracking, s.weekNumberForTracking);
  EXPECT_EQ(payout.yearNumber, 2025);
  EXPECT_DOUBLE_EQ(payout.totalDealGross, gross);
  // A 2 % royalty, so a gross of 1,000,000 would pay 20,000.
  EXPECT_DOUBLE_EQ(payout.payout, 0.02 * gross);
  // Both amounts in the feed are cut to whole units before compact formatting.
  EXPECT_EQ(feeds.back().front(), "You received a box office royalty of " +
                                      compactCurrencyText(static_cast<std::int64_t>(0.02 * gross)) +
                                      " for Harbour Lights (" +
                                      compactCurrencyText(static_cast<std::int64_t>(gross)) + " gross)");
  EXPECT_TRUE(t.game.allEquityPayouts.empty());
  EXPECT_GT(s.totalFans, 0);
  EXPECT_LE(s.followerCount, s.totalFans);

  // Everything the weeks changed is in the save.
  const auto stored = [&](const char* key, auto tag) {
    using R = typename decltype(tag)::value_type;
    return decodeRecordList<R>(*t.store->dataForKey(key)).value();
  };
  EXPECT_EQ(stored("saveAllAuditionList", std::vector<Audition>{}), t.game.allAuditionList);
  EXPECT_EQ(stored("saveAllFilmList", std::vector<Film>{}), t.game.allFilmList);
  EXPECT_EQ(stored("saveAllBoxOfficeList", std::vector<BoxOffice>{}), t.game.allBoxOfficeList);
  EXPECT_EQ(stored("saveAllRoyaltyPayouts", std::vector<RoyaltyPayout>{}), t.game.allRoyaltyPayouts);
  EXPECT_EQ(stored("saveAllChirpList", std::vector<Chirp>{}), t.game.allChirpList);
  EXPECT_EQ(t.store->integerForKey("weekNumberForTracking"), s.weekNumberForTracking);
  EXPECT_EQ(t.store->integerForKey("totalFans"), s.totalFans);
  EXPECT_DOUBLE_EQ(t.store->doubleForKey("experiencePoints"), s.experiencePoints);
  setCurrentLocale("");
}

}  // namespace
}  // namespace lumora
