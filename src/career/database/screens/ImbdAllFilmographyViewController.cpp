/*
 * Lists the player's screen credits. loadView builds the header, count labels and table.
 * viewDidLoad calls buildFilmography to fill the credit lists and labels, then binds the table so
 * each row shows filmCreditRowText. Selecting a row stores that film's id in game_.selection and
 * then segues to the film detail screen, which looks up the film by that id.
 */
#include "career/database/screens/ImbdAllFilmographyViewController.hpp"

#include "career/database/FilmDatabaseProfile.hpp"
#include "career/database/screens/DatabaseRoutes.hpp"
#include "career/database/screens/FilmDatabaseRows.hpp"
#include "career/database/screens/ImbdTableViewCell.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

using namespace kit;

namespace {
// Reuse identifier for the credit rows, which use ImbdTableViewCell.
constexpr const char* kAllCreditsCell = "imbdViewCell";
}

ImbdAllFilmographyViewController::ImbdAllFilmographyViewController(Game& game) : game_(game) {}

void ImbdAllFilmographyViewController::loadView() {
  const DatabasePage page = makeDatabasePage(this);
  QVBoxLayout* layout = page.column;
  Button* close = page.close;
  headerLabel = page.header;
  numberOfTitlesLabel = darkLabel(this, "numberOfTitlesLabel", 2);
  actorTitleLabel = darkLabel(this, "actorTitleLabel", 1);
  imbdTableView = makeTable(this, "imbdTableView", 90);
  layout->addWidget(numberOfTitlesLabel);
  layout->addWidget(actorTitleLabel);
  layout->addWidget(imbdTableView, 1);
  close->onTap([this] { closeButton(); });
}

void ImbdAllFilmographyViewController::viewDidLoad() {
  buildFilmography();
  headerLabel->setAdjustsFontSizeToFitWidth(true, 0.5);
  // The binding comes after buildFilmography because that call fills allFilmography.
  creditsList_ = bindRecords<ImbdTableViewCell>(
      imbdTableView, allFilmography, kAllCreditsCell, [this](ImbdTableViewCell& cell, const Film& film, int) {
        // Turns off the selection highlight on each credit row as it is filled.
        cell.setSelectionHighlight(false);
        cell.filmTitleLabel->setAttributedText(
            filmCreditRowText(filmCreditRow(game_, film), blackUI, yellowUI));
      });
  creditsList_->setSelect([this](const Film& film, int) {
    // The id must be stored before the segue, because the detail screen's fillPage finds its film
    // through game_.selection.selectedFilmId.
    game_.selection.selectedFilmId = film.filmId;
    performSegue(kGoToSelectedFilmDetail);
  });
}

void ImbdAllFilmographyViewController::buildFilmography() {
  headerLabel->setText("Filmography: " + game_.state.myName);
  // Both lists are drawn from the same allFilmList, one for screen credits and one for commercial
  // credits.
  allFilmography = screenCredits(game_.allFilmList);
  allCommercialCredits = commercialCredits(game_.allFilmList);
  // One count string feeds both labels. For example, 12 screen credits and 3 commercials give "12
  // Film/TV, 3 Commercial Credits" and "ACTOR (12)".
  const std::string credits = std::to_string(allFilmography.size());
  numberOfTitlesLabel->setAttributedText(
      AttributedString(
          credits + " Film/TV, " + std::to_string(allCommercialCredits.size()) + " Commercial Credits",
          face(kMedium, TextSize::Subhead, blackUI))
          .append("\nSorted by Most Recent", face(kMedium, TextSize::Subhead)));
  actorTitleLabel->setAttributedText(
      AttributedString(std::string(game_.state.isMale ? "ACTOR" : "ACTRESS") + " (" + credits + ")",
                       kerned(boldFontName().c_str(), TextSize::Footnote, std::nullopt, 1.5)));
}

void ImbdAllFilmographyViewController::closeButton() {
  dismiss();
}

}  // namespace lumora
