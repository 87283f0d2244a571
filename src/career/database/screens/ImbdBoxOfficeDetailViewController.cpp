/*
 * Shows the selected film's budget and two tables of territories. loadView lays out the labels and
 * tables, with "-" as the budget placeholder. viewDidLoad sets up a whole-unit currency formatter
 * and the section headings. When the selected film is found, it fills the budget and two lists of
 * that film's box-office rows, sorted by opening weekend and by total gross. Each list is then
 * bound to its table. When no film matches, the header stays at "Filmography: " plus the player's
 * name, the budget stays "-", and both tables are empty.
 */
#include "career/database/screens/ImbdBoxOfficeDetailViewController.hpp"

#include <QHBoxLayout>

#include "career/database/FilmDatabaseSorts.hpp"
#include "career/database/TitleBoxOffice.hpp"
#include "career/database/screens/BoxOfficeGrossTableViewCell.hpp"
#include "career/database/screens/OpeningWeekendTableViewCell.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

using namespace kit;

namespace {
// Reuse identifiers for the two tables' cells.
constexpr const char* kOpeningCell = "openingWeekendViewCell";
constexpr const char* kGrossCell = "boxOfficeGrossViewCell";
}  // namespace

ImbdBoxOfficeDetailViewController::ImbdBoxOfficeDetailViewController(Game& game) : game_(game) {}

void ImbdBoxOfficeDetailViewController::loadView() {
  const DatabasePage page = makeDatabasePage(this);
  QVBoxLayout* layout = page.column;
  Button* close = page.close;
  headerLabel = page.header;
  budgetLabel = darkLabel(this, "budgetLabel", 1);
  budgetDetailLabel = darkLabel(this, "budgetDetailLabel", 1);
  budgetDetailLabel->setFontName(kMedium, TextSize::Body);
  // The placeholder remains when no film matches the selected id.
  budgetDetailLabel->setText("-");
  openingWeekendByCountryLabel = darkLabel(this, "openingWeekendByCountryLabel", 1);
  openingWeekendTableView = makeTable(this, "openingWeekendTableView", 35);
  grossByCountryLabel = darkLabel(this, "grossByCountryLabel", 1);
  boxOfficeGrossTableView = makeTable(this, "boxOfficeGrossTableView", 35);
  layout->addWidget(budgetLabel);
  layout->addWidget(budgetDetailLabel);
  layout->addWidget(openingWeekendByCountryLabel);
  layout->addWidget(openingWeekendTableView, 1);
  layout->addWidget(grossByCountryLabel);
  layout->addWidget(boxOfficeGrossTableView, 1);
  close->onTap([this] { closeButton(); });
}

void ImbdBoxOfficeDetailViewController::viewDidLoad() {
  // Currency style with no fraction digits. The cell closures reach this formatter through this,
  // so it must be set up before the tables are bound.
  decimalformatter = NumberFormatter(NumberFormatter::Style::Currency);
  decimalformatter.setMaximumFractionDigits(0);
  // Fallback header, replaced with boxOfficeHeaderText when the film is found.
  headerLabel->setText("Filmography: " + game_.state.myName);
  const TextAttributes heading = kerned(kDemiBold, TextSize::Tiny, blackUI, 2.0);
  budgetLabel->setAttributedText(AttributedString("BUDGET", heading));
  openingWeekendByCountryLabel->setAttributedText(AttributedString("OPENING WEEKEND BY COUNTRY", heading));
  grossByCountryLabel->setAttributedText(AttributedString("GROSS BY COUNTRY", heading));
  if (const Film* film = findFilm(game_.allFilmList, game_.selection.selectedFilmId)) {
    budgetDetailLabel->setText(estimatedBudgetText(film->budget, decimalformatter));
    // Each list is fetched on its own, so sorting one never reorders the other.
    allOpeningWeekend = filmBoxOfficeRows(game_.allBoxOfficeList, game_.selection.selectedFilmId);
    sortBoxOfficeByOpeningWeekend(allOpeningWeekend);
    allBoxOfficeReceipts = filmBoxOfficeRows(game_.allBoxOfficeList, game_.selection.selectedFilmId);
    sortBoxOfficeByTotalGross(allBoxOfficeReceipts);
    headerLabel->setText(boxOfficeHeaderText(*film));
  }
  headerLabel->setAdjustsFontSizeToFitWidth(true, 0.5);
  // Shared styling for a territory row, which may shrink its text to half size to fit.
  const auto territoryRow = [this](Label* label, const std::string& text) {
    label->setAttributedText(AttributedString(text, face(kMedium, TextSize::Small, blackUI)));
    label->setAdjustsFontSizeToFitWidth(true, 0.5);
  };
  openingList_ = bindRecords<OpeningWeekendTableViewCell>(
      openingWeekendTableView, allOpeningWeekend, kOpeningCell,
      [this, territoryRow](OpeningWeekendTableViewCell& cell, const BoxOffice& entry, int) {
        // The opening table shows each territory's opening weekend; the gross table below shows
        // its total gross.
        territoryRow(cell.boxOfficeLabel,
                     territoryAmountText(entry.openingWeekend, entry.countryName, decimalformatter));
      });
  grossList_ = bindRecords<BoxOfficeGrossTableViewCell>(
      boxOfficeGrossTableView, allBoxOfficeReceipts, kGrossCell,
      [this, territoryRow](BoxOfficeGrossTableViewCell& cell, const BoxOffice& entry, int) {
        territoryRow(cell.boxOfficeLabel,
                     territoryAmountText(entry.totalGross, entry.countryName, decimalformatter));
      });
}

void ImbdBoxOfficeDetailViewController::closeButton() {
  dismiss();
}

}  // namespace lumora
