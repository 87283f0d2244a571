/*
 * UI tests that drive the casting network and casting board screens through a harness. The harness
 * registers the audition routes and holds the game, a scripted random source, the store and a
 * feedback recorder. Each test sets game state and scripts the random draws so that the first
 * posting is known. It then shows the network, taps rows and buttons, and checks labels, alerts
 * and the game's lists. The locale is pinned to en_US so that formatted numbers compare as plain
 * strings.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "career/auditions/screens/AuditionRoutes.hpp"
#include "career/auditions/screens/CastingBoardViewController.hpp"
#include "career/auditions/screens/CastingNetworkViewController.hpp"
#include "platform/foundation/Formatting.hpp"
#include "platform/uikit/Label.hpp"
#include "support/ui/UiHarness.hpp"
#include "week/WeekCalendar.hpp"

namespace lumora::testing {
namespace {

class CastingScreensTest : public ::testing::Test {
 protected:
  // Registering the audition routes is what lets ui.show and row taps build screens by their
  // storyboard name.
  CastingScreensTest() : ui([](Storyboard& board) { registerAuditionRoutes(board); }) {
    setCurrentLocale("en_US");
  }
  // Sets the locale back to empty so the next test does not inherit en_US.
  ~CastingScreensTest() override { setCurrentLocale(""); }

  Game& game() { return ui.game(); }

  // Scripts the first posting: a background part in a commercial, union or not as asked.
  void scriptFirstPostingAsCommercial(bool unionPosting) {
    // The list of eligible roles depends on isSAG, so this must run after any change to
    // membership; the index of its first commercial becomes the third scripted draw.
    const std::vector<Movie> eligible = eligibleCastingRoles(game().state.isSAG);
    const auto commercial =
        std::find_if(eligible.begin(), eligible.end(), [](const Movie& m) { return m.type == kCommercial; });
    // The fifth draw is 0 when the player's membership already matches the asked posting and 2
    // otherwise. For example, with isSAG 0 and unionPosting true the draw is 2, and with isSAG 0
    // and unionPosting false it is 0.
    const std::int64_t z = (game().state.isSAG != 0) == unionPosting ? 0 : 2;
    // The random source hands out these ints in order as the network builds its postings.
    ui.random().ints({0, 0, commercial - eligible.begin(), 0, z});
  }

  CastingNetworkViewController* showNetwork() {
    ui.show("CastingNetworkViewController");
    return ui.top<CastingNetworkViewController>();
  }

  UiHarness ui;
};

// Showing the network takes one film id: the counter goes from 6 to 7, both in the state and in
// the store.
TEST_F(CastingScreensTest, TheNetworkShowsEightPostingsAndAdvancesTheCounter) {
  game().set(&GameState::filmId, 6);
  CastingNetworkViewController* network = showNetwork();
  ASSERT_NE(network, nullptr);
  EXPECT_EQ(game().state.filmId, 7);
  EXPECT_EQ(ui.store().integerForKey("filmId"), 7);
  const std::vector<std::string> rows = outletRows(ui.find("castingNetworkTableView"));
  ASSERT_EQ(rows.size(), 8u);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const RolePosting& p = network->castingNetworkPostings()[i];
    // Each row must carry its principal or background tag, the role, the director heading and "No"
    // for a posting without residuals or a percent sign for one with them.
    EXPECT_NE(rows[i].find(p.isPrincipal == 1 ? "Principal" : "Background"), std::string::npos) << rows[i];
    EXPECT_NE(rows[i].find(p.role), std::string::npos) << rows[i];
    EXPECT_NE(rows[i].find("DIRECTOR"), std::string::npos) << rows[i];
    EXPECT_NE(rows[i].find(p.residual == 0 ? "No" : "%"), std::string::npos) << rows[i];
  }
  // The 5 and 0 are the showreel and headshot scores of an untouched game.
  EXPECT_EQ(
      ui.text("descriptionLabel"),
      "Search and apply to auditions that include television, commercials and film. Increase your chances of "
      "landing an audition by updating your showreel 5 and headshot 0");

  ui.tap("infoButton1");
  ASSERT_NE(ui.alert(), nullptr);
  EXPECT_EQ(ui.alert()->title, "🧐 Casting 🧐");
  EXPECT_EQ(ui.alert()->actions.size(), 1u);
  ui.answer("👍");
}

// Twenty energy is exactly the cost shown on the board, so after submitting the player has 0.
TEST_F(CastingScreensTest, SubmittingFromTheBoardThenTheCardCountsAsSubmitted) {
  game().state.totalEnergyAvailable = 20;
  game().state.weekNumberForTracking = 30;
  game().state.weekNumber = 30;
  scriptFirstPostingAsCommercial(false);
  CastingNetworkViewController* network = showNetwork();
  const RolePosting posting = network->castingNetworkPostings()[0];
  ASSERT_EQ(posting.isUnion, 0);

  ui.tapRow("castingNetworkTableView", 0);
  auto* board = ui.top<CastingBoardViewController>();
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(game().selection.selectedCastingCategory, 0);
  EXPECT_EQ(ui.text("submitButton"), "Submit 20⚡");
  EXPECT_EQ(ui.text("totalEnergyAvailableLabel"), "20");
  EXPECT_NE(
      ui.text("castingTitleLabel").find("\nCommercial (Commercial) | Non Union | " + posting.directorName),
      std::string::npos);
  EXPECT_NE(ui.text("castingDescriptionLabel").find(posting.role + " (Background)\n◷ Submissions Due Soon "),
            std::string::npos)
      << ui.text("castingDescriptionLabel");
  // The posting's audition week is tracked relative to the current week 30, and calendarWeekOf
  // turns it into the week and year that the label prints.
  const CalendarWeek audition = calendarWeekOf(posting.auditionWeek, 30, game().state.yearNumber);
  EXPECT_EQ(ui.text("auditionTimelineLabel"),
            "Auditions\nWeek " + std::to_string(audition.week) + ", " + std::to_string(audition.year));

  ui.tap("submitButton");
  EXPECT_EQ(ui.top(), network);
  EXPECT_EQ(game().state.totalEnergyAvailable, 0);
  ASSERT_EQ(game().allAuditionList.size(), 1u);
  EXPECT_EQ(game().allAuditionList[0].filmId, posting.id);
  // After a submission the film counter sits one past the posting submitted for.
  EXPECT_EQ(game().state.filmId, posting.id + 1);
  EXPECT_EQ(ui.feedback().hapticImpacts, 1);

  // The same card again: already submitted for.
  ui.tapRow("castingNetworkTableView", 0);
  ASSERT_NE(ui.alert(), nullptr);
  EXPECT_EQ(ui.alert()->title, "🎭 SUBMITTED! 🎭");
  EXPECT_EQ(ui.alert()->message, "\nYou already submitted for this role. Choose another one.");
  ui.answer("👍");
  EXPECT_EQ(ui.top(), network);
}

// Nineteen is one below the cost of 20: the energy label bounces once, and neither the energy nor
// the audition list changes.
TEST_F(CastingScreensTest, NineteenEnergyIsNotEnoughToSubmit) {
  game().state.totalEnergyAvailable = 19;
  scriptFirstPostingAsCommercial(false);
  showNetwork();
  ui.tapRow("castingNetworkTableView", 0);
  ASSERT_NE(ui.top<CastingBoardViewController>(), nullptr);
  ui.tap("submitButton");
  ASSERT_NE(ui.alert(), nullptr);
  EXPECT_EQ(ui.alert()->title, "⚡️ Not Enough Energy! ⚡️");
  EXPECT_EQ(ui.alert()->message, "\nYou don't have the energy to submit for this role.");
  EXPECT_EQ(ui.feedback().bounceCount("totalEnergyAvailableLabel"), 1);
  ui.answer("👍");
  EXPECT_NE(ui.top<CastingBoardViewController>(), nullptr);  // the board stays open
  EXPECT_EQ(game().state.totalEnergyAvailable, 19);
  EXPECT_TRUE(game().allAuditionList.empty());
}

TEST_F(CastingScreensTest, UnionRulesOnTheNetwork) {
  scriptFirstPostingAsCommercial(true);
  showNetwork();
  ui.tapRow("castingNetworkTableView", 0);
  ASSERT_NE(ui.alert(), nullptr);
  EXPECT_EQ(ui.alert()->title, "🎞 Screen Actor's Union 🎞");
  ui.answer("👍");

  // The second script comes after the change to isSAG because the eligible list it indexes depends
  // on membership.
  game().state.isSAG = 1;
  scriptFirstPostingAsCommercial(false);
  showNetwork();
  ui.tapRow("castingNetworkTableView", 0);
  ASSERT_NE(ui.alert(), nullptr);
  EXPECT_EQ(ui.alert()->title, "🎞 Screen Actors 🎞");
  EXPECT_EQ(ui.alert()->message,
            "\nAs a member of the Screen Actors Union, you are not permitted to work non-union roles.");
}

// Without a selected posting the board only fills in the energy, and submitting does nothing.
TEST_F(CastingScreensTest, ABoardShownWithoutPostingsFillsOnlyTheEnergy) {
  game().state.totalEnergyAvailable = 42;
  ui.show("CastingBoardViewController");
  EXPECT_EQ(ui.text("totalEnergyAvailableLabel"), "42");
  EXPECT_EQ(ui.text("castingTitleLabel"), "");
  ui.tap("submitButton");
  EXPECT_EQ(game().state.totalEnergyAvailable, 42);
  EXPECT_TRUE(game().allAuditionList.empty());
}

}  // namespace
}  // namespace lumora::testing
