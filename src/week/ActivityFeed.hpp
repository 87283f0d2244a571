#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "state/Game.hpp"

namespace lumora {

// How many entries the stored history keeps after a merge, and how many the activity
// screen lists.
inline constexpr std::size_t kActivityHistoryLimit = 50;
inline constexpr std::size_t kActivityScreenLimit = 51;

// This week's feed reads newest first: a step puts its line at the front.
void addFeedLine(GameState& state, std::string line);
// The studio cast replies put theirs at the end instead.
void appendFeedLine(GameState& state, std::string line);

// "WEEK 12 ----------": the header the merge writes after a week's lines.
std::string activityWeekHeader(std::int64_t weekNumber);

// What the summary shows of this week's feed.
struct MergedActivityFeed {
  std::vector<std::string> lines;  // in the order shown, one per row
  bool showsFeedTitle = false;     // true: make the feed title visible; false: leave it as it is
};

// Shows this week's lines (a random tip when there are none), moves them into the stored
// history under the week's header, keeps the last 50 entries and stores the history. It also
// stores this week's (now empty) feed, so lines carried from an earlier summary are not read
// back twice after a relaunch.
MergedActivityFeed mergeWeeklyActivityFeed(Game& game);

// Stores this week's feed under "myActivityFeed", which the career hub reads at launch: the
// lines written after the merge (endorsement endings ...) then reach next week's summary even
// when the game is closed in between.
void storeCarriedActivityFeed(Game& game);

// The activity screen's entries: the history newest first, at most 51.
std::vector<std::string> activityScreenEntries(const GameState& state);

}  // namespace lumora
