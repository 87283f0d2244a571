/*
 * Builds the row as a single text label, filmTitleLabel, which callers fill with attributed text.
 */
#include "career/database/screens/ImbdTableViewCell.hpp"

#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

using namespace kit;

ImbdTableViewCell::ImbdTableViewCell(QWidget* parent) : TableViewCell(parent) {
  filmTitleLabel = makeTextRow(this, "filmTitleLabel", 0);
}

}  // namespace lumora
