/*
 * Lists the actor's angel investments. viewDidLoad runs the list action once, keeps the result in
 * `investments`, shows its summary and binds each row to a cell. A tapped row stores its film id
 * in game_.selection, then either segues to the detail screen, which reads that id, or explains in
 * an alert why it cannot open.
 */
#include "money/screens/AngelInvestmentListViewController.hpp"

#include "money/MoneyActions.hpp"
#include "money/screens/MoneyRoutes.hpp"
#include "money/screens/RoyaltyReportPage.hpp"
#include "platform/foundation/Console.hpp"
#include "state/Game.hpp"
#include "ui/common/screens/AttributedStyledText.hpp"
#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

using namespace kit;

AngelInvestmentListViewController::AngelInvestmentListViewController(Game& game) : game_(game) {}

void AngelInvestmentListViewController::loadView() {
  const ReportPage page = makeReportPage(this, "Angel Investments", "angelInvestmentListTableView", 100);
  headerLabel = page.header;
  descriptionLabel = page.description;
  angelInvestmentListTableView = page.table;
  page.close->onTap([this] { closeButton(); });
}

void AngelInvestmentListViewController::viewDidLoad() {
  loadAngelInvestments();
}

void AngelInvestmentListViewController::loadAngelInvestments() {
  // A failed action yields an empty list, so the screen shows an empty summary and no rows.
  investments = runAction(game_, kAngelInvestmentListAction, {}, this).valueOr(AngelInvestmentList{});
  descriptionLabel->setAttributedText(attributedString(investments.summary));
  rows_ = bindRecords<AngelInvestmentListTableViewCell>(
      angelInvestmentListTableView, investments.rows, "angelInvestmentListViewCell",
      [](AngelInvestmentListTableViewCell& cell, const AngelInvestmentRow& row, int) {
        cell.titleLabel->setText(row.title);
        cell.stageLabel->setText(row.stageText);
        cell.weeksRemainingLabel->setText(row.countdown);
        // A row without its own countdown colour shows the countdown in white.
        cell.weeksRemainingLabel->setTextColor(toQColor(row.countdownColor.value_or(palette::whiteUI)));
        cell.weeksSubtitleLabel->setText(row.weeksSubtitle);
        cell.subTitleLabel->setAttributedText(attributedString(row.subtitle));
      });
  // The callback's index points into investments.rows, the same vector bound just above, so the
  // two stay in step as long as `investments` is not replaced without rebinding.
  rows_->setSelect([this](const AngelInvestmentRow&, int row) { openAngelInvestment(row); });
  rows_->setHighlightsSelection(false);
}

void AngelInvestmentListViewController::openAngelInvestment(int row) {
  const std::int64_t filmId = investments.rows[static_cast<std::size_t>(row)].filmId;
  // The id is stored before the check, so it stays selected even when the detail does not open.
  game_.selection.selectedAngelInvestmentFilmId = filmId;
  // The availability verdict decides whether the detail opens. On refusal the same verdict is
  // shown to the player in the notice alert.
  const Verdict opens = kAngelInvestmentDetailAction.available(game_, std::to_string(filmId));
  if (opens) {
    performSegue(kGoToAngelInvestmentDetails);
    return;
  }
  consolePrint("Angel investment " + std::to_string(filmId) + " has no film yet");
  present(noticeAlert(opens));
}

void AngelInvestmentListViewController::closeButton() {
  dismiss();
}

}  // namespace lumora
