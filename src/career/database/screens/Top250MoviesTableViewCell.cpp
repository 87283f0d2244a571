#include "career/database/screens/Top250MoviesTableViewCell.hpp"

#include <QHBoxLayout>

#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

using namespace kit;

Top250MoviesTableViewCell::Top250MoviesTableViewCell(QWidget* parent) : TableViewCell(parent) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(16, 4, 16, 4);
  layout->setSpacing(8);
  moveRecordTitleLabel = darkLabel(this, "moveRecordTitleLabel", 1);
  layout->addWidget(moveRecordTitleLabel, 1);
  movieRecordLabel = darkLabel(this, "movieRecordLabel", 1);
  layout->addWidget(movieRecordLabel);
  movieRecordLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

}  // namespace lumora
