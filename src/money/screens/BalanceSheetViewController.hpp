#pragma once

#include "platform/foundation/Color.hpp"
#include "platform/uikit/ViewController.hpp"
#include "theme/Theme.hpp"

namespace lumora {

class Game;
class Label;

// A read-only statement: the weekly expenses by category, this year's acting expense and
// income by kind, and what the actor owns (homes, stakes and what they returned, vehicles) with
// their change, down to the net worth.
class BalanceSheetViewController : public ViewController {
 public:
  explicit BalanceSheetViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;
  void closeButton();

  Label* lifestyleExpenseLabel = nullptr;
  Label* actingExpenseLabel = nullptr;
  Label* insuranceLabel = nullptr;
  Label* payrollExpenseLabel = nullptr;
  Label* propertyTaxLabel = nullptr;
  Label* securityLabel = nullptr;
  Label* sessionIncomeLabel = nullptr;
  Label* buyoutIncomeLabel = nullptr;
  Label* residualIncomeLabel = nullptr;
  Label* endorsementLabel = nullptr;
  Label* royaltyIncomeLabel = nullptr;
  Label* propertyTitleLabel = nullptr;
  Label* propertyValueLabel = nullptr;
  Label* angelInvestmentLabel = nullptr;
  Label* angelInvestmentTitleLabel = nullptr;
  Label* angelInvestmentReturnLabel = nullptr;
  Label* angelInvestmentReturnTitleLabel = nullptr;
  Label* garageTitleLabel = nullptr;
  Label* garageLabel = nullptr;
  Label* netWorthLabel = nullptr;
  const Color greenUI = palette::gainGreenUI;

 private:
  Game& game_;
};

}  // namespace lumora
