#include "career/database/screens/ImbdAllAwardsTableViewCell.hpp"

#include <QVBoxLayout>

#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

using namespace kit;

ImbdAllAwardsTableViewCell::ImbdAllAwardsTableViewCell(QWidget* parent) : TableViewCell(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(16, 4, 16, 4);
  layout->setSpacing(8);
  titleLabel = darkLabel(this, "titleLabel", 0);
  layout->addWidget(titleLabel, 1);
}

}  // namespace lumora
