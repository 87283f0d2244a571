/*
 * Lets the player pick filming locations for a studio title by running game actions against a
 * table bound to the location catalogue. `loadView` builds a list page with the location-budget
 * label above the rating and name sort buttons. `viewDidLoad` runs the opening action, then binds
 * the catalogue to the table. Selecting or deselecting a row runs the pick or drop action for that
 * row index, and a sort runs the sort action and reloads the table. After each of these the budget
 * label is refreshed from the `LocationVisit` in the game's shown selection.
 */
#include "studio/production/screens/StudioLocationViewController.hpp"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/foundation/TextTransforms.hpp"
#include "studio/production/StudioLocationActions.hpp"
#include "studio/production/StudioLocationChoice.hpp"
#include "studio/production/screens/ProductionDetailColours.hpp"
#include "studio/production/screens/ProductionDetailPages.hpp"
#include "ui/common/screens/ScreenKit.hpp"
#include "ui/common/screens/TapFeedback.hpp"

namespace lumora {

using namespace kit;

namespace {
constexpr const char* kLocationCell = "studioLocationViewCell";
}

StudioLocationViewController::StudioLocationViewController(Game& game) : game_(game) {}

void StudioLocationViewController::loadView() {
  setBackgroundColor(toQColor(palette::charcoal));
  totalCashAvailableLabel = lightLabel(this, "totalCashAvailableLabel", 1);
  totalCashAvailableLabel->setFontName(kDemiBold, TextSize::Subhead);
  totalCashAvailableLabel->setAlignment(Qt::AlignCenter);
  totalCashAvailableLabel->setText("LOCATION BUDGET");
  // The budget label is passed as the widget above the sort buttons, so it sits between the header
  // bar and them.
  const StudioListPage page = makeStudioListPage(this, "CITY", totalCashAvailableLabel);
  QVBoxLayout* outer = page.column;
  closeButton = page.close;
  headerLabel = page.header;
  ratingButton = page.ratingButton;
  nameButton = page.nameButton;
  studioLocationTableView = makeTable(this, "studioLocationTableView", 110);
  fillTableBackground(studioLocationTableView, palette::charcoal);
  outer->addWidget(studioLocationTableView, 1);

  // The taps can only be wired after `makeStudioListPage` has created the buttons and their
  // pointers have been copied into the members.
  closeButton->onTap([this] { closeButtonAction(); });
  ratingButton->onTap([this] { sortLocations("rating", ratingButton); });
  nameButton->onTap([this] { sortLocations("name", nameButton); });
}

void StudioLocationViewController::viewDidLoad() {
  formatter_ = wholeCurrencyFormatter();
  // Any main notification reloads the table, so each cell's cost colour is recomputed against the
  // current budget left.
  mainObserver_ = game_.notifications.addObserver(
      this, "mainNotification", [this](const Notification&) { studioLocationTableView->reloadData(); });
  ratingButton->setCornerRadius(12);
  nameButton->setCornerRadius(12);
  // This action runs before the catalogue is bound, so the records bound below are read after it.
  runAction(game_, kFilmingLocationsAction, {}, this);
  // Multiple selection keeps several rows marked at once. Each select or deselect reaches
  // `chooseLocation` or `giveUpLocation` with that row's index.
  studioLocationTableView->setAllowsMultipleSelection(true);
  locationList_ = bindRecords<StudioLocationTableViewCell>(
      studioLocationTableView, filmLocationCatalogue(game_), kLocationCell,
      [this](StudioLocationTableViewCell& cell, const FilmLocation& place, int) {
        fillLocationCell(cell, place);
      });
  locationList_->setSelect([this](const FilmLocation&, int row) { chooseLocation(row); });
  locationList_->setDeselect([this](const FilmLocation&, int row) { giveUpLocation(row); });
  headerLabel->setText("FILM LOCATIONS");
  showLocationBudget();
}

void StudioLocationViewController::showLocationBudget() {
  const LocationVisit* visit = game_.selection.shown.find<LocationVisit>();
  // With no visit, or a visit without a budget, the label keeps its current text.
  if (visit && visit->hasBudget)
    totalCashAvailableLabel->setText("LOCATION BUDGET • " + formatter_.format(visit->budgetLeft));
}

void StudioLocationViewController::fillLocationCell(StudioLocationTableViewCell& cell,
                                                    const FilmLocation& place) {
  lumora::setCornerRadius(cell.mainView, 10);
  const LocationVisit* visit = game_.selection.shown.find<LocationVisit>();
  // Without a visit, the budget left counts as 0, so any positive cost is shown in pink.
  const double left = visit ? visit->budgetLeft : 0.0;
  const auto cost = locationCost(place.exoticRating);
  cell.titleLabel->setAdjustsFontSizeToFitWidth(true, 0.5);
  // The cost turns pink when it exceeds the budget left and green otherwise. For example, with
  // 40,000 left, a 50,000 place is pink and a 30,000 place is green.
  cell.titleLabel->setAttributedText(
      AttributedString(place.city + ",", face(kDemiBold, TextSize::Title3))
          .append(" " + uppercasedText(place.country) + "\n",
                  face(kDemiBold, TextSize::Footnote, purplePaletteUI))
          .append(place.description, face(kDemiBold, TextSize::Footnote, palette::placeholder))
          .append("\n" + formatter_.format(static_cast<double>(cost)),
                  face(kDemiBold, TextSize::Footnote,
                       left < static_cast<double>(cost) ? pinkPaletteUI : greenPaletteUI)));
  // Despite its name, `priceLabel` shows the exotic rating, coloured by the studio score band.
  cell.priceLabel->setText(std::to_string(place.exoticRating));
  cell.priceLabel->setTextColor(studioScoreColour(static_cast<double>(place.exoticRating)));
}

void StudioLocationViewController::chooseLocation(int row) {
  // The row index travels to the action as its string argument.
  const ActionOutcome outcome = runAction(game_, kPickFilmingLocationAction, std::to_string(row), this);
  if (!outcome.verdict) {
    // A place refused (no money left for it, or five already) is not chosen, so its row is not
    // marked as one; a tap on it asks again.
    studioLocationTableView->deselectRow({0, row});
    present(noticeAlert(outcome.verdict));
  }
  // The budget label is refreshed whether the pick was accepted or refused.
  showLocationBudget();
}

void StudioLocationViewController::giveUpLocation(int row) {
  runAction(game_, kDropFilmingLocationAction, std::to_string(row), this);
  showLocationBudget();
}

void StudioLocationViewController::sortLocations(const char* key, Button* button) {
  tapBounceWithHaptic(button);
  // The key is either "rating" or "name". The table is reloaded afterwards so the rows show the
  // new order.
  runAction(game_, kSortFilmingLocationsAction, key, this);
  showLocationBudget();
  studioLocationTableView->reloadData();
}

void StudioLocationViewController::closeButtonAction() {
  // The close action runs before `dismiss`, while the screen is still up.
  runAction(game_, kCloseFilmingLocationsAction, {}, this);
  dismiss();
}

}  // namespace lumora
