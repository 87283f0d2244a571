/*
 * Runs the brand-deal offer sheet. An offer is fetched through an action, its amount and length
 * are adjusted with two pairs of stepper buttons, and signing sends the chosen terms to another
 * action. The optional offer member is the state all handlers share: when the fetch yields none,
 * the buttons are hidden and every handler leaves the labels alone. Each stepper changes the offer
 * in place and then redraws the amount, years and chance labels from it.
 */
#include "career/representation/screens/EndorsementViewController.hpp"

#include <QHBoxLayout>

#include "career/representation/EndorsementActions.hpp"
#include "platform/uikit/ImageView.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/AttributedStyledText.hpp"
#include "ui/common/screens/ScreenKit.hpp"
#include "ui/common/screens/TapFeedback.hpp"

namespace lumora {

using namespace kit;

EndorsementViewController::EndorsementViewController(Game& game) : game_(game) {}

void EndorsementViewController::loadView() {
  QVBoxLayout* layout = makeOfferSheet(this, closeButton, imageView);
  imageView->setImageNamed("endorsementDeal.png");

  titleLabel = makeLabel(this, "titleLabel", 0);
  titleLabel->setTextColor(toQColor(palette::whiteUI));
  titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  layout->addWidget(titleLabel);
  addOfferPicture(layout, imageView);

  endorsementTitleLabel = makeLabel(this, "endorsementTitleLabel", 1);
  endorsementTitleLabel->setFontName(kDemiBold, TextSize::Footnote);
  endorsementTitleLabel->setTextColor(toQColor(palette::whiteUI));
  endorsementTitleLabel->setAlignment(Qt::AlignCenter);
  layout->addWidget(endorsementTitleLabel);

  // The first stepper pair sets the amount and the second sets the years; each value label sits
  // between its minus and plus buttons.
  downButton1 = makeStepperButton(this, "downButton1", "minus.circle.fill");
  upButton1 = makeStepperButton(this, "upButton1", "plus.circle.fill");
  endorsementAmountLabel = makeLabel(this, "endorsementAmountLabel", 1);
  endorsementAmountLabel->setTextColor(toQColor(palette::whiteUI));
  endorsementAmountLabel->setAlignment(Qt::AlignCenter);
  layout->addLayout(makeStepperRow(downButton1, endorsementAmountLabel, upButton1));

  downButton2 = makeStepperButton(this, "downButton2", "minus.circle.fill");
  upButton2 = makeStepperButton(this, "upButton2", "plus.circle.fill");
  endorsementYearsLabel = makeLabel(this, "endorsementYearsLabel", 1);
  endorsementYearsLabel->setTextColor(toQColor(palette::whiteUI));
  endorsementYearsLabel->setAlignment(Qt::AlignCenter);
  layout->addLayout(makeStepperRow(downButton2, endorsementYearsLabel, upButton2));

  percentageLabel = makeLabel(this, "percentageLabel", 0);
  percentageLabel->setTextColor(toQColor(palette::whiteUI));
  percentageLabel->setAlignment(Qt::AlignCenter);
  layout->addWidget(percentageLabel);

  offerButton = makeButton(this, "offerButton");
  offerButton->setTitleColor(toQColor(palette::blackUI));
  offerButton->setTitleFontName(kDemiBold, TextSize::Callout);
  offerButton->setMinimumHeight(52);
  layout->addWidget(offerButton);

  totalCashAvailableLabel = makeLabel(this, "totalCashAvailableLabel", 1);
  totalCashAvailableLabel->setFontName(kDemiBold, TextSize::Caption);
  totalCashAvailableLabel->setAlignment(Qt::AlignCenter);
  layout->addWidget(totalCashAvailableLabel);

  closeButton->onTap([this] { closeButtonAction(); });
  upButton1->onTap([this] { upButton1Action(); });
  downButton1->onTap([this] { downButton1Action(); });
  upButton2->onTap([this] { upButton2Action(); });
  downButton2->onTap([this] { downButton2Action(); });
  offerButton->onTap([this] { offerButtonAction(); });
}

void EndorsementViewController::viewDidLoad() {
  // The formatter is set first because buildEndorsementOffer formats the cash line with it.
  formatter = wholeCurrencyFormatter();
  buildEndorsementOffer();
  offerButton->setCornerRadius(20);
  offerButton->setBackgroundColor(greenPaletteUI);
  for (Button* stepper : {upButton1, downButton1, upButton2, downButton2})
    stepper->setTintColor(palette::standardGrey);
  endorsementAmountLabel->setAdjustsFontSizeToFitWidth(true, 0.5);
  refreshOfferLabels();
}

void EndorsementViewController::buildEndorsementOffer() {
  totalCashAvailableLabel->setTextColor(palette::standardGrey);
  totalCashAvailableLabel->setText("CASH AVAILABLE: " + formatter.format(game_.state.totalCashAvailable));
  // A failed action and an action with no offer both leave the optional empty.
  offer = runAction(game_, kEndorsementOfferAction, {}, this)
              .valueOr<std::optional<EndorsementOffer>>(std::nullopt);
  if (!offer) {
    // Nothing to negotiate or sign.
    for (Button* button : {offerButton, upButton1, downButton1, upButton2, downButton2}) button->hide();
    return;
  }
  titleLabel->setAttributedText(attributedString(endorsementOfferText(*offer, Face::Bold, Face::DemiBold)));
  endorsementTitleLabel->setText("NEGOTIATE");
  offerButton->setTitle("SIGN 25");
  offerButton->setSystemImage("bolt.fill");
  offerButton->setImageAfterTitle(true);
}

void EndorsementViewController::refreshOfferLabels() {
  // With no offer, the three labels are left untouched.
  if (!offer) return;
  endorsementYearsLabel->setAttributedText(attributedString(offerYearsText(*offer, Face::DemiBold)));
  endorsementAmountLabel->setAttributedText(attributedString(offerAmountText(*offer, Face::DemiBold)));
  percentageLabel->setAttributedText(attributedString(offerChanceText(*offer, Face::DemiBold)));
}

void EndorsementViewController::upButton1Action() {
  // The bounce and haptic play only when the raise changed the offer; the labels are redrawn
  // either way. The other three steppers follow the same pattern.
  if (offer && raiseEndorsementAmount(*offer)) tapBounceWithHaptic(upButton1);
  refreshOfferLabels();
}

void EndorsementViewController::downButton1Action() {
  if (offer && lowerEndorsementAmount(*offer)) tapBounceWithHaptic(downButton1);
  refreshOfferLabels();
}

void EndorsementViewController::upButton2Action() {
  if (offer && lengthenEndorsement(*offer)) tapBounceWithHaptic(upButton2);
  refreshOfferLabels();
}

void EndorsementViewController::downButton2Action() {
  if (offer && shortenEndorsement(*offer)) tapBounceWithHaptic(downButton2);
  refreshOfferLabels();
}

void EndorsementViewController::offerButtonAction() {
  if (!offer) return;
  const ActionOutcome ran =
      runAction(game_, kSignEndorsementAction,
                std::to_string(offer->paymentCount) + " " + std::to_string(offer->numberOfYears), this);
  if (!ran.verdict) {
    // Too tired to negotiate: the offer stays on the table.
    present(kit::noticeAlert(ran.verdict));
    return;
  }
  // A success that carries no SigningOutcome ends here, with no alert and the sign button still
  // shown.
  if (!ran.holds<SigningOutcome>()) return;
  const SigningOutcome outcome = ran.valueOr(SigningOutcome{});
  present(AlertController(outcome.alertTitle, outcome.alertMessage).addAction("👍"));
  // Once signed, the sign button is hidden so this sheet cannot send the offer again; the steppers
  // stay visible.
  offerButton->hide();
}

void EndorsementViewController::closeButtonAction() {
  dismiss();
}

}  // namespace lumora
