/*
 * Draws one child's page and keeps it in step with the game. loadView builds a fixed top bar over
 * a column of portrait, summary card, energy row and action buttons, then wires the taps.
 * viewDidLoad subscribes to "relationshipNotification" and fills the page through updateChildPage,
 * which looks up the child at game_.selection.selectedChildIndex again on every call. Each action
 * goes through runChildAction, which runs an ActionEntry with that index as its argument, shows a
 * refusal or the resulting alert, and redraws. Abandoning asks for confirmation first. Every
 * widget pointer is set in loadView and must exist before viewDidLoad or updateChildPage touch it.
 */
#include "life/family/screens/ChildDetailViewController.hpp"

#include <QHBoxLayout>

#include "life/family/Children.hpp"
#include "life/family/FamilyActions.hpp"
#include "life/family/screens/FamilyRoutes.hpp"
#include "money/MoneyText.hpp"
#include "platform/uikit/ImageView.hpp"
#include "platform/uikit/ProgressView.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/ScreenKit.hpp"
#include "ui/common/screens/TapFeedback.hpp"

namespace lumora {

using namespace kit;

ChildDetailViewController::ChildDetailViewController(Game& game) : game_(game) {}

void ChildDetailViewController::loadView() {
  // A dark page: the costs and figures read in the game's light pink and mint.
  setBackgroundColor(toQColor(palette::charcoal));
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 12, 0, 0);
  Button* close = makeCloseButton(this);
  infoButton = makeButton(this, "infoButton");
  infoButton->setSystemImage("info.circle");
  infoButton->setTintColor(toQColor(palette::mutedText));
  infoButton->setFixedSize(36, 36);
  editButton = makeButton(this, "editButton");
  editButton->setSystemImage("pencil.circle");
  editButton->setTintColor(toQColor(palette::whiteUI));
  editButton->setFixedSize(36, 36);
  auto* bar = new QHBoxLayout();
  bar->setContentsMargins(12, 0, 12, 0);
  bar->addWidget(close);
  bar->addStretch(1);
  bar->addWidget(editButton);
  bar->addWidget(infoButton);
  outer->addLayout(bar);
  // The portrait, summary and buttons built below go into the column this returns, beneath the bar
  // already added to outer.
  QVBoxLayout* column = makeScrollingColumn(this, outer, palette::charcoal);

  // The calls run in on-screen order, and the taps are wired only after them: childButton1 to
  // childButton4 and switchButton are created inside buildActionButtons and are null until it
  // runs.
  buildPortrait(column);
  buildSummaryAndEnergy(column);
  buildActionButtons(column);
  close->onTap([this] { closeButton(); });
  infoButton->onTap([this] { showChildRules(); });
  // The name screen this opens reads the same selectedChildIndex, so it renames the child shown
  // here.
  editButton->onTap([this] { performSegue(kGoToEditChildName); });
  switchButton->onTap([this] { performSegue(kGoToTakeOver); });
  childButton1->onTap([this] { childOptionButton1(); });
  childButton2->onTap([this] { childOptionButton2(); });
  childButton3->onTap([this] { childOptionButton3(); });
  childButton4->onTap([this] { qualityTimeButton(); });
}

// Puts the name, a placeholder picture, the "ADMIRATION" caption and the progress bar into the
// column, in that order.
void ChildDetailViewController::buildPortrait(QVBoxLayout* column) {
  nameLabel = lightLabel(this, "nameLabel", 0);
  nameLabel->setAlignment(Qt::AlignCenter);
  column->addWidget(nameLabel);
  imageView = new ImageView(this);
  imageView->setObjectName(QStringLiteral("imageView"));
  imageView->setContentMode(ImageView::ContentMode::ScaleAspectFit);
  imageView->setFixedHeight(150);
  // An empty profile until the record's own picture replaces it.
  imageView->setImageNamed("castIcon.png");
  column->addWidget(imageView);
  admirationTitleLabel = lightLabel(this, "admirationTitleLabel", 1);
  admirationTitleLabel->setFontName(kDemiBold, TextSize::Footnote);
  admirationTitleLabel->setText("ADMIRATION");
  column->addWidget(admirationTitleLabel);
  progressView = new ProgressView(this);
  progressView->setObjectName(QStringLiteral("progressView"));
  progressView->setProgressTintColor(toQColor(palette::greenPaletteUI));
  progressView->setFixedHeight(10);
  column->addWidget(progressView);
}

// Builds a card holding the description and the figures, then a row with the bolt and the energy
// count.
void ChildDetailViewController::buildSummaryAndEnergy(QVBoxLayout* column) {
  // The darkest card, so the talent reads in every colour of its score.
  View* card = makeCard(this, "summaryView", palette::night, 10);
  auto* cardColumn = new QVBoxLayout(card);
  cardColumn->setContentsMargins(14, 12, 14, 12);
  descriptionLabel = lightLabel(card, "descriptionLabel", 0);
  cardColumn->addWidget(descriptionLabel);
  inheritanceLabel = lightLabel(card, "inheritanceLabel", 0);
  cardColumn->addWidget(inheritanceLabel);
  column->addWidget(card);

  auto* energyRow = new QHBoxLayout();
  totalEnergyButton = makeButton(this, "totalEnergyButton");
  totalEnergyButton->setSystemImage("bolt.fill");
  totalEnergyButton->setTintColor(toQColor(palette::boltGold));
  totalEnergyButton->setFixedSize(28, 28);
  totalEnergyAvailableLabel = lightLabel(this, "totalEnergyAvailableLabel", 1);
  totalEnergyAvailableLabel->setFontName(kDemiBold, TextSize::Headline);
  // Stretches on both sides of the row centre the bolt and the count.
  energyRow->addStretch(1);
  energyRow->addWidget(totalEnergyButton);
  energyRow->addWidget(totalEnergyAvailableLabel);
  energyRow->addStretch(1);
  column->addLayout(energyRow);
}

// Each action tile is created with an empty title and a black title colour. updateChildPage fills
// in the titles, except for switchButton, whose title is fixed here.
void ChildDetailViewController::buildActionButtons(QVBoxLayout* column) {
  auto actionButton = [this, column](const char* name, const Color& background) {
    Button* button = tileButton(this, "", toQColor(background), 44, TextSize::Body);
    button->setObjectName(QString::fromLatin1(name));
    button->setTitleColor(palette::blackUI);
    column->addWidget(button);
    return button;
  };
  // The creation order is the display order, so compliment comes first and abandon fourth,
  // whatever the member numbers suggest.
  childButton2 = actionButton("childButton2", palette::greenPaletteUI);
  childButton3 = actionButton("childButton3", palette::bluePaletteUI);
  childButton4 = actionButton("childButton4", palette::purplePaletteUI);
  childButton1 = actionButton("childButton1", palette::pinkPaletteUI);
  switchButton = actionButton("switchButton", palette::yellowPaletteUI);
  switchButton->setTitle("TAKE OVER");
  // The trailing stretch holds the buttons up against the content when the column is taller than
  // they need.
  column->addStretch(1);
}

void ChildDetailViewController::viewDidLoad() {
  // Any post of this notification redraws the page from the current game state. The token is kept
  // in relationshipObserver_.
  relationshipObserver_ = game_.notifications.addObserver(this, "relationshipNotification",
                                                          [this](const Notification&) { updateChildPage(); });
  // Set before the first redraw because the body and cost text in updateChildPage use this font.
  fontString = kRegular;
  for (Button* button : {childButton1, childButton2, childButton3, childButton4}) button->setCornerRadius(20);
  switchButton->setCornerRadius(20);
  updateChildPage();
}

// The same index can resolve to a different child, or to none, after an abandon, so nothing about
// the child is cached between calls.
void ChildDetailViewController::updateChildPage() {
  const Child* child = childAtRow(game_, game_.selection.selectedChildIndex);
  // Widgets hidden here are not all shown again by the filled branch. Only progressView,
  // childButton4 and switchButton have their visibility set there.
  if (child == nullptr) {
    // No child at the chosen row (or none at all): the player's name and nothing to act on.
    for (QWidget* hidden : std::initializer_list<QWidget*>{
             childButton1, childButton2, childButton3, childButton4, switchButton, totalEnergyAvailableLabel,
             inheritanceLabel, totalEnergyButton, editButton, admirationTitleLabel, progressView})
      hidden->hide();
    nameLabel->setText(game_.state.myName);
    descriptionLabel->setText("The world awaits...");
    return;
  }
  // The age in weeks drives the age text, the stage text and which buttons childButtons allows.
  const std::int64_t ageWeeks = childAgeWeeks(game_.state, *child);
  childName = child->name;
  childAge = ageWeeks;

  nameLabel->setAttributedText(
      AttributedString(child->name, face(kBold, TextSize::Figure))
          .append(" (" + child->relationship + ")", face(kDemiBold, TextSize::Title2)));
  // Admiration is scaled to a fraction of 100; for example, 45 gives 0.45 on the bar.
  progressView->setProgress(static_cast<double>(static_cast<float>(child->admiration / 100.0)));
  imageView->setImageNamed(child->imageString);

  const TextAttributes heading = face(kDemiBold, TextSize::Subhead);
  const TextAttributes body = face(fontString, TextSize::Subhead);
  const TextAttributes cost = face(fontString, TextSize::Subhead, palette::pinkPaletteUI);
  descriptionLabel->setAttributedText(AttributedString("Age: ", heading)
                                          .append(childAgeText(ageWeeks) + "\n", body)
                                          .append("Occupation: ", heading)
                                          .append(childStageText(ageWeeks, child->occupation), body)
                                          .append("Parents: ", heading)
                                          .append(game_.state.myName + ", " + child->partnerName + "\n", body)
                                          .append("Weekly Energy: ", heading)
                                          .append("-" + std::to_string(child->weeklyEnergyCost) + "\n", cost)
                                          .append("Weekly Expense: ", heading)
                                          .append("-" + fullMoneyText(child->weeklyFinancialCost), cost));
  progressView->show();

  // Decides the activity caption and whether quality time, take-over and the whole action row
  // appear, from the child and its age.
  const ChildButtons buttons = childButtons(*child, ageWeeks);
  childButton3->setTitle(buttons.activityCaption);
  childButton4->setVisible(buttons.showsQualityTime);
  switchButton->setVisible(buttons.showsSwitch);

  // The talent figure takes its colour from its own score through scoreColor.
  const std::int64_t talent = childTalentScore(*child);
  NumberFormatter grouped(NumberFormatter::Style::Decimal);
  // With grouping on, 12345 followers reads as "12,345" where the comma is the separator.
  grouped.setUsesGroupingSeparator(true);
  const TextAttributes figure = face(kDemiBold, TextSize::Subhead, palette::greenPaletteUI);
  inheritanceLabel->setAttributedText(
      AttributedString(grouped.format(child->followers) + " ", figure)
          .append("Followers\n", body)
          .append(std::to_string(child->totalEnergyMax) + " ", figure)
          .append("Max Energy\n", body)
          .append(std::to_string(talent) + " ", face(kDemiBold, TextSize::Subhead, scoreColor(talent)))
          .append("Musical Talent", body));

  // These titles are fixed text. The loop below puts the bolt icon after each title, so each reads
  // as a number followed by the energy icon.
  childButton1->setTitle("ABANDON 50");
  childButton2->setTitle("COMPLIMENT 2");
  childButton4->setTitle("QUALITY TIME 10");
  for (Button* button : {childButton1, childButton2, childButton3, childButton4}) {
    button->setSystemImage("bolt.fill");
    button->setImageAfterTitle(true);
  }
  totalEnergyAvailableLabel->setText(std::to_string(game_.state.totalEnergyAvailable));
  if (!buttons.showsActions)
    for (Button* button : {childButton1, childButton2, childButton3, childButton4}) button->hide();
}

void ChildDetailViewController::showChildRules() {
  present(noticeAlert(kChildRulesTitle, kChildRulesMessage));
}

// A refused verdict is shown and the page is left as it was. On success, an attached FamilyAlert
// is presented with its single action, and the page is always redrawn.
void ChildDetailViewController::runChildAction(const ActionEntry& entry) {
  const ActionOutcome outcome =
      runAction(game_, entry, std::to_string(game_.selection.selectedChildIndex), this);
  if (!outcome.verdict) {
    present(noticeAlert(outcome.verdict));
    return;
  }
  // Giving a child up answers with no alert: the page shows who is left.
  [[maybe_unused]] const bool alerted = outcome.ifValue<FamilyAlert>([&](const FamilyAlert& alert) {
    present(AlertController(alert.title, alert.message).addAction(alert.action));
  });
  // The redraw shows the new energy total and admiration, and after an abandon it shows the child
  // now at the index.
  updateChildPage();
}

// The abandon verdict is checked before the confirmation, so a refusal shows at once rather than
// after the player confirms. "Never" has no handler and only closes the alert.
void ChildDetailViewController::childOptionButton1() {
  tapBounceWithHaptic(childButton1);
  const Child* child = childAtRow(game_, game_.selection.selectedChildIndex);
  if (child == nullptr) return;
  if (const Verdict verdict = abandonVerdict(game_, std::to_string(game_.selection.selectedChildIndex));
      !verdict) {
    present(noticeAlert(verdict));
    return;
  }
  const FamilyAlert confirm = abandonConfirmation(*child);
  present(AlertController(confirm.title, confirm.message)
              .addAction("Never")
              .addAction(confirm.action, AlertActionStyle::Default,
                         [this] { runChildAction(kAbandonChildAction); }));
}

// Compliment, activity and quality time run at once with no confirmation, each after its own
// button bounces.
void ChildDetailViewController::childOptionButton2() {
  tapBounceWithHaptic(childButton2);
  runChildAction(kComplimentChildAction);
}

void ChildDetailViewController::childOptionButton3() {
  tapBounceWithHaptic(childButton3);
  runChildAction(kChildActivityAction);
}

void ChildDetailViewController::qualityTimeButton() {
  tapBounceWithHaptic(childButton4);
  runChildAction(kChildQualityTimeAction);
}

void ChildDetailViewController::closeButton() {
  dismiss();
}

}  // namespace lumora
