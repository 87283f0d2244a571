#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/GameStoryboard.hpp"
#include "catalogue/ActionCatalogue.hpp"
#include "career/auditions/AuditionActions.hpp"
#include "platform/foundation/Formatting.hpp"
#include "sim/CareerSimulator.hpp"
#include "state/RecordCodec.hpp"
#include "state/SavedGame.hpp"
#include "state/CareerHub.hpp"
#include "support/core/TestGame.hpp"
#include "support/core/OpenPostings.hpp"
#include "support/ui/UiHarness.hpp"

namespace lumora::testing::tap_replay {
namespace {

constexpr int kWeeks = 52;

// The save after an action, one hash: the scalars as the store holds them, and each list's
// records as the action leaves them to be written. (A tap's input holds one transaction round
// the actions it sets off, and the lists they saved reach the store only as it commits.)
std::size_t fingerprint(const Game& game, const KeyValueStore& store) {
  std::set<std::string> listKeys;
  std::string all;
#define LUMORA_TAP_REPLAY_LIST_(Type, list, key, hasLoader, restart, takeOver) \
  listKeys.insert(key);                                                        \
  all += key;                                                                  \
  for (const Type& record : game.list) {                                       \
    const PlistData bytes = encodeRecordBytes(record);                         \
    all.append(bytes.begin(), bytes.end());                                    \
  }
  LUMORA_RECORD_LISTS(LUMORA_TAP_REPLAY_LIST_)
#undef LUMORA_TAP_REPLAY_LIST_
  for (const std::string& key : store.allKeys()) {
    if (listKeys.contains(key)) continue;
    all += key;
    all += '\0';
    if (const auto raw = store.rawBytesForKey(key)) all.append(raw->begin(), raw->end());
  }
  return std::hash<std::string>{}(all);
}

void loadAtLaunch(Game& game, KeyValueStore& store) {
  ActionScope startUp(store);
  loadSavedGame(game);
}

// One action the taps produced: its line of the log, as the simulator writes it, and the save's
// fingerprint right after it.
struct Tapped {
  std::string line;
  std::size_t save = 0;
};

// A year played by taps alone: the actor named, then each week a casting search, a submission for
// the first posting open, and the week's end with the summary's questions answered; every action
// the taps set off, the screens' loads among them, is logged as it runs.
std::vector<Tapped> playAYearByTaps() {
  UiHarness ui(registerGameScreens);
  loadAtLaunch(ui.game(), ui.store());
  std::vector<Tapped> log;
  observeActions(ui.game(), [&](const ActionEntry& entry, const ActionChoice& choice, const ActionOutcome& outcome) {
    const std::string line = std::to_string(ui.game().state.weekNumberForTracking) + '\t' + entry.name + '\t' +
                             logField(choice) + '\t' + (outcome.verdict ? "ran" : "refused");
    log.push_back({line, fingerprint(ui.game(), ui.store())});
  });
  ui.showTabs("Career");
  EXPECT_EQ(ui.top()->className(), "EnterPlayerDetailsViewController");
  ui.select("segmentController", 1);
  ui.type("artistNameField", "Tapped Actor 🎬");
  ui.tap("saveButton");
  for (int week = 0; week < kWeeks; ++week) {
    SCOPED_TRACE(week);
    ui.selectTab("Career");
    if (ui.game().state.totalEnergyAvailable >= kCastingSearchEnergyCost) {
      ui.tap("castingButton");
      if (ui.top()->className() == "CastingNetworkViewController") {
        if (const int row = firstOpenPosting(ui.game()); row >= 0) {
          ui.tapRow("castingNetworkTableView", row);
          if (ui.top()->className() == "CastingBoardViewController") ui.tap("submitButton");
        }
        ui.tap("closeButton");
      }
    }
    ui.selectTab("Home");
    ui.tap("endWeekButton");
    EXPECT_EQ(ui.top()->className(), "WeeklySummaryViewController");
    // Each question answered with its first answer (its title copied: answering closes it).
    const auto answerAll = [&] {
      for (int answered = 0; answered < 3 && ui.alert(); ++answered) {
        const std::string first = ui.alert()->actions.front().title;
        ui.answer(first);
      }
    };
    answerAll();
    if (ui.top()->className() == "WeeklySummaryViewController") ui.tap("closeButton");
    answerAll();
  }
  observeActions(ui.game(), nullptr);
  return log;
}

// The log played again headless on a game of the same seed and start: each line runs as it did
// on the screens and leaves the save the taps left. A tap that acted on more than its choice
// carries (a selection the screen set, a draw it made) parts the two here, at its own line.
TEST(TapReplayParityTest, AYearOfTapsReplayedHeadlessLeavesTheSameSaveAfterEveryAction) {
  setCurrentLocale("en_US");
  const std::vector<Tapped> tapped = playAYearByTaps();
  ASSERT_FALSE(tapped.empty());
  std::size_t submissions = 0, weeks = 0;
  for (const Tapped& t : tapped) {
    submissions += t.line.find("\tSubmit\t") != std::string::npos;
    weeks += t.line.find("\tEnd Week\t") != std::string::npos;
  }
  EXPECT_GT(submissions, 0u) << "the taps submitted for no role";
  EXPECT_EQ(weeks, std::size_t(kWeeks));

  TestGame headless;
  loadAtLaunch(headless.game, *headless.store);
  for (std::size_t i = 0; i < tapped.size(); ++i) {
    const auto logged = parseLoggedAction(tapped[i].line);
    ASSERT_TRUE(logged) << "line " << i + 1 << " does not read back: " << tapped[i].line;
    const ActionEntry* entry = findAction(logged->action);
    ASSERT_NE(entry, nullptr) << "line " << i + 1 << " names no action: " << tapped[i].line;
    const ActionOutcome outcome = runAction(headless.game, *entry, logged->choice);
    ASSERT_EQ(bool(outcome.verdict), logged->ran)
        << "line " << i + 1 << " " << (logged->ran ? "ran" : "was refused")
        << " on the screens but not headless: " << tapped[i].line;
    ASSERT_EQ(fingerprint(headless.game, *headless.store), tapped[i].save)
        << "the saves part after line " << i + 1 << ": " << tapped[i].line;
  }
  setCurrentLocale("");
}

}  // namespace
}  // namespace lumora::testing::tap_replay
