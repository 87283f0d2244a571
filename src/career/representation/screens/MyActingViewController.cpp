/*
 * Builds and refreshes the acting tab: a fame card and eleven cards, one per row, each stored by
 * row number in the outlet arrays. loadView lays out the widgets and wires the taps. viewDidLoad
 * rounds corners and fills every label and bar, and viewDidAppear fills them again each time the
 * tab shows. Trait levels and costs are read from the game state through the kTalentTraits and
 * kTalentTraitCosts member tables. Training, the fame grade and the LIST button's pulse come from
 * running game actions.
 */
#include "career/representation/screens/MyActingViewController.hpp"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "career/representation/ActingActions.hpp"
#include "career/representation/screens/ActingRoutes.hpp"
#include "platform/foundation/Console.hpp"
#include "platform/uikit/Animations.hpp"
#include "platform/uikit/ProgressView.hpp"
#include "platform/uikit/Style.hpp"
#include "state/DoubleDescription.hpp"
#include "state/Game.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/ScreenKit.hpp"
#include "ui/common/screens/TapFeedback.hpp"

namespace lumora {

using namespace kit;

namespace {

// Rows 1 to 5: the craft traits; row 6: experience; rows 7 to 11: the studio traits.
constexpr const char* kRowNames[MyActingViewController::kRows + 1] = {
    "",           "Charisma",  "Improvisation", "Movement", "Scene Study", "Voice",
    "Experience", "Directing", "Producing",     "Casting",  "Writing",     "Business"};

// Body of the alert opened by the info button next to the title.
const char* const kTraitsInfo =
    "\nTraits determine the ratings of your auditions, performances and help unlock better rated media.\n\n"
    "FAME\nGetting to the A List is hard! Your fame status is impacted by various factors and more details "
    "can be viewed by tapping on \"LIST\"\n\nEXPERIENCE\nEvery 100 experience points is 1 level.\nGain "
    "experience through acting classes, auditioning and booking roles. Experience contributes to your talent "
    "and improves your showreel, rehearsal and media performances.";

// Builds a per-row outlet name by appending the row number, so "view" and row 3 give "view3".
std::string rowOutlet(const char* stem, int row) {
  return stem + std::to_string(row);
}

// Purple for rows 1 to 5, yellow for the experience row 6, green for rows 7 to 11.
Color barColourOfRow(int row) {
  if (row < MyActingViewController::kExperienceRow) return palette::purplePaletteUI;
  if (row == MyActingViewController::kExperienceRow) return palette::yellowPaletteUI;
  return palette::greenPaletteUI;
}

}  // namespace

MyActingViewController::MyActingViewController(Game& game) : game_(game) {}

void MyActingViewController::loadView() {
  setBackgroundColor(toQColor(palette::charcoal));
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 12, 0, 0);
  outer->setSpacing(Spacing::Tight);

  Label* title = makeLabel(this, "titleLabel", 1);
  title->setText("Acting");
  title->setFontName(boldFontName(), TextSize::ScreenTitle);
  title->setTextColor(toQColor(palette::whiteUI));
  Button* info = makeInfoButton(this);
  auto* bar = new QHBoxLayout();
  bar->setContentsMargins(Spacing::Margin, 0, Spacing::Margin, 0);
  bar->addWidget(title, 1);
  bar->addWidget(info);
  outer->addLayout(bar);
  // Every card goes into this scrolling column, below the fixed title bar.
  QVBoxLayout* column = makeScrollingColumn(this, outer);

  buildFameCard(column);
  // Rows run from 1 to kRows, so each outlet array is filled at its row index and index 0 stays
  // null.
  for (int row = 1; row <= kRows; ++row) addTraitRow(column, row);
  column->addStretch(1);

  // Taps are wired only after the cards exist, because listButton_ is created inside buildFameCard
  // and is null before it runs.
  info->onTap([this] { infoButton1(); });
  listButton_->onTap([this] { listButton(); });
}

void MyActingViewController::buildFameCard(QVBoxLayout* column) {
  // The fame letter and the way to its breakdown.
  fameListView = makeCard(this, "fameListView", palette::darkCard, 15);
  auto* fame = new QHBoxLayout(fameListView);
  fame->setContentsMargins(14, 10, 14, 10);
  fame->setSpacing(Spacing::Loose);
  fameListLabel = makeLabel(fameListView, "fameListLabel", 1);
  fameListLabel->setFixedSize(56, 56);
  fameListLabel->setAlignment(Qt::AlignCenter);
  fameListLabel->setFontName(boldFontName(), TextSize::Grade);
  fameListLabel->setTextColor(toQColor(palette::blackUI));
  lumora::setBackgroundColor(fameListLabel, toQColor(palette::gold));
  Label* fameCaption = makeLabel(fameListView, "fameCaptionLabel");
  fameCaption->setText("FAME");
  fameCaption->setFontName(kDemiBold, TextSize::Callout);
  fameCaption->setTextColor(toQColor(palette::whiteUI));
  listButton_ = makeButton(fameListView, "listButton", "LIST");
  listButton_->setTitleFontName(kBold, TextSize::Subhead);
  listButton_->setTitleColor(palette::blackUI);
  listButton_->setBackgroundColor(palette::whiteUI);
  listButton_->setCornerRadius(14);
  listButton_->setFixedSize(72, 32);
  fame->addWidget(fameListLabel);
  fame->addWidget(fameCaption, 1);
  fame->addWidget(listButton_);
  column->addWidget(fameListView);
}

// One trait's card: its name over its bar, its level, and its cost with the button that trains it
// (the experience row shows its points instead).
void MyActingViewController::addTraitRow(QVBoxLayout* column, int row) {
  // The card is kept in views[row] so viewDidLoad can round its corners.
  View* card = views[row] = makeCard(this, rowOutlet("view", row).c_str(), palette::darkCard, 10);
  // The experience row stands apart from the craft traits above and the studio traits below.
  if (row == kExperienceRow || row == kExperienceRow + 1) column->addSpacing(Spacing::Standard);
  column->addWidget(card);
  auto* line = new QHBoxLayout(card);
  line->setContentsMargins(12, 8, 12, 8);
  line->setSpacing(Spacing::Loose);

  auto* left = new QVBoxLayout();
  left->setSpacing(4);
  Label* name = makeLabel(card, rowOutlet("traitNameLabel", row).c_str(), 1);
  name->setText(kRowNames[row]);
  name->setFontName(kDemiBold, TextSize::Subhead);
  name->setTextColor(toQColor(palette::whiteUI));
  name->setAdjustsFontSizeToFitWidth(true, 0.5);
  // Kept in progressBars[row] for updateProgressBars.
  ProgressView* progress = progressBars[row] =
      outlet(new ProgressView(card), rowOutlet("progressBar", row).c_str());
  progress->setFixedHeight(10);
  progress->setProgressTintColor(toQColor(barColourOfRow(row)));
  progress->setTrackTintColor(toQColor(palette::reportTrack));
  left->addWidget(name);
  left->addWidget(progress);
  line->addLayout(left, 1);

  // Kept in traitLevelLabels[row]; every row, the experience row included, has a level label.
  Label* level = traitLevelLabels[row] = makeLabel(card, rowOutlet("traitLevelLabel", row).c_str(), 1);
  level->setFixedWidth(48);
  level->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  level->setFontName(boldFontName(), TextSize::Title3);
  level->setTextColor(toQColor(palette::whiteUI));
  line->addWidget(level);

  // The experience row ends after its points label, so traitCostLabels[6] and traitButtons[6] stay
  // null and later loops must skip that row.
  if (row == kExperienceRow) {
    experienceTraitPointLabel = makeLabel(card, "experienceTraitPointLabel", 2);
    experienceTraitPointLabel->setFixedWidth(96);
    experienceTraitPointLabel->setAlignment(Qt::AlignCenter);
    experienceTraitPointLabel->setTextColor(toQColor(palette::whiteUI));
    line->addWidget(experienceTraitPointLabel);
    return;
  }
  auto* price = new QVBoxLayout();
  price->setSpacing(0);
  Label* cost = traitCostLabels[row] = makeLabel(card, rowOutlet("traitCostLabel", row).c_str(), 1);
  cost->setFixedWidth(36);
  cost->setAlignment(Qt::AlignCenter);
  cost->setFontName(kDemiBold, TextSize::Callout);
  cost->setTextColor(toQColor(palette::whiteUI));
  Label* energy = makeLabel(card, rowOutlet("energyCaptionLabel", row).c_str(), 1);
  energy->setText("⚡️");
  energy->setFixedWidth(36);
  energy->setAlignment(Qt::AlignCenter);
  energy->setFontName(kMedium, TextSize::Tiny);
  price->addWidget(cost);
  price->addWidget(energy);
  line->addLayout(price);

  Button* train = traitButtons[row] = makeButton(card, rowOutlet("traitButton", row).c_str(), "TRAIN");
  train->setTitleFontName(kBold, TextSize::Footnote);
  train->setTitleColor(palette::blackUI);
  train->setBackgroundColor(palette::whiteUI);
  train->setCornerRadius(10);
  train->setFixedSize(64, 34);
  line->addWidget(train);
  // The row is captured by value, so each button trains its own row's trait.
  train->onTap([this, row] { traitButton(row); });
}

void MyActingViewController::viewDidLoad() {
  for (int row = 1; row <= kRows; ++row) {
    views[row]->setCornerRadius(10);
    lumora::setCornerRadius(progressBars[row], 5);
    // The null check skips the experience row, which has no cost label.
    if (traitCostLabels[row]) traitCostLabels[row]->setAdjustsFontSizeToFitWidth(true, 0.5);
  }
  fameListView->setCornerRadius(15);
  fameListLabel->setCornerRadius(12);
  // First fill of labels, bars, experience and fame; the LIST button's pulse is decided only here,
  // not on each appearance.
  updateTraitLabels();
  updateProgressBars();
  updateExperienceLabel();
  updateFameScore();
  pulseListButton();
}

void MyActingViewController::viewDidAppear() {
  // Refills everything on each appearance so the tab reflects the current game state, then logs
  // the week and the experience points.
  updateTraitLabels();
  updateProgressBars();
  updateExperienceLabel();
  updateFameScore();
  consolePrint("Experience Points -- Week " + std::to_string(game_.state.weekNumber) + " -- " +
               doubleDescription(game_.state.experiencePoints));
}

void MyActingViewController::updateTraitLabels() {
  const GameState& state = game_.state;
  for (int row = 1; row <= kRows; ++row) {
    if (row == kExperienceRow) {
      // The experience row shows a level worked out from the points, and has no cost to set.
      traitLevelLabels[row]->setText(std::to_string(shownExperienceLevel(state.experiencePoints)));
      continue;
    }
    // Traits are numbered from 1 and the tables from 0, so row 7 gives trait 6 and index 5.
    const auto trait = static_cast<std::size_t>(traitOfRow(row) - 1);
    // Both tables hold pointers to GameState members, read through .* on the state.
    traitLevelLabels[row]->setText(std::to_string(state.*kTalentTraits[trait]));
    traitCostLabels[row]->setText(std::to_string(state.*kTalentTraitCosts[trait]));
  }
}

void MyActingViewController::updateProgressBars() {
  const GameState& state = game_.state;
  for (int row = 1; row <= kRows; ++row) {
    // The experience row uses experienceLevel here, not shownExperienceLevel as its level label
    // does.
    const double level =
        row == kExperienceRow
            ? static_cast<double>(experienceLevel(state.experiencePoints))
            : static_cast<double>(state.*kTalentTraits[static_cast<std::size_t>(traitOfRow(row) - 1)]);
    // A level is shown as its share of 100, so a level of 45 fills 0.45 of the bar.
    progressBars[row]->setProgress(static_cast<float>(level / 100.0));
  }
}

void MyActingViewController::updateExperienceLabel() {
  // The point count in the headline face, then "EXPERIENCE" in small grey type on a second line.
  AttributedString text(std::to_string(shownExperiencePoints(game_.state.experiencePoints)),
                        face(boldFontName(), TextSize::Headline));
  text.append("\nEXPERIENCE", face(kMedium, TextSize::Tiny, palette::hairlineGrey));
  experienceTraitPointLabel->setAttributedText(text);
}

void MyActingViewController::updateFameScore() {
  // The acting tab action yields the fame grade shown in the letter.
  const ActionOutcome outcome = runAction(game_, kActingTabAction, {}, this);
  // A fame not computed shows the lowest grade.
  fameListLabel->setText(outcome.valueOr(ActingTabFame{}).grade);
}

void MyActingViewController::pulseListButton() {
  // The action's yes or no decides the pulse; on no, any animation on the button is removed, so an
  // earlier pulse stops.
  const ActionOutcome outcome = runAction(game_, kListPulseAction, {}, this);
  if (outcome.valueOr(false))
    addScalePulse(listButton_, 0.5, 1.0, 1.0, true);
  else
    removeAllAnimations(listButton_);
}

void MyActingViewController::traitButton(int row) {
  // Rows out of range and the experience row, which has no button, do nothing.
  if (row < 1 || row > kRows || row == kExperienceRow) return;
  // The trait number goes to the action as text, so row 8 sends "7".
  const ActionOutcome outcome = runAction(game_, kTrainTraitAction, std::to_string(traitOfRow(row)), this);
  // An outcome that carries no TraitPress leaves the screen as it is, with no refresh.
  if (!outcome.holds<TraitPress>()) return;
  const TraitPress press = outcome.valueOr(TraitPress{});
  switch (press) {
    case TraitPress::StudioNeeded:
      // Needing a studio shows the action's verdict in an alert and returns before the refresh
      // below.
      present(kit::noticeAlert(outcome.verdict));
      return;
    case TraitPress::NotEnoughEnergy:
      // Too little energy bounces the cost label, pointing at the price.
      tapBounce(traitCostLabels[row]);
      break;
    case TraitPress::Trained:
      tapBounceWithHaptic(traitButtons[row]);
      break;
    case TraitPress::AtCap:
      // At the cap there is no feedback, but the bars and labels are still refreshed below.
      break;
  }
  // Every case but StudioNeeded refreshes the bars and the trait labels; the experience label and
  // the fame letter are not redone here.
  updateProgressBars();
  updateTraitLabels();
}

void MyActingViewController::infoButton1() {
  present(AlertController("🧐 TRAITS 🧐", kTraitsInfo).addAction("👍"));
}

void MyActingViewController::listButton() {
  performSegue(kGoToFameBreakdown);
}

}  // namespace lumora
