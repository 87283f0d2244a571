/*
 * Builds a transparent table row holding a dark rounded card. A two-line artist label stretches on
 * the left, and a bold, right-aligned rating at least 48 wide sits on the right.
 */
#include "studio/development/screens/SeasonCastMembersTableViewCell.hpp"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "theme/Theme.hpp"
#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

using namespace kit;

SeasonCastMembersTableViewCell::SeasonCastMembersTableViewCell(QWidget* parent) : TableViewCell(parent) {
  setBackgroundColor(toQColor(palette::clear));
  featureView = makeCard(this, "featureView", palette::darkRow, 10);
  auto* outer = new QVBoxLayout(this);
  // The 3-pixel top and bottom margins leave a gap between the cards, through which the clear row
  // background shows.
  outer->setContentsMargins(0, 3, 0, 3);
  outer->addWidget(featureView);
  artistLabel = lightLabel(featureView, "artistLabel", 2);
  productionRatingLabel = lightLabel(featureView, "productionRatingLabel", 1);
  productionRatingLabel->setFontName(kBold, TextSize::Title2);
  productionRatingLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  productionRatingLabel->setMinimumWidth(48);
  auto* row = rowLayout(featureView, 12, 8);
  row->addWidget(artistLabel, 1);
  row->addWidget(productionRatingLabel);
}

}  // namespace lumora
