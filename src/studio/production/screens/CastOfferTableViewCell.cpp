#include "studio/production/screens/CastOfferTableViewCell.hpp"

#include "platform/uikit/ImageView.hpp"
#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

using namespace kit;

namespace {

// A rounded dark card filling the row, with a row layout inside. The row around the card (its
// gaps and rounded corners) shows the table, which takes the page's colour: no white seams.
QHBoxLayout* rowCard(TableViewCell* cell, View*& card, const char* name, int gap, int spacing, int padding) {
  cell->setBackgroundColor(toQColor(palette::clear));
  auto* outer = columnLayout(cell, 0, 0);
  outer->setContentsMargins(0, gap, 0, gap);
  card = makeCard(cell, name, palette::darkRow, 10);  // dark enough for the game's greys
  outer->addWidget(card);
  auto* row = rowLayout(card, 0, spacing);
  row->setContentsMargins(10, padding, 10, padding);
  return row;
}

}  // namespace

CastOfferTableViewCell::CastOfferTableViewCell(QWidget* parent) : TableViewCell(parent) {
  QHBoxLayout* row = rowCard(this, featureView, "featureView", 3, Spacing::Standard, 4);
  titleLabel = lightLabel(featureView, "titleLabel", 2);
  row->addWidget(titleLabel, 1);
  auto* reply = new QVBoxLayout();
  reply->setSpacing(0);
  mailImageView = new ImageView(featureView);
  mailImageView->setObjectName(QStringLiteral("mailImageView"));
  mailImageView->setFixedSize(28, 24);
  mailTitleLabel = lightLabel(featureView, "mailTitleLabel", 1);
  mailTitleLabel->setFontName(kDemiBold, TextSize::Tiny);
  mailTitleLabel->setAlignment(Qt::AlignCenter);
  mailTitleLabel->setFixedWidth(64);
  reply->addWidget(mailImageView, 0, Qt::AlignHCenter);
  reply->addWidget(mailTitleLabel);
  row->addLayout(reply);
}

CastLocationsTableViewCell::CastLocationsTableViewCell(QWidget* parent) : TableViewCell(parent) {
  QHBoxLayout* row = rowCard(this, mainView, "mainView", 4, Spacing::Loose, 6);
  ratingLabel = lightLabel(mainView, "ratingLabel", 1);
  ratingLabel->setFontName(kBold, TextSize::Title1);
  ratingLabel->setFixedWidth(48);
  ratingLabel->setAlignment(Qt::AlignCenter);
  titleLabel = lightLabel(mainView, "titleLabel", 4);
  row->addWidget(ratingLabel);
  row->addWidget(titleLabel, 1);
}

}  // namespace lumora
