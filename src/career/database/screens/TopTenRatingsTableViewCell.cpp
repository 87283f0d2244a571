/*
 * Builds the TV chart row by handing the shared title-and-figure helper both label members and
 * their names.
 */
#include "career/database/screens/TopTenRatingsTableViewCell.hpp"

#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

using namespace kit;

TopTenRatingsTableViewCell::TopTenRatingsTableViewCell(QWidget* parent) : TableViewCell(parent) {
  makeTitleAndFigureRow(this, titleLabel, "titleLabel", hoursWatchedLabel, "hoursWatchedLabel");
}

}  // namespace lumora
