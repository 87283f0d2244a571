#include "career/database/screens/ImbdAllAwardsTableViewCell.hpp"

#include <QVBoxLayout>

#include "career/database/screens/FilmDatabaseKit.hpp"

namespace lumora {

using namespace database_ui;

ImbdAllAwardsTableViewCell::ImbdAllAwardsTableViewCell(QWidget* parent) : TableViewCell(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(16, 4, 16, 4);
  layout->setSpacing(8);
  titleLabel = darkLabel(this, "titleLabel", 0);
  layout->addWidget(titleLabel, 1);
}

}  // namespace lumora
