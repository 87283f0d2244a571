/*
 * Builds the two row cells of the syndication screens, each a rounded card inset on a charcoal
 * cell. The title row holds a text label, a small flame icon and a network logo. The offer row
 * holds a logo and a title label. Each constructor only lays out the widgets and stores them in
 * its public fields; the controllers fill them for each row. The local logo helper gives every
 * image a fixed square size and aspect-fit scaling, so logos of any shape keep their ratio.
 */
#include "studio/finance/screens/SyndicationTableViewCell.hpp"

#include <QHBoxLayout>

#include "platform/uikit/ImageView.hpp"
#include "studio/finance/screens/StudioFinancialPage.hpp"

namespace lumora {

using namespace kit;

namespace {

// Makes a square image view inside the card, named after its field. The fixed size keeps logos of
// different shapes the same width in every row.
ImageView* logo(QWidget* parent, const char* name, int size) {
  auto* image = new ImageView(parent);
  image->setObjectName(QString::fromLatin1(name));
  image->setFixedSize(size, size);
  image->setContentMode(ImageView::ContentMode::ScaleAspectFit);
  return image;
}

}  // namespace

SyndicationTableViewCell::SyndicationTableViewCell(QWidget* parent) : TableViewCell(parent) {
  setBackgroundColor(palette::charcoal);  // between the rounded rows: the page
  auto* outer = new QVBoxLayout(this);
  // The 3-pixel top and bottom margins leave the charcoal background showing between neighbouring
  // cards, and that gap is what separates the rows.
  outer->setContentsMargins(0, 3, 0, 3);
  syndicationView = makeCard(this, "syndicationView", palette::darkRow, 10);
  outer->addWidget(syndicationView);
  auto* row = new QHBoxLayout(syndicationView);
  row->setContentsMargins(12, 6, 12, 6);
  row->setSpacing(Spacing::Standard);
  syndicationLabel = lightLabel(syndicationView, "syndicationLabel", 3);
  // Long text shrinks down to half its font size before it is cut off.
  syndicationLabel->setAdjustsFontSizeToFitWidth(true, 0.5);
  // Stretch factor 1 gives the label all the spare width, while the flame and the logo keep their
  // fixed sizes.
  row->addWidget(syndicationLabel, 1);
  flameView = logo(syndicationView, "flameView", 20);
  flameView->setSystemImage("flame.fill", toQColor(palette::pinkPaletteUI));
  // Top-aligned, so the flame sits beside the first line of the label rather than in the middle of
  // the row.
  row->addWidget(flameView, 0, Qt::AlignTop);
  networkImageView = logo(syndicationView, "networkImageView", 52);
  row->addWidget(networkImageView);
}

SyndicationOfferTableViewCell::SyndicationOfferTableViewCell(QWidget* parent) : TableViewCell(parent) {
  setBackgroundColor(palette::charcoal);  // between the rounded rows: the page
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 3, 0, 3);
  offerView = makeCard(this, "offerView", palette::darkRow, 5);
  outer->addWidget(offerView);
  auto* row = new QHBoxLayout(offerView);
  row->setContentsMargins(10, 4, 10, 4);
  row->setSpacing(Spacing::Standard);
  offerImageView = logo(offerView, "offerImageView", 44);
  row->addWidget(offerImageView);
  titleLabel = lightLabel(offerView, "titleLabel", 2);
  titleLabel->setAdjustsFontSizeToFitWidth(true, 0.5);
  row->addWidget(titleLabel, 1);
}

}  // namespace lumora
