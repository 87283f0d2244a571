#pragma once

#include "platform/uikit/TableView.hpp"

namespace lumora {

class Label;

// One award of the profile's short list.
class ImbdAwardTableViewCell : public TableViewCell {
 public:
  explicit ImbdAwardTableViewCell(QWidget* parent = nullptr);

  Label* filmTitleLabel = nullptr;
};

}  // namespace lumora
