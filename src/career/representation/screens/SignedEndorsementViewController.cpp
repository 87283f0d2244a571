/*
 * Lists the actor's signed brand deals. loadView builds the header, a summary sentence and the
 * table. viewDidLoad subscribes to the deal notification, fetches the deals, and binds the table
 * to myEndorsements, so each row is drawn from that vector. When the notification fires, the
 * vector is fetched again and the table reloaded. Tapping a row writes the deal's id into the
 * game's selection before the detail segue.
 */
#include "career/representation/screens/SignedEndorsementViewController.hpp"

#include "career/representation/EndorsementActions.hpp"
#include "career/representation/Endorsements.hpp"
#include "career/representation/screens/EndorsementRoutes.hpp"
#include "text/NumberText.hpp"
#include "ui/common/screens/AttributedStyledText.hpp"
#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

using namespace kit;

namespace {
// Reuse identifier given to the record binding for this table's cells.
constexpr const char* kSignedEndorsementCell = "signedEndorsementViewCell";
}

SignedEndorsementViewController::SignedEndorsementViewController(Game& game) : game_(game) {}

void SignedEndorsementViewController::loadView() {
  setBackgroundColor(toQColor(palette::charcoal));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(Spacing::Margin, 12, Spacing::Margin, Spacing::Standard);
  layout->setSpacing(Spacing::Standard);
  Button* close = makeCloseButton(this);
  headerLabel = makeLabel(this, "headerLabel", 1);
  headerLabel->setFontName(kDemiBold, TextSize::Title3);
  headerLabel->setTextColor(toQColor(palette::whiteUI));
  headerLabel->setAlignment(Qt::AlignCenter);
  headerLabel->setText("Endorsements");
  layout->addLayout(makeTopBar(close, headerLabel));
  descriptionLabel = makeLabel(this, "descriptionLabel", 0);
  descriptionLabel->setTextColor(toQColor(palette::whiteUI));
  layout->addWidget(descriptionLabel);
  signedEndorsementTableView = makeTable(this, "signedEndorsementTableView", 65);
  fillTableBackground(signedEndorsementTableView, palette::charcoal);
  layout->addWidget(signedEndorsementTableView, 1);
  close->onTap([this] { closeButton(); });
}

void SignedEndorsementViewController::viewDidLoad() {
  signedEndorsementObserver_ =
      game_.notifications.addObserver(this, "signedEndorsementNotification",
                                      [this](const Notification& n) { onNotificationWithNotification(n); });
  headerLabel->setAdjustsFontSizeToFitWidth(true, 0.5);
  // The deals are fetched before the table is bound, so the first rows come from the loaded list
  // rather than an empty one.
  showSignedEndorsements();
  endorsementList_ = bindRecords<SignedEndorsementTableViewCell>(
      signedEndorsementTableView, myEndorsements, kSignedEndorsementCell,
      [this](SignedEndorsementTableViewCell& cell, const Endorsement& deal, int) {
        cell.titleLabel->setText(deal.companyName);
        cell.signedEndorsementLabel->setAttributedText(
            AttributedString(compactCurrencyText(toInt64Saturating(deal.totalAmountSigned)),
                             face(kDemiBold, TextSize::Headline, greenPaletteUI)));
        const SignedEndorsementRow row = signedEndorsementRow(deal);
        AttributedString subtitle;
        // A deal with empty energy text shows only its status. Otherwise the subtitle reads
        // energy, a pink bolt, a bullet, then the status.
        if (!row.energy.empty()) {
          subtitle.append(row.energy, face(kMedium, TextSize::Tiny));
          subtitle.appendSymbol("bolt.fill", pinkPaletteUI, 0.5, -2);
          subtitle.append(" • ", face(kMedium, TextSize::Tiny));
        }
        subtitle.append(row.status, face(kMedium, TextSize::Tiny));
        cell.subTitleLabel->setAttributedText(subtitle);
      });
  // A tap passes the tapped record to openSignedEndorsement. The row index is ignored.
  endorsementList_->setSelect([this](const Endorsement& deal, int) { openSignedEndorsement(deal); });
  // A tap opens the deal's page; the row is no choice to mark (an ended deal would look current).
  endorsementList_->setHighlightsSelection(false);
}

// The notification's contents are not read. Any post fetches the whole list again and redraws
// every row.
void SignedEndorsementViewController::onNotificationWithNotification(const Notification&) {
  showSignedEndorsements();
  signedEndorsementTableView->reloadData();
}

void SignedEndorsementViewController::showSignedEndorsements() {
  // If the action fails, valueOr leaves an empty list, so the table shows no rows rather than the
  // previous ones.
  myEndorsements = runAction(game_, kSignedDealsAction, {}, this).valueOr(std::vector<Endorsement>{});
  // The summary sentence uses the same fetched list as the rows, plus the stored manager
  // commission, so the two come from one fetch.
  descriptionLabel->setAttributedText(attributedString(
      signedEndorsementsSentence(myEndorsements, game_.state.managerCommission, Face::DemiBold)));
}

void SignedEndorsementViewController::openSignedEndorsement(const Endorsement& deal) {
  // The selection is written before the segue, so it is already in place when the segue runs.
  game_.selection.selectedEndorsementId = deal.endorsementId;
  performSegue(kGoToSignedEndorsementDetail);
}

void SignedEndorsementViewController::closeButton() {
  dismiss();
}

}  // namespace lumora
