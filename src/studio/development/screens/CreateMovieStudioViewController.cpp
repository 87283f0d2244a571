/*
 * Collects a studio name, slogan and one of four logos and founds the studio by running the
 * founding action. loadView builds the fields, logo tiles, cost figures and the create button;
 * viewDidLoad wires keyboard handling and shows the costs, which a "mainNotification" refreshes. A
 * logo tap records its number, which createStudio passes along with the raw typed texts; a refused
 * founding shows the verdict's alert and keeps the screen, while success dismisses it.
 */
#include "studio/development/screens/CreateMovieStudioViewController.hpp"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/uikit/Button.hpp"
#include "platform/uikit/GestureRecognizer.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/TextField.hpp"
#include "studio/development/StudioActions.hpp"
#include "studio/development/StudioHome.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/ScreenKit.hpp"
#include "ui/common/screens/TapFeedback.hpp"

namespace lumora {

using namespace kit;

namespace {
// Index i of both tables is logo number i + 1, e.g. the third tile selects logo 3 and image
// "studioOption3.png".
constexpr const char* kLogoButtonNames[4] = {"logoButton1", "logoButton2", "logoButton3", "logoButton4"};
constexpr const char* kLogoFaces[4] = {"🎬", "🎥", "🎞", "⭐️"};
constexpr double kLogoBorderWidth = 0.5;
}  // namespace

CreateMovieStudioViewController::CreateMovieStudioViewController(Game& game) : game_(game) {}

void CreateMovieStudioViewController::loadView() {
  const DatabasePage page = makeDatabasePage(this, true);
  headerLabel = page.header;
  headerLabel->setText("🎬 LAUNCH YOUR STUDIO");
  page.close->onTap([this] { closeButton(); });
  QVBoxLayout* column = page.column;

  column->addWidget(sectionHeaderLabel(this, "STUDIO NAME"));
  createStudioTextField = new TextField(this);
  createStudioTextField->setObjectName(QStringLiteral("createStudioTextField"));
  createStudioTextField->setMinimumHeight(40);
  column->addWidget(createStudioTextField);
  column->addWidget(sectionHeaderLabel(this, "SLOGAN"));
  createSloganTextField = new TextField(this);
  createSloganTextField->setObjectName(QStringLiteral("createSloganTextField"));
  createSloganTextField->setMinimumHeight(40);
  column->addWidget(createSloganTextField);

  column->addWidget(sectionHeaderLabel(this, "LOGO"));
  auto* logos = new QHBoxLayout;
  for (std::size_t i = 0; i < logoButtons.size(); ++i) {
    logoButtons[i] =
        outlet(tileButton(this, kLogoFaces[i], toQColor(palette::groupedBackground), 64, TextSize::Heading),
               kLogoButtonNames[i]);
    // The loop index is captured by value, so each tile keeps its own logo number.
    logoButtons[i]->onTap([this, i] { selectStudioLogo(i + 1); });
    logos->addWidget(logoButtons[i]);
  }
  column->addLayout(logos);

  auto* costs = new QHBoxLayout;
  auto* energyColumn = new QVBoxLayout;
  energyCostLabel = darkLabel(this, "energyCostLabel", 1);
  energyCostLabel->setFontName(kDemiBold, TextSize::Title2);
  energyCostLabel->setAlignment(Qt::AlignHCenter);
  energyColumn->addWidget(energyCostLabel);
  energyColumn->addWidget(figureCaption(this, "ENERGY"));
  auto* cashColumn = new QVBoxLayout;
  costToLaunchLabel = darkLabel(this, "costToLaunchLabel", 1);
  costToLaunchLabel->setFontName(kDemiBold, TextSize::Title2);
  costToLaunchLabel->setAlignment(Qt::AlignHCenter);
  cashColumn->addWidget(costToLaunchLabel);
  cashColumn->addWidget(figureCaption(this, "COST TO LAUNCH"));
  costs->addLayout(energyColumn, 1);
  costs->addLayout(cashColumn, 1);
  column->addLayout(costs);

  createButton = outlet(tileButton(this, "", toQColor(greenPaletteUI), 48), "createButton");
  createButton->setTitleColor(toQColor(palette::blackUI));
  createButton->onTap([this] { createStudio(); });
  column->addWidget(createButton);
  column->addStretch(1);
}

void CreateMovieStudioViewController::viewDidLoad() {
  mainObserver_ = game_.notifications.addObserver(
      this, "mainNotification", [this](const Notification& n) { onNotificationWithNotification(n); });
  createButton->setCornerRadius(20);
  createButton->setBackgroundColor(greenPaletteUI);
  headerLabel->setAdjustsFontSizeToFitWidth(true, 0.5);
  setUpStudioFields();
  showFoundingCosts();
  // Return ends editing and reports false to the field; the slogan field gets a copy of this same
  // handler.
  createStudioTextField->onShouldReturn = [this] {
    endEditing();
    return false;
  };
  createSloganTextField->onShouldReturn = createStudioTextField->onShouldReturn;
  createStudioTextField->becomeFirstResponder();
  // A tap anywhere on the view ends editing, closing the keyboard from either field.
  new TapGestureRecognizer(this, [this] { didTapView(); });
}

void CreateMovieStudioViewController::setUpStudioFields() {
  createStudioTextField->setPlaceholder("Enter a name for your studio", toQColor(palette::standardGrey));
  createStudioTextField->setAutocapitalization(TextField::Autocapitalization::Words);
  createSloganTextField->setPlaceholder("Enter a slogan", toQColor(palette::standardGrey));
}

void CreateMovieStudioViewController::showFoundingCosts() {
  // The energy figure is the energy the player has now, refreshed on each mainNotification.
  energyCostLabel->setText(std::to_string(game_.state.totalEnergyAvailable));
  createButton->setTitle("CREATE 10");
  createButton->setSystemImage("bolt.fill");
  createButton->setImageAfterTitle(true);
  costToLaunchLabel->setText(wholeCurrencyFormatter().format(kStudioFoundingCost));
}

void CreateMovieStudioViewController::selectStudioLogo(std::size_t logo) {
  // Numbers outside 1 to 4 are ignored and leave the current choice unchanged.
  if (logo < 1 || logo > logoButtons.size()) return;
  // Every border is cleared first so exactly one tile stays outlined.
  for (Button* button : logoButtons) button->layer().borderWidth = 0;
  Button* tapped = logoButtons[logo - 1];
  tapped->layer().borderWidth = kLogoBorderWidth;
  tapped->layer().borderColor = toQColor(palette::hairlineGrey);
  // Each tile is updated so the cleared borders repaint along with the new one.
  for (Button* button : logoButtons) button->update();
  studioLogo = logo;
  studioLogoImage = kStudioLogos[logo - 1];
  tapBounceWithHaptic(tapped);
}

void CreateMovieStudioViewController::createStudio() {
  // The trimmed copies only decide which fields to clear on refusal; the action receives the
  // untrimmed text and trims it itself.
  studioLabelName = trimmedStudioText(createStudioTextField->textValue());
  studioSlogan = trimmedStudioText(createSloganTextField->textValue());
  const ActionOutcome outcome = runAction(
      game_, kFoundStudioAction,
      foundingChoice(studioLogo, createStudioTextField->textValue(), createSloganTextField->textValue()),
      this);
  if (!outcome.verdict) {
    // A blank name or slogan is cleared from its field, whichever alert shows.
    if (game_.state.totalCashAvailable >= kStudioFoundingCost) {
      if (studioLabelName.empty()) createStudioTextField->setTextValue("");
      if (studioSlogan.empty()) createSloganTextField->setTextValue("");
    }
    // The screen stays open after a refusal so the player can correct the fields.
    present(noticeAlert(outcome.verdict));
    return;
  }
  dismiss();
}

void CreateMovieStudioViewController::closeButton() {
  dismiss();
}

void CreateMovieStudioViewController::didTapView() {
  endEditing();
}

void CreateMovieStudioViewController::onNotificationWithNotification(const Notification&) {
  showFoundingCosts();
}

}  // namespace lumora
