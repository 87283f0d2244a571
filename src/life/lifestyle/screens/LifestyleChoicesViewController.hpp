#pragma once

#include <array>
#include <string>

#include "platform/uikit/ViewController.hpp"
#include "state/Game.hpp"

namespace lumora {

class Button;
class Label;

// The five food or health tiers (the category the hub chose), the one held, and the weekly total.
class LifestyleChoicesViewController : public ViewController {
 public:
  explicit LifestyleChoicesViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;

  void refreshWeeklyExpensesLabel();
  void showLifestyleCategory();
  void resetOptionMarks();
  // Ticks the option of the tier held (none when none is), and names it in the description.
  void markHeldOption();
  // An option button, 1 to 5.
  void optionButton(std::size_t option);
  void clearExpenseButton();
  void closeButton();

  Label* titleLabel = nullptr;
  Label* subtitleLabel = nullptr;
  Label* descriptionLabel = nullptr;
  struct Option {
    View* view = nullptr;
    Label* titleLevelLabel = nullptr;
    Label* costLabel = nullptr;
    Label* energyChangeLabel = nullptr;
    Button* optionButton = nullptr;
  };
  std::array<Option, 5> options;
  Button* clearExpenseButtonOutlet = nullptr;

 private:
  void recordTier(std::size_t option);
  Game& game_;
  std::int64_t category_ = 0;
};

}  // namespace lumora
