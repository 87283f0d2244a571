/*
 * Shows the agent's royalty offer on the shared offer sheet: the base builds the sheet, loadView
 * adds the deal image and takes the heading and figure labels, and viewDidLoad styles the buttons
 * and fetches the offer. The up and down buttons change the percentage asked on the offer held
 * here and redraw its labels. The offer button sends the steps asked as a negotiation and passes
 * the outcome to the sheet's answer. With no offer, every action leaves the offer untouched.
 */
#include "money/screens/RoyaltyOfferViewController.hpp"

#include "money/AngelInvesting.hpp"
#include "money/AngelInvestingActions.hpp"
#include "platform/uikit/Button.hpp"
#include "platform/uikit/ImageView.hpp"
#include "platform/uikit/Label.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/AttributedStyledText.hpp"
#include "ui/common/screens/ScreenKit.hpp"
#include "ui/common/screens/TapFeedback.hpp"

namespace lumora {

using namespace kit;

RoyaltyOfferViewController::RoyaltyOfferViewController(Game& game)
    : OfferSheetViewController(game, "royaltyOfferTitleLabel", "royaltyAmountLabel") {}

void RoyaltyOfferViewController::loadView() {
  OfferSheetViewController::loadView();
  imageView->setImageNamed("royaltyDeal.png");
  // heading_ and figure_ are read only after the base loadView has run, so these two lines must
  // stay below that call.
  royaltyOfferTitleLabel = heading_;
  royaltyAmountLabel = figure_;
}

void RoyaltyOfferViewController::viewDidLoad() {
  formatter = wholeCurrencyFormatter();
  offerButton->setCornerRadius(20);
  offerButton->setBackgroundColor(purplePaletteUI);
  buildRoyaltyOffer();
  royaltyAmountLabel->setTextColor(toQColor(greenPaletteUI));
  upButton->setTintColor(palette::standardGrey);
  downButton->setTintColor(palette::standardGrey);
}

void RoyaltyOfferViewController::buildRoyaltyOffer() {
  // A failed action is treated the same as the agent bringing no offer.
  offer = runAction(game_, kRoyaltyOfferAction, {}, this).valueOr<std::optional<RoyaltyOffer>>(std::nullopt);
  showCashAndOffer(offer.has_value());
  if (!offer) return;
  royaltyOfferTitleLabel->setTextColor(palette::standardGrey);
  royaltyOfferTitleLabel->setText("ROYALTY OFFER");
  titleLabel->setAttributedText(attributedString(royaltyOfferText(*offer)));
  refreshRoyaltyOfferLabels();
}

void RoyaltyOfferViewController::refreshRoyaltyOfferLabels() {
  // Called after every button press, so it must tolerate there being no offer.
  if (!offer) return;
  royaltyAmountLabel->setText(royaltyAmountText(offer->royaltyPercentage));
  percentageLabel->setAttributedText(
      attributedString(negotiationChanceText(offer->chanceOfNegotiation, offer->negotiationBonus)));
}

void RoyaltyOfferViewController::upButtonAction() {
  // The bounce and haptic play only when the percentage actually moved; the labels are redrawn
  // either way.
  if (offer && raiseRoyaltyPercentage(*offer)) tapBounceWithHaptic(upButton);
  refreshRoyaltyOfferLabels();
}

void RoyaltyOfferViewController::downButtonAction() {
  if (offer && lowerRoyaltyPercentage(*offer)) tapBounceWithHaptic(downButton);
  refreshRoyaltyOfferLabels();
}

void RoyaltyOfferViewController::offerButtonAction() {
  if (!offer) return;
  // The number of steps asked travels as the action's text argument.
  const ActionOutcome ran =
      runAction(game_, kNegotiateRoyaltyAction, std::to_string(offer->stepsAsked), this);
  const RoyaltyOutcome outcome = ran.valueOr(RoyaltyOutcome{});
  // answerOffer gets the raw outcome as well as the alert text, which is the default outcome's
  // when the action failed.
  answerOffer(ran, outcome.alertTitle, outcome.alertMessage);
}

}  // namespace lumora
