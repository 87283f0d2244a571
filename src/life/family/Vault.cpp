/*
 * Checks a typed deposit against the cash available, moves the cash into the vault at one tenth of
 * its value, and builds the vault screen's texts. Refusal and deposit are separate steps, so the
 * caller must check before depositing.
 */
#include "life/family/Vault.hpp"

#include "money/MoneyText.hpp"

namespace lumora {

namespace {

using S = GameState;

std::string vaultMoney(double amount) {
  return moneyFormatter(0).format(amount);
}

}  // namespace

std::optional<VaultRefusal> vaultDepositRefusal(const GameState& state, const std::string& typed) {
  const std::optional<double> amount = typedMoney(typed);
  // Text that typedMoney cannot read as an amount is refused as invalid.
  if (!amount) return VaultRefusal{"💰 Not A Valid Amount 💰", "\nPlease enter an amount of 0 or more."};
  // Only an amount strictly above the cash is refused, so depositing exactly all the cash passes.
  if (*amount > state.totalCashAvailable)
    return VaultRefusal{"💰 Not Enough Cash 💰", "\nYou do not have enough cash to make this deposit.", true};
  return std::nullopt;
}

void depositInVault(Game& game, double amount) {
  game.state.totalCashAvailable -= amount;
  // A deposit of 20,000 takes 20,000 from cash and adds 2,000 to the vault.
  game.state.myVault += amount / 10.0;
  // Both changed fields are saved together.
  game.save(&S::myVault, &S::totalCashAvailable);
}

std::string vaultConfirmationMessage(double amount) {
  return "\nYou are depositing:\n\n" + vaultMoney(amount) + "\n\nYour vault will gain\n\n" +
         vaultMoney(amount / 10.0) +
         "\n\n.This money cannot be pulled out until you restart the game. Confirm this transaction?";
}

std::string vaultInfoMessage() {
  return "Deposit funds into your vault to receive a financial boost upon restart. Once deposited, these "
         "funds "
         "cannot be withdrawn. However, you'll receive a return of " +
         vaultMoney(1) + " for every " + vaultMoney(10) + " deposited.\n\nEXAMPLE\nIf you deposit " +
         vaultMoney(20'000) + ", you will receive an additional " + vaultMoney(2'000) + " upon restart.";
}

VaultSentence vaultSentence(const GameState& state) {
  // Returned as separate pieces so the screen can style the two amounts apart from the text around
  // them.
  return {vaultMoney(state.totalCashAvailable),
          "\ncash available to deposit. Deposited cash cannot be withdrawn. You currently have ",
          vaultMoney(state.myVault) + " ", "in your vault."};
}

}  // namespace lumora
