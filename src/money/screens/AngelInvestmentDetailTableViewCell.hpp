#pragma once

#include "platform/uikit/TableView.hpp"

namespace lumora {

class Label;
class View;

// One payout of a stake: box office or which syndication deal, and the amount.
class AngelInvestmentDetailTableViewCell : public TableViewCell {
 public:
  explicit AngelInvestmentDetailTableViewCell(QWidget* parent = nullptr);

  Label* titleLabel = nullptr;
  Label* payoutLabel = nullptr;
  View* mainView = nullptr;
};

}  // namespace lumora
