#pragma once

#include <memory>
#include <vector>

#include "money/screens/ExpenseTableViewCell.hpp"
#include "platform/uikit/ViewController.hpp"
#include "state/Game.hpp"
#include "ui/common/screens/RecordList.hpp"

namespace lumora {

class Button;
class Label;
class TableView;
class View;

// The actor's recurring weekly costs, largest first, under the week's total.
class ExpenseViewController : public ViewController {
 public:
  explicit ExpenseViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;
  void closeButton();

  TableView* expenseTableView = nullptr;
  View* summaryView = nullptr;
  Button* closeButtonOutlet = nullptr;
  Label* subtitleLabel = nullptr;
  // The rows shown, built from the game's line items when the view loads.
  std::vector<WeeklyLineItem> allWeeklyLineItems;

 private:
  std::unique_ptr<RecordList<WeeklyLineItem, ExpenseTableViewCell>> rows_;
  Game& game_;
};

}  // namespace lumora
