/*
 * Shows the sales report in the mode the hub chose. loadView builds the page, the three column
 * titles and the table. viewDidLoad calls loadMovieSales, which reads the mode from
 * game_.selection and runs the sales action with that mode. It keeps the returned entries and
 * binds them to the table, where each cell's texts are made by salesRow when the row shows. The
 * header and column titles come from the same report.
 */
#include "money/screens/MovieSalesViewController.hpp"

#include "money/MoneyActions.hpp"
#include "state/Game.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

using namespace kit;

MovieSalesViewController::MovieSalesViewController(Game& game) : game_(game) {}

void MovieSalesViewController::loadView() {
  DatabasePage page = makeDatabasePage(this);
  headerLabel = page.header;
  auto* titles = new QHBoxLayout();
  titles->setSpacing(Spacing::Tight);
  // The stretch pushes the three titles to the right edge, over the row's amount columns.
  titles->addStretch(1);
  for (auto [label, name] : {std::pair{&columnTitleLabel1, "columnTitleLabel1"},
                             std::pair{&columnTitleLabel2, "columnTitleLabel2"},
                             std::pair{&columnTitleLabel3, "columnTitleLabel3"}}) {
    *label = darkLabel(this, name, 2);
    (*label)->setFontName(kDemiBold, TextSize::Minute);
    (*label)->setAlignment(Qt::AlignCenter);
    (*label)->setFixedWidth(62);
    titles->addWidget(*label);
  }
  // The trailing 4 of space keeps the last title clear of the table's right edge.
  titles->addSpacing(4);
  page.column->addLayout(titles);
  movieSalesTableView = makeTable(this, "movieSalesTableView", 95);
  page.column->addWidget(movieSalesTableView, 1);
  page.close->onTap([this] { closeButton(); });
}

void MovieSalesViewController::viewDidLoad() {
  loadMovieSales();
}

void MovieSalesViewController::loadMovieSales() {
  // The hub's openSales wrote this value just before the segue: 0 for box office, 1 for
  // syndication.
  const std::int64_t mode = game_.selection.movieSalesSection;
  // The mode goes to the action as text. valueOr gives an empty report when there is no value, so
  // the table shows no rows.
  SalesReport report = runAction(game_, kMovieSalesAction, std::to_string(mode), this).valueOr(SalesReport{});
  // The rows are moved out, and the report's other fields stay readable below.
  allFilmsReleased = std::move(report.rows);
  // Only the two known modes set the header and titles. Any other value leaves them as loadView
  // made them.
  if (mode == kSalesBoxOffice || mode == kSalesSyndication) {
    headerLabel->setText(report.header);
    columnTitleLabel1->setText(report.columnTitle1);
    columnTitleLabel2->setText(report.columnTitle2);
    columnTitleLabel3->setText(report.columnTitle3);
  }
  rows_ = bindRecords<MovieSalesTableViewCell>(
      movieSalesTableView, allFilmsReleased, "movieSalesViewCell",
      [mode](MovieSalesTableViewCell& cell, const SalesEntry& entry, int) {
        const SalesRow row = salesRow(entry, mode);
        cell.titleLabel->setAttributedText(AttributedString(row.title, face(kDemiBold, TextSize::Callout)));
        AttributedString description(row.details, face(kDemiBold, TextSize::Tiny));
        // ROI is added only in box-office mode and when salesRow gives some text. It is green when
        // roiRises is true, otherwise pink, followed by a plain " ROI".
        if (mode == kSalesBoxOffice && !row.roi.empty()) {
          description.append(row.roi, face(kDemiBold, TextSize::Micro,
                                           row.roiRises ? palette::greenPaletteUI : palette::pinkPaletteUI));
          description.append(" ROI", face(kDemiBold, TextSize::Micro));
        }
        cell.descriptionLabel->setAttributedText(description);
        cell.columnLabel1->setText(row.column1);
        cell.columnLabel2->setText(row.column2);
        cell.columnLabel3->setText(row.column3);
      });
}

void MovieSalesViewController::closeButton() {
  dismiss();
}

}  // namespace lumora
