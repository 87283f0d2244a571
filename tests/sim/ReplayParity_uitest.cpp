#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameStoryboard.hpp"
#include "catalogue/ActionCatalogue.hpp"
#include "platform/foundation/Formatting.hpp"
#include "sim/CareerSimulator.hpp"
#include "support/ui/UiHarness.hpp"

namespace lumora::testing {
namespace {

constexpr int kReplayWeeks = 104;

// A life under way: a named, rich actor of thirty, dating someone who is ready for a ring within
// weeks, free to marry, adopt, buy a home and found a studio within the two years the log covers.
void lifeUnderWay(Game& game) {
  game.set(&GameState::enterPlayerDetails, 1);
  game.set(&GameState::myName, std::string("Replay Actor"));
  game.set(&GameState::ageCount, 30);
  game.set(&GameState::totalCashAvailable, 120'000'000.0);
  Matches partner;
  partner.matchId = 1;
  partner.name = "Sam Rivera";
  partner.age = 31;
  partner.weekMatched = 1;
  partner.weekStartedDating = 1;
  partner.relationshipState = 1;
  partner.relationshipStatus = 90.0;
  partner.chemistry = 80.0;
  partner.timeToPropose = 6;
  partner.timeToBirth = -1;
  game.allMatchesList.push_back(partner);
  game.save(game.allMatchesList);
  game.set(&GameState::matchId, partner.matchId);  // the counter that gave the id
}

// The save as its keys' bytes, one hash: equal saves hash alike.
std::size_t fingerprint(const KeyValueStore& store) {
  std::string all;
  for (const std::string& key : store.allKeys()) {
    all += key;
    if (const auto* elements = store.elements(key)) {
      for (const PlistData& element : *elements) all.append(element.begin(), element.end());
    } else if (const auto raw = store.rawBytesForKey(key)) {
      all.append(raw->begin(), raw->end());
    }
  }
  return std::hash<std::string>{}(all);
}

struct Recording {
  std::vector<std::string> lines;  // the action log, one action a line
  std::size_t save = 0;            // the save's fingerprint at the end
  // After how many actions of the log, the save's fingerprint (when asked for).
  std::map<std::size_t, std::size_t> after;
  std::map<std::string, std::int64_t> ran;  // how often each action ran
};

Recording record(bool eachAction) {
  std::ostringstream log;
  SimulatorOptions options;
  options.seed = 1;  // as the harness's game is seeded
  options.prepare = lifeUnderWay;
  options.actionLog = &log;
  CareerSimulator sim(options);
  Recording recording;
  auto actionsSoFar = [&] {
    std::size_t total = 0;
    for (const auto& [name, tally] : sim.report().actions) total += std::size_t(tally.ran + tally.refused);
    return total;
  };
  if (eachAction) sim.setAfterEachTap([&] { recording.after[actionsSoFar()] = fingerprint(sim.store()); });
  for (int week = 0; week < kReplayWeeks; ++week) sim.playWeek();
  std::istringstream lines(log.str());
  for (std::string line; std::getline(lines, line);) recording.lines.push_back(line);
  recording.save = fingerprint(sim.store());
  for (const auto& [name, tally] : sim.report().actions) recording.ran[name] = tally.ran;
  return recording;
}

// The log played again on the real screens: the launch runs the opening's loads itself, then each
// line is the driver's `act` (the action, then the screens answering its posts). Returns the
// first line after which the save differs from the recording's (with `after`), or "".
struct Replay {
  std::size_t save = 0;
  std::string firstDifference;
};

Replay replay(const Recording& recording) {
  UiHarness ui(registerGameScreens);
  {
    ActionScope startUp(ui.store());
    lifeUnderWay(ui.game());
  }
  {
    ActionScope startUp(ui.store());
    ui.game().loadPlayerState();
    ui.game().loadRecordLists();
    ui.game().clampAuditionListValues();
  }
  std::vector<std::string> launched;
  observeActions(ui.game(), [&](const ActionEntry& entry, const ActionChoice&, const ActionOutcome&) {
    launched.emplace_back(entry.name);
  });
  ui.showTabs("Home");
  observeActions(ui.game(), nullptr);
  Replay result;
  // The opening's loads, in the order the tab bar makes its screens: the same actions as the
  // simulator's opening, which may run them in another order.
  std::vector<std::string> opening;
  for (std::size_t line = 0; line < launched.size() && line < recording.lines.size(); ++line) {
    const auto logged = parseLoggedAction(recording.lines[line]);
    opening.push_back(logged ? logged->action : recording.lines[line]);
  }
  std::sort(opening.begin(), opening.end());
  std::sort(launched.begin(), launched.end());
  EXPECT_EQ(launched, opening) << "the launch ran other loads than the log's opening";
  std::size_t line = launched.size();
  for (; line < recording.lines.size(); ++line) {
    const auto logged = parseLoggedAction(recording.lines[line]);
    const ActionEntry* entry = logged ? findAction(logged->action) : nullptr;
    if (!entry) {
      ADD_FAILURE() << "log line " << line + 1
                    << " names no action of the catalogue: " << recording.lines[line];
      break;
    }
    ActionOutcome outcome;
    ui.window().runAction([&] { outcome = runAction(ui.game(), *entry, logged->choice); });
    ui.settle();
    if (bool(outcome.verdict) != logged->ran)
      ADD_FAILURE() << "log line " << line + 1 << " " << (logged->ran ? "ran" : "was refused")
                    << " in the simulator but not on the screens: " << recording.lines[line];
    const auto expected = recording.after.find(line + 1);
    if (result.firstDifference.empty() && expected != recording.after.end() &&
        expected->second != fingerprint(ui.store()))
      result.firstDifference = "line " + std::to_string(line + 1) + ": " + recording.lines[line];
  }
  result.save = fingerprint(ui.store());
  return result;
}

TEST(ReplayParityTest, TwoYearsOfTheSimulatorsLogPlayedOnTheScreensEndInTheSameSave) {
  setCurrentLocale("en_US");
  const Recording recording = record(false);
  // The years hold the parts of a life the replay must carry.
  for (const char* part : {"Partner Hub", "Buy Ring", "Marry", "Adopt Child", "Buy Property", "Found Studio",
                           "Launch Studio Title"})
    EXPECT_GT(recording.ran.at(part), 0) << part << " never ran in the recorded years";
  Replay replayed = replay(recording);
  if (replayed.save != recording.save) {
    // Played again action by action, the first action after which the saves part names the fault.
    replayed = replay(record(true));
    ADD_FAILURE() << "the replayed save differs from the simulator's; first after "
                  << (replayed.firstDifference.empty() ? std::string("the last line")
                                                       : replayed.firstDifference);
  }
  setCurrentLocale("");
}

}  // namespace
}  // namespace lumora::testing
