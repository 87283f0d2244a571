#include "career/database/screens/ImbdQuoteTableViewCell.hpp"

#include <QVBoxLayout>

#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

using namespace kit;

ImbdQuoteTableViewCell::ImbdQuoteTableViewCell(QWidget* parent) : TableViewCell(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(16, 4, 16, 4);
  layout->setSpacing(8);
  quoteLabel = darkLabel(this, "quoteLabel", 0);
  layout->addWidget(quoteLabel, 1);
}

}  // namespace lumora
