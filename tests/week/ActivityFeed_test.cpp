/*
 * Tests how a week's activity lines pass from state.myActivityFeed into the saved history and onto
 * the activity screen. addFeedLine puts a line at the front of the feed and appendFeedLine puts it
 * at the back. mergeWeeklyActivityFeed copies the week's lines, followed by a "WEEK n" header, to
 * the end of savedActivityFeed, stores both lists and empties the feed. activityScreenEntries
 * reads the history in reverse. storeCarriedActivityFeed stores lines written after the merge,
 * which the next merge clears.
 */
#include "week/ActivityFeed.hpp"

#include <gmock/gmock.h>

#include "state/content/GameContent.hpp"
#include "week/SummaryTestSupport.hpp"

namespace lumora::testing {
namespace {

using ::testing::ElementsAre;

class ActivityFeedTest : public SummaryTest {};

TEST_F(ActivityFeedTest, AQuietWeekShowsATipAndFilesItUnderTheWeekHeader) {
  state.weekNumber = 2;
  // A week with no lines draws a tip, and this scripted draw picks tip 4.
  random.ints({4});
  const MergedActivityFeed merged = mergeWeeklyActivityFeed(game);

  EXPECT_THAT(merged.lines, ElementsAre(activityTips()[4]));
  EXPECT_FALSE(merged.showsFeedTitle);
  // The tip goes into the history like any line, followed by the header, yet merged.showsFeedTitle
  // stays false.
  EXPECT_THAT(state.savedActivityFeed, ElementsAre(activityTips()[4], "WEEK 2 ----------"));
  EXPECT_TRUE(state.myActivityFeed.empty());
  // The stored history holds the two entries, the tip and the header.
  EXPECT_EQ(t.store->arrayForKey("savedActivityFeed")->size(), 2u);
  EXPECT_TRUE(t.store->arrayForKey("myActivityFeed")->empty());
}

TEST_F(ActivityFeedTest, AWeeksLinesGoIntoTheHistoryInFeedOrderAndTheScreenListsThemNewestFirst) {
  state.weekNumber = 9;
  addFeedLine(state, "first");
  addFeedLine(state, "second");
  // Each addFeedLine call goes in front, so the feed now reads third, second, first.
  addFeedLine(state, "third");
  const MergedActivityFeed merged = mergeWeeklyActivityFeed(game);

  EXPECT_TRUE(merged.showsFeedTitle);
  EXPECT_THAT(merged.lines, ElementsAre("third", "second", "first"));
  EXPECT_THAT(state.savedActivityFeed, ElementsAre("third", "second", "first", "WEEK 9 ----------"));
  // The screen reverses the history, so the week's header comes before that week's lines.
  EXPECT_THAT(activityScreenEntries(state), ElementsAre("WEEK 9 ----------", "first", "second", "third"));
}

TEST_F(ActivityFeedTest, TheHistoryKeepsItsLastFiftyEntries) {
  // 49 old entries, plus two lines and a header, make 52. The two oldest, "old 0" and "old 1", are
  // dropped from the front.
  for (int i = 0; i < 49; ++i) state.savedActivityFeed.push_back("old " + std::to_string(i));
  addFeedLine(state, "b");
  addFeedLine(state, "a");
  mergeWeeklyActivityFeed(game);

  ASSERT_EQ(state.savedActivityFeed.size(), 50u);
  EXPECT_EQ(state.savedActivityFeed.front(), "old 2");
  EXPECT_EQ(state.savedActivityFeed.back(), "WEEK 1 ----------");
}

TEST_F(ActivityFeedTest, TheLastWeekOfTheYearComesUnderWeek53) {
  state.weekNumber = 53;
  addFeedLine(state, "line");
  mergeWeeklyActivityFeed(game);
  EXPECT_EQ(state.savedActivityFeed.back(), "WEEK 53 ----------");
}

TEST_F(ActivityFeedTest, TheActivityScreenListsAtMost51Entries) {
  // Sixty entries, "0" to "59". Read in reverse and cut at 51, the list runs from "59" down to
  // "9".
  for (int i = 0; i < 60; ++i) state.savedActivityFeed.push_back(std::to_string(i));
  const std::vector<std::string> entries = activityScreenEntries(state);
  ASSERT_EQ(entries.size(), 51u);
  EXPECT_EQ(entries.front(), "59");
  EXPECT_EQ(entries.back(), "9");
}

TEST_F(ActivityFeedTest, CastRepliesGoAtTheEndOfTheFeed) {
  addFeedLine(state, "front");
  appendFeedLine(state, "end");
  // A later addFeedLine still goes in front, so the appended line stays last.
  addFeedLine(state, "newest");
  EXPECT_THAT(state.myActivityFeed, ElementsAre("newest", "front", "end"));
}

TEST_F(ActivityFeedTest, LinesWrittenAfterTheMergeSurviveARelaunch) {
  addFeedLine(state, "this week");
  mergeWeeklyActivityFeed(game);
  addFeedLine(state, "Your endorsement with Artisan Blend came to an end.");
  // Only the line written after the merge is carried. "this week" is already in the history.
  storeCarriedActivityFeed(game);

  // A later launch reads the stored week's lines back when the career hub loads.
  Game relaunched(*t.store, t.notifications, t.random, t.clock);
  relaunched.loadRecordLists();
  EXPECT_THAT(relaunched.state.myActivityFeed,
              ElementsAre("Your endorsement with Artisan Blend came to an end."));
}

TEST_F(ActivityFeedTest, TheMergeClearsTheStoredWeekSoNoLineIsShownTwice) {
  addFeedLine(state, "carried");
  storeCarriedActivityFeed(game);
  // Merging after storing clears the stored week, so a relaunch loads an empty feed.
  mergeWeeklyActivityFeed(game);

  Game relaunched(*t.store, t.notifications, t.random, t.clock);
  relaunched.loadRecordLists();
  EXPECT_TRUE(relaunched.state.myActivityFeed.empty());
}

}  // namespace
}  // namespace lumora::testing
