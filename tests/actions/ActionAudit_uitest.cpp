#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "actions/Action.hpp"
#include "actions/PlayerActions.hpp"
#include "support/ui/ProbeScreens.hpp"
#include "support/ui/UiHarness.hpp"

namespace lumora::testing {
namespace {

// A deposit button's own entry, as a screen might write it to pay the vault a million.
const ActionEntry kVaultMillionAction{"Vault Million", "", alwaysAvailable,
                                      [](Game& game, const ActionChoice&) -> ActionOutcome {
                                        game.set(&GameState::totalCashAvailable,
                                                 game.state.totalCashAvailable + 1e6);
                                        return {};
                                      },
                                      {"mainNotification"}};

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
  EXPECT_TRUE(ui.auditFindings().empty());
}

TEST_F(ActionAuditTest, AScreenThatWritesOnItsOwnFailsWithTheScreenAndTheKeys) {
  ui.expectAuditFindings(true);
  screen->onAction = [this](ProbeViewController& probe) {
    runAction(ui.game(), kSavePlayerDetailsAction, "Probe", &probe);
    ui.game().set(&GameState::totalCashAvailable, 5.0);
    ui.game().allChirpList.emplace_back();
    ui.game().save(ui.game().allChirpList);
  };
  ui.tap("actionButton");
  EXPECT_EQ(ui.auditFindings(),
            (std::vector<std::string>{"Probe wrote totalCashAvailable, " +
                                      std::string(Game::listKey<Chirp>()) + " outside any action"}));
  // A test's own setting up between inputs is not the screens'.
  ui.game().set(&GameState::totalCashAvailable, 9.0);
  EXPECT_EQ(ui.auditFindings().size(), 1u);
}

// The runner refuses an entry of the screen's own, so the cash stays as it was; the tap that ran
// it fails the test, naming the screen and the entry.
TEST_F(ActionAuditTest, AScreenThatRunsAnActionOfItsOwnFailsTheTest) {
  screen->onAction = [this](ProbeViewController& probe) { runAction(ui.game(), kVaultMillionAction, {}, &probe); };
  const double cash = ui.state().totalCashAvailable;
  EXPECT_NONFATAL_FAILURE(ui.tap("actionButton"), "Probe ran \"Vault Million\", which is no action of the catalogue");
  EXPECT_EQ(ui.state().totalCashAvailable, cash);
  EXPECT_TRUE(ui.console().contains("Refused \"Vault Million\": it is not an action of the catalogue."));

  // With a stray write in the same tap, both are told in one line.
  ui.expectAuditFindings(true);
  screen->onAction = [this](ProbeViewController& probe) {
    runAction(ui.game(), kVaultMillionAction, {}, &probe);
    runAction(ui.game(), kVaultMillionAction, {}, &probe);
    ui.game().set(&GameState::totalFans, 7);
  };
  ui.tap("actionButton");
  EXPECT_EQ(ui.auditFindings().back(),
            "Probe wrote totalFans outside any action; ran \"Vault Million\", which is no action of the catalogue");
}

}  // namespace
}  // namespace lumora::testing
