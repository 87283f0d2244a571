#pragma once

#include <QVBoxLayout>
#include <array>

#include "platform/foundation/Formatting.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/uikit/ViewController.hpp"
#include "state/Game.hpp"
#include "studio/production/Budget.hpp"

namespace lumora {

class Button;
class Label;
class TextField;

// The budget of a newly launched studio title: the amount, its split over four areas, the
// investors' deal and the save that moves the title into development.
class MovieStudioDetailViewController : public ViewController {
 public:
  explicit MovieStudioDetailViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;
  void refreshBudgetDisplay();
  void editingDidChange();
  void upButton(std::size_t n);
  void downButton(std::size_t n);
  void saveBudgetButton();
  void closeButton();

  Label* totalEnergyAvailableLabel = nullptr;
  TextField* budgetTextField = nullptr;
  Button* raiseCapitalButton = nullptr;
  std::array<Label*, 4> budgetLabel{};
  std::array<Label*, 5> budgetTitleLabel{};
  std::array<Button*, 4> upButtons{};
  std::array<Button*, 4> downButtons{};
  Button* setBudgetButton = nullptr;
  Label* totalBudgetTitleLabel = nullptr;
  Label* totalBudgetLabel = nullptr;
  Label* capitalRaisedLabel = nullptr;

  BudgetShares budgetPercentage = kDefaultBudgetShares;
  double screenplayCost = 0;
  NumberFormatter formatter;

 private:
  // The parts of the page, top to bottom.
  void buildBudgetEntry(QVBoxLayout* column);
  void buildShareSteppers(QVBoxLayout* column);
  void buildCapitalAndSave(QVBoxLayout* column);
  Game& game_;
  ObserverToken mainObserver_;
};

}  // namespace lumora
