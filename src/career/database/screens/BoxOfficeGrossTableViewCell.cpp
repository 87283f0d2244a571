#include "career/database/screens/BoxOfficeGrossTableViewCell.hpp"

#include <QVBoxLayout>

#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

using namespace kit;

BoxOfficeGrossTableViewCell::BoxOfficeGrossTableViewCell(QWidget* parent) : TableViewCell(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(16, 4, 16, 4);
  layout->setSpacing(8);
  boxOfficeLabel = darkLabel(this, "boxOfficeLabel", 1);
  layout->addWidget(boxOfficeLabel, 1);
}

}  // namespace lumora
