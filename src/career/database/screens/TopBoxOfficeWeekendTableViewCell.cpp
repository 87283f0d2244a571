/*
 * Lays out one weekend-chart row inside the inner boxOfficeView, whose background the controller
 * sets on each row to give the table its stripes. The title stretches, while the weekend and gross
 * labels are fixed at 80 wide and right-aligned. Those widths and the 16-point side margins match
 * the controller's heading row, so the figures line up under WEEKEND and GROSS.
 */
#include "career/database/screens/TopBoxOfficeWeekendTableViewCell.hpp"

#include <QHBoxLayout>

#include "theme/Theme.hpp"
#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

using namespace kit;

TopBoxOfficeWeekendTableViewCell::TopBoxOfficeWeekendTableViewCell(QWidget* parent) : TableViewCell(parent) {
  auto* outer = new QHBoxLayout(this);
  // Zero outer margins let the striped band fill the whole cell.
  outer->setContentsMargins(0, 0, 0, 0);
  boxOfficeView = new View(this);
  boxOfficeView->setObjectName(QStringLiteral("boxOfficeView"));
  outer->addWidget(boxOfficeView);
  auto* row = new QHBoxLayout(boxOfficeView);
  row->setContentsMargins(16, 4, 16, 4);
  row->setSpacing(8);
  titleLabel = darkLabel(boxOfficeView, "titleLabel", 2);
  titleLabel->setFontName(kDemiBold, TextSize::Subhead);
  weekendLabel = darkLabel(boxOfficeView, "weekendLabel", 1);
  weekendLabel->setFontName(kMedium, TextSize::Subhead);
  // This width must stay equal to the weekendHeadingLabel width in the controller, or the column
  // drifts out of line with its heading.
  weekendLabel->setFixedWidth(80);
  weekendLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  grossLabel = darkLabel(boxOfficeView, "grossLabel", 1);
  grossLabel->setFontName(kMedium, TextSize::Subhead);
  grossLabel->setFixedWidth(80);
  grossLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  row->addWidget(titleLabel, 1);
  row->addWidget(weekendLabel);
  row->addWidget(grossLabel);
}

}  // namespace lumora
