#pragma once

#include "platform/uikit/TableView.hpp"

namespace lumora {

class Label;
class View;

// One film of the weekend chart on its striped band: title, weekend takings, gross so far.
class TopBoxOfficeWeekendTableViewCell : public TableViewCell {
 public:
  explicit TopBoxOfficeWeekendTableViewCell(QWidget* parent = nullptr);

  Label* titleLabel = nullptr;
  View* boxOfficeView = nullptr;
  Label* grossLabel = nullptr;
  Label* weekendLabel = nullptr;
};

}  // namespace lumora
