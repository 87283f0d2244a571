#pragma once

#include "platform/uikit/TableView.hpp"

namespace lumora {

class Label;
class View;

// One wrapped studio title: its name, budget, ownership and earnings, and its stage with the
// weeks to release or the year of release.
class MovieStudioFinancialTableViewCell : public TableViewCell {
 public:
  explicit MovieStudioFinancialTableViewCell(QWidget* parent = nullptr);

  View* mainView = nullptr;
  Label* titleLabel = nullptr;
  Label* subTitleLabel = nullptr;
  Label* stageLabel = nullptr;
  Label* weeksRemainingLabel = nullptr;
  Label* weeksSubtitleLabel = nullptr;
};

}  // namespace lumora
