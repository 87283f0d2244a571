/*
 * Lays out a cast cell as one row: a fixed 76 by 76 picture on the left and a label that takes the
 * remaining width.
 */
#include "career/database/screens/ImbdCastTableViewCell.hpp"

#include <QHBoxLayout>

#include "platform/uikit/ImageView.hpp"
#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

using namespace kit;

ImbdCastTableViewCell::ImbdCastTableViewCell(QWidget* parent) : TableViewCell(parent) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(8, 6, 16, 6);
  layout->setSpacing(12);
  castImage = new ImageView(this);
  castImage->setObjectName(QStringLiteral("castImage"));
  // The film detail screen sets a corner radius of 38, half of this side, which makes the picture
  // a circle.
  castImage->setFixedSize(76, 76);
  castTitleLabel = darkLabel(this, "castTitleLabel", 0);
  layout->addWidget(castImage);
  // The stretch factor of 1 gives the label all the width the picture leaves.
  layout->addWidget(castTitleLabel, 1);
}

}  // namespace lumora
