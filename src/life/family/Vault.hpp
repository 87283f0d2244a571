#pragma once

#include <optional>
#include <string>

#include "state/Game.hpp"
#include "state/TypedNumber.hpp"

// The vault: cash deposited now pays a tenth of itself into the next life (a restart moves the
// balance into cash); nothing comes back out before then.

namespace lumora {

// What a typed amount (`typedMoney`) may do: none when it can be deposited, else the alert to
// show. An amount above the cash leaves the last amount that passed to be deposited; what is no
// amount at all (text, a minus sign, "nan") counts as 0.
struct VaultRefusal {
  std::string title;
  std::string message;
  bool keepsLastAmount = false;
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
