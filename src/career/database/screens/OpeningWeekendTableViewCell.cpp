/*
 * Builds the opening-weekend row's single label through the shared text-row helper and keeps it in
 * boxOfficeLabel.
 */
#include "career/database/screens/OpeningWeekendTableViewCell.hpp"

#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

using namespace kit;

OpeningWeekendTableViewCell::OpeningWeekendTableViewCell(QWidget* parent) : TableViewCell(parent) {
  boxOfficeLabel = makeTextRow(this, "boxOfficeLabel", 1);
}

}  // namespace lumora
