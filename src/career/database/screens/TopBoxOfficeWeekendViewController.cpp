/*
 * Shows the weekend box office chart on a standard database page. loadView builds a heading row
 * whose geometry matches TopBoxOfficeWeekendTableViewCell. viewDidLoad computes
 * allBoxOfficeWeekends from game_.allBoxOfficeList at the tracking week, offset by
 * changeWeeksByIncrement. A RecordList then fills one striped cell per weekend line.
 */
#include "career/database/screens/TopBoxOfficeWeekendViewController.hpp"

#include <QHBoxLayout>

#include "career/database/screens/TopBoxOfficeWeekendTableViewCell.hpp"
#include "text/NumberText.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

using namespace kit;

namespace {
constexpr const char* kWeekendCell = "topBoxOfficeWeekendViewCell";
}

TopBoxOfficeWeekendViewController::TopBoxOfficeWeekendViewController(Game& game) : game_(game) {}

void TopBoxOfficeWeekendViewController::loadView() {
  const DatabasePage page = makeDatabasePage(this);
  QVBoxLayout* layout = page.column;
  Button* close = page.close;
  headerLabel = page.header;
  headerLabel->setText("Weekend Box Office");
  lastWeekLabel = darkLabel(this, "lastWeekLabel", 1);
  lastWeekLabel->setFontName(kDemiBold, TextSize::Subhead);
  layout->addWidget(lastWeekLabel);
  auto* headings = new QHBoxLayout();
  // These 16-point side margins and the 80-wide WEEKEND and GROSS headings mirror the cell's row,
  // so the captions sit over their figures.
  headings->setContentsMargins(16, 0, 16, 0);
  Label* title = darkLabel(this, "titleHeadingLabel", 1);
  // No colour is passed for the captions, so they keep the colour set by darkLabel.
  title->setAttributedText(AttributedString("TITLE", kerned(kDemiBold, TextSize::Tiny, std::nullopt, 2.0)));
  Label* weekend = darkLabel(this, "weekendHeadingLabel", 1);
  weekend->setAttributedText(
      AttributedString("WEEKEND", kerned(kDemiBold, TextSize::Tiny, std::nullopt, 2.0)));
  weekend->setFixedWidth(80);
  weekend->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Label* gross = darkLabel(this, "grossHeadingLabel", 1);
  gross->setAttributedText(AttributedString("GROSS", kerned(kDemiBold, TextSize::Tiny, std::nullopt, 2.0)));
  gross->setFixedWidth(80);
  gross->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  headings->addWidget(title, 1);
  headings->addWidget(weekend);
  headings->addWidget(gross);
  layout->addLayout(headings);
  topBoxOfficeWeekendTableView = makeTable(this, "topBoxOfficeWeekendTableView", 50);
  layout->addWidget(topBoxOfficeWeekendTableView, 1);
  close->onTap([this] { closeButton(); });
}

void TopBoxOfficeWeekendViewController::viewDidLoad() {
  // The chart is built from weekNumberForTracking, while lastWeekLabel is built from
  // state.weekNumber; the two come from different fields of the state.
  allBoxOfficeWeekends = weekendBoxOfficeChart(game_.allBoxOfficeList, game_.state.weekNumberForTracking,
                                               changeWeeksByIncrement);
  lastWeekLabel->setText(lastWeekendText(game_.state.weekNumber));
  weekendList_ = bindRecords<TopBoxOfficeWeekendTableViewCell>(
      topBoxOfficeWeekendTableView, allBoxOfficeWeekends, kWeekendCell,
      [this](TopBoxOfficeWeekendTableViewCell& cell, const BoxOfficeWeekend& line, int row) {
        // Even rows get the off-white band and odd rows the white one. For example, rows 0 and 2
        // are off-white and row 1 is white.
        cell.boxOfficeView->setBackgroundColor(row % 2 ? boxOfficeWhite : boxOfficeOffWhite);
        cell.titleLabel->setText(line.filmTitle);
        // Both figures go through compactCurrencyText rather than a full currency formatter, so
        // they fit the 80-wide columns.
        cell.weekendLabel->setText(compactCurrencyText(line.weekendEarnings));
        cell.grossLabel->setText(compactCurrencyText(line.totalGross));
      });
  // The header may shrink down to half size to fit its width.
  headerLabel->setAdjustsFontSizeToFitWidth(true, 0.5);
}

void TopBoxOfficeWeekendViewController::closeButton() {
  dismiss();
}

}  // namespace lumora
