#pragma once

#include "platform/uikit/TableView.hpp"

namespace lumora {

class Label;

// A booked or filmed role the actor may cut into the showreel, with its performance rating.
class ShowreelFootageTableViewCell : public TableViewCell {
 public:
  explicit ShowreelFootageTableViewCell(QWidget* parent = nullptr);

  Label* performanceRatingLabel = nullptr;
  Label* titleLabel = nullptr;
};

}  // namespace lumora
