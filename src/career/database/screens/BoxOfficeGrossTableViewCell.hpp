#pragma once

#include "platform/uikit/TableView.hpp"

namespace lumora {

class Label;

// One territory's gross so far.
class BoxOfficeGrossTableViewCell : public TableViewCell {
 public:
  explicit BoxOfficeGrossTableViewCell(QWidget* parent = nullptr);

  Label* boxOfficeLabel = nullptr;
};

}  // namespace lumora
