/*
 * Builds one match-list row in code: a 90 by 90 aspect-filled picture on the left, and beside it a
 * column with the one-line name above a sub line of up to two lines. The cell only lays out and
 * styles these widgets and sets no text or image, so profilePicture, nameLabel and subLabel stay
 * empty until the row is filled.
 */
#include "life/relationships/screens/FxyMatchListTableViewCell.hpp"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/uikit/ImageView.hpp"
#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

using namespace kit;

FxyMatchListTableViewCell::FxyMatchListTableViewCell(QWidget* parent) : TableViewCell(parent) {
  setBackgroundColor(toQColor(palette::backgroundGreyUI));
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(Spacing::Margin, Spacing::Tight, Spacing::Margin, Spacing::Tight);
  row->setSpacing(Spacing::Loose);
  profilePicture = new ImageView(this);
  profilePicture->setObjectName(QStringLiteral("profilePicture"));
  profilePicture->setContentMode(ImageView::ContentMode::ScaleAspectFill);
  profilePicture->setFixedSize(90, 90);
  row->addWidget(profilePicture);
  auto* column = new QVBoxLayout();
  column->setSpacing(2);
  nameLabel = makeLabel(this, "nameLabel", 1);
  nameLabel->setFontName(kBold, TextSize::Callout);
  nameLabel->setTextColor(palette::whiteUI);
  subLabel = makeLabel(this, "subLabel", 2);
  subLabel->setFontName(kMedium, TextSize::Small);
  subLabel->setTextColor(palette::lightText);
  // Equal stretches above and below centre the two labels against the taller picture.
  column->addStretch(1);
  column->addWidget(nameLabel);
  column->addWidget(subLabel);
  column->addStretch(1);
  row->addLayout(column, 1);
}

}  // namespace lumora
