/*
 * Builds the vehicle row as one column: the picture, at least 180 high, then the name in demi-bold
 * black, then a white offer button with a link-coloured title, at least 44 high.
 */
#include "life/lifestyle/screens/TransportationOptionTableViewCell.hpp"

#include "platform/uikit/Button.hpp"
#include "platform/uikit/ImageView.hpp"
#include "platform/uikit/Label.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

using namespace kit;

TransportationOptionTableViewCell::TransportationOptionTableViewCell(QWidget* parent)
    : TableViewCell(parent) {
  auto* column = columnLayout(this, 8, 6);
  transportImageView = new ImageView(this);
  transportImageView->setObjectName("transportImageView");
  transportImageView->setMinimumHeight(180);
  titleLabel = makeLabel(this, "titleLabel", 1);
  titleLabel->setFontName(kDemiBold, TextSize::Body);
  titleLabel->setTextColor(toQColor(palette::blackUI));
  offerButton = makeButton(this, "offerButton");
  offerButton->setBackgroundColor(toQColor(palette::whiteUI));
  offerButton->setTitleColor(palette::link);
  offerButton->setMinimumHeight(44);
  // Stretch factor 1 gives the picture, and only the picture, the cell's spare height.
  column->addWidget(transportImageView, 1);
  column->addWidget(titleLabel);
  column->addWidget(offerButton);
}

}  // namespace lumora
