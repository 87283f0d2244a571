#pragma once

#include "platform/uikit/TableView.hpp"

namespace lumora {

class Label;
class View;

// One royalty payout: the title, when it was paid and for what, and the amount.
class RoyaltyDetailTableViewCell : public TableViewCell {
 public:
  explicit RoyaltyDetailTableViewCell(QWidget* parent = nullptr);

  Label* royaltiesPaidLabel = nullptr;
  Label* titleLabel = nullptr;
  View* mainView = nullptr;
  Label* subTitleLabel = nullptr;
};

}  // namespace lumora
