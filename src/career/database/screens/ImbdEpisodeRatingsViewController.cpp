/*
 * Shows the selected series' viewers episode by episode. loadView builds the labels and table,
 * with the header "Ratings" and "-" as the budget placeholder. viewDidLoad clears the rows, sets a
 * whole-number decimal formatter and calls buildPage; when the film is found, buildPage fills the
 * budget, the rating rows, the header and the season heading. The table is then bound. Row 0 shows
 * the season premiere with a plain viewer count. Each later row shows its change from the row
 * above, with a trend symbol tinted by changeTint.
 */
#include "career/database/screens/ImbdEpisodeRatingsViewController.hpp"

#include "career/database/FilmDatabaseSorts.hpp"
#include "career/database/TitleBoxOffice.hpp"
#include "career/database/screens/ImbdEpisodeRatingTableViewCell.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

using namespace kit;

namespace {
constexpr const char* kEpisodeCell = "imbdEpisodeRatingViewCell";

// The trend's own colour, darkened where the white row would leave the symbol too faint to see.
std::optional<Color> changeTint(ChangeDirection direction) {
  // Flat keeps this grey. Up turns green and Down turns pink, and legibleOn then adjusts the
  // chosen colour for the symbol's contrast on white.
  Color tint = palette::standardGrey;
  switch (direction) {
    case ChangeDirection::Up:
      tint = palette::greenPaletteUI;
      break;
    case ChangeDirection::Down:
      tint = palette::pinkPaletteUI;
      break;
    case ChangeDirection::Flat:
      break;
  }
  return palette::legibleOn(tint, palette::whiteUI, palette::kSymbolContrast);
}
}  // namespace

ImbdEpisodeRatingsViewController::ImbdEpisodeRatingsViewController(Game& game) : game_(game) {}

void ImbdEpisodeRatingsViewController::loadView() {
  const DatabasePage page = makeDatabasePage(this);
  QVBoxLayout* layout = page.column;
  Button* close = page.close;
  headerLabel = page.header;
  headerLabel->setText("Ratings");
  budgetLabel = darkLabel(this, "budgetLabel", 1);
  budgetDetailLabel = darkLabel(this, "budgetDetailLabel", 1);
  budgetDetailLabel->setFontName(kMedium, TextSize::Body);
  budgetDetailLabel->setText("-");
  openingWeekendByCountryLabel = darkLabel(this, "openingWeekendByCountryLabel", 1);
  imbdEpisodeRatingTableView = makeTable(this, "imbdEpisodeRatingTableView", 35);
  layout->addWidget(budgetLabel);
  layout->addWidget(budgetDetailLabel);
  layout->addWidget(openingWeekendByCountryLabel);
  layout->addWidget(imbdEpisodeRatingTableView, 1);
  close->onTap([this] { closeButton(); });
}

void ImbdEpisodeRatingsViewController::viewDidLoad() {
  // Cleared first, so the table is empty rather than stale when buildPage finds no film.
  allRatingsCopy.clear();
  decimalformatter = NumberFormatter(NumberFormatter::Style::Decimal);
  decimalformatter.setMaximumFractionDigits(0);
  buildPage();
  headerLabel->setAdjustsFontSizeToFitWidth(true, 0.5);
  episodeList_ = bindRecords<ImbdEpisodeRatingTableViewCell>(
      imbdEpisodeRatingTableView, allRatingsCopy, kEpisodeCell,
      [this](ImbdEpisodeRatingTableViewCell& cell, const RatingsCopy& row, int r) {
        // The leading space separates the count from the label text or symbol before it.
        const std::string viewers = " " + decimalformatter.format(row.premiereViews);
        // The first row has no row above it, so it shows the premiere with no change or symbol.
        if (r == 0) {
          cell.episodeLabel->setText("S" + std::to_string(row.seasonNumber) + " Premiere");
          cell.viewershipLabel->setAttributedText(AttributedString(viewers, face(kMedium, TextSize::Small)));
        } else {
          cell.episodeLabel->setText(episodeTitle(row));
          const ViewerChange change =
              viewerChange(row.premiereViews, allRatingsCopy[static_cast<std::size_t>(r) - 1].premiereViews);
          cell.viewershipLabel->setAttributedText(
              AttributedString(change.text, face(kDemiBold, TextSize::Caption))
                  .appendSymbol(changeSymbolName(change.direction), changeTint(change.direction), 1 / 1.25,
                                -2, TextSize::Small)
                  .append(viewers, face(kMedium, TextSize::Small)));
        }
        // Both labels may shrink their text to half size to fit the row.
        cell.episodeLabel->setAdjustsFontSizeToFitWidth(true, 0.5);
        cell.viewershipLabel->setAdjustsFontSizeToFitWidth(true, 0.5);
      });
}

void ImbdEpisodeRatingsViewController::buildPage() {
  const TextAttributes heading = kerned(kDemiBold, TextSize::Tiny, blackUI, 2.0);
  budgetLabel->setAttributedText(AttributedString("BUDGET", heading));
  const Film* film = findFilm(game_.allFilmList, game_.selection.selectedFilmId);
  // With no film, only the BUDGET heading is set; the header stays "Ratings" and the budget stays
  // "-".
  if (!film) return;
  // A separate currency formatter, because decimalformatter uses decimal style for viewer counts.
  NumberFormatter currency(NumberFormatter::Style::Currency);
  currency.setMaximumFractionDigits(0);
  budgetDetailLabel->setText(estimatedBudgetText(film->budget, currency));
  allEpisodeRatings = episodeRatingsRecords(game_.allRatings, game_.selection.selectedFilmId);
  // allRatingsCopy is filled here, before viewDidLoad binds the table to it.
  allRatingsCopy = episodeRows(allEpisodeRatings);
  headerLabel->setText(episodeRatingsHeaderText(*film));
  // The label named for opening weekend holds the season viewership heading on this screen.
  openingWeekendByCountryLabel->setAttributedText(AttributedString(seasonViewershipText(*film), heading));
}

void ImbdEpisodeRatingsViewController::closeButton() {
  dismiss();
}

}  // namespace lumora
