/*
 * Collects the week's activity lines in myActivityFeed. At the weekly summary it shows them, moves
 * them into savedActivityFeed under a week header, trims that history and stores both lists. Lines
 * added after the merge stay in myActivityFeed, stored by storeCarriedActivityFeed, until next
 * week's merge. The activity screen reads the history back from its newest end.
 */
#include "week/ActivityFeed.hpp"

#include <algorithm>

#include "state/content/GameContent.hpp"

namespace lumora {

void addFeedLine(GameState& state, std::string line) {
  state.myActivityFeed.insert(state.myActivityFeed.begin(), std::move(line));
}

void appendFeedLine(GameState& state, std::string line) {
  state.myActivityFeed.push_back(std::move(line));
}

std::string activityWeekHeader(std::int64_t weekNumber) {
  return "WEEK " + std::to_string(weekNumber) + " ----------";
}

MergedActivityFeed mergeWeeklyActivityFeed(Game& game) {
  GameState& state = game.state;
  MergedActivityFeed merged;
  // An empty week gets one random tip as its only line, and showsFeedTitle then stays false.
  if (!state.myActivityFeed.empty()) {
    merged.showsFeedTitle = true;
  } else {
    const TextTable& tips = activityTips();
    state.myActivityFeed.push_back(
        tips[static_cast<std::size_t>(game.random.randomBelow(static_cast<std::int64_t>(tips.size())))]);
  }
  merged.lines = state.myActivityFeed;

  std::vector<std::string>& history = state.savedActivityFeed;
  history.insert(history.end(), state.myActivityFeed.begin(), state.myActivityFeed.end());
  history.push_back(activityWeekHeader(state.weekNumber));
  state.myActivityFeed.clear();
  // Only the newest entries are kept: with 58 entries and a limit of 50, the first 8 are erased.
  if (history.size() > kActivityHistoryLimit) {
    history.erase(history.begin(), history.end() - static_cast<std::ptrdiff_t>(kActivityHistoryLimit));
  }
  game.save(&GameState::savedActivityFeed);
  storeCarriedActivityFeed(game);
  return merged;
}

void storeCarriedActivityFeed(Game& game) {
  game.save(&GameState::myActivityFeed);
}

std::vector<std::string> activityScreenEntries(const GameState& state) {
  const std::vector<std::string>& history = state.savedActivityFeed;
  const std::size_t count = std::min(history.size(), kActivityScreenLimit);
  return std::vector<std::string>(history.rbegin(), history.rbegin() + static_cast<std::ptrdiff_t>(count));
}

}  // namespace lumora
