#pragma once

#include "platform/uikit/TableView.hpp"

namespace lumora {

class Label;
class View;

// One weekly cost: its title and its amount.
class ExpenseTableViewCell : public TableViewCell {
 public:
  explicit ExpenseTableViewCell(QWidget* parent = nullptr);

  Label* titleLabel = nullptr;
  View* expenseView = nullptr;
  Label* priceLabel = nullptr;
};

}  // namespace lumora
