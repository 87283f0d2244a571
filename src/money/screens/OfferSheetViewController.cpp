/*
 * Gives a dark offer sheet its shared layout and behaviour. Concrete sheets supply the up, down
 * and offer actions and name their heading and figure labels. loadView builds the text, picture,
 * heading, stepper row, chance label, offer button and cash line, and wires all four taps. A
 * subclass then calls showCashAndOffer to fill the cash line and decide whether the controls stay.
 * After an offer it calls answerOffer: a refusal leaves the sheet as it is, while a result is
 * announced and the offer button and cash line are hidden.
 */
#include "money/screens/OfferSheetViewController.hpp"

#include "platform/uikit/AlertController.hpp"
#include "platform/uikit/Button.hpp"
#include "platform/uikit/ImageView.hpp"
#include "platform/uikit/Label.hpp"
#include "state/Game.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

using namespace kit;

namespace {

// Every text on the sheet is a light label; only its line count and alignment vary.
Label* offerSheetLabel(QWidget* parent, const char* name, int lines, Qt::Alignment alignment) {
  Label* label = lightLabel(parent, name, lines);
  label->setAlignment(alignment);
  return label;
}

}  // namespace

// The two names are kept as pointers, not copied, so their text must still be valid when loadView
// runs.
OfferSheetViewController::OfferSheetViewController(Game& game, const char* headingName,
                                                   const char* figureName)
    : game_(game), headingName_(headingName), figureName_(figureName) {}

void OfferSheetViewController::loadView() {
  // closeButton and imageView are passed in to be set, and closeButton is wired at the end of
  // loadView.
  QVBoxLayout* layout = makeOfferSheet(this, closeButton, imageView);

  titleLabel = offerSheetLabel(this, "titleLabel", 0, Qt::AlignLeft | Qt::AlignTop);
  layout->addWidget(titleLabel);
  addOfferPicture(layout, imageView);
  // The heading and figure take the object names the subclass gave, so each sheet's labels can be
  // told apart.
  heading_ = offerSheetLabel(this, headingName_, 1, Qt::AlignCenter);
  heading_->setFontName(kDemiBold, TextSize::Caption);
  layout->addWidget(heading_);

  downButton = makeStepperButton(this, "downButton", "minus.circle.fill");
  upButton = makeStepperButton(this, "upButton", "plus.circle.fill");
  figure_ = offerSheetLabel(this, figureName_, 1, Qt::AlignCenter);
  figure_->setFontName(kBold, TextSize::Figure);
  figure_->setAdjustsFontSizeToFitWidth(true, 0.5);
  layout->addLayout(makeStepperRow(downButton, figure_, upButton));

  percentageLabel = offerSheetLabel(this, "percentageLabel", 0, Qt::AlignCenter);
  layout->addWidget(percentageLabel);
  offerButton = makeButton(this, "offerButton");
  offerButton->setTitleColor(toQColor(palette::blackUI));
  offerButton->setTitleFontName(kDemiBold, TextSize::Callout);
  offerButton->setMinimumHeight(52);
  layout->addWidget(offerButton);
  totalCashAvailableLabel = offerSheetLabel(this, "totalCashAvailableLabel", 1, Qt::AlignCenter);
  totalCashAvailableLabel->setFontName(kDemiBold, TextSize::Caption);
  layout->addWidget(totalCashAvailableLabel);

  closeButton->onTap([this] { closeButtonAction(); });
  upButton->onTap([this] { upButtonAction(); });
  downButton->onTap([this] { downButtonAction(); });
  offerButton->onTap([this] { offerButtonAction(); });
}

// The button text is always "OFFER 25" with a bolt after it. When offered is false, the offer
// button and both steppers are hidden, and only the cash line stays.
void OfferSheetViewController::showCashAndOffer(bool offered) {
  totalCashAvailableLabel->setTextColor(palette::standardGrey);
  totalCashAvailableLabel->setText("CASH AVAILABLE: " + formatter.format(game_.state.totalCashAvailable));
  offerButton->setTitle("OFFER 25");
  offerButton->setSystemImage("bolt.fill");
  offerButton->setImageAfterTitle(true);
  if (!offered)
    for (Button* button : {offerButton, upButton, downButton}) button->hide();
}

void OfferSheetViewController::answerOffer(const ActionOutcome& ran, const std::string& title,
                                           const std::string& message) {
  // A false verdict shows the verdict's own alert and returns, leaving every control in place so
  // the player can try again.
  if (!ran.verdict) {
    // Too tired to negotiate: the offer stays on the table.
    present(noticeAlert(ran.verdict));
    return;
  }
  present(noticeAlert(title, message));
  // After a result only the offer button and the cash line are hidden; the steppers stay visible.
  offerButton->hide();
  totalCashAvailableLabel->hide();
}

void OfferSheetViewController::closeButtonAction() {
  dismiss();
}

}  // namespace lumora
