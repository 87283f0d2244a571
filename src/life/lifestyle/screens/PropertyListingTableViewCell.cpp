/*
 * Lays out one property row top to bottom: the picture, which takes the spare height and is at
 * least 180 high; then a row with the place label stretching beside two fixed 36×36 buttons; then
 * the price label. The cell sets no images, text or taps itself, since the list controller fills
 * those in each time it binds a row.
 */
#include "life/lifestyle/screens/PropertyListingTableViewCell.hpp"

#include <QHBoxLayout>

#include "platform/uikit/Button.hpp"
#include "platform/uikit/ImageView.hpp"
#include "platform/uikit/Label.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

using namespace kit;

PropertyListingTableViewCell::PropertyListingTableViewCell(QWidget* parent) : TableViewCell(parent) {
  auto* column = columnLayout(this, 8, 6);
  homeImageView = new ImageView(this);
  homeImageView->setObjectName("homeImageView");
  homeImageView->setMinimumHeight(180);
  column->addWidget(homeImageView, 1);
  auto* row = new QHBoxLayout;
  locationLabel = darkLabel(this, "locationLabel", 2);
  row->addWidget(locationLabel, 1);
  setPrimaryButton = makeButton(this, "setPrimaryButton");
  setPrimaryButton->setFixedSize(36, 36);
  setPrimaryButton->setTintColor(toQColor(palette::blackUI));
  offerButton = makeButton(this, "offerButton");
  offerButton->setFixedSize(36, 36);
  offerButton->setTintColor(toQColor(palette::blackUI));
  row->addWidget(setPrimaryButton);
  row->addWidget(offerButton);
  column->addLayout(row);
  priceLabel = darkLabel(this, "priceLabel", 0);
  column->addWidget(priceLabel);
}

}  // namespace lumora
