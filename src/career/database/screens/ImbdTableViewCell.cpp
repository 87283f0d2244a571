#include "career/database/screens/ImbdTableViewCell.hpp"

#include <QVBoxLayout>

#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

using namespace kit;

ImbdTableViewCell::ImbdTableViewCell(QWidget* parent) : TableViewCell(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(16, 4, 16, 4);
  layout->setSpacing(8);
  filmTitleLabel = darkLabel(this, "filmTitleLabel", 0);
  layout->addWidget(filmTitleLabel, 1);
}

}  // namespace lumora
