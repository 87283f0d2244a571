/*
 * Builds and updates the widgets shared by the cinema and television marketing screens, storing
 * their pointers in the panel's fields. build must run before buildShares, which appends to the
 * column that build takes from the detail page; the owning screen may add its own rows between the
 * two calls. style then needs every stepper, bonus label and button to exist. The caller owns the
 * plan and passes it in: stepShare changes it through the marketing rules, refreshTotals re-reads
 * it, and applyPlan hands it to the game as one text choice.
 */
#include "studio/production/screens/MarketingPlanPanel.hpp"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/uikit/ViewController.hpp"
#include "studio/production/CastActions.hpp"
#include "studio/production/screens/ProductionDetailPages.hpp"
#include "ui/common/screens/ScreenKit.hpp"
#include "ui/common/screens/TapFeedback.hpp"

namespace lumora {

using namespace kit;

void MarketingPlanPanel::build(QWidget* screen) {
  // The page supplies the close button, the header and the column; the panel keeps pointers to all
  // three.
  const StudioDetailPage page = makeStudioDetailPage(screen);
  closeButton = page.close;
  headerLabel = page.header;
  column = page.column;
  totalMarketingBudgetLabel = lightLabel(screen, "totalMarketingBudgetLabel", 1);
  totalMarketingBudgetLabel->setFontName(kDemiBold, TextSize::Title2);
  totalMarketingBudgetLabel->setAlignment(Qt::AlignCenter);
  column->addWidget(totalMarketingBudgetLabel);
  Label* caption = figureCaption(screen, "MARKETING BUDGET");
  caption->setTextColor(palette::placeholder);
  caption->setAlignment(Qt::AlignCenter);
  column->addWidget(caption);
}

void MarketingPlanPanel::buildShares(QWidget* screen) {
  // Object names for each share in the order description, percentage, bonus, up, down. The loop
  // below picks them by these column indexes.
  static const char* const names[4][5] = {
      {"descriptionLabel1", "percentageLabel1", "bonusLabel1", "upButton1", "downButton1"},
      {"descriptionLabel2", "percentageLabel2", "bonusLabel2", "upButton2", "downButton2"},
      {"descriptionLabel3", "percentageLabel3", "bonusLabel3", "upButton3", "downButton3"},
      {"descriptionLabel4", "percentageLabel4", "bonusLabel4", "upButton4", "downButton4"}};
  // Each share becomes a card holding its description, then a row of minus button, percentage,
  // plus button and a bonus label. The bonus label takes the spare width.
  for (std::size_t i = 0; i < 4; ++i) {
    View* card = makeCard(screen, "shareView", palette::darkRow, 10);
    auto* box = columnLayout(card, Spacing::Loose, 4);
    descriptionLabels[i] = makeLabel(card, names[i][0]);
    descriptionLabels[i]->setTextColor(palette::lightText);
    descriptionLabels[i]->setFontName(kMedium, TextSize::Footnote);
    box->addWidget(descriptionLabels[i]);
    auto* row = new QHBoxLayout();
    downButtons[i] = makeButton(card, names[i][4]);
    downButtons[i]->setSystemImage("minus.circle.fill");
    downButtons[i]->setFixedSize(36, 36);
    percentageLabels[i] = lightLabel(card, names[i][1], 1);
    percentageLabels[i]->setFontName(kDemiBold, TextSize::Title3);
    percentageLabels[i]->setAlignment(Qt::AlignCenter);
    percentageLabels[i]->setMinimumWidth(60);
    upButtons[i] = makeButton(card, names[i][3]);
    upButtons[i]->setSystemImage("plus.circle.fill");
    upButtons[i]->setFixedSize(36, 36);
    bonusLabels[i] = lightLabel(card, names[i][2], 1);
    bonusLabels[i]->setFontName(kDemiBold, TextSize::Footnote);
    bonusLabels[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    bonusLabels[i]->setAdjustsFontSizeToFitWidth(true, 0.5);
    row->addWidget(downButtons[i]);
    row->addWidget(percentageLabels[i]);
    row->addWidget(upButtons[i]);
    row->addWidget(bonusLabels[i], 1);
    box->addLayout(row);
    column->addWidget(card);
  }
  totalPercentageLabel = lightLabel(screen, "totalPercentageLabel", 1);
  totalPercentageLabel->setFontName(kDemiBold, TextSize::Title2);
  totalPercentageLabel->setAlignment(Qt::AlignCenter);
  column->addWidget(totalPercentageLabel);
  setBudgetButton = tileButton(screen, "SET BUDGET", toQColor(palette::greenPaletteUI), 44, TextSize::Body);
  setBudgetButton->setObjectName(QStringLiteral("setBudgetButton"));
  setBudgetButton->setTitleColor(palette::charcoal);
  column->addWidget(setBudgetButton);
  // The stretch keeps the cards at the top when the page is taller than its content.
  column->addStretch(1);
}

void MarketingPlanPanel::stepShare(MarketingPlan& plan, std::size_t share, bool up, bool television) {
  // The tapped button bounces before the step is tried, whatever the step then does.
  tapBounceWithHaptic(up ? upButtons[share] : downButtons[share]);
  if (up)
    raiseMarketingShare(plan, share);
  else
    lowerMarketingShare(plan, share);
  // Totals are redrawn after every tap, so the total's colour always matches the current plan.
  refreshTotals(plan, television);
}

bool MarketingPlanPanel::applyPlan(Game& game, ViewController& screen, const MarketingPlan& plan) {
  // The choice is the release index followed by the shares, separated by spaces. For example,
  // release 2 with shares 40, 30, 20, 10 gives "2 40 30 20 10".
  std::string choice = std::to_string(plan.releaseIndex);
  for (const std::int64_t share : plan.shares) choice += " " + std::to_string(share);
  const ActionOutcome outcome = runAction(game, kApplyMarketingPlanAction, choice, &screen);
  // A refusal with an empty title shows no alert. On any refusal the screen stays open.
  if (!outcome.verdict) {
    if (!outcome.verdict.title.empty()) screen.present(noticeAlert(outcome.verdict));
    return false;
  }
  // Only an accepted plan closes the screen; the return value tells the caller which happened.
  screen.dismiss();
  return true;
}

void MarketingPlanPanel::style() {
  // Needs buildShares to have run, since it touches all four stepper and bonus slots and the
  // set-budget button, which are null until then.
  for (Button* button : upButtons) button->setTintColor(palette::greenPaletteUI);
  for (Button* button : downButtons) button->setTintColor(palette::pinkPaletteUI);
  for (Label* label : bonusLabels) label->setTextColor(palette::paleYellowPaletteUI);
  setBudgetButton->setCornerRadius(10);
  headerLabel->setAdjustsFontSizeToFitWidth(true, 0.5);
}

void MarketingPlanPanel::showHeaderAndBudget(const Game& game) {
  // The header comes from the selected film's audition with isPrincipal equal to 2, and the budget
  // from the first budget with its id. If either is missing, its label keeps what it had.
  const std::int64_t filmId = game.selection.selectedStudioFilmId;
  const auto title =
      std::find_if(game.allAuditionList.begin(), game.allAuditionList.end(),
                   [&](const Audition& a) { return a.filmId == filmId && a.isPrincipal == 2; });
  if (title != game.allAuditionList.end())
    headerLabel->setAttributedText(AttributedString(title->title, face(kDemiBold, TextSize::Title3))
                                       .append("\nSUBMISSIONS", face(kMedium, TextSize::Micro)));
  const auto budget = std::find_if(game.allBudgets.begin(), game.allBudgets.end(),
                                   [&](const Budget& b) { return b.filmId == filmId; });
  if (budget != game.allBudgets.end())
    totalMarketingBudgetLabel->setText(wholeCurrencyFormatter().format(budget->marketing));
}

void MarketingPlanPanel::showPlan(const MarketingPlan& plan, bool television) {
  for (std::size_t i = 0; i < 4; ++i) {
    descriptionLabels[i]->setText(kMarketingShareDescriptions[i]);
    // refreshTotals writes these percentages again; the descriptions are set only here.
    percentageLabels[i]->setText(std::to_string(plan.shares[i]) + "%");
  }
  refreshTotals(plan, television);
}

void MarketingPlanPanel::refreshTotals(const MarketingPlan& plan, bool television) {
  const std::int64_t total = marketingPlanTotal(plan);
  totalPercentageLabel->setText(std::to_string(total) + "%");
  // Green only when the shares sum to exactly 100; any other total, over or under, shows pink.
  totalPercentageLabel->setTextColor(total == 100 ? palette::greenPaletteUI : palette::pinkPaletteUI);
  for (std::size_t i = 0; i < 4; ++i) {
    percentageLabels[i]->setText(std::to_string(plan.shares[i]) + "%");
    bonusLabels[i]->setText(marketingBonusText(plan, i, television));
  }
}

}  // namespace lumora
