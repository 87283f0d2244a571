#pragma once

#include "platform/uikit/TableView.hpp"

namespace lumora {

class Label;

// One talk-show quote.
class ImbdQuoteTableViewCell : public TableViewCell {
  Q_OBJECT
 public:
  explicit ImbdQuoteTableViewCell(QWidget* parent = nullptr);

  Label* quoteLabel = nullptr;
};

}  // namespace lumora
