#include "career/database/screens/BankabilityTableViewCell.hpp"

#include <QHBoxLayout>

#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

using namespace kit;

BankabilityTableViewCell::BankabilityTableViewCell(QWidget* parent) : TableViewCell(parent) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(16, 4, 16, 4);
  layout->setSpacing(8);
  actorTitleLabel = darkLabel(this, "actorTitleLabel", 2);
  layout->addWidget(actorTitleLabel, 1);
  statLabel = darkLabel(this, "statLabel", 2);
  layout->addWidget(statLabel);
  statLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  statLabel->setMinimumWidth(150);
}

}  // namespace lumora
