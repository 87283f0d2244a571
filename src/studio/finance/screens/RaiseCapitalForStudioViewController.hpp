#pragma once

#include <cstdint>
#include <string>

#include "platform/foundation/Formatting.hpp"
#include "platform/uikit/ViewController.hpp"
#include "state/Game.hpp"

namespace lumora {

class Button;
class Label;

// Selling a stake of 1 to 49 % in a studio title for part of its planned budget: one offer per
// visit; the deal waits in memory for the budget's save.
class RaiseCapitalForStudioViewController : public ViewController {
 public:
  explicit RaiseCapitalForStudioViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;
  void showCapitalOffer();
  void refreshCapitalTerms();
  void upButtonAction();
  void downButtonAction();
  void offerButtonAction();

  Label* titleLabel = nullptr;
  Button* offerButton = nullptr;
  Label* equityAmountLabel = nullptr;
  Label* percentageLabel = nullptr;
  Button* downButton = nullptr;
  Button* upButton = nullptr;
  Label* totalCashAvailableLabel = nullptr;
  Label* investmentTitleLabel = nullptr;

  std::int64_t equityPercentage = 1;
  std::int64_t baseEquityPercentage = 1;
  NumberFormatter formatter;

 private:
  Game& game_;
};

}  // namespace lumora
