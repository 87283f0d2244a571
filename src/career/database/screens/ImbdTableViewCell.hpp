#pragma once

#include "platform/uikit/TableView.hpp"

namespace lumora {

class Label;

// One screen credit of the film database: the whole row is one attributed text.
class ImbdTableViewCell : public TableViewCell {
 public:
  explicit ImbdTableViewCell(QWidget* parent = nullptr);

  Label* filmTitleLabel = nullptr;
};

}  // namespace lumora
