#pragma once

#include <array>

#include "platform/foundation/Formatting.hpp"
#include "studio/production/Marketing.hpp"

class QVBoxLayout;
class QWidget;

namespace lumora {

class Button;
class Label;
class ViewController;

// What the cinema and the television plans share: the header, the marketing budget, the four
// shares with their steppers and bonuses, the total and the set-budget button.
struct MarketingPlanPanel {
  Label* headerLabel = nullptr;
  Label* totalMarketingBudgetLabel = nullptr;
  std::array<Label*, 4> descriptionLabels{};
  std::array<Label*, 4> percentageLabels{};
  std::array<Label*, 4> bonusLabels{};
  std::array<Button*, 4> upButtons{};
  std::array<Button*, 4> downButtons{};
  Label* totalPercentageLabel = nullptr;
  Button* setBudgetButton = nullptr;
  Button* closeButton = nullptr;
  QVBoxLayout* column = nullptr;  // where a screen adds its own rows, above the shares

  // Builds the panel on a dark page.
  void build(QWidget* screen);
  // The four shares, the total and the set-budget button, under the screen's own rows.
  void buildShares(QWidget* screen);
  // The look the two screens set as they load.
  void style();
  // The title's header and marketing budget (left as laid out without them).
  void showHeaderAndBudget(const Game& game);
  // Every label of the plan; `television` drops the bonuses' decimals and renames the first.
  void showPlan(const MarketingPlan& plan, bool television);
  // A share's step button: its feedback, the step (within 0 to 100) and the totals.
  void stepShare(MarketingPlan& plan, std::size_t share, bool up, bool television);
  // The set-budget button: applies the plan and closes the screen, or shows the refusal.
  bool applyPlan(Game& game, ViewController& screen, const MarketingPlan& plan);
  // The total and the bonuses only.
  void refreshTotals(const MarketingPlan& plan, bool television);
};

}  // namespace lumora
