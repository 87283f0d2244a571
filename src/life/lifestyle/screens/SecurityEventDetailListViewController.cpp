/*
 * Shows the security incident history. A summary comes from the history action, and a list is
 * bound to the game's security events, with each event turned into display text by
 * securityHistoryRow.
 */
#include "life/lifestyle/screens/SecurityEventDetailListViewController.hpp"

#include "life/lifestyle/Lifestyle.hpp"
#include "life/lifestyle/LifestyleActions.hpp"
#include "platform/uikit/Label.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

using namespace kit;

namespace {
constexpr const char* kSecurityEventCell = "securityEventDetailViewCell";
}

SecurityEventDetailListViewController::SecurityEventDetailListViewController(Game& game) : game_(game) {}

void SecurityEventDetailListViewController::loadView() {
  const DatabasePage page = makeDatabasePage(this);
  page.header->setText("Security Incidents");
  page.close->onTap([this] { closeButton(); });
  summaryView = makeCard(this, "summaryView", palette::darkRow, 20);
  descriptionLabel = makeLabel(summaryView, "descriptionLabel");
  descriptionLabel->setFontName(kMedium, TextSize::Footnote);
  descriptionLabel->setTextColor(toQColor(palette::lightText));
  // This default text stays when the history action yields no summary.
  descriptionLabel->setText("No security incidents yet.");
  columnLayout(summaryView, 12, 0)->addWidget(descriptionLabel);
  securityDetailTableView = makeTable(this, "securityDetailTableView", 60);
  page.column->addWidget(summaryView);
  page.column->addWidget(securityDetailTableView, 1);
}

void SecurityEventDetailListViewController::viewDidLoad() {
  summaryView->setCornerRadius(20);
  // The summary replaces the default only when the action's value holds a string; an outcome
  // without one falls back to nullopt.
  if (auto summary = runAction(game_, kSecurityHistoryAction, {}, this)
                         .valueOr<std::optional<std::string>>(std::nullopt))
    descriptionLabel->setAttributedText(
        AttributedString(*summary, face(kMedium, TextSize::Tiny, palette::standardGrey)));
  events_ = bindRecords<SecurityEventDetailTableViewCell>(
      securityDetailTableView, game_.allSecurityEvents, kSecurityEventCell,
      [](SecurityEventDetailTableViewCell& cell, const SecurityEvent& event, int) {
        // The title cell stacks the event title, then the loss in pink on a new line, then a grey
        // suffix. The number cell shows the share followed by a smaller grey tally.
        const SecurityHistoryRow row = securityHistoryRow(event);
        AttributedString title(row.title, face(kDemiBold, TextSize::Body, palette::whiteUI));
        title.append("\n" + row.loss, face(kDemiBold, TextSize::Tiny, palette::pinkPaletteUI));
        title.append(row.suffix, face(kMedium, TextSize::Tiny, palette::standardGrey));
        cell.titleLabel->setAttributedText(title);
        AttributedString number(row.share, face(kDemiBold, TextSize::Body, palette::whiteUI));
        number.append(row.tally, face(kDemiBold, TextSize::Tiny, palette::standardGrey));
        cell.numberLabel->setAttributedText(number);
        cell.titleLabel->setAdjustsFontSizeToFitWidth(true, 0.5);
        cell.numberLabel->setAdjustsFontSizeToFitWidth(true, 0.5);
      });
}

void SecurityEventDetailListViewController::closeButton() {
  dismiss();
}

}  // namespace lumora
