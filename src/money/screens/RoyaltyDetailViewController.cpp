/*
 * Shows the royalty report: loadView builds the shared report page and keeps its header, summary
 * and table, wiring close to dismiss; viewDidLoad fetches the report, writes its summary and binds
 * its payouts to the table.
 */
#include "money/screens/RoyaltyDetailViewController.hpp"

#include "money/MoneyActions.hpp"
#include "money/screens/RoyaltyReportPage.hpp"
#include "state/Game.hpp"
#include "ui/common/screens/AttributedStyledText.hpp"

namespace lumora {

RoyaltyDetailViewController::RoyaltyDetailViewController(Game& game) : game_(game) {}

void RoyaltyDetailViewController::loadView() {
  const ReportPage page = makeReportPage(this, "Royalties", "recentRoyaltiesTableView", 65);
  headerLabel = page.header;
  descriptionLabel = page.description;
  recentRoyaltiesTableView = page.table;
  page.close->onTap([this] { closeButton(); });
}

void RoyaltyDetailViewController::viewDidLoad() {
  // A failed action yields an empty report, leaving the summary blank and the table without rows.
  report = runAction(game_, kRoyaltyReportAction, {}, this).valueOr(PaymentReport{});
  descriptionLabel->setAttributedText(attributedString(report.summary));
  // The bound rows read the member report by reference, so it must not be replaced or destroyed
  // while rows_ exists.
  rows_ = bindPaymentRows(recentRoyaltiesTableView, report, "recentRoyaltiesViewCell",
                          &RoyaltyDetailTableViewCell::royaltiesPaidLabel);
}

void RoyaltyDetailViewController::closeButton() {
  dismiss();
}

}  // namespace lumora
