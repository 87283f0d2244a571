#pragma once

#include "platform/uikit/TableView.hpp"

namespace lumora {

class Label;
class View;

// One signed deal: the brand, its worth, and its weekly energy and weeks left or how it ended.
class SignedEndorsementTableViewCell : public TableViewCell {
 public:
  explicit SignedEndorsementTableViewCell(QWidget* parent = nullptr);

  Label* signedEndorsementLabel = nullptr;
  Label* titleLabel = nullptr;
  View* mainView = nullptr;
  Label* subTitleLabel = nullptr;
};

}  // namespace lumora
