#pragma once

#include "platform/uikit/TableView.hpp"

namespace lumora {

class Label;

// One award of the awards list.
class ImbdAllAwardsTableViewCell : public TableViewCell {
 public:
  explicit ImbdAllAwardsTableViewCell(QWidget* parent = nullptr);

  Label* titleLabel = nullptr;
};

}  // namespace lumora
