#pragma once

#include <string>

#include "platform/uikit/ViewController.hpp"

namespace lumora {

class Button;
class Game;
class Label;
class TextField;

// The vault: cash deposited now pays a tenth of itself into the next life. Each edit checks
// the amount; the deposit button asks to confirm the last amount that passed.
class MyVaultViewController : public ViewController {
 public:
  explicit MyVaultViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;
  void updateVaultLabels();
  void validateDepositAmount();
  void confirmDeposit();
  void completeDeposit();
  void showVaultInfo();
  void closeButton();
  void didTapView();

  TextField* transferMoneyField = nullptr;
  Label* titleLabel = nullptr;
  Label* headerLabel = nullptr;
  Label* depositAmountLabel = nullptr;
  Button* buySellButton = nullptr;
  Label* textFieldTitleLabel = nullptr;
  double transferMoney = 0.0;
  // What the deposit pays, as typed: the last amount that passed, "" after text that is no amount.
  std::string transferText;

 private:
  Game& game_;
};

}  // namespace lumora
