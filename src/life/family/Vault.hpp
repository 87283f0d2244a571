#pragma once

#include <optional>
#include <string>

#include "state/Game.hpp"

// The vault: cash deposited now pays a tenth of itself into the next life (a restart moves the
// balance into cash); nothing comes back out before then.

namespace lumora {

// The typed amount: the leading decimal number, 0 when the text does not begin with one. None
// for what can never be deposited: a minus sign, "nan", "inf" or a number beyond any amount.
std::optional<double> vaultAmount(const std::string& typed);

// What a typed amount may do: none when it can be deposited, else the alert to show.
struct VaultRefusal {
  std::string title;
  std::string message;
};
std::optional<VaultRefusal> vaultDepositRefusal(const GameState& state, const std::string& typed);

// Cash less the amount, the vault plus a tenth of it; the amount was checked.
void depositInVault(Game& game, double amount);

// The confirmation's message and the info button's text.
std::string vaultConfirmationMessage(double amount);
std::string vaultInfoMessage();
// The cash and vault sentence's four pieces, in order.
struct VaultSentence {
  std::string cash, middle, vault, end;
};
VaultSentence vaultSentence(const GameState& state);

}  // namespace lumora
