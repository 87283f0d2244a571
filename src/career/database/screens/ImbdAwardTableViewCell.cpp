/*
 * Builds the profile's award cell around one text row, filmTitleLabel.
 */
#include "career/database/screens/ImbdAwardTableViewCell.hpp"

#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

using namespace kit;

ImbdAwardTableViewCell::ImbdAwardTableViewCell(QWidget* parent) : TableViewCell(parent) {
  filmTitleLabel = makeTextRow(this, "filmTitleLabel", 0);
}

}  // namespace lumora
