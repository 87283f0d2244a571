#pragma once

#include <cstdint>

#include "platform/foundation/Formatting.hpp"
#include "platform/uikit/ViewController.hpp"

namespace lumora {

class Button;
class Game;
class Label;
class TextField;

// Puts an asking price on the selected screenplay: shows what it is worth and the range buyers
// pay; the weekly summary rolls the sale twice a year.
class ScreenplayForSaleViewController : public ViewController {
 public:
  explicit ScreenplayForSaleViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;

  // Actions.
  void amountChanged();
  void postForSaleButtonAction();
  void screenplayForSale();  // close, nothing saved
  void didTapView();

  // Outlets.
  TextField* amountTextField = nullptr;
  Label* energyCostLabel = nullptr;
  Label* descriptionLabel = nullptr;
  Label* setPriceLabel = nullptr;
  Button* postForSaleButton = nullptr;
  Label* priceRangeLabel = nullptr;

  double listPrice = 0.0;
  double screenplayWorthPrice = 0.0;
  NumberFormatter formatter;

 private:
  void refreshLabels();

  Game& game_;
};

}  // namespace lumora
