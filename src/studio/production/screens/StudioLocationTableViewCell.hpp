#pragma once

#include "platform/uikit/TableView.hpp"

namespace lumora {

class Label;
class View;

// One filming place: city, country, description and cost, and its exotic rating.
class StudioLocationTableViewCell : public TableViewCell {
 public:
  explicit StudioLocationTableViewCell(QWidget* parent = nullptr);

  View* mainView = nullptr;
  Label* titleLabel = nullptr;
  Label* priceLabel = nullptr;
};

}  // namespace lumora
