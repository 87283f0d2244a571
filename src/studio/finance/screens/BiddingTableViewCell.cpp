/*
 * Lays out one auction bid row: a rounded dark card holding a 44×44 network logo, the network name
 * and its right-aligned bid.
 */
#include "studio/finance/screens/BiddingTableViewCell.hpp"

#include <QHBoxLayout>

#include "platform/uikit/ImageView.hpp"
#include "studio/finance/screens/StudioFinancialPage.hpp"

namespace lumora {

using namespace kit;

BiddingTableViewCell::BiddingTableViewCell(QWidget* parent) : TableViewCell(parent) {
  setBackgroundColor(palette::charcoal);  // between the rounded rows: the page
  auto* outer = new QVBoxLayout(this);
  // The 3-point top and bottom margins leave the charcoal gap between neighbouring cards.
  outer->setContentsMargins(0, 3, 0, 3);
  mainView = makeCard(this, "mainView", palette::darkRow, 5);
  outer->addWidget(mainView);
  auto* row = new QHBoxLayout(mainView);
  row->setContentsMargins(10, 4, 10, 4);
  row->setSpacing(Spacing::Standard);
  biddingImageView = new ImageView(mainView);
  biddingImageView->setObjectName(QStringLiteral("biddingImageView"));
  biddingImageView->setFixedSize(44, 44);
  row->addWidget(biddingImageView);
  titleLabel = studio_finance::greyLabel(mainView, "titleLabel", 1);
  // The name may shrink to half its font size before it is cut off.
  titleLabel->setAdjustsFontSizeToFitWidth(true, 0.5);
  // Stretch factor 1 gives the name all spare width, and the bid keeps its natural width at the
  // right.
  row->addWidget(titleLabel, 1);
  bidLabel = lightLabel(mainView, "bidLabel", 1);
  bidLabel->setFontName(kDemiBold, TextSize::Body);
  bidLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  bidLabel->setAdjustsFontSizeToFitWidth(true, 0.5);
  row->addWidget(bidLabel);
}

}  // namespace lumora
