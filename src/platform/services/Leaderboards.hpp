#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace lumora {

class KeyValueStore;
class ViewController;

// The game-centre stand-in: the local player is always signed in, and each leaderboard shows
// the local best score the game's submission keeps in the save under "leaderboard.<ID>".
// Nothing leaves the machine.
class Leaderboards {
 public:
  explicit Leaderboards(KeyValueStore& store) : store_(store) {}

  bool isAuthenticated() const { return true; }
  std::string localPlayerName() const { return "You"; }
  std::string defaultLeaderboardIdentifier() const { return "HIGHESTNET"; }

  static std::string storeKey(const std::string& leaderboardId) { return "leaderboard." + leaderboardId; }
  // Reports a score the game has submitted (and kept, when it was the best): the service itself
  // writes nothing. The completion hears "" (no error) at once.
  void reportScore(const std::string& leaderboardId, std::int64_t value,
                   const std::function<void(const std::string& error)>& completion = {});
  std::optional<std::int64_t> bestScore(const std::string& leaderboardId) const;
  // Every report of this run, in order, for tests.
  const std::vector<std::pair<std::string, std::int64_t>>& reports() const { return reports_; }

  // How a board's score reads, by the board's identifier: the game gives each board its format
  // (money, a multiple), as a board's own format is set on the phone's service.
  using ScoreText = std::function<std::string(const std::string& leaderboardId, std::int64_t score)>;

  // The leaderboard sheet (the three boards, `leaderboardId` first). `didFinish` runs when
  // the player closes it; the presenter dismisses it there.
  std::unique_ptr<ViewController> makeSheet(const std::string& leaderboardId, ScoreText scoreText,
                                            std::function<void(ViewController& sheet)> didFinish);

  static const std::vector<std::pair<std::string, std::string>>& knownBoards();  // id, title

 private:
  KeyValueStore& store_;
  std::vector<std::pair<std::string, std::int64_t>> reports_;
};

}  // namespace lumora
