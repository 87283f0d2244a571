/*
 * Builds a tracker row: the title stretches across the row, while a fixed 36-wide centred label on
 * the right carries the weeks left or a check mark, which the controller shows or hides for each
 * row.
 */
#include "career/representation/screens/ActingTrackerTableViewCell.hpp"

#include <QHBoxLayout>

#include "theme/Theme.hpp"
#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

using namespace kit;

ActingTrackerTableViewCell::ActingTrackerTableViewCell(QWidget* parent) : TableViewCell(parent) {
  setBackgroundColor(toQColor(palette::darkRow));
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(Spacing::Margin, 2, Spacing::Margin, 2);
  row->setSpacing(Spacing::Standard);
  titleLabel = makeLabel(this, "titleLabel", 2);
  titleLabel->setTextColor(toQColor(palette::whiteUI));
  weeksRemainingLabel = makeLabel(this, "weeksRemainingLabel", 1);
  weeksRemainingLabel->setFixedWidth(36);
  weeksRemainingLabel->setAlignment(Qt::AlignCenter);
  weeksRemainingLabel->setFontName(kDemiBold, TextSize::Callout);
  weeksRemainingLabel->setTextColor(toQColor(palette::whiteUI));
  row->addWidget(titleLabel, 1);
  row->addWidget(weeksRemainingLabel);
}

}  // namespace lumora
