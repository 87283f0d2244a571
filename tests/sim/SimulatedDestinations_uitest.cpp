#include <gtest/gtest.h>

#include "app/GameStoryboard.hpp"
#include "career/auditions/AuditionDetail.hpp"
#include "platform/uikit/Storyboard.hpp"
#include "sim/SimulatedDestinations.hpp"
#include "week/RandomEvents.hpp"

namespace lumora::testing {
namespace {

// The simulated player reaches exactly the screens that the game's storyboard has built behind
// the actions that open one.
TEST(SimulatedDestinations, MatchTheGamesStoryboard) {
  Storyboard board;
  registerGameScreens(board);
  for (const std::string& segue : simulatedDestinations())
    EXPECT_TRUE(board.leadsToScreen(segue)) << segue << " is simulated but leads to no screen";
  for (const char* segue : {kFilmPromotionSegue, kAngelInvestingSegue, kEndorsementsSegue, kRoyaltyDealSegue})
    EXPECT_EQ(simulatorReaches(segue), board.leadsToScreen(segue)) << segue;
}

}  // namespace
}  // namespace lumora::testing
