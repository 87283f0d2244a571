/*
 * Shows an angel investment pitch on an offer sheet and lets the player raise or lower the equity
 * ask before making one offer. viewDidLoad runs the pitch action once and keeps the result in
 * `pitch`. The up and down buttons change that copy in place, and refreshOfferTerms then redraws
 * the amount, the percentage and the negotiation chance from it. The offer button runs the invest
 * action with the current equity percentage and hands the outcome to answerOffer. loadView must
 * run before viewDidLoad, because the two term labels only point at the sheet's labels once
 * loadView has set them.
 */
#include "money/screens/AngelInvestingViewController.hpp"

#include <QHBoxLayout>

#include "money/AngelInvestingActions.hpp"
#include "platform/uikit/ImageView.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/AttributedStyledText.hpp"
#include "ui/common/screens/ScreenKit.hpp"
#include "ui/common/screens/TapFeedback.hpp"

namespace lumora {

using namespace kit;

AngelInvestingViewController::AngelInvestingViewController(Game& game)
    : OfferSheetViewController(game, "investmentTitleLabel", "equityAmountLabel") {}

void AngelInvestingViewController::loadView() {
  OfferSheetViewController::loadView();
  imageView->setImageNamed("angelPitch.png");
  // These labels are aliases of the base sheet's heading and figure labels. Until this runs they
  // are null, so refreshOfferTerms must not run before loadView.
  investmentTitleLabel = heading_;
  equityAmountLabel = figure_;
}

void AngelInvestingViewController::viewDidLoad() {
  formatter = wholeCurrencyFormatter();
  showInvestmentPitch();
  offerButton->setCornerRadius(20);
  offerButton->setBackgroundColor(greenPaletteUI);
  upButton->setTintColor(palette::standardGrey);
  downButton->setTintColor(palette::standardGrey);
  // This runs after showInvestmentPitch because it reads `pitch`. Without a pitch it returns at
  // once.
  refreshOfferTerms();
}

void AngelInvestingViewController::showInvestmentPitch() {
  pitch = runAction(game_, kAngelInvestmentPitchAction, {}, this)
              .valueOr<std::optional<InvestmentPitch>>(std::nullopt);
  showCashAndOffer(pitch.has_value());
  if (pitch) titleLabel->setAttributedText(attributedString(investmentPitchText(*pitch)));
}

void AngelInvestingViewController::refreshOfferTerms() {
  if (!pitch) return;
  investmentTitleLabel->setText(investmentAmountText(*pitch));
  equityAmountLabel->setText(std::to_string(pitch->equityPercentage) + "%");
  percentageLabel->setAttributedText(
      attributedString(negotiationChanceText(pitch->chanceOfNegotiation, pitch->negotiationBonus)));
}

void AngelInvestingViewController::upButtonAction() {
  // The bounce and haptic play only when raiseEquityAsk returns true. The terms are redrawn either
  // way.
  if (pitch && raiseEquityAsk(*pitch)) tapBounceWithHaptic(upButton);
  refreshOfferTerms();
}

void AngelInvestingViewController::downButtonAction() {
  if (pitch && lowerEquityAsk(*pitch)) tapBounceWithHaptic(downButton);
  refreshOfferTerms();
}

void AngelInvestingViewController::offerButtonAction() {
  if (!pitch) return;
  const ActionOutcome ran =
      runAction(game_, kInvestInFilmAction, std::to_string(pitch->equityPercentage), this);
  // A failed run falls back to a default outcome. answerOffer still gets `ran`, so it can tell
  // failure from success.
  const InvestmentOutcome outcome = ran.valueOr(InvestmentOutcome{});
  answerOffer(ran, outcome.alertTitle, outcome.alertMessage);
}

}  // namespace lumora
