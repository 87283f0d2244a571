/*
 * Shows one portfolio role as a sheet. loadView builds the widgets and wires the taps, and
 * viewDidLoad styles them, subscribes to "mainNotification" and binds the residual table to
 * myResidualPayments, then fills the page. fillAuditionDetail looks the role up again through
 * findAuditionDetail into `record` and derives every text from the audition helpers.
 * refreshRatingBar and refreshBoostButton read only `record`, so they must run after it has been
 * filled. The rehearse action re-reads the record before branching on its result, and closing
 * posts "portfolioNotification" before the sheet is dismissed.
 */
#include "career/auditions/screens/AuditionDetailViewController.hpp"

#include <QVBoxLayout>

#include "career/auditions/AuditionActions.hpp"
#include "career/auditions/screens/AuditionRoutes.hpp"
#include "career/auditions/screens/ResidualSpecificsTableViewCell.hpp"
#include "platform/foundation/Numbers.hpp"
#include "platform/uikit/ProgressView.hpp"
#include "state/Game.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/ScreenKit.hpp"
#include "ui/common/screens/TapFeedback.hpp"

namespace lumora {

using namespace kit;

namespace {

// Reuse identifier handed to bindRecords for the residual rows.
constexpr const char* kResidualCell = "residualSpecificsViewCell";

// Maps a piece's tint to a palette colour; DetailTint::None falls out of the switch and returns
// nullopt, so face gets no colour.
std::optional<Color> tintColor(DetailTint tint) {
  switch (tint) {
    case DetailTint::Mint:
      return palette::greenPaletteUI;
    case DetailTint::Gold:
      return palette::yellowUI;
    case DetailTint::Pink:
      return palette::pinkPaletteUI;
    case DetailTint::None:
      break;
  }
  return std::nullopt;
}

// Single-line grey demi-bold caption used for each section title on the page.
Label* captionLabel(QWidget* parent, const char* name) {
  Label* label = makeLabel(parent, name, 1);
  label->setFontName(kDemiBold, TextSize::Caption);
  label->setTextColor(palette::standardGrey);
  return label;
}

}  // namespace

AuditionDetailViewController::AuditionDetailViewController(Game& game) : game_(game) {}

void AuditionDetailViewController::loadView() {
  setBackgroundColor(toQColor(palette::charcoal));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(18, 16, 18, 12);
  layout->setSpacing(8);
  Button* close = makeCloseButton(this);
  headerLabel = makeLabel(this, "headerLabel", 2);
  headerLabel->setAlignment(Qt::AlignHCenter);
  headerLabel->setTextColor(toQColor(palette::whiteUI));
  totalEnergyAvailableLabel = makeLabel(this, "totalEnergyAvailableLabel", 1);
  totalEnergyAvailableLabel->setFontName(kDemiBold, TextSize::Callout);
  totalEnergyAvailableLabel->setTextColor(toQColor(palette::whiteUI));
  // The energy count joins the same row as the close button and the title.
  auto* bar = makeTopBar(close, headerLabel);
  bar->addWidget(totalEnergyAvailableLabel);
  layout->addLayout(bar);

  rehearsalTitleLabel = captionLabel(this, "rehearsalTitleLabel");
  progressBar1 = new ProgressView(this);
  progressBar1->setObjectName(QStringLiteral("progressBar1"));
  progressBar1->setFixedHeight(15);
  rehearseBoostButton = makeButton(this, "rehearseBoostButton");
  rehearseBoostButton->setTitleColor(toQColor(palette::blackUI));
  rehearseBoostButton->setMinimumHeight(40);
  auto* boostRow = new QHBoxLayout();
  // Stretch factor 1 lets the progress bar take the width the boost button leaves.
  boostRow->addWidget(progressBar1, 1);
  boostRow->addWidget(rehearseBoostButton);
  layout->addWidget(rehearsalTitleLabel);
  layout->addLayout(boostRow);

  payTitleLabel = captionLabel(this, "payTitleLabel");
  payLabel = makeLabel(this, "payLabel", 2);
  payLabel->setTextColor(toQColor(palette::whiteUI));
  roleTitleLabel = captionLabel(this, "roleTitleLabel");
  roleTitleLabel->setText("ROLE");
  roleLabel = makeLabel(this, "roleLabel", 1);
  roleLabel->setFontName(kDemiBold, TextSize::Headline);
  roleLabel->setTextColor(toQColor(palette::whiteUI));
  auto* source = captionLabel(this, "sourceTitleLabel");
  source->setText("SOURCE");
  sourceLabel = makeLabel(this, "sourceLabel", 1);
  sourceLabel->setFontName(kDemiBold, TextSize::Headline);
  sourceLabel->setTextColor(toQColor(palette::whiteUI));
  descriptionTitleLabel = captionLabel(this, "descriptionTitleLabel");
  descriptionLabel = makeLabel(this, "descriptionLabel");
  descriptionLabel->setFontName(kMedium, TextSize::Subhead);
  descriptionLabel->setTextColor(toQColor(palette::lightText));
  // The order of this list is the top-to-bottom order of the sections.
  for (QWidget* w :
       std::initializer_list<QWidget*>{payTitleLabel, payLabel, roleTitleLabel, roleLabel, source,
                                       sourceLabel, descriptionTitleLabel, descriptionLabel}) {
    layout->addWidget(w);
  }
  negotiateButton = makeButton(this, "negotiateButton", "NEGOTIATE RENEWAL");
  negotiateButton->setTitleColor(toQColor(palette::blackUI));
  negotiateButton->setTitleFontName(kDemiBold, TextSize::Subhead);
  negotiateButton->setMinimumHeight(40);
  layout->addWidget(negotiateButton);
  residualTitleLabel = captionLabel(this, "residualTitleLabel");
  residualTitleLabel->setText("RESIDUAL PAYMENTS");
  layout->addWidget(residualTitleLabel);
  residualSpecificsTableView = outlet(new TableView(this), "residualSpecificsTableView");
  residualSpecificsTableView->setStyleSheet(QStringLiteral("background: transparent;"));
  // Stretch factor 1 gives the residual table all leftover height.
  layout->addWidget(residualSpecificsTableView, 1);

  close->onTap([this] { closeButton(); });
  rehearseBoostButton->onTap([this] { rehearsalBoostButton(); });
  negotiateButton->onTap([this] { negotiationButton(); });
}

void AuditionDetailViewController::viewDidLoad() {
  // Must be set before fillAuditionDetail, because payLinePieces formats the pay with it.
  decimalformatter = wholeCurrencyFormatter();
  // The subscription lives as long as mainObserver_; each "mainNotification" only refreshes the
  // rating bar and energy count.
  mainObserver_ = game_.notifications.addObserver(
      this, "mainNotification", [this](const Notification& n) { onNotificationWithNotification(n); });
  // Stays hidden unless fillAuditionDetail finds residual payments.
  residualTitleLabel->hide();
  rehearseBoostButton->setBackgroundColor(yellowBoostUIColor);
  negotiateButton->setBackgroundColor(palette::greenPaletteUI);
  lumora::setCornerRadius(progressBar1, 7.5);
  rehearseBoostButton->setCornerRadius(10);
  negotiateButton->setCornerRadius(10);
  headerLabel->setAdjustsFontSizeToFitWidth(true, 0.5);
  payLabel->setAdjustsFontSizeToFitWidth(true, 0.5);
  residualSpecificsTableView->setRowHeight(65);
  // The table draws from myResidualPayments, so that vector must be reloaded together with the
  // table. Each row gets its own currency formatter with up to two fraction digits, unlike the
  // whole-currency decimalformatter. The row title depends on the total count and the row index.
  residualList_ = bindRecords<ResidualSpecificsTableViewCell>(
      residualSpecificsTableView, myResidualPayments, kResidualCell,
      [this](ResidualSpecificsTableViewCell& cell, const WeeklyEarnings& payment, int row) {
        cell.mainView->setCornerRadius(10);
        cell.titleLabel->setText(
            residualPaymentTitle(myResidualPayments.size(), static_cast<std::size_t>(row)));
        cell.subTitleLabel->setText(residualPaymentWhen(payment, game_.state.weekNumberForTracking));
        NumberFormatter currency(NumberFormatter::Style::Currency);
        currency.setMaximumFractionDigits(2);
        cell.residualsPaidLabel->setAttributedText(
            AttributedString(currency.format(payment.residualsEarned),
                             face(kDemiBold, TextSize::Headline, palette::greenPaletteUI)));
      });
  // Fill first: refreshRatingBar reads `record`, which only fillAuditionDetail sets.
  fillAuditionDetail();
  refreshRatingBar();
}

// Re-run on each appearance so the bar and energy are current after a sheet shown over this one
// closes.
void AuditionDetailViewController::viewWillAppear() {
  refreshRatingBar();
}

void AuditionDetailViewController::onNotificationWithNotification(const Notification&) {
  refreshRatingBar();
}

void AuditionDetailViewController::fillAuditionDetail() {
  // If the role can no longer be found, nothing is filled and the labels keep their loadView
  // state.
  record = findAuditionDetail(game_);
  if (!record.found()) return;
  const Audition& r = record.shown();
  // Commercials show the generic word instead of their title.
  const std::string displayTitle = r.typeOfFilm == kCommercial ? "Commercial" : r.title;

  // Residuals are recomputed on each fill; the heading shows only when there is at least one, and
  // the table is reloaded to match.
  myResidualPayments = residualPaymentsFor(game_, r);
  residualTitleLabel->setVisible(!myResidualPayments.empty());
  residualSpecificsTableView->reloadData();

  headerLabel->setAttributedText(AttributedString(displayTitle, face(kDemiBold, TextSize::Title3))
                                     .append("\nSUBMISSIONS", face(kMedium, TextSize::Micro)));
  AttributedString pay;
  for (const TintedText& piece : payLinePieces(r, decimalformatter)) {
    pay.append(piece.text, face(kDemiBold, TextSize::Headline, tintColor(piece.tint)));
  }
  payLabel->setAttributedText(pay);
  // Only the first piece's plain text is used here; for wrapped titles refreshBoostButton replaces
  // it with all pieces, tinted.
  payTitleLabel->setText(payTitlePieces(r).front().text);
  // "ROLE" from loadView is only ever upgraded here, never reset.
  if (r.isPrincipal == 1) roleTitleLabel->setText("PRINCIPAL ROLE");
  descriptionTitleLabel->setText(descriptionTitleText(r));
  descriptionLabel->setText(r.description);
  roleLabel->setText(r.role);
  sourceLabel->setText(r.source);
  negotiateButton->setVisible(negotiationOffered(r, game_.state.weekNumberForTracking));
  // Runs last because it needs the record just fetched.
  refreshBoostButton();
}

// With a value, the bar shows it as a fraction of 100 (72 becomes 0.72) and scoreColor picks its
// tint. With no value, the bar and its title are hidden only at or before the submitted stage;
// later stages leave them as they were. The energy count is updated even when no record is found.
void AuditionDetailViewController::refreshRatingBar() {
  if (record.found()) {
    const Audition& r = record.shown();
    if (const std::optional<double> value = ratingBarValue(game_, r)) {
      progressBar1->setProgress(*value / 100.0);
      progressBar1->setProgressTintColor(toQColor(scoreColor(toInt64Saturating(*value))));
    } else if (r.funnelStage <= kStageSubmitted) {
      progressBar1->hide();
      rehearsalTitleLabel->hide();
    }
  }
  totalEnergyAvailableLabel->setText(std::to_string(game_.state.totalEnergyAvailable));
}

void AuditionDetailViewController::refreshBoostButton() {
  if (!record.found()) return;
  const Audition& r = record.shown();
  // The model depends on the role's stage and the current week; the costs are stored only for the
  // matching action, and the other keeps its earlier value.
  const BoostButtonModel model = boostButtonFor(r, game_.state.weekNumberForTracking);
  if (model.action == BoostAction::RehearseAudition) rehearseBoostCost = model.cost;
  if (model.action == BoostAction::RehearsePerformance) performanceBoostCost = model.cost;

  rehearseBoostButton->setVisible(model.action != BoostAction::None);
  rehearsalTitleLabel->setVisible(!model.ratingTitleHidden);
  rehearsalTitleLabel->setText(model.ratingTitle);
  // Only Shown and Hidden change the bar; any other value leaves its visibility alone.
  if (model.bar == BarVisibility::Shown) progressBar1->show();
  if (model.bar == BarVisibility::Hidden) progressBar1->hide();

  // Promotion uses a plain title with a trailing bolt icon on purple; the other actions get a
  // footnote-sized attributed title over the background set earlier.
  if (model.action == BoostAction::Promote) {
    rehearseBoostButton->setTitle(model.buttonTitle);
    rehearseBoostButton->setSystemImage("bolt.fill");
    rehearseBoostButton->setImageAfterTitle(true);
    rehearseBoostButton->setBackgroundColor(purplePaletteUI);
  } else if (model.action != BoostAction::None) {
    rehearseBoostButton->setAttributedTitle(
        AttributedString(model.buttonTitle, face(kDemiBold, TextSize::Footnote)));
  }

  // Wrapped titles rebuild the pay caption from all pieces: with three pieces, the first two are
  // medium and the third demi-bold, each in its own tint.
  if (r.funnelStage == kStageWrapped) {
    const std::vector<TintedText> pieces = payTitlePieces(r);
    AttributedString title;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      const bool last = i + 1 == pieces.size();
      title.append(pieces[i].text,
                   face(last ? kDemiBold : kMedium, TextSize::Footnote, tintColor(pieces[i].tint)));
    }
    payTitleLabel->setAttributedText(title);
  }
}

void AuditionDetailViewController::rehearsalBoostButton() {
  if (!record.found()) return;
  // The action is keyed by the title's film id as a string.
  const ActionOutcome outcome =
      runAction(game_, kRehearseAction, std::to_string(record.shown().filmId), this);
  // Re-read straight after the action so the refreshes below see the state it left.
  record = findAuditionDetail(game_);
  // A refusal of the title itself (gone since the page loaded) gives no result: the page says
  // why and stays as it is.
  if (!outcome.holds<BoostResult>()) {
    if (!outcome.verdict.title.empty()) present(kit::noticeAlert(outcome.verdict));
    tapBounce(totalEnergyAvailableLabel);
    return;
  }
  // The holds check above guarantees a value, so the Refused fallback is not reached from here.
  switch (outcome.valueOr(BoostResult::Refused)) {
    case BoostResult::Rehearsed:
      refreshRatingBar();
      refreshBoostButton();
      tapBounceWithHaptic(rehearseBoostButton);
      break;
    // refreshRatingBar is not called on this path, so the energy count is set by hand before
    // leaving.
    case BoostResult::PromotionStarted:
      rehearseBoostButton->hide();
      totalEnergyAvailableLabel->setText(std::to_string(game_.state.totalEnergyAvailable));
      performSegue(kGoToFilmPromotion);
      break;
    // A refusal with a result shows no alert; only the energy count bounces.
    case BoostResult::Refused:
      tapBounce(totalEnergyAvailableLabel);
      break;
  }
}

void AuditionDetailViewController::negotiationButton() {
  negotiateButton->hide();
  // The renewal screen is reached through the game's selection, so the index must be stored before
  // the segue.
  game_.selection.selectedAuditionIndex = record.getAuditionIndex;
  tapBounceWithHaptic(negotiateButton);
  performSegue(kGoToRenewalNegotiation);
}

void AuditionDetailViewController::closeButton() {
  // Posted before dismissing so screens observing "portfolioNotification" can refresh their lists.
  game_.notifications.post("portfolioNotification", this);
  dismiss();
}

}  // namespace lumora
