/*
 * Runs the production-budget screen for the selected studio title. Each edit of the typed total
 * goes to the game. The four steppers change budgetPercentage on the screen itself, and
 * refreshBudgetDisplay redraws every figure as the game's planned budget times those shares.
 * Saving sends the shares as one choice and closes the screen only when accepted. Raising capital
 * leaves by a segue, and closing posts a portfolioNotification first. loadView builds the layout
 * in three parts; viewDidLoad then subscribes, runs the budget action and fills the labels.
 */
#include "studio/production/screens/MovieStudioDetailViewController.hpp"

#include <QGridLayout>

#include "platform/uikit/GestureRecognizer.hpp"
#include "platform/uikit/TextField.hpp"
#include "studio/production/BudgetActions.hpp"
#include "studio/production/screens/ProductionRoutes.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/AttributedStyledText.hpp"
#include "ui/common/screens/ScreenKit.hpp"
#include "ui/common/screens/TapFeedback.hpp"

namespace lumora {

using namespace kit;

namespace {

// A blue 36-point stepper button showing a system symbol.
Button* stepButton(QWidget* parent, const char* name, const char* symbol) {
  Button* button = makeButton(parent, name);
  button->setSystemImage(symbol);
  button->setTintColor(toQColor(palette::bluePaletteUI));
  button->setFixedSize(36, 36);
  return button;
}

}  // namespace

MovieStudioDetailViewController::MovieStudioDetailViewController(Game& game) : game_(game) {}

void MovieStudioDetailViewController::loadView() {
  const DarkSheet sheet = makeDarkSheet(this, "headerLabel", TextSize::Title3, Spacing::Tight);
  sheet.header->setText("PRODUCTION BUDGET");
  Button* close = sheet.close;
  QVBoxLayout* column = sheet.column;

  // Called in page order, top to bottom: the entry, the share steppers, then capital and save.
  buildBudgetEntry(column);
  buildShareSteppers(column);
  buildCapitalAndSave(column);
  close->onTap([this] { closeButton(); });
  // Every change to the text reaches the game, not only the end of editing.
  budgetTextField->onEditingChanged = [this] { editingDidChange(); };
  setBudgetButton->onTap([this] { saveBudgetButton(); });
  raiseCapitalButton->onTap([this] { bounceAndPerformSegue(*this, raiseCapitalButton, kGoToRaiseCapital); });
}

void MovieStudioDetailViewController::buildBudgetEntry(QVBoxLayout* column) {
  totalEnergyAvailableLabel = lightLabel(this, "totalEnergyAvailableLabel", 1);
  totalEnergyAvailableLabel->setFontName(kDemiBold, TextSize::Headline);
  totalEnergyAvailableLabel->setAlignment(Qt::AlignCenter);
  column->addWidget(totalEnergyAvailableLabel);
  Label* energyCaption = figureCaption(this, "ENERGY");
  energyCaption->setTextColor(toQColor(palette::standardGrey));
  column->addWidget(energyCaption);

  budgetTextField = new TextField(this);
  budgetTextField->setObjectName(QStringLiteral("budgetTextField"));
  budgetTextField->setKeyboardType(TextField::KeyboardType::DecimalPad);
  budgetTextField->setMinimumHeight(40);
  budgetTextField->setTextColor(toQColor(palette::whiteUI));
  budgetTextField->setPlaceholder("Production budget", toQColor(palette::standardGrey));
  column->addWidget(budgetTextField);

  totalBudgetTitleLabel = lightLabel(this, "totalBudgetTitleLabel", 1);
  totalBudgetLabel = lightLabel(this, "totalBudgetLabel", 1);
  totalBudgetLabel->setFontName(kBold, TextSize::LargeTitle);
  totalBudgetLabel->setAdjustsFontSizeToFitWidth(true, 0.5);
  column->addWidget(totalBudgetTitleLabel);
  column->addWidget(totalBudgetLabel);
}

void MovieStudioDetailViewController::buildShareSteppers(QVBoxLayout* column) {
  static constexpr const char* kTitleNames[] = {"budgetTitleLabel1", "budgetTitleLabel2", "budgetTitleLabel3",
                                                "budgetTitleLabel4"};
  static constexpr const char* kAmountNames[] = {"budgetLabel1", "budgetLabel2", "budgetLabel3",
                                                 "budgetLabel4"};
  static constexpr const char* kUpNames[] = {"upButton1", "upButton2", "upButton3", "upButton4"};
  static constexpr const char* kDownNames[] = {"downButton1", "downButton2", "downButton3", "downButton4"};
  // Each share takes two grid rows: its title above its amount in column 0, with the down and up
  // buttons spanning both rows in columns 1 and 2. For example, n = 2 uses rows 4 and 5.
  auto* grid = new QGridLayout();
  grid->setHorizontalSpacing(Spacing::Standard);
  grid->setVerticalSpacing(2);
  for (std::size_t n = 0; n < 4; ++n) {
    budgetTitleLabel[n] = lightLabel(this, kTitleNames[n], 1);
    budgetTitleLabel[n]->setFontName(kDemiBold, TextSize::Small);
    budgetTitleLabel[n]->setAdjustsFontSizeToFitWidth(true, 0.5);
    budgetLabel[n] = lightLabel(this, kAmountNames[n], 1);
    budgetLabel[n]->setFontName(kDemiBold, TextSize::Callout);
    budgetLabel[n]->setAdjustsFontSizeToFitWidth(true, 0.5);
    upButtons[n] = stepButton(this, kUpNames[n], "arrow.up.circle.fill");
    downButtons[n] = stepButton(this, kDownNames[n], "arrow.down.circle.fill");
    const int row = int(n) * 2;
    grid->addWidget(budgetTitleLabel[n], row, 0);
    grid->addWidget(budgetLabel[n], row + 1, 0);
    grid->addWidget(downButtons[n], row, 1, 2, 1);
    grid->addWidget(upButtons[n], row, 2, 2, 1);
    // n is captured by value, so each pair of buttons steps its own share.
    upButtons[n]->onTap([this, n] { upButton(n); });
    downButtons[n]->onTap([this, n] { downButton(n); });
  }
  grid->setColumnStretch(0, 1);
  column->addLayout(grid);
}

void MovieStudioDetailViewController::buildCapitalAndSave(QVBoxLayout* column) {
  // The fifth title slot holds the spending note rather than a share. The share loops stop at
  // index 3.
  budgetTitleLabel[4] = lightLabel(this, "budgetTitleLabel5", 0);
  column->addWidget(budgetTitleLabel[4]);

  capitalRaisedLabel = lightLabel(this, "capitalRaisedLabel", 1);
  capitalRaisedLabel->setFontName(kDemiBold, TextSize::Callout);
  capitalRaisedLabel->setAlignment(Qt::AlignCenter);
  column->addWidget(capitalRaisedLabel);
  raiseCapitalButton = tileButton(this, "RAISE CAPITAL", toQColor(palette::paleYellowPaletteUI), 40);
  raiseCapitalButton->setObjectName(QStringLiteral("raiseCapitalButton"));
  raiseCapitalButton->setTitleColor(palette::blackUI);
  column->addWidget(raiseCapitalButton);
  setBudgetButton = tileButton(this, "SET BUDGET", toQColor(palette::bluePaletteUI), 48);
  setBudgetButton->setObjectName(QStringLiteral("setBudgetButton"));
  setBudgetButton->setTitleColor(palette::blackUI);
  column->addWidget(setBudgetButton);
  column->addStretch(1);
}

void MovieStudioDetailViewController::viewDidLoad() {
  mainObserver_ = game_.notifications.addObserver(this, "mainNotification",
                                                  [this](const Notification&) { refreshBudgetDisplay(); });
  runAction(game_, kStudioBudgetScreenAction, {}, this);
  budgetTextField->setTextValue("");
  capitalRaisedLabel->setText("");
  setBudgetButton->setCornerRadius(20);
  for (Label* amount : budgetLabel) amount->setTextColor(toQColor(palette::pinkPaletteUI));
  // Set before any amount is drawn, because refreshBudgetDisplay below formats with it.
  formatter = wholeCurrencyFormatter();
  // With no budget for the film, screenplayCost keeps its previous value.
  if (const Budget* budget = findStudioBudget(game_, game_.selection.selectedStudioFilmId))
    screenplayCost = budget->screenplay;
  // refreshBudgetDisplay, called next, overwrites this with the planned total.
  totalBudgetLabel->setText(formatter.format(screenplayCost));
  refreshBudgetDisplay();
  raiseCapitalButton->setCornerRadius(10);
  budgetTextField->becomeFirstResponder();
  // A tap anywhere on the screen ends editing.
  new TapGestureRecognizer(this, [this] { endEditing(); });
}

void MovieStudioDetailViewController::refreshBudgetDisplay() {
  // Each share's amount is planned × share. For example, a planned 2,000,000 with a share of 0.25
  // shows 500,000.
  const double planned = game_.selection.plannedStudioBudget;
  totalEnergyAvailableLabel->setText(std::to_string(game_.state.totalEnergyAvailable));
  totalBudgetTitleLabel->setAttributedText(
      attributedString(totalBudgetTitle(budgetShareSum(budgetPercentage))));
  for (std::size_t n = 0; n < 4; ++n) {
    budgetTitleLabel[n]->setText(budgetShareTitle(n, budgetPercentage[n]));
    budgetLabel[n]->setText(formatter.format(planned * budgetPercentage[n]));
  }
  budgetTitleLabel[4]->setAttributedText(attributedString(budgetSpendingNote(game_, screenplayCost)));
  totalBudgetLabel->setText(formatter.format(planned));
  // The game decides the raise-capital button's visibility on every refresh.
  raiseCapitalButton->setVisible(raiseCapitalOffered(game_));
  capitalRaisedLabel->setText(capitalRaisedText(game_));
}

void MovieStudioDetailViewController::editingDidChange() {
  const ActionOutcome entered =
      runAction(game_, kEnterStudioBudgetAction, budgetTextField->textValue(), this);
  // The figures show what the entry left (the last budget accepted, or 0 for no amount) before
  // the alert says why.
  refreshBudgetDisplay();
  if (!entered.verdict) {
    present(noticeAlert(entered.verdict));
    // After a refused entry the button is hidden, overriding the visibility the refresh just set.
    raiseCapitalButton->hide();
  }
}

void MovieStudioDetailViewController::upButton(std::size_t n) {
  // TotalFull bounces the total's title and changes nothing. Unchanged gives no feedback at all.
  switch (raiseBudgetShare(budgetPercentage, n)) {
    case ShareStep::TotalFull:
      tapBounce(totalBudgetTitleLabel);
      return;
    case ShareStep::Stepped:
      tapBounceWithHaptic(upButtons[n]);
      refreshBudgetDisplay();
      return;
    case ShareStep::Unchanged:
      return;
  }
}

void MovieStudioDetailViewController::downButton(std::size_t n) {
  // Only an actual step gives feedback and a redraw; any other result is silent.
  if (lowerBudgetShare(budgetPercentage, n) != ShareStep::Stepped) return;
  tapBounceWithHaptic(downButtons[n]);
  refreshBudgetDisplay();
}

void MovieStudioDetailViewController::saveBudgetButton() {
  const ActionOutcome saved =
      runAction(game_, kSaveStudioBudgetAction, budgetSharesChoice(budgetPercentage), this);
  if (!saved.verdict) {
    present(noticeAlert(saved.verdict));
    return;
  }
  // Only a saved budget closes the screen. A refusal leaves it open behind the alert.
  dismiss();
}

void MovieStudioDetailViewController::closeButton() {
  // Posted before dismissing, with this screen as the sender. Saving a budget doesn't post it.
  game_.notifications.post("portfolioNotification", this);
  dismiss();
}

}  // namespace lumora
