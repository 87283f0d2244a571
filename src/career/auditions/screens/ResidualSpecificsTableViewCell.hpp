#pragma once

#include "platform/uikit/TableView.hpp"

namespace lumora {

class Label;
class View;

// One residual payment of a title: which payment, when, and how much.
class ResidualSpecificsTableViewCell : public TableViewCell {
 public:
  explicit ResidualSpecificsTableViewCell(QWidget* parent = nullptr);

  Label* titleLabel = nullptr;
  Label* subTitleLabel = nullptr;
  Label* residualsPaidLabel = nullptr;
  View* mainView = nullptr;
};

}  // namespace lumora
