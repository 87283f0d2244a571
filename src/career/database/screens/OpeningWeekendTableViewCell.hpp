#pragma once

#include "platform/uikit/TableView.hpp"

namespace lumora {

class Label;

// One territory's opening weekend.
class OpeningWeekendTableViewCell : public TableViewCell {
 public:
  explicit OpeningWeekendTableViewCell(QWidget* parent = nullptr);

  Label* boxOfficeLabel = nullptr;
};

}  // namespace lumora
