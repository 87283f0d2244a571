#pragma once

#include "platform/uikit/TableView.hpp"

namespace lumora {

class Label;
class View;

// One residual payment: the title, when it was paid and of what kind, and the amount.
class RecentResidualDetailTableViewCell : public TableViewCell {
 public:
  explicit RecentResidualDetailTableViewCell(QWidget* parent = nullptr);

  Label* residualsPaidLabel = nullptr;
  Label* titleLabel = nullptr;
  View* mainView = nullptr;
  Label* subTitleLabel = nullptr;
};

}  // namespace lumora
