/*
 * Builds the lifestyle hub: living cards (jobs, food, health, relationships), owning cards
 * (vehicles, property, security) and a block of link tiles, each wired to a handler in loadView.
 * Most handlers bounce the tapped control and perform a segue. Before the segue they write into
 * game.selection the category or mode that goes with it: food or health, dealer or garage,
 * listings or portfolio. The job board and property listings first run an action, and its verdict
 * decides whether to leave. The dynasty link's visibility is checked again each time the hub
 * appears.
 */
#include "life/lifestyle/screens/LifestyleViewController.hpp"

#include <QGridLayout>

#include "life/lifestyle/LifestyleActions.hpp"
#include "life/lifestyle/screens/LifestyleRoutes.hpp"
#include "platform/uikit/Button.hpp"
#include "platform/uikit/Label.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/ScreenKit.hpp"
#include "ui/common/screens/TapFeedback.hpp"

namespace lumora {

using namespace kit;

namespace {
// Panel colour for every card, then one tile colour for each group: living, owning and links.
const QColor kLifestylePanel = toQColor(palette::groupedBackground);
const QColor kLifestyleLiving = toQColor(palette::greenPaletteUI);
const QColor kLifestyleOwning = toQColor(palette::bluePaletteUI);
const QColor kLifestyleLinks = toQColor(palette::purplePaletteUI);
}  // namespace

LifestyleViewController::LifestyleViewController(Game& game) : game_(game) {}

void LifestyleViewController::loadView() {
  setBackgroundColor(toQColor(palette::whiteUI));
  QVBoxLayout* column = makeHubPage(this, "🌴 Lifestyle").column;

  // These builders assign every button pointer wired below, so they must run before the onTap
  // calls.
  buildLivingCards(column);
  buildOwningCards(column);
  buildLinks(column);
  button1->onTap([this] { goToJobBoardButton(); });
  button4->onTap([this] { goToFoodButton(); });
  button2->onTap([this] { goToHealthButton(); });
  button31->onTap([this] { goToRelationships(); });
  button6->onTap([this] { goToTransportationButton(); });
  transportationPortfolioButton->onTap([this] { transportationPortfolioButtonAction(); });
  expenseButton->onTap([this] { goToExpenseScreen(); });
  button5->onTap([this] { goToPropertyListings(); });
  propertyPortfolio->onTap([this] { propertyPortfolioButton(); });
  button3->onTap([this] { goToSecurityButton(); });
  dynastyButton->onTap([this] { dynastyButtonAction(); });
  chirpButton->onTap([this] { performSegue(kGoToTwitterProfile); });
  topTenButton->onTap([this] { performSegue(kLifestyleGoToTopTenRatings); });
  boxOfficeGojoButton->onTap([this] { performSegue(kLifestyleGoToTopBoxOfficeWeekend); });
}

void LifestyleViewController::buildLivingCards(QVBoxLayout* column) {
  QVBoxLayout* jobs = addCard(view1, "view1", button1, "button1", "💼 Part-Time Jobs", kLifestyleLiving);
  energyCostLabel1 = darkLabel(view1, "energyCostLabel1", 1);
  energyCostLabel1->setFontName(kMedium, TextSize::Footnote);
  energyCostLabel1->setText("Costs ⚡️5 energy");
  jobs->addWidget(energyCostLabel1);
  column->addWidget(view1);

  // Food and health share one row, ten points apart.
  auto* pair = new QHBoxLayout;
  pair->setSpacing(10);
  addCard(view4, "view4", button4, "button4", "🥗 Food", kLifestyleLiving);
  addCard(view2, "view2", button2, "button2", "🏋️ Health", kLifestyleLiving);
  pair->addWidget(view4);
  pair->addWidget(view2);
  column->addLayout(pair);

  addCard(view31, "view31", button31, "button31", "❤️ Relationships", kLifestyleLiving);
  column->addWidget(view31);
}

void LifestyleViewController::buildOwningCards(QVBoxLayout* column) {
  QVBoxLayout* vehicles = addCard(view6, "view6", button6, "button6", "🏎 Vehicles", kLifestyleOwning);
  transportationPortfolioButton =
      outlet(tileButton(view6, "🔑 My Garage", kLifestyleOwning, 40, TextSize::Subhead),
             "transportationPortfolioButton");
  vehicles->addWidget(transportationPortfolioButton);
  column->addWidget(view6);

  QVBoxLayout* homes = addCard(view5, "view5", button5, "button5", "🏡 Property Listings", kLifestyleOwning);
  propertyCostLabel = darkLabel(view5, "propertyCostLabel", 1);
  propertyCostLabel->setFontName(kMedium, TextSize::Footnote);
  propertyCostLabel->setText("Costs ⚡️10 energy");
  homes->addWidget(propertyCostLabel);
  propertyPortfolio = outlet(tileButton(view5, "🗂 My Portfolio", kLifestyleOwning, 40, TextSize::Subhead),
                             "propertyPortfolio");
  homes->addWidget(propertyPortfolio);
  column->addWidget(view5);

  addCard(view3, "view3", button3, "button3", "🛡 Personal Security", kLifestyleOwning);
  column->addWidget(view3);
}

void LifestyleViewController::buildLinks(QVBoxLayout* column) {
  expenseButton = outlet(tileButton(this, "🧾 Weekly Expenses", kLifestyleLinks, 44, TextSize::Subhead),
                         "expenseButton");
  column->addWidget(expenseButton);

  // The four link tiles form a two-by-two grid.
  auto* links = new QGridLayout;
  links->setSpacing(8);
  chirpButton = outlet(tileButton(this, "🐦 Chirp", kLifestyleLinks, 40, TextSize::Subhead), "chirpButton");
  topTenButton =
      outlet(tileButton(this, "📺 Top Ten", kLifestyleLinks, 40, TextSize::Subhead), "topTenButton");
  boxOfficeGojoButton = outlet(tileButton(this, "🎟 Box Office", kLifestyleLinks, 40, TextSize::Subhead),
                               "boxOfficeGojoButton");
  dynastyButton =
      outlet(tileButton(this, "👑 Dynasty", kLifestyleLinks, 40, TextSize::Subhead), "dynastyButton");
  links->addWidget(chirpButton, 0, 0);
  links->addWidget(topTenButton, 0, 1);
  links->addWidget(boxOfficeGojoButton, 1, 0);
  links->addWidget(dynastyButton, 1, 1);
  column->addLayout(links);
  // The stretch keeps the cards packed at the top when the page is taller than its content.
  column->addStretch(1);
}

// A card holding a tile and, below it, a caption.
QVBoxLayout* LifestyleViewController::addCard(View*& view, const char* viewName, Button*& button,
                                              const char* buttonName, const std::string& title,
                                              const QColor& colour) {
  // The view and button are written through the reference parameters, so the caller's member
  // pointers are set. The returned column lets callers add captions or buttons under the tile.
  view = outlet(cardView(this, kLifestylePanel), viewName);
  auto* rows = columnLayout(view, 8, 4);
  button = outlet(tileButton(view, title, colour, 44, TextSize::Subhead), buttonName);
  rows->addWidget(button);
  return rows;
}

void LifestyleViewController::viewDidLoad() {
  // Corner radii are applied here, after loadView has created every card.
  for (View* view : {view1, view2, view3, view31, view4, view5, view6}) view->setCornerRadius(10);
  expenseButton->setCornerRadius(12);
  for (Button* button : {chirpButton, topTenButton, boxOfficeGojoButton}) button->setCornerRadius(10);
}

void LifestyleViewController::viewDidAppear() {
  // This is checked on every appearance, so a legacy gained while away shows the button on return.
  dynastyButton->setHidden(game_.allLegacyList.empty());
}

void LifestyleViewController::goToJobBoardButton() {
  // A refused action bounces the energy-cost caption without haptics and stays on the hub.
  if (!runAction(game_, kOpenJobBoardAction, {}, this).verdict) {
    tapBounce(energyCostLabel1);
    return;
  }
  tapBounceWithHaptic(button1);
  performSegue(kGoToJobBoard);
}

void LifestyleViewController::openLifestyleChoices(Button* button, std::int64_t category) {
  tapBounceWithHaptic(button);
  // The category must be stored before the segue, because the choices screen copies it when it
  // loads.
  game_.selection.selectedLifestyleCategory = category;
  performSegue(kGoToLifestyleChoices);
}

void LifestyleViewController::goToFoodButton() {
  openLifestyleChoices(button4, kLifestyleFoodCategory);
}

void LifestyleViewController::goToHealthButton() {
  openLifestyleChoices(button2, kLifestyleHealthCategory);
}

void LifestyleViewController::goToRelationships() {
  tapBounceWithHaptic(button31);
  performSegue(kGoToRelationships);
}

void LifestyleViewController::goToTransportationButton() {
  tapBounceWithHaptic(button6);
  // Both the vehicles tile (0) and the garage button (1) use the same segue; this flag tells the
  // two apart.
  game_.selection.transportationShowsGarage = 0;
  performSegue(kGoToExotics);
}

void LifestyleViewController::showEmptyAlert(const char* title, const char* message) {
  AlertController alert(title, message);
  alert.addAction("👍");
  present(std::move(alert));
}

void LifestyleViewController::transportationPortfolioButtonAction() {
  // An empty garage gets an alert only: no bounce and no segue.
  if (game_.allTransportationOwnedList.empty()) {
    showEmptyAlert("🏎 Empty Garage 🛩", "\nYou do not own any vehicles.");
    return;
  }
  tapBounceWithHaptic(transportationPortfolioButton);
  game_.selection.transportationShowsGarage = 1;
  performSegue(kGoToExotics);
}

void LifestyleViewController::goToExpenseScreen() {
  tapBounceWithHaptic(expenseButton);
  performSegue(kGoToExpenseScreen);
}

void LifestyleViewController::goToPropertyListings() {
  // Same pattern as the job board: a refused action bounces the property cost caption and stays on
  // the hub.
  if (!runAction(game_, kOpenPropertyListingsAction, {}, this).verdict) {
    tapBounce(propertyCostLabel);
    return;
  }
  game_.selection.propertyScreenShowsPortfolio = 0;
  tapBounceWithHaptic(button5);
  performSegue(kGoToPropertyListings);
}

void LifestyleViewController::propertyPortfolioButton() {
  // An empty portfolio gets an alert only; the portfolio flag is set only when there is property
  // to show.
  if (game_.allPropertyList.empty()) {
    showEmptyAlert("💰No Property Owned💰", "\nYou do not own any property yet.");
    return;
  }
  game_.selection.propertyScreenShowsPortfolio = 1;
  tapBounceWithHaptic(propertyPortfolio);
  performSegue(kGoToPropertyListings);
}

void LifestyleViewController::goToSecurityButton() {
  tapBounceWithHaptic(button3);
  performSegue(kGoToSecurity);
}

void LifestyleViewController::dynastyButtonAction() {
  tapBounceWithHaptic(dynastyButton);
  performSegue(kGoToDynasty);
}

}  // namespace lumora
