/*
 * Lays out one filming-location row on a charcoal background. An inset rounded dark card holds a
 * multi-line title label on the left and a large right-aligned figure label on the right. The
 * location screen fills both labels.
 */
#include "studio/production/screens/StudioLocationTableViewCell.hpp"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

using namespace kit;

StudioLocationTableViewCell::StudioLocationTableViewCell(QWidget* parent) : TableViewCell(parent) {
  setBackgroundColor(toQColor(palette::charcoal));
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(Spacing::Standard, 4, Spacing::Standard, 4);
  // The purple country, grey description and coloured cost need a dark card.
  mainView = makeCard(this, "mainView", palette::darkRow, 10);
  outer->addWidget(mainView);
  auto* row = new QHBoxLayout(mainView);
  row->setContentsMargins(Spacing::Loose, 4, Spacing::Loose, 4);
  // With up to five lines and a stretch of 1, the title takes the spare width, and `priceLabel`
  // keeps only the width it needs on the right.
  titleLabel = lightLabel(mainView, "titleLabel", 5);
  row->addWidget(titleLabel, 1);
  priceLabel = lightLabel(mainView, "priceLabel", 1);
  priceLabel->setFontName(kDemiBold, TextSize::Title2);
  priceLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  row->addWidget(priceLabel);
}

}  // namespace lumora
