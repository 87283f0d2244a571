#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "actions/Action.hpp"
#include "platform/foundation/Clock.hpp"
#include "platform/foundation/KeyValueStore.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/foundation/RandomSource.hpp"
#include "state/Game.hpp"
#include "week/WeekSteps.hpp"

// A whole career played without a screen: a seeded player walks the action catalogue as an
// engaged player would (searches and submits while the energy lasts, rehearses, buys headshots
// and showreels, joins the union, answers the summary) and ends week after week, running every
// action through runAction, exactly as the screens do.

namespace lumora {

// A broken promise of the save or the rules: the simulator stops with this message.
class InvariantBroken : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class CareerSimulator;

// A field of the action log: a backslash, line break, carriage return or tab in the text is
// written as \\, \n, \r or \t, so a choice of typed text keeps its action on one line.
std::string logField(std::string_view text);
// The text of a logged field; none when an escape is not one of those.
std::optional<std::string> fromLogField(std::string_view field);

// One line of the action log.
struct LoggedAction {
  std::int64_t week = 0;
  std::string action;
  ActionChoice choice;
  bool ran = false;
};
// The line read back; none when it is not a line of the log.
std::optional<LoggedAction> parseLoggedAction(std::string_view line);

// Copies every key of one save into another (an empty one), lists element by element.
void copyStore(const KeyValueStore& from, KeyValueStore& to);

// The calendar and the scalar reals of a game between actions: cheap enough for every tap.
// Throws InvariantBroken.
void checkScalarInvariants(const Game& game);
// The scalar checks, then every record list against its stored bytes, identifiers, counters and
// every real number, and a save that set nothing aside beyond the `asideAtOpen` values it had
// set aside once loaded. The lists the game never reads back are compared only once the game has
// written them since the save was opened (`notReadWritten`): until then they hold the file's
// bytes, damaged or not. Throws InvariantBroken.
void checkFullInvariants(const Game& game, const KeyValueStore& store, std::size_t asideAtOpen,
                         bool notReadWritten = true);

// One of the player's habits: looks at the game and runs the actions it wants through
// CareerSimulator::act. The policy is a list of them, run in order each turn.
struct PolicyMove {
  const char* name;
  std::function<void(CareerSimulator&)> play;
};
// The engaged player's habits, in the order of a turn (sim/PlayerPolicy.cpp).
const std::vector<PolicyMove>& engagedPlayerPolicy();
// The same player's answers to the weekly summary, before closing it.
const std::vector<PolicyMove>& summaryPolicy();

struct SimulatorOptions {
  std::uint64_t seed = 1;
  // A real save on disk (resumed when it holds a game); none: in memory.
  std::optional<std::filesystem::path> dataDirectory;
  // Plays on a copy of that save in memory, leaving the file as it was: the same career
  // as a resumed run on disk, for a measure of the store alone.
  bool copyIntoMemory = false;
  // Without a data directory: the save in a scratch file removed at the end (see
  // KeyValueStore::openScratch) rather than in memory.
  bool scratchFile = false;
  // The player's habits; none: the engaged player's.
  const std::vector<PolicyMove>* policy = nullptr;
  const std::vector<PolicyMove>* summaryPolicy = nullptr;
  // Writes the save holds before it is loaded (a life already under way), in one action.
  std::function<void(Game&)> prepare;
  // The action log from the opening's own taps on (see setActionLog); none: no log.
  std::ostream* actionLog = nullptr;
};

// An action of the catalogue a long simulated life may leave unrun, and why.
struct ActionNoLifeNeeds {
  const char* action;
  const char* reason;
};
// The short list of them: every other action runs in a hundred years of some seed.
const std::vector<ActionNoLifeNeeds>& actionsNoLifeNeeds();

// How often each action of the catalogue ran in a run (and how often the game refused it).
struct ActionTally {
  std::int64_t ran = 0;
  std::int64_t refused = 0;
};

// How the actor lived one in-game year: titles added to the credits, the energy and cash the
// taps spent (each tap's fall, never netted against a later gain), the least cash after any tap,
// and where the year ended, the fame level included (reckoned once, when the year's last week is
// over).
struct YearOfPlay {
  std::int64_t titlesWrapped = 0;
  std::int64_t energySpent = 0;
  double cashSpent = 0.0;
  double cashLowest = std::numeric_limits<double>::infinity();
  double cashAtEnd = 0.0;
  std::int64_t energyMax = 0;
  std::int64_t age = 0;
  std::int64_t fame = 0;
};

// What a run did: actions by name (every catalogue entry, run or not), the weekly steps and each
// year's living.
struct SimulatorReport {
  std::map<std::string, ActionTally> actions;
  std::map<std::string, std::int64_t> weeklySteps;
  // One row per in-game year played in this run, the year under way last.
  std::vector<YearOfPlay> years;
  // The catalogue's actions that never ran, in catalogue order.
  std::vector<std::string> neverRan() const;
  // Those of them no life needs to run missing (actionsNoLifeNeeds): a fault of the player.
  std::vector<std::string> neverRanUnexpectedly() const;
  // The years summed in spans of `span` (a shorter last one included): titles, energy and cash
  // spent added up, where the span's last year ended. `firstYear` is the span's first, from 1.
  struct Span {
    std::size_t firstYear = 0;
    std::size_t lastYear = 0;
    YearOfPlay lived;
  };
  std::vector<Span> spans(std::size_t span) const;
  // The spans of `span` years (a shorter last one included) in which the actor wrapped no title,
  // spent no energy or spent no cash: a career gone idle. One line each, empty when it never was.
  std::vector<std::string> idleSpans(std::size_t span) const;
  // The spans whose cash fell below `floor` after some tap: a player who spent what it did not
  // have. One line each, with the least cash; empty when the cash always held.
  std::vector<std::string> spansShortOfCash(std::size_t span, double floor) const;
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

  // The player's taps before ending the week: each move of the policy in turn.
  void playerTurn();
  // Runs one action through runAction as a tap (one store transaction), then the after-tap hook.
  ActionOutcome act(const ActionEntry& entry, const ActionChoice& choice = {});
  // The acting tab shown, as the tab bar shows it: loaded on its first showing of the sitting
  // (the fame level stored, the "LIST" hint counted), then appearing (the fame level again).
  void showActingTab();
  // True with the given chance, from the player's own stream (never the game's).
  bool chance(int percent);
  // A draw below `bound` from the player's own stream.
  std::int64_t pick(std::int64_t bound);
  // The end-week tap with the summary it opens and the home screen's redraw (one action),
  // then the summary's own taps (each one action) and its close.
  void endWeekAndCloseSummary();

  // Every record list against its stored bytes, identifiers, counters and every real number.
  // Throws InvariantBroken.
  void checkFullInvariants() const;
  // The calendar and the scalar reals only: cheap enough for every week.
  void checkScalarInvariants() const;

  // A hash of every key the save holds and its bytes (a list element by element): two runs that
  // end in the same save print the same.
  std::uint64_t saveFingerprint() const;

  // Bytes the save takes: the database files on disk, or the stored values in memory.
  std::uint64_t saveBytes() const;

  // Called after each of the player's taps has ended its store action (a benchmark's baseline
  // writes its own copy of the save there).
  void setAfterEachTap(std::function<void()> hook) { afterEachTap_ = std::move(hook); }

  // Called around each step of the week's table as the end-week tap and the summary walk it
  // (the per-step benchmark's timing).
  void setStepObserver(WeekStepObserver observer) { stepObserver_ = std::move(observer); }

  // Records per list, in the game's list order.
  std::vector<std::pair<std::string, std::size_t>> listSizes() const;

  const SimulatorReport& report() const { return report_; }
  // Writes a line "week<TAB>action<TAB>choice<TAB>ran|refused" per action run, the choice
  // escaped (logField) so that every action stays one line; none: no log.
  void setActionLog(std::ostream* log) { actionLog_ = log; }

 private:
  void tap(const std::function<void()>& block);
  YearOfPlay& yearUnderWay();

  std::optional<std::filesystem::path> dataDirectory_;
  std::unique_ptr<KeyValueStore> store_;
  std::size_t asideAtOpen_ = 0;   // values already set aside once the save was loaded
  bool actingTabLoaded_ = false;  // this sitting
  NotificationCenter notifications_;
  SystemRandom gameRandom_;
  SystemRandom policyRandom_;
  ManualClock clock_;
  std::unique_ptr<Game> game_;
  std::function<void()> afterEachTap_;
  WeekStepObserver stepObserver_;
  SimulatorReport report_;
  std::int64_t weeksAtStart_ = 0;  // where the save stood when this run opened it
  const std::vector<PolicyMove>* policy_;
  const std::vector<PolicyMove>* summaryPolicy_;
  std::ostream* actionLog_ = nullptr;
};

}  // namespace lumora
