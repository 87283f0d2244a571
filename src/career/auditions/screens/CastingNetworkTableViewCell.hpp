#pragma once

#include "platform/uikit/TableView.hpp"

namespace lumora {

class Button;
class Label;

// One open role on the casting network: title and kind, terms, plot, part and director.
class CastingNetworkTableViewCell : public TableViewCell {
 public:
  explicit CastingNetworkTableViewCell(QWidget* parent = nullptr);

  Label* characterNameLabel = nullptr;
  Button* submitButton = nullptr;
  Label* projectTitleAndTypeLabel = nullptr;
  Label* detailLabel1 = nullptr;
  Label* detailLabel2 = nullptr;
  Label* detailLabel3 = nullptr;
  Label* detailLabel4 = nullptr;
  Label* descriptionLabel = nullptr;
};

}  // namespace lumora
