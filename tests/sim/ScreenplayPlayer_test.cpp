/*
 * Runs the simulator's screenplay moves for a player whose studio is already launched. The fixture
 * gives that player full energy and two talent traits of 60. One turn must start exactly one
 * screenplay. Further turns must boost that screenplay and never start a second while it is
 * unfinished. A finished screenplay must be listed at a price and chance of sale tied to
 * screenplayWorth.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/foundation/Console.hpp"
#include "sim/CareerSimulator.hpp"
#include "studio/development/ScreenplaySale.hpp"

namespace lumora {
namespace {

// Founding a studio is another screen's tap: these start from a studio already open.
class ScreenplayPlayerTest : public ::testing::Test {
 protected:
  ScreenplayPlayerTest() : sim(SimulatorOptions{.seed = 11}) {
    GameState& state = sim.game().state;
    state.isStudioLaunched = 1;
    state.totalEnergyAvailable = 100;
    state.talentTrait4 = 60;
    state.talentTrait9 = 60;
  }

  ConsoleCapture console;
  CareerSimulator sim;
};

TEST_F(ScreenplayPlayerTest, AStudioOwnerWritesOneScreenplayAtATimeAndBoostsIt) {
  Game& game = sim.game();
  sim.playerTurn();
  ASSERT_EQ(game.allScreenplays.size(), 1u);
  EXPECT_GE(game.allScreenplays[0].weeksLeftToComplete, 0);
  EXPECT_EQ(sim.report().actions.at("Write Screenplay").ran, 1);

  // The loop runs up to 30 turns and refills energy before each one, so only the screenplay's own
  // state decides when the boost happens.
  for (int turn = 0; turn < 30 && game.allScreenplays[0].creativityBoost == 0; ++turn) {
    game.state.totalEnergyAvailable = 100;
    sim.playerTurn();
  }
  EXPECT_EQ(game.allScreenplays.size(), 1u) << "a second screenplay began before the first was done";
  EXPECT_GT(game.allScreenplays[0].creativityBoost, 0);
  EXPECT_GT(sim.report().actions.at("Boost Screenplay").ran, 0);
}

TEST_F(ScreenplayPlayerTest, AFinishedScreenplayIsListedWithinTheShownRange) {
  Game& game = sim.game();
  Screenplay finished;
  finished.id = 1;
  finished.title = "Done";
  // This test treats a negative weeks-left value as a finished screenplay.
  finished.weeksLeftToComplete = -1;
  finished.qualityRating = 80.0;
  game.allScreenplays = {finished};
  game.state.screenplayId = 1;
  game.state.saveFameLevel = 55;
  const double worth = double(screenplayWorth(game.state, finished));
  ASSERT_GT(worth, 0.0);
  sim.playerTurn();
  const Screenplay& listed = game.allScreenplays[0];
  // The price must fall between half the worth and twice the worth. For a worth of 1000, any price
  // from 500 to 2000 passes.
  EXPECT_GE(listed.sellingPrice, std::floor(worth / 2));
  EXPECT_LE(listed.sellingPrice, 2 * worth);
  // The chance of sale is the worth divided by the price. For example, a worth of 1000 at a price
  // of 1500 gives about 0.667.
  EXPECT_DOUBLE_EQ(listed.chanceOfSale, worth / listed.sellingPrice);
  EXPECT_EQ(sim.report().actions.at("List Screenplay").ran, 1);
}

}  // namespace
}  // namespace lumora
