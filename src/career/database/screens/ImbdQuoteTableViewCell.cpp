#include "career/database/screens/ImbdQuoteTableViewCell.hpp"

#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

using namespace kit;

ImbdQuoteTableViewCell::ImbdQuoteTableViewCell(QWidget* parent) : TableViewCell(parent) {
  quoteLabel = makeTextRow(this, "quoteLabel", 0);
  // A quote and a margin above and below; a short one still takes a row of 44 points.
  layout()->setContentsMargins(16, 8, 16, 8);
  quoteLabel->setMinimumHeight(28);
}

}  // namespace lumora
