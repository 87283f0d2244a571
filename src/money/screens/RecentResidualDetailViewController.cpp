/*
 * Shows the residual report: loadView builds the shared report page and keeps its header, summary
 * and table, wiring the close button to dismiss; viewDidLoad then fetches the report, writes its
 * summary and binds its payments to the table.
 */
#include "money/screens/RecentResidualDetailViewController.hpp"

#include "money/MoneyActions.hpp"
#include "money/screens/RoyaltyReportPage.hpp"
#include "state/Game.hpp"
#include "ui/common/screens/AttributedStyledText.hpp"

namespace lumora {

RecentResidualDetailViewController::RecentResidualDetailViewController(Game& game) : game_(game) {}

void RecentResidualDetailViewController::loadView() {
  const ReportPage page = makeReportPage(this, "Residuals", "recentResidualTableView", 65);
  headerLabel = page.header;
  descriptionLabel = page.description;
  recentResidualTableView = page.table;
  page.close->onTap([this] { closeButton(); });
}

void RecentResidualDetailViewController::viewDidLoad() {
  // A failed action falls back to an empty report, so the screen shows an empty summary and no
  // rows.
  report = runAction(game_, kResidualReportAction, {}, this).valueOr(PaymentReport{});
  descriptionLabel->setAttributedText(attributedString(report.summary));
  // The row filler reads this member report by reference, so the report must stay in place as long
  // as rows_ lives.
  rows_ = bindPaymentRows(recentResidualTableView, report, "recentResidualDetailViewCell",
                          &RecentResidualDetailTableViewCell::residualsPaidLabel);
}

void RecentResidualDetailViewController::closeButton() {
  dismiss();
}

}  // namespace lumora
