#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/foundation/Clock.hpp"
#include "platform/foundation/KeyValueStore.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/foundation/RandomSource.hpp"
#include "state/Game.hpp"

// A whole career played without a screen: a seeded player taps through what the game offers
// (casting searches, submissions, rehearsals, the union, headshots, the showreel, part-time
// jobs, the weekly events) and ends week after week, through the very rule functions the
// screens call, one store action per tap as the window opens them.

namespace lumora {

// A broken promise of the save or the rules: the simulator stops with this message.
class InvariantBroken : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct SimulatorOptions {
  std::uint64_t seed = 1;
  // A real save on disk (resumed when it holds a game); none: in memory.
  std::optional<std::filesystem::path> dataDirectory;
  // Plays on a copy of that save in memory, leaving the file as it was: the same career
  // as a resumed run on disk, for a measure of the store alone.
  bool copyIntoMemory = false;
};

// What one week of play cost, in wall time.
struct WeekTiming {
  double weekMs = 0.0;     // the player's taps and the end of the week
  double endWeekMs = 0.0;  // the end-week tap alone: both halves of the week and the redraw
};

class CareerSimulator {
 public:
  static constexpr const char* kSaveFileName = "lumora.sqlite";

  // Opens (or creates) the save and loads it as the game's start-up does. Throws StoreError
  // when the save cannot be opened.
  explicit CareerSimulator(const SimulatorOptions& options);
  ~CareerSimulator();
  CareerSimulator(const CareerSimulator&) = delete;
  CareerSimulator& operator=(const CareerSimulator&) = delete;

  Game& game() { return *game_; }
  const Game& game() const { return *game_; }
  KeyValueStore& store() { return *store_; }

  // Weeks ended since the save began (the absolute week count less one).
  std::int64_t weeksPlayed() const;

  // One week: the player's turn, then the end-week tap and the summary, each tap one action.
  // Checks the cheap invariants after it; throws InvariantBroken.
  WeekTiming playWeek();

  // The player's taps before ending the week.
  void playerTurn();
  // The end-week tap with the summary it opens and the home screen's redraw (one action),
  // then the summary's own taps (each one action) and its close.
  void endWeekAndCloseSummary();

  // Every record list against its stored bytes, identifiers, counters and every real number.
  // Throws InvariantBroken.
  void checkFullInvariants() const;
  // The calendar and the scalar reals only: cheap enough for every week.
  void checkScalarInvariants() const;

  // Bytes the save takes: the database files on disk, or the stored values in memory.
  std::uint64_t saveBytes() const;

  // Called after each of the player's taps has ended its store action (a benchmark's baseline
  // writes its own copy of the save there).
  void setAfterEachTap(std::function<void()> hook) { afterEachTap_ = std::move(hook); }

  // Records per list, in the game's list order.
  std::vector<std::pair<std::string, std::size_t>> listSizes() const;

 private:
  bool chance(int percent);
  void tap(const std::function<void()>& block);
  void searchAndSubmit();
  void rehearseBookedRoles();
  void spendOnCareer();
  void takePartTimeJob();
  void answerSummary();

  std::optional<std::filesystem::path> dataDirectory_;
  std::unique_ptr<KeyValueStore> store_;
  std::size_t asideAtOpen_ = 0;  // values already set aside once the save was loaded
  NotificationCenter notifications_;
  SystemRandom gameRandom_;
  SystemRandom policyRandom_;
  ManualClock clock_;
  std::unique_ptr<Game> game_;
  std::function<void()> afterEachTap_;
};

}  // namespace lumora
