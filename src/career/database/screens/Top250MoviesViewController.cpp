/*
 * Shows the all-time worldwide chart on a standard database page. loadView builds the header, the
 * caption and the column headings, and viewDidLoad merges the career's box office into
 * topGrossingFilms. A RecordList then binds one Top250MoviesTableViewCell to each record. Records
 * whose realOrGame is 1 are drawn in yellowUI, matching the caption's "your films in gold".
 */
#include "career/database/screens/Top250MoviesViewController.hpp"

#include <QHBoxLayout>

#include "career/database/TopGrossingChart.hpp"
#include "career/database/screens/Top250MoviesTableViewCell.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

using namespace kit;

namespace {
constexpr const char* kTop250Cell = "top250ViewCell";
}

Top250MoviesViewController::Top250MoviesViewController(Game& game) : game_(game) {}

void Top250MoviesViewController::loadView() {
  // makeDatabasePage supplies the column layout, the close button and the header label that this
  // screen fills in.
  const DatabasePage page = makeDatabasePage(this);
  QVBoxLayout* layout = page.column;
  Button* close = page.close;
  headerLabel = page.header;
  headerLabel->setText("All-Time Box Office");
  budgetDetailLabel = darkLabel(this, "budgetDetailLabel", 0);
  budgetDetailLabel->setFontName(kMedium, TextSize::Footnote);
  budgetDetailLabel->setText("Worldwide grosses of all time, your films in gold.");
  layout->addWidget(budgetDetailLabel);
  auto* headings = new QHBoxLayout();
  // The headings row keeps its text empty here; viewDidLoad gives it kerned attributed captions.
  openingWeekendByCountryLabel = darkLabel(this, "openingWeekendByCountryLabel", 1);
  worldwideTitleLabel = darkLabel(this, "worldwideTitleLabel", 1);
  worldwideTitleLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  headings->addWidget(openingWeekendByCountryLabel, 1);
  headings->addWidget(worldwideTitleLabel);
  layout->addLayout(headings);
  grossByCountryLabel = darkLabel(this, "grossByCountryLabel", 1);
  grossByCountryLabel->hide();
  layout->addWidget(grossByCountryLabel);
  topMoviesTableView = makeTable(this, "topMoviesTableView", 35);
  layout->addWidget(topMoviesTableView, 1);
  close->onTap([this] { closeButton(); });
}

void Top250MoviesViewController::viewDidLoad() {
  // Only the film page opens this chart, and nothing changes the box office in between, so
  // merging again gives the chart exactly as the page left it.
  topGrossingFilms = lumora::topGrossingFilms(game_.allBoxOfficeList);
  decimalformatter = NumberFormatter(NumberFormatter::Style::Currency);
  decimalformatter.setMaximumFractionDigits(0);
  openingWeekendByCountryLabel->setAttributedText(
      AttributedString("TOP 250", kerned(kDemiBold, TextSize::Tiny, blackUI, 2.0)));
  worldwideTitleLabel->setAttributedText(
      AttributedString("WORLDWIDE", kerned(kDemiBold, TextSize::Tiny, blackUI, 2.0)));
  headerLabel->setAdjustsFontSizeToFitWidth(true, 0.5);
  // chartList_ keeps the binding alive for the controller's lifetime; held in a local, it would be
  // destroyed when viewDidLoad returns.
  chartList_ = bindRecords<Top250MoviesTableViewCell>(
      topMoviesTableView, topGrossingFilms, kTop250Cell,
      [this](Top250MoviesTableViewCell& cell, const MovieRecord& record, int) {
        cell.moveRecordTitleLabel->setText(record.title);
        // Every bind sets the colour explicitly, so a reused cell never keeps the gold of a
        // previous record.
        cell.moveRecordTitleLabel->setTextColor(record.realOrGame == 1 ? yellowUI : blackUI);
        // The worldwide figure is formatted as currency with no fraction digits.
        cell.movieRecordLabel->setAttributedText(AttributedString(decimalformatter.format(record.worldwide),
                                                                  face(kMedium, TextSize::Small, blackUI)));
        // Both labels may shrink down to half size, so long titles and large grosses stay on one
        // line.
        cell.moveRecordTitleLabel->setAdjustsFontSizeToFitWidth(true, 0.5);
        cell.movieRecordLabel->setAdjustsFontSizeToFitWidth(true, 0.5);
      });
}

void Top250MoviesViewController::closeButton() {
  dismiss();
}

}  // namespace lumora
