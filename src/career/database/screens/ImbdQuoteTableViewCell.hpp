/*
 * Declares the table row for one quote, whose text sits in quoteLabel.
 */
#pragma once

#include "platform/uikit/TableView.hpp"

namespace lumora {

class Label;

// One talk-show quote.
class ImbdQuoteTableViewCell : public TableViewCell {
 public:
  explicit ImbdQuoteTableViewCell(QWidget* parent = nullptr);

  Label* quoteLabel = nullptr;
};

}  // namespace lumora
