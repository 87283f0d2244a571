/*
 * Builds a territory's gross row as a single text label, using the shared row helper.
 */
#include "career/database/screens/BoxOfficeGrossTableViewCell.hpp"

#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

using namespace kit;

BoxOfficeGrossTableViewCell::BoxOfficeGrossTableViewCell(QWidget* parent) : TableViewCell(parent) {
  boxOfficeLabel = makeTextRow(this, "boxOfficeLabel", 1);
}

}  // namespace lumora
