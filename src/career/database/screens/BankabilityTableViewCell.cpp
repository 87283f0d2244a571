/*
 * Builds a bankability row as the star's title label beside a figure label, using the shared row
 * helper.
 */
#include "career/database/screens/BankabilityTableViewCell.hpp"

#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

using namespace kit;

BankabilityTableViewCell::BankabilityTableViewCell(QWidget* parent) : TableViewCell(parent) {
  makeTitleAndFigureRow(this, actorTitleLabel, "actorTitleLabel", statLabel, "statLabel", 2);
  // Keeps the gross and average column from being squeezed by long names and film counts.
  statLabel->setMinimumWidth(150);
}

}  // namespace lumora
