/*
 * Builds the footage row: a 36-point rating badge on the left and a title label taking the
 * remaining width.
 */
#include "career/auditions/screens/ShowreelFootageTableViewCell.hpp"

#include <QHBoxLayout>

#include "theme/Theme.hpp"
#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

using namespace kit;

ShowreelFootageTableViewCell::ShowreelFootageTableViewCell(QWidget* parent) : TableViewCell(parent) {
  performanceRatingLabel = makeLabel(this, "performanceRatingLabel", 1);
  // The fixed 36-point square lets the corner radius of 18 set in fillRow turn the badge into a
  // circle.
  performanceRatingLabel->setFixedSize(36, 36);
  performanceRatingLabel->setAlignment(Qt::AlignCenter);
  performanceRatingLabel->setFontName(kDemiBold, TextSize::Subhead);
  performanceRatingLabel->setTextColor(toQColor(palette::whiteUI));
  titleLabel = makeLabel(this, "titleLabel", 2);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(16, 4, 40, 4);
  row->setSpacing(12);
  row->addWidget(performanceRatingLabel);
  // Stretch factor 1 gives the title all the width the badge does not use.
  row->addWidget(titleLabel, 1);
}

}  // namespace lumora
