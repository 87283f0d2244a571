#pragma once

#include "platform/uikit/TableView.hpp"

namespace lumora {

class Label;
class View;

// One stake: the film, what was put in for which share, its stage and a countdown.
class AngelInvestmentListTableViewCell : public TableViewCell {
 public:
  explicit AngelInvestmentListTableViewCell(QWidget* parent = nullptr);

  Label* titleLabel = nullptr;
  Label* subTitleLabel = nullptr;
  View* mainView = nullptr;
  Label* stageLabel = nullptr;
  Label* weeksRemainingLabel = nullptr;
  Label* weeksSubtitleLabel = nullptr;
};

}  // namespace lumora
