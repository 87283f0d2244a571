#pragma once

#include "platform/uikit/TableView.hpp"

namespace lumora {

class Label;

// One season (or popular title) of the television chart.
class TopTenRatingsTableViewCell : public TableViewCell {
 public:
  explicit TopTenRatingsTableViewCell(QWidget* parent = nullptr);

  Label* titleLabel = nullptr;
  Label* hoursWatchedLabel = nullptr;
};

}  // namespace lumora
