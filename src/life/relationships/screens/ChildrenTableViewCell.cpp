/*
 * Builds one row of the partner hub's children list in code: a rounded card holding a round
 * picture on the left, and a column on the right with a name, a subtitle and a thin pink progress
 * bar. The constructor only lays out and styles the widgets and keeps pointers to them in the
 * public fields; it sets no content.
 */
#include "life/relationships/screens/ChildrenTableViewCell.hpp"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/uikit/ImageView.hpp"
#include "platform/uikit/ProgressView.hpp"
#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

using namespace kit;

ChildrenTableViewCell::ChildrenTableViewCell(QWidget* parent) : TableViewCell(parent) {
  auto* outer = new QHBoxLayout(this);
  // Tight top and bottom margins space the cards apart while they keep the full width.
  outer->setContentsMargins(0, Spacing::Tight, 0, Spacing::Tight);
  mainView = makeCard(this, "mainView", palette::groupedBackground, 12);
  outer->addWidget(mainView);
  auto* row = new QHBoxLayout(mainView);
  row->setContentsMargins(Spacing::Standard, Spacing::Tight, Spacing::Standard, Spacing::Tight);
  row->setSpacing(Spacing::Standard);
  childImageView = new ImageView(mainView);
  childImageView->setObjectName(QStringLiteral("childImageView"));
  childImageView->setContentMode(ImageView::ContentMode::ScaleAspectFill);
  childImageView->setFixedSize(50, 50);
  // A radius of half the 50-point side clips the picture to a circle.
  childImageView->setCornerRadius(25);
  row->addWidget(childImageView);
  auto* column = new QVBoxLayout();
  column->setSpacing(2);
  nameLabel = makeLabel(mainView, "nameLabel", 1);
  nameLabel->setFontName(kBold, TextSize::Callout);
  nameLabel->setTextColor(palette::blackUI);
  subTitleLabel = makeLabel(mainView, "subTitleLabel", 1);
  subTitleLabel->setFontName(kDemiBold, TextSize::Caption);
  subTitleLabel->setTextColor(palette::secondaryText);
  progressView = new ProgressView(mainView);
  progressView->setObjectName(QStringLiteral("progressView"));
  progressView->setFixedHeight(6);
  progressView->setProgressTintColor(toQColor(palette::fxyPink));
  column->addWidget(nameLabel);
  column->addWidget(subTitleLabel);
  column->addWidget(progressView);
  // Stretch factor 1 gives the text column all the width the picture leaves.
  row->addLayout(column, 1);
}

}  // namespace lumora
