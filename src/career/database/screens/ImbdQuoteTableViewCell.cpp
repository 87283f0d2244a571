#include "career/database/screens/ImbdQuoteTableViewCell.hpp"

#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

using namespace kit;

ImbdQuoteTableViewCell::ImbdQuoteTableViewCell(QWidget* parent) : TableViewCell(parent) {
  quoteLabel = makeTextRow(this, "quoteLabel", 0);
}

}  // namespace lumora
