#pragma once

#include "platform/uikit/TableView.hpp"

namespace lumora {

class Label;

// One class on offer: its name with the weekly experience and level, its weekly energy, its
// weeks and its price.
class ActingClassTableViewCell : public TableViewCell {
 public:
  explicit ActingClassTableViewCell(QWidget* parent = nullptr);

  Label* titleLabel = nullptr;
  Label* energyLabel = nullptr;
  Label* weeksLabel = nullptr;
  Label* priceLabel = nullptr;
};

}  // namespace lumora
