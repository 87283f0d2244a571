#pragma once

#include "platform/uikit/TableView.hpp"

namespace lumora {

class Label;
class View;

// One kind of incident: its title with the loss, and the prevented share with its tally.
class SecurityEventDetailTableViewCell : public TableViewCell {
 public:
  explicit SecurityEventDetailTableViewCell(QWidget* parent = nullptr);
  View* mainView = nullptr;
  Label* titleLabel = nullptr;
  Label* numberLabel = nullptr;
};

}  // namespace lumora
