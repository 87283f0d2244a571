/*
 * Builds and refreshes the studio's front page. loadView stacks the cards into one column: the
 * studio card, then the titles, screenplays and money cards, then the equipment cards and the
 * close button. It then wires the buttons to segues and actions. The views array is filled in that
 * order: index 0 is the studio card, 1 to 3 are the title cards and 4 to 7 are the equipment
 * cards. viewDidLoad rounds all eight, so all three builders must run first. Each appearance
 * redraws every figure from game_.state and studioHomeCounts, then may ask for a lost studio name.
 * Upgrading and naming go through runAction and redraw the page afterwards.
 */
#include "studio/development/screens/MovieStudioHomeViewController.hpp"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/uikit/Button.hpp"
#include "platform/uikit/ImageView.hpp"
#include "platform/uikit/Label.hpp"
#include "studio/development/StudioActions.hpp"
#include "studio/development/StudioHome.hpp"
#include "studio/development/screens/StudioRoutes.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/ScreenKit.hpp"
#include "ui/common/screens/TapFeedback.hpp"

namespace lumora {

using namespace kit;

namespace {

// Object names of the eight cards, in the same order as views.
constexpr const char* kViewNames[8] = {"view1", "view2", "view3", "view4",
                                       "view5", "view6", "view7", "view8"};
// Row i is labelled with title i, and refreshStudioHome reads that row's level from
// equipmentKinds()[i]. This order must therefore match equipmentKinds().
constexpr const char* kEquipmentTitles[5] = {"🎥 Camera", "👗 Costume", "💡 Lighting", "🎙 Sound Stage",
                                             "✨ Special Effects"};
constexpr const char* kEquipmentTitleNames[5] = {"equipmentTitleLabel1", "equipmentTitleLabel2",
                                                 "equipmentTitleLabel3", "equipmentTitleLabel4",
                                                 "equipmentTitleLabel5"};
constexpr const char* kEquipmentLabelNames[5] = {"equipmentLabel1", "equipmentLabel2", "equipmentLabel3",
                                                 "equipmentLabel4", "equipmentLabel5"};
constexpr const char* kEquipmentCostNames[5] = {"equipmentCostLabel1", "equipmentCostLabel2",
                                                "equipmentCostLabel3", "equipmentCostLabel4",
                                                "equipmentCostLabel5"};
constexpr const char* kEquipmentButtonNames[5] = {"button3", "button4", "button5", "button6", "button7"};

// A 40-high tile button with a black title, the shape shared by every panel action.
Button* panelButton(QWidget* parent, const char* name, const std::string& title, const Color& background) {
  Button* button = tileButton(parent, title, toQColor(background), 40, TextSize::Subhead);
  button->setObjectName(QString::fromUtf8(name));
  button->setTitleColor(toQColor(palette::blackUI));
  return button;
}

}  // namespace

MovieStudioHomeViewController::MovieStudioHomeViewController(Game& game) : game_(game) {}

void MovieStudioHomeViewController::loadView() {
  const DarkSheet sheet = makeDarkSheet(this, "headerLabel", TextSize::Title1, 6);
  headerLabel = sheet.header;
  QVBoxLayout* column = sheet.column;
  sheet.close->onTap([this] { closeButton(); });
  buildStudioCard(column);
  buildTitleCards(column);
  buildEquipmentCards(column);

  shutDownStudioButton =
      outlet(tileButton(this, "Close the Studio", toQColor(palette::danger), 44), "shutDownStudioButton");
  shutDownStudioButton->setTitleColor(toQColor(palette::blackUI));
  column->addWidget(shutDownStudioButton);
  column->addStretch(1);

  // Titles, screenplays, finances and syndication each only perform a segue.
  button1->onTap([this] { performSegue(kStudioHomeGoToMyStudioContent); });
  button2->onTap([this] { performSegue(kStudioHomeGoToScreenplayPortfolio); });
  button8->onTap([this] { performSegue(kGoToStudioFinancials); });
  syndicationButton->onTap([this] { performSegue(kGoToStudioSyndication); });
  // Launching and renewing open the same chooser; they differ only in the mode stored before the
  // segue.
  chooseScreenplayButton->onTap([this] { openScreenplayChooser(0); });
  chooseRenewalButton->onTap([this] { openScreenplayChooser(1); });
  shutDownStudioButton->onTap([this] { confirmCloseStudio(); });
}

void MovieStudioHomeViewController::buildStudioCard(QVBoxLayout* column) {
  // The studio's card: logo, slogan, cash and the blurb.
  views[0] = makeCard(this, kViewNames[0], palette::darkCard, 0);
  auto* card = columnLayout(views[0], 12, 6);
  logoImageView = new ImageView(views[0]);
  logoImageView->setObjectName(QStringLiteral("logoImageView"));
  logoImageView->setFixedSize(72, 72);
  logoImageView->setImageNamed("studioOption1.png");  // until the studio's own logo is read
  card->addWidget(logoImageView, 0, Qt::AlignHCenter);
  sloganLabel = lightLabel(views[0], "sloganLabel");
  sloganLabel->setFontName(kMediumItalic, TextSize::Body);
  sloganLabel->setAlignment(Qt::AlignHCenter);
  card->addWidget(sloganLabel);
  totalCashAvailableLabel = makeLabel(views[0], "totalCashAvailableLabel", 1);
  totalCashAvailableLabel->setFontName(kDemiBold, TextSize::Subhead);
  totalCashAvailableLabel->setTextColor(toQColor(palette::greenPaletteUI));
  totalCashAvailableLabel->setAlignment(Qt::AlignHCenter);
  card->addWidget(totalCashAvailableLabel);
  blurbLabel = lightLabel(views[0], "blurbLabel");
  card->addWidget(blurbLabel);
  column->addWidget(views[0]);
}

void MovieStudioHomeViewController::buildTitleCards(QVBoxLayout* column) {
  // The titles and the screenplays, each opening its list.
  views[1] = makeCard(this, kViewNames[1], palette::darkCard, 0);
  auto* titles = columnLayout(views[1], 12, 4);
  contentNumberLabel = makeLabel(views[1], "contentNumberLabel", 1);
  contentNumberLabel->setFontName(kBold, TextSize::Figure);
  contentNumberLabel->setTextColor(toQColor(palette::bluePaletteUI));
  contentSubLabel = lightLabel(views[1], "contentSubLabel", 1);
  contentSubLabel->setFontName(kMedium, TextSize::Footnote);
  button1 = panelButton(views[1], "button1", "🎞 Studio Titles", palette::bluePaletteUI);
  // The casts give the initializer list one element type; the label and button pointers differ
  // without them.
  for (QWidget* widget : {static_cast<QWidget*>(contentNumberLabel), static_cast<QWidget*>(contentSubLabel),
                          static_cast<QWidget*>(button1)})
    titles->addWidget(widget);
  column->addWidget(views[1]);

  views[2] = makeCard(this, kViewNames[2], palette::darkCard, 0);
  auto* screenplays = columnLayout(views[2], 12, 4);
  newFilmSubLabel = lightLabel(views[2], "newFilmSubLabel", 1);
  newFilmSubLabel->setFontName(kMedium, TextSize::Footnote);
  button2 = panelButton(views[2], "button2", "📜 Screenplays", palette::paleYellowPaletteUI);
  chooseScreenplayButton =
      panelButton(views[2], "chooseScreenplayButton", "🎬 Launch a Title", palette::greenPaletteUI);
  chooseRenewalButton =
      panelButton(views[2], "chooseRenewalButton", "🔁 Renew a Title", palette::purplePaletteUI);
  for (QWidget* widget :
       {static_cast<QWidget*>(newFilmSubLabel), static_cast<QWidget*>(button2),
        static_cast<QWidget*>(chooseScreenplayButton), static_cast<QWidget*>(chooseRenewalButton)})
    screenplays->addWidget(widget);
  column->addWidget(views[2]);

  views[3] = makeCard(this, kViewNames[3], palette::darkCard, 0);
  auto* money = columnLayout(views[3], 12, 4);
  financialSubLabel = lightLabel(views[3], "financialSubLabel", 1);
  button8 = panelButton(views[3], "button8", "💰 Studio Financials", palette::greenPaletteUI);
  syndicationButton = panelButton(views[3], "syndicationButton", "📺 Syndication", palette::bluePaletteUI);
  money->addWidget(button8);
  money->addWidget(syndicationButton);
  financialSubLabel->hide();
  column->addWidget(views[3]);
}

void MovieStudioHomeViewController::buildEquipmentCards(QVBoxLayout* column) {
  // The equipment: a card for each of the first three kinds, the last two sharing one.
  Label* equipmentHeader = sectionHeaderLabel(this, "EQUIPMENT");
  equipmentHeader->setTextColor(toQColor(palette::placeholder));
  column->addWidget(equipmentHeader);
  // Four card layouts serve five kinds of equipment.
  std::array<QVBoxLayout*, 4> cards{};
  for (std::size_t v = 0; v < 4; ++v) {
    views[4 + v] = makeCard(this, kViewNames[4 + v], palette::darkCard, 0);
    cards[v] = columnLayout(views[4 + v], 12, 8);
    column->addWidget(views[4 + v]);
  }
  for (std::size_t i = 0; i < 5; ++i) {
    // min(i, 3) maps kinds 0, 1 and 2 to views 4, 5 and 6. Kinds 3 and 4 both map to views 7 (for
    // example, i = 4 gives index 3). The parent view and the layout below have to use the same
    // index.
    View* view = views[4 + std::min<std::size_t>(i, 3)];
    Label* name = lightLabel(view, kEquipmentTitleNames[i], 1);
    name->setText(kEquipmentTitles[i]);
    name->setFontName(kDemiBold, TextSize::Subhead);
    equipmentLabels[i] = makeLabel(view, kEquipmentLabelNames[i], 1);
    equipmentLabels[i]->setFontName(kBold, TextSize::Title3);
    equipmentLabels[i]->setTextColor(toQColor(palette::paleYellowPaletteUI));
    equipmentLabels[i]->setMinimumWidth(32);
    equipmentCostLabels[i] = lightLabel(view, kEquipmentCostNames[i], 1);
    equipmentCostLabels[i]->setFontName(kMedium, TextSize::Footnote);
    equipmentButtons[i] = panelButton(view, kEquipmentButtonNames[i], "Upgrade", palette::greenPaletteUI);
    equipmentButtons[i]->setFixedWidth(96);
    auto* text = new QVBoxLayout;
    text->addWidget(name);
    text->addWidget(equipmentCostLabels[i]);
    auto* row = new QHBoxLayout;
    row->addWidget(equipmentLabels[i]);
    row->addLayout(text, 1);
    row->addWidget(equipmentButtons[i]);
    cards[std::min<std::size_t>(i, 3)]->addLayout(row);
    // i is captured by value and passed as a 1-based kind: the first row upgrades kind 1.
    equipmentButtons[i]->onTap([this, i] { upgradeStudioEquipment(i + 1); });
  }
}

void MovieStudioHomeViewController::viewDidLoad() {
  formatter = wholeCurrencyFormatter();
  shutDownStudioButton->setCornerRadius(8);
  // Every entry of views is set by the builders that loadView runs before this.
  for (View* view : views) view->setCornerRadius(10);
  headerLabel->setAdjustsFontSizeToFitWidth(true, 0.5);
}

// Each time it appears: a purchase or a launch on the screens above it changes the cash and
// the titles it shows.
void MovieStudioHomeViewController::viewWillAppear() {
  refreshStudioHome();
}

void MovieStudioHomeViewController::viewDidAppear() {
  // The name check runs after the page is on screen, and again on each later appearance.
  askLostStudioName();
}

void MovieStudioHomeViewController::refreshStudioHome() {
  const GameState& state = game_.state;
  headerLabel->setText(state.myStudioName);
  sloganLabel->setText(state.myStudioSlogan);
  // An empty logo name keeps the image already shown, at first "studioOption1.png".
  if (!state.myStudioLogo.empty()) logoImageView->setImageNamed(state.myStudioLogo);
  for (std::size_t i = 0; i < 5; ++i) {
    const EquipmentKind& kind = equipmentKinds()[i];
    // The level is read through a pointer to a member of the state. The Upgrade button hides once
    // the level reaches kTopEquipmentLevel, while the level and the price stay shown.
    equipmentButtons[i]->setHidden(state.*kind.level >= kTopEquipmentLevel);
    equipmentLabels[i]->setText(std::to_string(state.*kind.level));
    equipmentCostLabels[i]->setText(formatter.format(nextEquipmentLevelPrice(state, kind)));
  }
  totalCashAvailableLabel->setText("CASH AVAILABLE: " + formatter.format(state.totalCashAvailable));
  blurbLabel->setAttributedText(
      AttributedString(state.myStudioName + " is dedicated to producing high-quality, engaging films that "
                                            "captivate audiences around the world.",
                       face(kDemiBold, TextSize::Small)));
  const StudioHomeCounts counts = studioHomeCounts(game_);
  contentNumberLabel->setText(std::to_string(counts.titles));
  newFilmSubLabel->setText(std::to_string(counts.selfPublished) + " self published screenplays");
  contentSubLabel->setText(std::to_string(counts.inDevelopment) + " in development");
  // Renew is shown only when the counts allow it; launching is always offered.
  chooseRenewalButton->setHidden(!counts.canRenew);
}

void MovieStudioHomeViewController::upgradeStudioEquipment(std::size_t kind) {
  // Only kinds 1 to 5 pass, matching the five buttons; 0 or 6 return without any action.
  if (kind < 1 || kind > equipmentButtons.size()) return;
  tapBounceWithHaptic(equipmentButtons[kind - 1]);
  const ActionOutcome outcome = runAction(game_, kUpgradeStudioEquipmentAction, std::to_string(kind), this);
  // The failure alert shows first, and the page is then redrawn whether or not the upgrade
  // succeeded.
  if (!outcome.verdict) present(noticeAlert(outcome.verdict));
  refreshStudioHome();
}

void MovieStudioHomeViewController::openScreenplayChooser(std::int64_t mode) {
  // The mode is stored on the shared selection before the segue so that the chooser it opens can
  // read it.
  game_.selection.screenplayChooserMode = mode;
  performSegue(kGoToChooseScreenplayToLaunch);
}

void MovieStudioHomeViewController::askLostStudioName() {
  // Nothing happens unless lostStudioNameVerdict reports a lost name.
  if (!lostStudioNameVerdict(game_.state)) return;
  AlertController alert("🎥 Name Your Studio 🎥", "\nYour movie studio's name was lost. What is it called?");
  // Shared between the alert's text field and the Save callback, so the typed text outlives the
  // alert being moved into present.
  auto typed = std::make_shared<std::string>();
  alert.typedText = typed;
  alert.textPlaceholder = "Studio Name";
  alert.addAction("Save", AlertActionStyle::Default, [this, typed] {
    const ActionOutcome outcome = runAction(game_, kNameStudioAction, *typed, this);
    // The redraw runs before the verdict is checked, so an accepted name reaches the header at
    // once.
    refreshStudioHome();
    if (outcome.verdict) return;
    // The refusal's answer asks again: the studio goes on with a name.
    AlertController refusal(outcome.verdict.title, outcome.verdict.message);
    // Confirming the refusal calls this method again, which checks the name once more. The loop
    // ends only when a name has been saved.
    refusal.addAction("👍", AlertActionStyle::Default, [this] { askLostStudioName(); });
    present(std::move(refusal));
  });
  present(std::move(alert));
}

void MovieStudioHomeViewController::confirmCloseStudio() {
  tapBounceWithHaptic(shutDownStudioButton);
  AlertController alert("Close the Doors?", closeStudioMessage(game_.state));
  // "No" has no handler and only closes the alert.
  alert.addAction("No");
  alert.addAction("Shut it Down", AlertActionStyle::Default, [this] {
    // The outcome is not checked; the page closes after the action either way.
    runAction(game_, kCloseStudioAction, {}, this);
    dismiss();
  });
  present(std::move(alert));
}

void MovieStudioHomeViewController::closeButton() {
  dismiss();
}

}  // namespace lumora
