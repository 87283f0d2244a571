#include <gtest/gtest.h>

#include "actions/Action.hpp"
#include "actions/PlayerActions.hpp"
#include "support/ui/ProbeScreens.hpp"
#include "support/ui/UiHarness.hpp"

namespace lumora::testing {
namespace {

class ActionAuditTest : public ::testing::Test {
 protected:
  ActionAuditTest()
      : ui([this](Storyboard& board) {
          board.registerScreen("Probe", Storyboard::PlainFactory([this] {
                                 return std::unique_ptr<ViewController>(new ProbeViewController(journal));
                               }));
        }) {
    screen = dynamic_cast<ProbeViewController*>(ui.show("Probe"));
  }
  std::vector<std::string> journal;
  UiHarness ui;
  ProbeViewController* screen = nullptr;
};

TEST_F(ActionAuditTest, AScreenThatWritesThroughAnActionPasses) {
  screen->onAction = [this](ProbeViewController& probe) { runAction(ui.game(), kSavePlayerDetailsAction, "Probe", &probe); };
  ui.tap("actionButton");
  EXPECT_EQ(ui.state().myName, "Probe");
  EXPECT_TRUE(ui.strayWrites().empty());
}

TEST_F(ActionAuditTest, AScreenThatWritesOnItsOwnFailsWithTheScreenAndTheKeys) {
  ui.expectStrayWrites(true);
  screen->onAction = [this](ProbeViewController& probe) {
    runAction(ui.game(), kSavePlayerDetailsAction, "Probe", &probe);
    ui.game().set(&GameState::totalCashAvailable, 5.0);
    ui.game().allChirpList.emplace_back();
    ui.game().save(ui.game().allChirpList);
  };
  ui.tap("actionButton");
  EXPECT_EQ(ui.strayWrites(),
            (std::vector<std::string>{"Probe wrote totalCashAvailable, " +
                                      std::string(Game::listKey<Chirp>()) + " outside any action"}));
  // A test's own setting up between inputs is not the screens'.
  ui.game().set(&GameState::totalCashAvailable, 9.0);
  EXPECT_EQ(ui.strayWrites().size(), 1u);
}

}  // namespace
}  // namespace lumora::testing
