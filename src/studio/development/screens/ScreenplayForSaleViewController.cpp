/*
 * Runs the sheet that puts an asking price on the selected screenplay. viewDidLoad looks the
 * screenplay up by the selected id, writes its title into the description and shows a price range
 * of half to twice its worth, then focuses the amount field. Each edit parses the typed text into
 * listPrice, redraws the price label, and raises a notice when the text is not a valid price. The
 * list button sends the id and the raw text to the list action and dismisses only when the action
 * succeeds.
 */
#include "studio/development/screens/ScreenplayForSaleViewController.hpp"

#include <QVBoxLayout>

#include "platform/foundation/Numbers.hpp"
#include "platform/uikit/GestureRecognizer.hpp"
#include "platform/uikit/TextField.hpp"
#include "state/Game.hpp"
#include "studio/development/ScreenplayActions.hpp"
#include "studio/development/ScreenplayDetail.hpp"
#include "studio/development/ScreenplaySale.hpp"
#include "studio/development/screens/ScreenplayCaption.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/ScreenKit.hpp"
#include "ui/common/screens/TapFeedback.hpp"

namespace lumora {

using namespace kit;

ScreenplayForSaleViewController::ScreenplayForSaleViewController(Game& game) : game_(game) {}

void ScreenplayForSaleViewController::loadView() {
  setBackgroundColor(toQColor(palette::charcoal));
  auto* layout = columnLayout(this, Spacing::WideMargin, Spacing::Loose);
  Button* close = makeCloseButton(this, "screenplayForSale");
  auto* title = lightLabel(this, "titleLabel", 1);
  title->setFontName(kDemiBold, TextSize::Title2);
  title->setAlignment(Qt::AlignHCenter);
  title->setText("💰 Sell Screenplay");
  energyCostLabel = lightLabel(this, "energyCostLabel", 1);
  energyCostLabel->setFontName(kDemiBold, TextSize::Callout);
  auto* bar = makeTopBar(close, title);
  bar->addWidget(energyCostLabel);
  layout->addLayout(bar);

  descriptionLabel = lightLabel(this, "descriptionLabel");
  descriptionLabel->setFontName(kDemiBold, TextSize::Footnote);
  descriptionLabel->setText("Set a price for your screenplay.");
  layout->addWidget(descriptionLabel);
  layout->addWidget(screenplayCaption(this, "priceRangeCaption", "PRICE RANGE"));
  priceRangeLabel = lightLabel(this, "priceRangeLabel", 1);
  priceRangeLabel->setFontName(kDemiBold, TextSize::Footnote);
  layout->addWidget(priceRangeLabel);
  amountTextField = outlet(new TextField(this), "amountTextField");
  amountTextField->setKeyboardType(TextField::KeyboardType::DecimalPad);
  amountTextField->setFont(uiFont(kDemiBold, TextSize::Title3));
  amountTextField->setMinimumHeight(40);
  amountTextField->setTextColor(toQColor(palette::whiteUI));
  layout->addWidget(amountTextField);
  setPriceLabel = lightLabel(this, "setPriceLabel", 1);
  setPriceLabel->setFontName(kDemiBold, TextSize::Heading);
  setPriceLabel->setAlignment(Qt::AlignHCenter);
  layout->addWidget(setPriceLabel);
  layout->addStretch(1);
  postForSaleButton =
      tileButton(this, "LIST FOR SALE", toQColor(palette::greenPaletteUI), 44, TextSize::Headline);
  postForSaleButton->setObjectName(QStringLiteral("postForSaleButton"));
  postForSaleButton->setTitleColor(toQColor(palette::blackUI));
  layout->addWidget(postForSaleButton);

  // Closing dismisses without listing anything.
  close->onTap([this] { screenplayForSale(); });
  postForSaleButton->onTap([this] { postForSaleButtonAction(); });
  // This fires on every change of the field, so amountChanged runs once per keystroke.
  amountTextField->onEditingChanged = [this] { amountChanged(); };
}

// The formatter must be set before refreshLabels formats listPrice below.
void ScreenplayForSaleViewController::viewDidLoad() {
  formatter = wholeCurrencyFormatter();
  postForSaleButton->setCornerRadius(20);

  const ScreenplayDetailRecord record = findScreenplayDetail(game_, game_.selection.selectedScreenplayId);
  // With no record, the description keeps its plain text, the range label stays empty and
  // screenplayWorthPrice stays 0.
  if (record.found()) {
    const Screenplay& s = *record.screenplay;
    const TextAttributes plain = face(kDemiBold, TextSize::Footnote);
    descriptionLabel->setAttributedText(
        AttributedString("Set a price for your screenplay, \"", plain)
            .append(s.title,
                    face(kDemiBold, TextSize::Footnote, scoreColor(toInt64Saturating(s.qualityRating))))
            .append("\". Your manager will promote it among interested buyers and let you know if it is "
                    "purchased.",
                    plain));
    // The lower bound uses integer division before it is formatted: a worth of 25001 shows a range
    // of 12500 to 50002.
    const std::int64_t worth = screenplayWorth(game_.state, s);
    screenplayWorthPrice = double(worth);
    priceRangeLabel->setAttributedText(
        AttributedString(formatter.format(double(worth / 2)),
                         face(kDemiBold, TextSize::Footnote, palette::greenPaletteUI))
            .append(" - ", plain)
            .append(formatter.format(2.0 * double(worth)),
                    face(kDemiBold, TextSize::Footnote, palette::pinkPaletteUI)));
  }
  // listPrice is still 0 here, so the price label first shows zero in currency.
  refreshLabels();
  amountTextField->becomeFirstResponder();
  // Tapping anywhere on the view ends editing, which lets the decimal pad be dismissed.
  new TapGestureRecognizer(this, [this] { didTapView(); });
}

void ScreenplayForSaleViewController::refreshLabels() {
  energyCostLabel->setText(std::to_string(game_.state.totalEnergyAvailable));
  setPriceLabel->setText(formatter.format(listPrice));
}

// Text that typedMoney cannot read counts as a price of 0. The verdict is checked on every edit,
// so a notice appears for each keystroke that leaves the text invalid.
void ScreenplayForSaleViewController::amountChanged() {
  const std::string typed = amountTextField->textValue();
  listPrice = typedMoney(typed).value_or(0.0);
  refreshLabels();
  if (const Verdict valid = typedPriceVerdict(typed); !valid) present(noticeAlert(valid));
}

// The text is read again rather than trusting listPrice. The action gets the id and the raw text
// joined by a space, so id 42 with "1500" becomes "42 1500".
void ScreenplayForSaleViewController::postForSaleButtonAction() {
  tapBounceWithHaptic(postForSaleButton);
  const std::string typed = amountTextField->textValue();
  listPrice = typedMoney(typed).value_or(0.0);
  refreshLabels();
  const ActionOutcome outcome = runAction(
      game_, kListScreenplayAction, std::to_string(game_.selection.selectedScreenplayId) + " " + typed, this);
  // The screen stays, without a word: a price of 0 lists nothing, and what is no price the field
  // said as it was typed (every text in it was read by amountChanged), once.
  if (!outcome.verdict) return;
  dismiss();
}

void ScreenplayForSaleViewController::screenplayForSale() {
  dismiss();
}

// Drops the field's focus.
void ScreenplayForSaleViewController::didTapView() {
  endEditing();
}

}  // namespace lumora
