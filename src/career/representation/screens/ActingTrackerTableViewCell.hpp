#pragma once

#include "platform/uikit/TableView.hpp"

namespace lumora {

class Label;

// One of the fifteen classes: its name with its progress, and the weeks it still runs or a
// check mark once completed.
class ActingTrackerTableViewCell : public TableViewCell {
 public:
  explicit ActingTrackerTableViewCell(QWidget* parent = nullptr);

  Label* titleLabel = nullptr;
  Label* weeksRemainingLabel = nullptr;
};

}  // namespace lumora
