/*
 * Shows the five tiers of the lifestyle category chosen on the hub, and lets the player hold one
 * tier or clear the expense. loadView builds five option rows from a name table, plus a clear
 * button. viewDidLoad copies the category from game.selection once, fills the labels and ticks the
 * held tier. A tap ticks the tapped option at once and opens an alert. Confirm runs the hold
 * action. Nope, an unaffordable tier or a refused action puts the tick back on the tier actually
 * held through markHeldOption.
 */
#include "life/lifestyle/screens/LifestyleChoicesViewController.hpp"

#include "life/lifestyle/LifestyleActions.hpp"
#include "platform/uikit/Button.hpp"
#include "platform/uikit/Label.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

using namespace kit;

LifestyleChoicesViewController::LifestyleChoicesViewController(Game& game) : game_(game) {}

void LifestyleChoicesViewController::loadView() {
  const DatabasePage page = makeDatabasePage(this, true);
  titleLabel = page.header;
  titleLabel->setObjectName("titleLabel");
  page.close->onTap([this] { closeButton(); });
  QVBoxLayout* column = page.column;
  subtitleLabel = darkLabel(this, "subtitleLabel", 1);
  subtitleLabel->setFontName(kDemiBold, TextSize::Subhead);
  descriptionLabel = darkLabel(this, "descriptionLabel");
  descriptionLabel->setFontName(kMedium, TextSize::Footnote);
  column->addWidget(subtitleLabel);
  column->addWidget(descriptionLabel);
  // Holds one row of object names per option, indexed the same way as options.
  static constexpr const char* kNames[5][5] = {
      {"view1", "titleLevelLabel1", "costLabel1", "energyChangeLabel1", "optionButton1"},
      {"view2", "titleLevelLabel2", "costLabel2", "energyChangeLabel2", "optionButton2"},
      {"view3", "titleLevelLabel3", "costLabel3", "energyChangeLabel3", "optionButton3"},
      {"view4", "titleLevelLabel4", "costLabel4", "energyChangeLabel4", "optionButton4"},
      {"view5", "titleLevelLabel5", "costLabel5", "energyChangeLabel5", "optionButton5"}};
  for (std::size_t i = 0; i < options.size(); ++i) {
    Option& option = options[i];
    // A dark panel: the energy gain's green reads on it.
    option.view = makeCard(this, kNames[i][0], palette::darkRow, 0);
    auto* row = rowLayout(option.view, 10, 8);
    auto* texts = new QVBoxLayout;
    option.titleLevelLabel = makeLabel(option.view, kNames[i][1], 1);
    option.titleLevelLabel->setFontName(kDemiBold, TextSize::Callout);
    option.titleLevelLabel->setTextColor(toQColor(palette::whiteUI));
    option.costLabel = makeLabel(option.view, kNames[i][2], 1);
    option.costLabel->setFontName(kMedium, TextSize::Footnote);
    option.costLabel->setTextColor(toQColor(palette::lightText));
    texts->addWidget(option.titleLevelLabel);
    texts->addWidget(option.costLabel);
    row->addLayout(texts, 1);
    option.energyChangeLabel = makeLabel(option.view, kNames[i][3], 1);
    option.energyChangeLabel->setFontName(kDemiBold, TextSize::Callout);
    row->addWidget(option.energyChangeLabel);
    option.optionButton = makeButton(option.view, kNames[i][4]);
    option.optionButton->setTintColor(toQColor(palette::whiteUI));
    option.optionButton->setFixedSize(36, 36);
    // Buttons report options 1 to 5; optionButton subtracts one to index options and tiers.
    option.optionButton->onTap([this, i] { optionButton(i + 1); });
    row->addWidget(option.optionButton);
    column->addWidget(option.view);
  }
  clearExpenseButtonOutlet =
      outlet(tileButton(this, "Clear Expense", toQColor(palette::blackUI), 44), "clearExpenseButton");
  clearExpenseButtonOutlet->setTitleColor(toQColor(palette::whiteUI));
  clearExpenseButtonOutlet->onTap([this] { clearExpenseButton(); });
  column->addWidget(clearExpenseButtonOutlet);
  column->addStretch(1);
}

void LifestyleChoicesViewController::viewDidLoad() {
  // The category is read once, so later changes to the selection do not reach a page that is
  // already open.
  category_ = game_.selection.selectedLifestyleCategory;
  for (Option& option : options) {
    option.view->setCornerRadius(10);
    option.costLabel->setAdjustsFontSizeToFitWidth(true, 0.5);
  }
  clearExpenseButtonOutlet->setCornerRadius(12);
  refreshWeeklyExpensesLabel();
  showLifestyleCategory();
  markHeldOption();
}

void LifestyleChoicesViewController::refreshWeeklyExpensesLabel() {
  subtitleLabel->setText(weeklyExpensesText(game_));
}

void LifestyleChoicesViewController::showLifestyleCategory() {
  // Every energy label is reset to green before the category is checked, so the colour is set even
  // when no tiers are found.
  for (Option& option : options) option.energyChangeLabel->setTextColor(toQColor(palette::greenUIColor));
  const auto* tiers = lifestyleTiers(category_);
  // With no tiers for the category, the title and rows keep their built state.
  if (!tiers) return;
  titleLabel->setText(lifestyleCategoryTitle(category_));
  const NumberFormatter currency = wholeCurrencyFormatter();
  for (std::size_t i = 0; i < options.size(); ++i) {
    const LifestyleTier& tier = (*tiers)[i];
    options[i].titleLevelLabel->setText(lifestyleTierAlert(game_, tier, i).title);
    // The first tier's energy label stays blank; every other tier shows its boost, e.g. a boost of
    // 3 reads "+3".
    options[i].energyChangeLabel->setText(i == 0 ? "" : "+" + std::to_string(tier.boost));
    options[i].costLabel->setText("-" + currency.format(tier.cost));
  }
  descriptionLabel->setText(lifestyleDescription(game_, category_));
}

void LifestyleChoicesViewController::resetOptionMarks() {
  for (Option& option : options) option.optionButton->setSystemImage("circle");
}

// The page says which tier the player pays for: its option is the one ticked, from the page's
// opening and again once a tap's answer leaves it so.
void LifestyleChoicesViewController::markHeldOption() {
  resetOptionMarks();
  if (const auto held = heldLifestyleOption(game_, category_))
    options[*held].optionButton->setSystemImage("checkmark.circle");
  descriptionLabel->setText(lifestyleDescription(game_, category_));
}

void LifestyleChoicesViewController::optionButton(std::size_t option) {
  const auto* tiers = lifestyleTiers(category_);
  // This range check guards the option - 1 indexing below.
  if (!tiers || option < 1 || option > 5) return;
  resetOptionMarks();
  // The tapped option is ticked before any answer, so the choice stays visible while the alert is
  // up.
  options[option - 1].optionButton->setSystemImage("checkmark.circle");
  const TierAlert text = lifestyleTierAlert(game_, (*tiers)[option - 1], option - 1);
  AlertController alert(text.title, text.message);
  if (text.affordable) {
    // Declining puts the tick back on the held tier.
    alert.addAction("Nope", AlertActionStyle::Default, [this] { markHeldOption(); });
    alert.addAction("Confirm", AlertActionStyle::Default, [this, option] { recordTier(option); });
    present(std::move(alert));
  } else {
    alert.addAction("Ok");
    present(std::move(alert));
    // An unaffordable tier has only Ok. The tick is restored right away instead of inside that
    // action.
    markHeldOption();
  }
}

void LifestyleChoicesViewController::recordTier(std::size_t option) {
  // The action's argument is the category and the 1-based option joined by a space: category 2,
  // option 3 gives "2 3".
  const ActionOutcome outcome = runAction(game_, kHoldLifestyleTierAction,
                                          std::to_string(category_) + " " + std::to_string(option), this);
  // Marks are refreshed before the verdict is checked, so a refused hold still shows the tier
  // actually held.
  markHeldOption();
  if (!outcome.verdict) {
    AlertController alert(outcome.verdict.title, outcome.verdict.message);
    alert.addAction("Ok");
    present(std::move(alert));
    return;
  }
  // The weekly total changes only when the hold succeeded.
  refreshWeeklyExpensesLabel();
}

void LifestyleChoicesViewController::clearExpenseButton() {
  const WeeklyLineItem* last = nullptr;
  // Every matching line is scanned, so the last line with category 0 and this category's expense
  // type is the one named.
  for (const WeeklyLineItem& line : game_.allWeeklyLineItems)
    if (line.category == 0 && line.typeOfExpense == category_) last = &line;
  if (!last) {
    AlertController alert("No Expense Found", "\nYou don't have a weekly expense in this category.");
    alert.addAction("👍");
    present(std::move(alert));
    return;
  }
  AlertController alert("Remove " + last->title + " Expense?", "\nWould you like to clear this expense?");
  alert.addAction("Nope");
  // The action's outcome is not checked here; the total and the marks are refreshed from whatever
  // state it leaves.
  alert.addAction("Confirm", AlertActionStyle::Default, [this] {
    runAction(game_, kClearLifestyleTierAction, std::to_string(category_), this);
    refreshWeeklyExpensesLabel();
    markHeldOption();
  });
  present(std::move(alert));
}

void LifestyleChoicesViewController::closeButton() {
  dismiss();
}

}  // namespace lumora
