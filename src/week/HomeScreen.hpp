#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "state/Game.hpp"
#include "state/LifeResets.hpp"

namespace lumora {

// The home screen's rules: its label texts, the year roll-over its redraw runs, and the
// leaderboard reports of weeks 24 and 48. The screen shows what these return; a headless
// run of many weeks calls the same functions.

// Cash as whole currency text of the current locale; nullopt when it cannot be formatted
// (the label then keeps its text).
std::optional<std::string> homeCashText(double totalCashAvailable);
// "85 | 100": the energy left and the weekly maximum.
std::string homeEnergyText(const GameState& state);
// "Week 1, 2026".
std::string homeDateText(const GameState& state);

// After week 52 (weekNumber 53): the next year, week 1, one year older and a weekly energy
// maximum 1 lower (2 from age 45), never below 25; at most one year per call. Otherwise, in
// weeks 10, 20, ... it clears the reported-scores flag. Writes "ageCount", "yearNumber",
// "weekNumber" and "totalEnergyMax" on every call.
void rollOverYear(Game& game);

// One leaderboard report: the board's identifier and the whole score.
struct LeaderboardScore {
  std::string leaderboard;  // "HIGHESTNET", "MOSTBANKABLE" or "BESTRETURNMULTIPLE"
  std::int64_t score = 0;
  friend bool operator==(const LeaderboardScore&, const LeaderboardScore&) = default;
};
using LeaderboardSender = std::function<void(const LeaderboardScore&)>;

// Raises bestNetworth to the last computed net worth (whole) and writes it when it grew.
void updateBestNetWorth(Game& game);
// Each raises its best value when the current one is higher (writing it), then sends the best.
void reportHighestNetWorth(Game& game, const LeaderboardSender& send);
void reportMostBankable(Game& game, const LeaderboardSender& send);
void reportBestReturnMultiple(Game& game, const LeaderboardSender& send);  // 2.57 goes out as 257

// A board's score as the leaderboard sheet shows it: the net worth and the bankable star's gross
// as money ("$7,355,186"), the return as a multiple ("2.57x" for 257).
std::string leaderboardScoreText(std::string_view leaderboard, std::int64_t score);

// The best score submitted to a leaderboard, by the board's identifier; none for another board.
std::int64_t GameState::*leaderboardBest(std::string_view leaderboard);
// Submits a score: it becomes the board's best when it beats the one kept, or none is kept yet.
void submitLeaderboardScore(Game& game, std::int64_t GameState::*best, std::int64_t score);

// The redraw's reports: once in week 24 and once in week 48 (the flag keeps further redraws
// of the week quiet). Returns whether it reported.
bool reportLeaderboardScoresIfDue(Game& game, const LeaderboardSender& send);

}  // namespace lumora
