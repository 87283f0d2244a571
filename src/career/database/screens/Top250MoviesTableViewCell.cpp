/*
 * Builds the all-time chart row by handing the shared title-and-figure helper both label members
 * and their object names.
 */
#include "career/database/screens/Top250MoviesTableViewCell.hpp"

#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

using namespace kit;

Top250MoviesTableViewCell::Top250MoviesTableViewCell(QWidget* parent) : TableViewCell(parent) {
  makeTitleAndFigureRow(this, moveRecordTitleLabel, "moveRecordTitleLabel", movieRecordLabel,
                        "movieRecordLabel");
}

}  // namespace lumora
