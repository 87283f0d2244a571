#include "career/database/screens/ImbdTableViewCell.hpp"

#include <QVBoxLayout>

#include "career/database/screens/FilmDatabaseKit.hpp"

namespace lumora {

using namespace database_ui;

ImbdTableViewCell::ImbdTableViewCell(QWidget* parent) : TableViewCell(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(16, 4, 16, 4);
  layout->setSpacing(8);
  filmTitleLabel = darkLabel(this, "filmTitleLabel", 0);
  layout->addWidget(filmTitleLabel, 1);
}

}  // namespace lumora
