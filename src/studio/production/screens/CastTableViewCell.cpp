/*
 * Builds one row of the cast list as a rounded dark card on a charcoal cell. The name label takes
 * the left side, and the rating sits above its change, both right-aligned. CastViewController's
 * fillCastCell sets the text and colours of these labels.
 */
#include "studio/production/screens/CastTableViewCell.hpp"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

using namespace kit;

CastTableViewCell::CastTableViewCell(QWidget* parent) : TableViewCell(parent) {
  setBackgroundColor(toQColor(palette::charcoal));
  auto* outer = new QVBoxLayout(this);
  // The 3-pixel top and bottom margins leave charcoal gaps between neighbouring cards.
  outer->setContentsMargins(Spacing::Standard, 3, Spacing::Standard, 3);
  // The ratings and prices are in the game's light colours: the card is dark.
  featureView = makeCard(this, "featureView", palette::darkRow, 10);
  outer->addWidget(featureView);
  auto* row = new QHBoxLayout(featureView);
  row->setContentsMargins(Spacing::Loose, 4, Spacing::Loose, 4);
  row->setSpacing(Spacing::Standard);
  artistLabel = lightLabel(featureView, "artistLabel", 2);
  // A stretch factor of 1 gives the name all spare width, which pushes the figures against the
  // right edge.
  row->addWidget(artistLabel, 1);
  auto* figures = new QVBoxLayout();
  productionRatingLabel = lightLabel(featureView, "productionRatingLabel", 1);
  productionRatingLabel->setFontName(kDemiBold, TextSize::Title2);
  productionRatingLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  viralRatingLabel = lightLabel(featureView, "viralRatingLabel", 1);
  viralRatingLabel->setFontName(kDemiBold, TextSize::Footnote);
  viralRatingLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  figures->addWidget(productionRatingLabel);
  figures->addWidget(viralRatingLabel);
  row->addLayout(figures);
}

}  // namespace lumora
