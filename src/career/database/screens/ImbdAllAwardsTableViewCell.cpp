/*
 * Builds the awards-list cell around one text row, titleLabel, which the awards screen fills with
 * each award's text.
 */
#include "career/database/screens/ImbdAllAwardsTableViewCell.hpp"

#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

using namespace kit;

ImbdAllAwardsTableViewCell::ImbdAllAwardsTableViewCell(QWidget* parent) : TableViewCell(parent) {
  titleLabel = makeTextRow(this, "titleLabel", 0);
}

}  // namespace lumora
