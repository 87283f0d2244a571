/*
 * Shows the player's showreel and sells scene packages. loadView builds the header bar, the
 * footage and headshot sources, the cash line, three package cards and a list of produced scenes.
 * viewDidLoad registers for showreelNotification, loads the stored showreel values and fills the
 * page through refreshShowreelPage. That refresh runs again after each successful purchase and
 * each notification from the footage screen. A purchase sends the scene count and the chosen
 * footage ids to the buy action. On its verdict the page refreshes on success, bounces the price
 * when the failure has no title, and shows an alert otherwise.
 */
#include "career/auditions/screens/ShowreelViewController.hpp"

#include <QGridLayout>
#include <QVBoxLayout>

#include "career/auditions/AuditionActions.hpp"
#include "career/auditions/screens/AuditionRoutes.hpp"
#include "platform/foundation/Numbers.hpp"
#include "state/Game.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/ScreenKit.hpp"
#include "ui/common/screens/TapFeedback.hpp"

namespace lumora {

using namespace kit;

namespace {

// Formats "caption (score)", with the score in a separate size and in its score colour made
// legible on the grouped background, such as "Headshot (72)".
AttributedString scoreInBrackets(const std::string& caption, std::int64_t score) {
  return AttributedString(caption + " (", face(kDemiBold, TextSize::Small))
      .append(std::to_string(score), face(kDemiBold, TextSize::Footnote,
                                          palette::legibleOn(scoreColor(score), palette::groupedBackground)))
      .append(")", face(kDemiBold, TextSize::Small));
}

}  // namespace

ShowreelViewController::ShowreelViewController(Game& game) : game_(game) {}

void ShowreelViewController::loadView() {
  setBackgroundColor(toQColor(palette::groupedBackground));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(18, 16, 18, 20);
  layout->setSpacing(10);
  Button* close = makeCloseButton(this);
  currentShowreelLabel = makeLabel(this, "currentShowreelLabel", 1);
  currentShowreelLabel->setFontName(boldFontName(), TextSize::Title2);
  currentShowreelLabel->setAlignment(Qt::AlignHCenter);
  Button* info = makeInfoButton(this);
  info->setTitleColor(toQColor(palette::mutedText));
  // The bar puts close on the left and info on the right, with a stretch between them.
  auto* bar = new QHBoxLayout();
  bar->addWidget(close);
  bar->addStretch(1);
  bar->addWidget(info);
  layout->addLayout(bar);
  layout->addWidget(currentShowreelLabel);

  // The order of these calls fixes the page from top to bottom: description and sources, cash
  // line, packages, then produced scenes.
  buildSources(layout);
  cashAvailableLabel = makeLabel(this, "cashAvailableLabel", 1);
  cashAvailableLabel->setFontName(kDemiBold, TextSize::Small);
  cashAvailableLabel->setAlignment(Qt::AlignHCenter);
  layout->addWidget(cashAvailableLabel);

  buildPackages(layout);
  newSceneLabel = makeLabel(this, "newSceneLabel");
  layout->addWidget(newSceneLabel);
  layout->addStretch(1);

  close->onTap([this] { closeButton(); });
  info->onTap([this] { infoButton1(); });
  // These two buttons are created in buildSources, so this wiring must come after that call.
  existingFootageButton->onTap([this] { existingFootageButtonAction(); });
  headshotButton->onTap([this] { headshotButtonAction(); });
}

void ShowreelViewController::buildSources(QVBoxLayout* layout) {
  descriptionLabel = makeLabel(this, "descriptionLabel");
  descriptionLabel->setFontName(kMedium, TextSize::Small);
  layout->addWidget(descriptionLabel);

  existingFootageButton = makeButton(this, "existingFootageButton", "CHOOSE FOOTAGE");
  headshotButton = makeButton(this, "headshotButton", "HEADSHOT");
  // Both source buttons share one white look.
  for (Button* b : {existingFootageButton, headshotButton}) {
    b->setBackgroundColor(kWhite);
    b->setTitleColor(toQColor(palette::blackUI));
    b->setTitleFontName(kDemiBold, TextSize::Small);
    b->setMinimumHeight(40);
  }
  existingFootageTitleLabel = makeLabel(this, "existingFootageTitleLabel", 1);
  headshotLabel = makeLabel(this, "headshotLabel", 1);
  for (Label* l : {existingFootageTitleLabel, headshotLabel}) l->setFontName(kDemiBold, TextSize::Small);
  // A two-by-two grid puts the score captions on the top row and their buttons below, in the same
  // columns.
  auto* sources = new QGridLayout();
  sources->addWidget(existingFootageTitleLabel, 0, 0);
  sources->addWidget(headshotLabel, 0, 1);
  sources->addWidget(existingFootageButton, 1, 0);
  sources->addWidget(headshotButton, 1, 1);
  layout->addLayout(sources);
}

void ShowreelViewController::buildPackages(QVBoxLayout* layout) {
  auto* packages = new QHBoxLayout();
  packages->setSpacing(8);
  // Pointers to the member fields let the loop store each created card and price label in
  // viewOption1–3 and priceLabel1–3.
  View** options[] = {&viewOption1, &viewOption2, &viewOption3};
  Label** prices[] = {&priceLabel1, &priceLabel2, &priceLabel3};
  const char* buttons[] = {"oneSceneButton", "twoSceneButton", "threeSceneButton"};
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i + 1);
    View* option = makeCard(this, ("viewOption" + n).c_str(), kWhite, 10);
    auto* box = new QVBoxLayout(option);
    box->setContentsMargins(8, 10, 8, 10);
    Label* scenesLabel = makeLabel(option, ("sceneCountLabel" + n).c_str(), 2);
    // Only the first card is singular: "1 SCENE", "2 SCENES", "3 SCENES".
    scenesLabel->setText(n + (i == 0 ? " SCENE" : " SCENES"));
    scenesLabel->setFontName(kDemiBold, TextSize::Small);
    scenesLabel->setAlignment(Qt::AlignHCenter);
    Label* price = makeLabel(option, ("priceLabel" + n).c_str(), 1);
    price->setFontName(kDemiBold, TextSize::Callout);
    price->setAlignment(Qt::AlignHCenter);
    Button* buy = makeButton(option, buttons[i], "BUY");
    buy->setBackgroundColor(toQColor(palette::blackUI));
    buy->setTitleColor(toQColor(palette::whiteUI));
    buy->setCornerRadius(8);
    box->addWidget(scenesLabel);
    box->addWidget(price);
    box->addWidget(buy);
    // i is captured by value, so the three buttons buy 1, 2 and 3 scenes.
    buy->onTap([this, i] { buyPackage(i + 1); });
    *options[i] = option;
    *prices[i] = price;
    packages->addWidget(option, 1);
  }
  layout->addLayout(packages);
}

void ShowreelViewController::viewDidLoad() {
  // The observer token is kept in showreelObserver_. Each showreelNotification posted by the
  // footage screen refreshes this page.
  showreelObserver_ = game_.notifications.addObserver(
      this, "showreelNotification", [this](const Notification& n) { onNotificationWithNotification(n); });
  // The formatter must exist before refreshShowreelPage, which formats every price and the cash
  // with it.
  decimalformatter = wholeCurrencyFormatter();
  // The stored values the page reads are loaded before the first refresh.
  game_.load(&GameState::existingFootageScore);
  game_.load(&GameState::headshotScore);
  game_.load(&GameState::newScenesProduced);
  game_.load(&GameState::newSceneDescriptions);
  refreshShowreelPage();
  // All five cards and buttons get the same radius of 10.
  for (QWidget* w : std::initializer_list<QWidget*>{viewOption1, viewOption2, viewOption3, headshotButton,
                                                    existingFootageButton}) {
    lumora::setCornerRadius(w, 10);
  }
}

void ShowreelViewController::onNotificationWithNotification(const Notification&) {
  refreshShowreelPage();
}

void ShowreelViewController::refreshShowreelPage() {
  const GameState& state = game_.state;
  // A zero score reads as no showreel yet and shows the prompt to create one.
  if (state.showreelScore != 0) {
    const std::string bold = platformAtLeast(14) ? kBold : kDemiBold;
    currentShowreelLabel->setAttributedText(
        AttributedString("Your Showreel is Rated ", face(bold, TextSize::Title2))
            .append(std::to_string(state.showreelScore),
                    face(bold, TextSize::Title2,
                         palette::legibleOn(scoreColor(state.showreelScore), palette::groupedBackground))));
  } else {
    currentShowreelLabel->setText("Create a Showreel");
  }
  descriptionLabel->setText(
      "Our team of professional filmmakers strive to produce high quality showreels to help you land "
      "auditions. No "
      "existing footage? Work with our filmmakers to create production quality scenes leaving you with a "
      "spectacular "
      "reel.");

  // The footage button appears only when hasShowreelFootage is true. With footage, the caption
  // shows a score once existingFootageScore is positive. Without footage, it shows one once any
  // new scene has been produced.
  const bool footage = hasShowreelFootage(game_);
  existingFootageButton->setVisible(footage);
  const bool showFootage = footage ? state.existingFootageScore > 0 : !state.newScenesProduced.empty();
  if (showFootage) {
    existingFootageTitleLabel->setAttributedText(
        scoreInBrackets("Scene Performance", toInt64Saturating(state.existingFootageScore)));
  } else {
    existingFootageTitleLabel->setText("No Scene Performances");
  }
  if (state.headshotScore > 0) {
    headshotLabel->setAttributedText(scoreInBrackets("Headshot", toInt64Saturating(state.headshotScore)));
  } else {
    headshotLabel->setText("No Current Headshot");
  }

  // kSceneCosts indices 0 to 2 match the packages of 1 to 3 scenes.
  priceLabel1->setText(decimalformatter.format(kSceneCosts[0]));
  priceLabel2->setText(decimalformatter.format(kSceneCosts[1]));
  priceLabel3->setText(decimalformatter.format(kSceneCosts[2]));
  cashAvailableLabel->setText("CASH AVAILABLE: " + decimalformatter.format(state.totalCashAvailable));

  AttributedString produced;
  // Ratings and descriptions are paired by index, up to the shorter list. An entry in the longer
  // list with no partner is not shown.
  const std::size_t count = std::min(state.newScenesProduced.size(), state.newSceneDescriptions.size());
  for (std::size_t i = 0; i < count; ++i) {
    const std::int64_t rating = state.newScenesProduced[i];
    produced.append(state.newSceneDescriptions[i] + " (", face(kDemiBold, TextSize::Small));
    produced.append(std::to_string(rating), face(kDemiBold, TextSize::Footnote, scoreColor(rating)));
    produced.append(")\n", face(kDemiBold, TextSize::Small));
  }
  // When no scene was built, the label's text is cleared.
  if (produced.empty()) {
    newSceneLabel->setText("");
  } else {
    newSceneLabel->setAttributedText(produced);
  }
}

// Any count other than 1 or 2 maps to the third label.
Label* ShowreelViewController::priceLabel(int scenesInPackage) const {
  return scenesInPackage == 1 ? priceLabel1 : scenesInPackage == 2 ? priceLabel2 : priceLabel3;
}

void ShowreelViewController::buyPackage(int scenesInPackage) {
  // howManyScenes keeps the last package asked for, whatever the outcome.
  howManyScenes = scenesInPackage;
  // The footage chosen on the footage screen travels with the order.
  std::string order = std::to_string(scenesInPackage);
  // With films 14 and 27 chosen, a two-scene package sends "2 14 27"; with none chosen, it sends
  // just "2".
  for (const Audition& footage : game_.selection.selectedShowreelFootage)
    order += " " + std::to_string(footage.filmId);
  const ActionOutcome outcome = runAction(game_, kBuyShowreelAction, order, this);
  // A positive verdict refreshes the page in place, and the screen stays open.
  if (outcome.verdict) {
    refreshShowreelPage();
  } else if (outcome.verdict.title.empty()) {
    tapBounce(priceLabel(scenesInPackage));
  } else {
    present(kit::noticeAlert(outcome.verdict));
  }
}

void ShowreelViewController::infoButton1() {
  present(AlertController(
              "🧐 Showreel 🧐",
              "\nYour showreel is a combination of your overall trait level, headshot and scenes from "
              "existing footage. Showreels directly impact your chance of getting callbacks for auditions. "
              "Update your showreel as your career grows to land more auditions.")
              .addAction("👍"));
}

void ShowreelViewController::existingFootageButtonAction() {
  tapBounceWithHaptic(existingFootageButton);
  // Opens the footage screen, whose approve button posts the notification that refreshes this
  // page.
  performSegue(kGoToExistingFootage);
}

void ShowreelViewController::headshotButtonAction() {
  performSegue(kGoToHeadshot);
}

void ShowreelViewController::closeButton() {
  dismiss();
}

}  // namespace lumora
