/*
 * Supplies the home screen's label texts, moves the calendar into a new year, and keeps the best
 * net worth, bankable star and return multiple while reporting them through a sender the caller
 * passes in. The reported-scores flag ties rollOverYear and reportLeaderboardScoresIfDue together:
 * rollOverYear clears it in weeks ending in 0, and the report sets it when it sends.
 */
#include "week/HomeScreen.hpp"

#include <algorithm>
#include <string>

#include "platform/foundation/Formatting.hpp"
#include "platform/foundation/Numbers.hpp"
#include "text/NumberText.hpp"

namespace lumora {

std::optional<std::string> homeCashText(double totalCashAvailable) {
  NumberFormatter formatter(NumberFormatter::Style::Currency);
  formatter.setMaximumFractionDigits(0);
  std::string text = formatter.format(totalCashAvailable);
  // An empty result from the formatter is treated as a failure.
  if (text.empty()) return std::nullopt;
  return text;
}

std::string homeEnergyText(const GameState& state) {
  return std::to_string(state.totalEnergyAvailable) + " | " + std::to_string(state.totalEnergyMax);
}

std::string homeDateText(const GameState& state) {
  return "Week " + std::to_string(state.weekNumber) + ", " + std::to_string(state.yearNumber);
}

void rollOverYear(Game& game) {
  GameState& state = game.state;
  if (state.weekNumber > 52) {
    // A damaged save's year, age or energy holds at the 64-bit bounds rather than wrapping.
    state.yearNumber = addSaturating(state.yearNumber, 1);
    state.weekNumber = 1;
    state.ageCount = addSaturating(state.ageCount, 1);
    // Age is raised first, so the drop already uses the new age: turning 45 takes 2, so a maximum
    // of 60 falls to 58.
    state.totalEnergyMax = subtractSaturating(state.totalEnergyMax, state.ageCount > 44 ? 2 : 1);
    state.totalEnergyMax = std::max(state.totalEnergyMax, kLowestEnergyMax);
  } else if (state.weekNumber % 10 == 0) {
    state.gameCenterScoresSubmitted = 0;
  }
  game.save(&GameState::ageCount, &GameState::yearNumber, &GameState::weekNumber, &GameState::totalEnergyMax);
}

void updateBestNetWorth(Game& game) {
  GameState& state = game.state;
  // The net worth is converted to a whole int64 before the comparison.
  const std::int64_t netWorth = toInt64Saturating(state.netWorthSinceLastChecked);
  if (state.bestNetworth < netWorth) game.set(&GameState::bestNetworth, netWorth);
}

void reportHighestNetWorth(Game& game, const LeaderboardSender& send) {
  updateBestNetWorth(game);
  send({"HIGHESTNET", game.state.bestNetworth});
}

void reportMostBankable(Game& game, const LeaderboardSender& send) {
  GameState& state = game.state;
  if (state.mostBankableStar > state.bankableStarHighscore) {
    game.set(&GameState::bankableStarHighscore, state.mostBankableStar);
  }
  send({"MOSTBANKABLE", toInt64Saturating(state.bankableStarHighscore)});
}

void reportBestReturnMultiple(Game& game, const LeaderboardSender& send) {
  GameState& state = game.state;
  // The multiple is kept scaled by 100, so 2.57 is stored and sent as 257.
  const double multiple = state.mostReturnPerDollar * 100.0;
  if (multiple > state.returnMultipleHighscore) game.set(&GameState::returnMultipleHighscore, multiple);
  send({"BESTRETURNMULTIPLE", toInt64Saturating(state.returnMultipleHighscore)});
}

std::string leaderboardScoreText(std::string_view leaderboard, std::int64_t score) {
  // A score of 257 is shown as 2.57 with two decimals and an x.
  if (leaderboard == "BESTRETURNMULTIPLE") return fixedPointText(static_cast<double>(score) / 100.0, 2) + "x";
  return fullCurrencyText(score);
}

std::int64_t GameState::*leaderboardBest(std::string_view leaderboard) {
  if (leaderboard == "HIGHESTNET") return &GameState::leaderboardNet;
  if (leaderboard == "MOSTBANKABLE") return &GameState::leaderboardStar;
  if (leaderboard == "BESTRETURNMULTIPLE") return &GameState::leaderboardReturn;
  return nullptr;
}

// When the load fails the comparison is skipped, so the score is stored whatever the old value
// was.
void submitLeaderboardScore(Game& game, std::int64_t GameState::*best, std::int64_t score) {
  // A stored best of another kind is set aside by the load, then replaced.
  if (!game.load(best) || score > game.state.*best) game.set(best, score);
}

bool reportLeaderboardScoresIfDue(Game& game, const LeaderboardSender& send) {
  GameState& state = game.state;
  if (state.gameCenterScoresSubmitted != 0 || state.weekNumber % 24 != 0) return false;
  // The flag is set before the reports, so any further redraw in week 24 or 48 returns false at
  // once.
  state.gameCenterScoresSubmitted = 1;
  reportHighestNetWorth(game, send);
  reportMostBankable(game, send);
  reportBestReturnMultiple(game, send);
  return true;
}

}  // namespace lumora
