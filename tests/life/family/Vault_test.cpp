/*
 * Checks deposits into the vault. kVaultDepositAction takes the typed amount, moves all of it out
 * of cash and credits a tenth of it to myVault, writing myVault and then totalCashAvailable. The
 * vault screen's texts are fixed, and restartGame replaces the cash with the vault's balance and
 * empties the vault.
 */
#include "life/family/Vault.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "life/family/FamilyActions.hpp"
#include "state/LifeResets.hpp"
#include "support/core/TestGame.hpp"

namespace lumora {
namespace {

using testing::TestGame;

// Only a whole entry that reads as a plain, finite number in the player's locale, with no leading
// minus and no more than the cash, is accepted: 12.5 taken from 20 leaves 7.5 and adds 1.25.
// Trailing text, a comma as decimal mark, exponents, a minus even on zero, nan, infinities and
// out-of-range values are refused, as is 2,000 against 1,000 in cash.
TEST(Vault, ATenthOfEachDepositGoesIntoTheVault) {
  struct Case {
    const char* typed;
    double cash;
    bool deposits;
    double cashAfter, vaultAfter;  // the vault starts at 100
  };
  const Case cases[] = {
      {"20000", 20'000, true, 0, 2'100},
      {"12.5", 20, true, 7.5, 101.25},
      {"", 500, true, 500, 100},         // nothing typed is 0: confirmed all the same
      {" 1,000 ", 1'000, true, 0, 200},  // the whole entry, in the player's locale
      {"abc", 500, false, 500, 100},
      {"200x", 1'000, false, 1'000, 100},  // not the leading number: nothing
      {"1,5", 1'000, false, 1'000, 100},
      {" 1e3", 1'000, false, 1'000, 100},
      {"2000", 1'000, false, 1'000, 100},
      {"-5", 1'000, false, 1'000, 100},
      {"-0", 1'000, false, 1'000, 100},
      {"nan", 1'000, false, 1'000, 100},
      {"INF", 1e300, false, 1e300, 100},
      {"infinity", 1e300, false, 1e300, 100},
      {"1e400", 1e300, false, 1e300, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    TestGame t;
    t.state().totalCashAvailable = c.cash;
    t.state().myVault = 100;
    std::vector<std::string> keys;
    t.game.observeWrites([&](std::string_view key) { keys.emplace_back(key); });
    const ActionOutcome outcome = runAction(t.game, kVaultDepositAction, c.typed);
    // The title is printed on failure to show which refusal fired.
    EXPECT_EQ(bool(outcome.verdict), c.deposits) << outcome.verdict.title;
    EXPECT_DOUBLE_EQ(t.state().totalCashAvailable, c.cashAfter);
    EXPECT_DOUBLE_EQ(t.state().myVault, c.vaultAfter);
    // An accepted deposit writes exactly two keys, the vault first, and the empty entry still
    // writes both though nothing moves. A refusal writes none.
    const std::vector<std::string> written =
        c.deposits ? std::vector<std::string>{"myVault", "totalCashAvailable"} : std::vector<std::string>{};
    EXPECT_EQ(keys, written);
    // Every refusal carries a message for the player.
    if (!c.deposits) {
      EXPECT_FALSE(outcome.verdict.message.empty());
    }
  }
}

TEST(Vault, TextsOfTheScreen) {
  // The confirmation formats the deposit and its tenth with grouping, 20,000 and 2,000.
  EXPECT_EQ(vaultConfirmationMessage(20'000),
            "\nYou are depositing:\n\n$20,000\n\nYour vault will gain\n\n$2,000\n\n.This money cannot be "
            "pulled out "
            "until you restart the game. Confirm this transaction?");
  EXPECT_EQ(
      vaultInfoMessage(),
      "Deposit funds into your vault to receive a financial boost upon restart. Once deposited, these funds "
      "cannot be withdrawn. However, you'll receive a return of $1 for every $10 deposited.\n\nEXAMPLE\nIf "
      "you deposit $20,000, you will receive an additional $2,000 upon restart.");
}

// The 5,000,000 in cash is not added to: after restart the cash is exactly the vault's 2,000 and
// the vault is 0.
TEST(Vault, ARestartPaysTheVaultOut) {
  TestGame t;
  t.state().totalCashAvailable = 5'000'000;
  t.state().myVault = 2'000;
  restartGame(t.game, nullptr);
  EXPECT_EQ(t.state().totalCashAvailable, 2'000.0);
  EXPECT_EQ(t.state().myVault, 0.0);
}

}  // namespace
}  // namespace lumora
