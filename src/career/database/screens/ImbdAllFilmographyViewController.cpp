#include "career/database/screens/ImbdAllFilmographyViewController.hpp"

#include "career/database/FilmDatabaseProfile.hpp"
#include "career/database/screens/FilmDatabaseRows.hpp"
#include "career/database/screens/ImbdTableViewCell.hpp"
#include "ui/common/screens/ScreenKit.hpp"
#include "ui/common/screens/Theme.hpp"

namespace lumora {

using namespace kit;

namespace {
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
  imbdTableView->registerCell<ImbdTableViewCell>(kAllCreditsCell);
  attachTable(imbdTableView, this, this, true);
}

void ImbdAllFilmographyViewController::buildFilmography() {
  headerLabel->setText("Filmography: " + game_.state.myName);
  allFilmography = screenCredits(game_.allFilmList);
  allCommercialCredits = commercialCredits(game_.allFilmList);
  const std::string credits = std::to_string(allFilmography.size());
  numberOfTitlesLabel->setAttributedText(
      AttributedString(
          credits + " Film/TV, " + std::to_string(allCommercialCredits.size()) + " Commercial Credits",
          face(kMedium, TextSize::Subhead, blackUI))
          .append("\nSorted by Most Recent", face(kMedium, TextSize::Subhead)));
  actorTitleLabel->setAttributedText(
      AttributedString(std::string(game_.state.isMale ? "ACTOR" : "ACTRESS") + " (" + credits + ")",
                       kerned(boldFontName().c_str(), 12, std::nullopt, 1.5)));
}

void ImbdAllFilmographyViewController::closeButton() {
  dismiss();
}

int ImbdAllFilmographyViewController::numberOfRowsInSection(TableView&, int) {
  return static_cast<int>(allFilmography.size());
}

double ImbdAllFilmographyViewController::heightForRowAt(TableView&, IndexPath) {
  return 90;
}

TableViewCell* ImbdAllFilmographyViewController::cellForRowAt(TableView& table, IndexPath path) {
  auto* cell = table.dequeueReusableCell<ImbdTableViewCell>(kAllCreditsCell, path);
  cell->setSelectionHighlight(false);
  cell->filmTitleLabel->setAttributedText(filmCreditRowText(
      filmCreditRow(game_, allFilmography[static_cast<std::size_t>(path.row)]), blackUI, yellowUI));
  return cell;
}

void ImbdAllFilmographyViewController::didSelectRowAt(TableView&, IndexPath path) {
  game_.selection.selectedFilmId = allFilmography[static_cast<std::size_t>(path.row)].filmId;
  performSegue("goToSelectedFilmDetail");
}

}  // namespace lumora
