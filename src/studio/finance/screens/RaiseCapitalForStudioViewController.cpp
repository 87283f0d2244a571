/*
 * Lets the player choose an equity stake and offer it for capital. viewDidLoad runs the screen
 * action, shows the cash and offer details, and records the current stake as the lowest the down
 * button can reach. Up and down then move the stake one point at a time between that floor and
 * kHighestCapitalStake, refreshing the investment text, the stake and the chance on every tap. The
 * offer button sends the stake to the offer action as a string and shows an alert; once a result
 * arrives, the offer button and the cash line are hidden.
 */
#include "studio/finance/screens/RaiseCapitalForStudioViewController.hpp"

#include "studio/finance/RaiseCapital.hpp"
#include "studio/finance/RaiseCapitalActions.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/AttributedStyledText.hpp"
#include "ui/common/screens/ScreenKit.hpp"
#include "ui/common/screens/TapFeedback.hpp"

namespace lumora {

using namespace kit;

RaiseCapitalForStudioViewController::RaiseCapitalForStudioViewController(Game& game) : game_(game) {}

void RaiseCapitalForStudioViewController::loadView() {
  setBackgroundColor(toQColor(palette::charcoal));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(Spacing::Margin, 12, Spacing::Margin, Spacing::WideMargin);
  layout->setSpacing(Spacing::Loose);
  Button* close = makeCloseButton(this);
  auto* bar = new QHBoxLayout();
  bar->addWidget(close);
  bar->addStretch(1);
  layout->addLayout(bar);

  titleLabel = lightLabel(this, "titleLabel", 0);
  layout->addWidget(titleLabel);

  investmentTitleLabel = lightLabel(this, "investmentTitleLabel", 1);
  investmentTitleLabel->setFontName(kDemiBold, TextSize::Headline);
  investmentTitleLabel->setAlignment(Qt::AlignCenter);
  investmentTitleLabel->setAdjustsFontSizeToFitWidth(true, 0.5);
  layout->addWidget(investmentTitleLabel);

  auto* stake = new QHBoxLayout();
  downButton = makeButton(this, "downButton");
  downButton->setSystemImage("minus.circle.fill");
  downButton->setFixedSize(44, 44);
  upButton = makeButton(this, "upButton");
  upButton->setSystemImage("plus.circle.fill");
  upButton->setFixedSize(44, 44);
  equityAmountLabel = lightLabel(this, "equityAmountLabel", 1);
  equityAmountLabel->setFontName(kBold, TextSize::BigFigure);
  equityAmountLabel->setAlignment(Qt::AlignCenter);
  stake->addWidget(downButton);
  stake->addWidget(equityAmountLabel, 1);
  stake->addWidget(upButton);
  layout->addLayout(stake);
  percentageLabel = lightLabel(this, "percentageLabel", 1);
  percentageLabel->setAlignment(Qt::AlignCenter);
  layout->addWidget(percentageLabel);
  layout->addStretch(1);

  totalCashAvailableLabel = lightLabel(this, "totalCashAvailableLabel", 1);
  totalCashAvailableLabel->setFontName(kDemiBold, TextSize::Caption);
  totalCashAvailableLabel->setAlignment(Qt::AlignCenter);
  layout->addWidget(totalCashAvailableLabel);
  offerButton = tileButton(this, "RAISE 25", toQColor(palette::greenPaletteUI), 48);
  offerButton->setObjectName(QStringLiteral("offerButton"));
  offerButton->setTitleColor(palette::blackUI);
  layout->addWidget(offerButton);

  // Closing dismisses directly, without running any action.
  close->onTap([this] { dismiss(); });
  upButton->onTap([this] { upButtonAction(); });
  downButton->onTap([this] { downButtonAction(); });
  offerButton->onTap([this] { offerButtonAction(); });
}

void RaiseCapitalForStudioViewController::viewDidLoad() {
  // The outcome is not read; the action runs before any label is filled from game_.
  runAction(game_, kRaiseCapitalScreenAction, {}, this);
  // The formatter is stored once and used for the cash line.
  formatter = wholeCurrencyFormatter();
  showCapitalOffer();
  offerButton->setCornerRadius(20);
  upButton->setTintColor(palette::standardGrey);
  downButton->setTintColor(palette::standardGrey);
  // Refreshing last makes the labels show the stake as it stands after the floor is set.
  refreshCapitalTerms();
}

void RaiseCapitalForStudioViewController::showCapitalOffer() {
  totalCashAvailableLabel->setText("CASH AVAILABLE: " + formatter.format(game_.state.totalCashAvailable));
  totalCashAvailableLabel->setTextColor(toQColor(palette::standardGrey));
  titleLabel->setAttributedText(attributedString(capitalOfferDetails(game_)));
  // Whatever the stake is at this point becomes the floor that downButtonAction cannot go below.
  baseEquityPercentage = equityPercentage;
  offerButton->setSystemImage("bolt.fill");
  offerButton->setImageAfterTitle(true);
}

void RaiseCapitalForStudioViewController::refreshCapitalTerms() {
  // The investment text comes from the planned budget and the chosen stake.
  investmentTitleLabel->setText(capitalInvestmentText(game_.selection.plannedStudioBudget, equityPercentage));
  equityAmountLabel->setText(std::to_string(equityPercentage) + "%");
  percentageLabel->setAttributedText(
      AttributedString(capitalChanceText(capitalChance(game_.state, equityPercentage)),
                       face(kDemiBold, TextSize::Caption, palette::standardGrey)));
}

void RaiseCapitalForStudioViewController::upButtonAction() {
  // At the ceiling a tap gives no bounce and leaves the stake as it is, but the labels are still
  // refreshed.
  if (equityPercentage < kHighestCapitalStake) {
    tapBounceWithHaptic(upButton);
    ++equityPercentage;
  }
  refreshCapitalTerms();
}

void RaiseCapitalForStudioViewController::downButtonAction() {
  // At the floor a tap gives no bounce and leaves the stake as it is, but the labels are still
  // refreshed.
  if (equityPercentage > baseEquityPercentage) {
    tapBounceWithHaptic(downButton);
    --equityPercentage;
  }
  refreshCapitalTerms();
}

void RaiseCapitalForStudioViewController::offerButtonAction() {
  const ActionOutcome offered =
      runAction(game_, kMakeCapitalOfferAction, std::to_string(equityPercentage), this);
  // A failing verdict shows an alert built from that verdict and leaves the button and cash line
  // in place, so the player can change the stake and try again.
  if (!offered.verdict) {
    present(noticeAlert(offered.verdict));
    return;
  }
  // A passing verdict that carries no CapitalOfferResult ends here without an alert.
  if (!offered.holds<CapitalOfferResult>()) return;
  const CapitalOfferResult result = offered.valueOr(CapitalOfferResult{});
  present(noticeAlert(result.title, result.message));
  // Hiding the button stops a second offer on this visit; the stake buttons stay usable.
  offerButton->hide();
  totalCashAvailableLabel->hide();
}

}  // namespace lumora
