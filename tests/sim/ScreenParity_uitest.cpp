/*
 * Plays one scripted player for six weeks twice and checks that both runs end in the same save:
 * once through the simulator with a single-move policy, and once on the game's screens through the
 * UI harness. The two sides mirror each other. Each names the actor once. Each runs a casting
 * search when it can, submits for the first open posting, then ends the week. saveContents
 * flattens each store into pairs of key and bytes. A key held by only one save, or holding
 * different bytes, is reported.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "actions/PlayerActions.hpp"
#include "app/GameStoryboard.hpp"
#include "career/auditions/AuditionActions.hpp"
#include "platform/foundation/Formatting.hpp"
#include "sim/CareerSimulator.hpp"
#include "state/CareerHub.hpp"
#include "support/core/OpenPostings.hpp"
#include "support/ui/UiHarness.hpp"

namespace lumora::testing {
namespace {

// Both the simulator loop and the screen loop run this many weeks, so their week counters must
// match at the end.
constexpr int kWeeks = 6;
constexpr const char* kName = "Parity Actor";

// The player both sides play: names the actor, then each week one casting search and a
// submission for the first posting open to them, and ends the week answering nothing.
void searchAndSubmitOnce(CareerSimulator& sim) {
  // A zero here means the details are still unsaved, so the name is chosen only in the first week.
  // The screen side makes the same choice by selecting segment 1 and typing kName.
  if (sim.game().state.enterPlayerDetails == 0) {
    sim.act(kChooseSexAction, "female");
    sim.act(kSavePlayerDetailsAction, kName);
  }
  // A failed search ends this turn with no submission. The screen side skips the casting button
  // when energy is below kCastingSearchEnergyCost.
  if (!sim.act(kCastingSearchAction).verdict) return;
  sim.act(kCastingNetworkAction);
  // firstOpenPosting gives a negative row when nothing is open, and then no submission is made.
  // The screen side taps the same row index.
  if (const int row = firstOpenPosting(sim.game()); row >= 0) sim.act(kSubmitAction, std::to_string(row));
}

// Every key the save holds, as its bytes (a list element by element).
std::vector<std::pair<std::string, std::vector<std::string>>> saveContents(const KeyValueStore& store) {
  std::vector<std::pair<std::string, std::vector<std::string>>> contents;
  for (const std::string& key : store.allKeys()) {
    std::vector<std::string> bytes;
    // A list key yields its elements one by one, and any other key yields its raw bytes. A key
    // with neither is still listed with an empty vector, so it still takes part in the comparison.
    if (const auto* elements = store.elements(key)) {
      for (const PlistData& element : *elements) bytes.emplace_back(element.begin(), element.end());
    } else if (const auto raw = store.rawBytesForKey(key)) {
      bytes.emplace_back(raw->begin(), raw->end());
    }
    contents.emplace_back(key, std::move(bytes));
  }
  return contents;
}

// Any key that differs between the two saves means the screens and the simulator have diverged.
TEST(ScreenParityTest, WeeksPlayedOnTheScreensAndInTheSimulatorEndInTheSameSave) {
  // Fixes the locale for both runs so that formatted values agree. It is cleared again once the
  // screen weeks are done.
  setCurrentLocale("en_US");
  // The simulator, seeded as the harness's game is.
  const std::vector<PolicyMove> policy{{"search and submit once", searchAndSubmitOnce}};
  // The weekly summary's policy is an empty list of moves.
  const std::vector<PolicyMove> answersNothing;
  SimulatorOptions options;
  options.seed = 1;
  options.policy = &policy;
  options.summaryPolicy = &answersNothing;
  CareerSimulator sim(options);
  for (int week = 0; week < kWeeks; ++week) sim.playWeek();

  // The same player on the screens.
  UiHarness ui(registerGameScreens);
  {
    // The harness's game loads its state and record lists and clamps the audition values inside
    // one ActionScope on the harness's store before the first screen is shown.
    ActionScope startUp(ui.store());
    ui.game().loadPlayerState();
    ui.game().loadRecordLists();
    ui.game().clampAuditionListValues();
  }
  ui.showTabs("Career");
  ASSERT_EQ(ui.top()->className(), "EnterPlayerDetailsViewController");
  ui.select("segmentController", 1);
  ui.type("artistNameField", kName);
  ui.tap("saveButton");
  for (int week = 0; week < kWeeks; ++week) {
    SCOPED_TRACE(week);
    ui.selectTab("Career");
    // The energy check stands in for the simulator's search verdict, which decides whether this
    // week searches at all.
    if (ui.game().state.totalEnergyAvailable >= kCastingSearchEnergyCost) {
      ui.tap("castingButton");
      ASSERT_EQ(ui.top()->className(), "CastingNetworkViewController");
      if (const int row = firstOpenPosting(ui.game()); row >= 0) {
        ui.tapRow("castingNetworkTableView", row);
        ASSERT_EQ(ui.top()->className(), "CastingBoardViewController");
        ui.tap("submitButton");
      }
      ui.tap("closeButton");
    }
    ui.selectTab("Home");
    ui.tap("endWeekButton");
    ASSERT_EQ(ui.top()->className(), "WeeklySummaryViewController");
    // Answering destroys the alert, and with it its titles: answer with a copy.
    if (const AlertController* alert = ui.alert()) ui.answer(std::string(alert->actions.front().title));
    ui.tap("closeButton");
  }
  setCurrentLocale("");

  EXPECT_EQ(ui.game().state.weekNumberForTracking, sim.game().state.weekNumberForTracking);
  // If nothing was submitted, matching saves would prove little, so the test stops here.
  ASSERT_FALSE(sim.game().allAuditionList.empty()) << "the weeks submitted nothing to compare";
  const auto onScreens = saveContents(ui.store());
  const auto simulated = saveContents(sim.store());
  std::set<std::string> differing;
  // First pass: any screen key that is missing from the simulated save, or holds different bytes
  // there, is recorded.
  for (const auto& [key, bytes] : onScreens) {
    const auto other =
        std::find_if(simulated.begin(), simulated.end(), [&](const auto& s) { return s.first == key; });
    if (other == simulated.end() || other->second != bytes) differing.insert(key);
  }
  // Second pass: keys only the simulator wrote are recorded too, so a missing key on either side
  // counts.
  for (const auto& [key, bytes] : simulated)
    if (std::none_of(onScreens.begin(), onScreens.end(), [&](const auto& s) { return s.first == key; }))
      differing.insert(key);
  EXPECT_TRUE(differing.empty()) << "keys that differ: " << ::testing::PrintToString(differing);
}

}  // namespace
}  // namespace lumora::testing
