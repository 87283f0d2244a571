/*
 * Runs the renewal negotiation screen for the season picked by game_.selection.selectedAuditionId.
 * loadView lays out the widgets and wires their taps. viewDidLoad fetches the RenewalPage through
 * runAction and copies its terms. The up and down buttons change the ask inside `terms`, and
 * refreshLabels redraws the pay and chance. Negotiate sends the current paymentCount as a second
 * action and reports the outcome in an alert. loadView must run before viewDidLoad, because every
 * later method uses the buttons and labels it creates.
 */
#include "career/database/screens/RenewalNegotiationViewController.hpp"

#include <QHBoxLayout>

#include "career/database/DatabaseActions.hpp"
#include "platform/uikit/ImageView.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/AttributedStyledText.hpp"
#include "ui/common/screens/ScreenKit.hpp"
#include "ui/common/screens/TapFeedback.hpp"

namespace lumora {

using namespace kit;

RenewalNegotiationViewController::RenewalNegotiationViewController(Game& game) : game_(game) {}

void RenewalNegotiationViewController::loadView() {
  setBackgroundColor(toQColor(palette::charcoal));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(18, 16, 18, 20);
  layout->setSpacing(12);
  // The close button and the 44-point masks image share one top bar, with a stretch between them
  // that pushes the image to the right edge.
  closeButton = makeCloseButton(this);
  auto* bar = new QHBoxLayout();
  bar->addWidget(closeButton);
  bar->addStretch(1);
  imageView = new ImageView(this);
  imageView->setObjectName(QStringLiteral("imageView"));
  imageView->setFixedSize(44, 44);
  imageView->setSystemImage("theatermasks.fill", toQColor(palette::masksGold));
  bar->addWidget(imageView);
  layout->addLayout(bar);
  titleLabel = makeLabel(this, "titleLabel", 0);
  titleLabel->setTextColor(toQColor(palette::whiteUI));
  titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // The title takes stretch 1, so it absorbs the spare height and the asking row and button sit at
  // the bottom.
  layout->addWidget(titleLabel, 1);

  auto* asking = new QHBoxLayout();
  downButton = makeButton(this, "downButton");
  downButton->setSystemImage("minus.circle.fill");
  downButton->setFixedSize(44, 44);
  auto* figures = new QVBoxLayout();
  payLabel = makeLabel(this, "payLabel", 1);
  payLabel->setFontName(kDemiBold, TextSize::ScreenTitle);
  payLabel->setTextColor(toQColor(palette::whiteUI));
  payLabel->setAlignment(Qt::AlignCenter);
  percentageLabel = makeLabel(this, "percentageLabel", 1);
  percentageLabel->setAlignment(Qt::AlignCenter);
  figures->addWidget(payLabel);
  figures->addWidget(percentageLabel);
  upButton = makeButton(this, "upButton");
  upButton->setSystemImage("plus.circle.fill");
  upButton->setFixedSize(44, 44);
  asking->addWidget(downButton);
  asking->addLayout(figures, 1);
  asking->addWidget(upButton);
  layout->addLayout(asking);
  negotiateButton = makeButton(this, "negotiateButton");
  negotiateButton->setTitleColor(toQColor(palette::blackUI));
  negotiateButton->setTitleFontName(kDemiBold, TextSize::Callout);
  negotiateButton->setMinimumHeight(52);
  layout->addWidget(negotiateButton);

  closeButton->onTap([this] { closeButtonAction(); });
  upButton->onTap([this] { upButtonAction(); });
  downButton->onTap([this] { downButtonAction(); });
  negotiateButton->onTap([this] { negotiateButtonAction(); });
}

void RenewalNegotiationViewController::viewDidLoad() {
  // The currency formatter is set to no fraction digits, so payLabel shows whole amounts without
  // cents.
  formatter = NumberFormatter(NumberFormatter::Style::Currency);
  formatter.setMaximumFractionDigits(0);
  negotiateButton->setCornerRadius(20);
  negotiateButton->setBackgroundColor(greenPaletteUI);
  upButton->setTintColor(palette::standardGrey);
  downButton->setTintColor(palette::standardGrey);
  // The selected audition id is passed as a string argument. If the action fails, valueOr falls
  // back to a default RenewalPage, so the screen still opens with default terms.
  const RenewalPage page =
      runAction(game_, kRenewalNegotiationAction, std::to_string(game_.selection.selectedAuditionId), this)
          .valueOr(RenewalPage{});
  terms = page.terms;
  // The title text is set only when the page carries a history; otherwise titleLabel keeps
  // whatever text it already had.
  if (page.history) {
    titleLabel->setAttributedText(attributedString(
        renewalPageText(game_, *page.history, page.pitchLine, terms.isRoyalty, platformBoldFace())));
  }
  negotiateButton->setTitle("NEGOTIATE 75");
  negotiateButton->setSystemImage("bolt.fill");
  // The bolt image is placed after the title text rather than before it.
  negotiateButton->setImageAfterTitle(true);
  refreshLabels();
}

// Must be called after every change to `terms`; the labels do not follow the terms on their own.
void RenewalNegotiationViewController::refreshLabels() {
  payLabel->setText(askedText(terms, formatter));
  percentageLabel->setAttributedText(
      AttributedString(chanceText(terms), face(kDemiBold, TextSize::Caption, palette::standardGrey)));
}

void RenewalNegotiationViewController::upButtonAction() {
  // The bounce plays only while paymentCount is below kMaxNegotiationSteps. raiseAsk and the
  // refresh run either way, and this method itself never caps the count.
  if (terms.paymentCount <= kMaxNegotiationSteps - 1) tapBounceWithHaptic(upButton);
  raiseAsk(terms);
  refreshLabels();
}

void RenewalNegotiationViewController::downButtonAction() {
  // The bounce plays only while paymentCount is above zero. lowerAsk still runs when the count is
  // zero.
  if (terms.paymentCount > 0) tapBounceWithHaptic(downButton);
  lowerAsk(terms);
  refreshLabels();
}

void RenewalNegotiationViewController::negotiateButtonAction() {
  const ActionOutcome ran =
      runAction(game_, kNegotiateRenewalAction, std::to_string(terms.paymentCount), this);
  // On a failed verdict, an alert appears only if the verdict has a title; a failure with an empty
  // title ends silently.
  if (!ran.verdict) {
    if (!ran.verdict.title.empty()) present(kit::noticeAlert(ran.verdict));
    return;
  }
  // A successful run whose value is not a NegotiationOutcome also returns with nothing shown.
  if (!ran.holds<NegotiationOutcome>()) return;
  const NegotiationOutcome outcome = ran.valueOr(NegotiationOutcome{});
  present(AlertController(outcome.alertTitle, outcome.alertMessage).addAction("👍"));
  // The button is hidden only after an outcome is shown, so a failed attempt leaves it available
  // to try again.
  negotiateButton->hide();
}

void RenewalNegotiationViewController::closeButtonAction() {
  dismiss();
}

}  // namespace lumora
