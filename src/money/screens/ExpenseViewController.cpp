/*
 * Shows the actor's weekly line items as an expense sheet: a white card over a dim scrim holding a
 * close button, a title, a weekly total and a table. loadView only builds and lays out the
 * widgets; viewDidLoad then fetches the rows and fills them, so it relies on loadView having set
 * summaryView, subtitleLabel and expenseTableView first. The table rows come from the expense-list
 * action. The subtitle's total is worked out separately, from game_.allWeeklyLineItems.
 */
#include "money/screens/ExpenseViewController.hpp"

#include "money/MoneyActions.hpp"
#include "money/MoneyText.hpp"
#include "money/Statements.hpp"
#include "platform/foundation/TextTransforms.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

using namespace kit;

ExpenseViewController::ExpenseViewController(Game& game) : game_(game) {}

void ExpenseViewController::loadView() {
  setBackgroundColor(toQColor(palette::scrim));
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(Spacing::Margin, 60, Spacing::Margin, 40);
  summaryView = makeCard(this, "summaryView", palette::whiteUI, 0);
  outer->addWidget(summaryView);
  auto* layout = new QVBoxLayout(summaryView);
  layout->setContentsMargins(Spacing::Margin, 12, Spacing::Margin, 12);
  layout->setSpacing(Spacing::Standard);
  closeButtonOutlet = makeCloseButton(summaryView);
  Label* header = darkLabel(summaryView, "headerLabel", 1);
  header->setFontName(kDemiBold, TextSize::Title3);
  header->setAlignment(Qt::AlignCenter);
  header->setText("Expenses");
  layout->addLayout(makeTopBar(closeButtonOutlet, header));
  subtitleLabel = darkLabel(summaryView, "subtitleLabel", 1);
  subtitleLabel->setFontName(kDemiBold, TextSize::Body);
  subtitleLabel->setAlignment(Qt::AlignCenter);
  layout->addWidget(subtitleLabel);
  expenseTableView = makeTable(summaryView, "expenseTableView", 40);
  layout->addWidget(expenseTableView, 1);
  // The tap is wired last, once the button exists; it leads to closeButton, which dismisses the
  // sheet.
  closeButtonOutlet->onTap([this] { closeButton(); });
}

void ExpenseViewController::viewDidLoad() {
  summaryView->setCornerRadius(20);
  // valueOr gives an empty list when the action yields no value, so the table simply shows no rows
  // and the load goes on.
  allWeeklyLineItems = runAction(game_, kExpenseListAction, {}, this).valueOr(std::vector<WeeklyLineItem>{});
  // rows_ owns the binding, which lasts as long as the controller. The lambda fills a cell
  // whenever that cell shows. Expenses read in pink and any other line in green.
  rows_ = bindRecords<ExpenseTableViewCell>(
      expenseTableView, allWeeklyLineItems, "expenseViewCell",
      [](ExpenseTableViewCell& cell, const WeeklyLineItem& item, int) {
        cell.titleLabel->setText(uppercasedText(item.title));
        cell.priceLabel->setText(fullMoneyText(item.amount));
        cell.priceLabel->setTextColor(
            toQColor(item.isExpense ? palette::pinkPaletteUI : palette::greenUIColor));
      });
  // The total sums game_.allWeeklyLineItems, not the allWeeklyLineItems fetched above.
  subtitleLabel->setText("Weekly Expenses: " + fullMoneyText(weeklyLineItemsTotal(game_.allWeeklyLineItems)));
}

void ExpenseViewController::closeButton() {
  dismiss();
}

}  // namespace lumora
