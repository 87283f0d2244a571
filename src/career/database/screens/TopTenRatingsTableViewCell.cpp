#include "career/database/screens/TopTenRatingsTableViewCell.hpp"

#include <QHBoxLayout>

#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

using namespace kit;

TopTenRatingsTableViewCell::TopTenRatingsTableViewCell(QWidget* parent) : TableViewCell(parent) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(16, 4, 16, 4);
  layout->setSpacing(8);
  titleLabel = darkLabel(this, "titleLabel", 1);
  layout->addWidget(titleLabel, 1);
  hoursWatchedLabel = darkLabel(this, "hoursWatchedLabel", 1);
  layout->addWidget(hoursWatchedLabel);
  hoursWatchedLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

}  // namespace lumora
