/*
 * Builds and runs the modal card where the player sets the terms of a part for a star. viewDidLoad
 * loads the terms with openCastOffer into `terms`, and every control after that works on that one
 * struct. The cash and royalty step buttons change it through the raise and lower functions, and
 * the segment sets lead or supporting. Each change redraws the figures and recolours the chance
 * bar. "MAKE OFFER" sends the terms as a text choice to kMakeCastOfferAction and dismisses only
 * when the action accepts them.
 */
#include "studio/production/screens/CastOfferViewController.hpp"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/uikit/GestureRecognizer.hpp"
#include "platform/uikit/ImageView.hpp"
#include "platform/uikit/ProgressView.hpp"
#include "platform/uikit/SegmentedControl.hpp"
#include "platform/uikit/Style.hpp"
#include "studio/production/CastActions.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/ScreenKit.hpp"
#include "ui/common/screens/TapFeedback.hpp"

namespace lumora {

using namespace kit;

namespace {

// A 40×40 button showing a system symbol in the given tint, used for the minus and plus steps.
Button* stepButton(QWidget* parent, const char* name, const char* symbol, const Color& tint) {
  Button* button = makeButton(parent, name);
  button->setSystemImage(symbol);
  button->setTintColor(tint);
  button->setFixedSize(40, 40);
  return button;
}

}  // namespace

CastOfferViewController::CastOfferViewController(Game& game) : game_(game) {}

void CastOfferViewController::loadView() {
  setBackgroundColor(toQColor(palette::scrim));
  // Stretches above and below the card keep it centred vertically on the dimmed page.
  auto* outer = columnLayout(this, Spacing::WideMargin, 0);
  summaryView = makeCard(this, "summaryView", palette::darkCard, 20);
  outer->addStretch(1);
  outer->addWidget(summaryView);
  outer->addStretch(1);
  auto* column = columnLayout(summaryView, Spacing::Margin, Spacing::Standard);

  closeButton = makeCloseButton(summaryView);
  profileImage = outlet(new ImageView(summaryView), "profileImage");
  profileImage->setFixedSize(70, 70);
  auto* top = new QHBoxLayout();
  top->addWidget(closeButton, 0, Qt::AlignTop);
  top->addStretch(1);
  top->addWidget(profileImage);
  top->addStretch(1);
  top->addSpacing(36);
  column->addLayout(top);

  titleLabel = lightLabel(summaryView, "titleLabel", 2);
  titleLabel->setAlignment(Qt::AlignCenter);
  column->addWidget(titleLabel);
  cashAvailableLabel = lightLabel(summaryView, "cashAvailableLabel", 2);
  cashAvailableLabel->setFontName(kDemiBold, TextSize::Footnote);
  cashAvailableLabel->setAlignment(Qt::AlignCenter);
  // Shown until showCastOffer replaces it. When the terms have no budget, these dashes stay.
  cashAvailableLabel->setText("CREW BUDGET • —\nOWNERSHIP • —");
  column->addWidget(cashAvailableLabel);

  chanceProgressView = outlet(new ProgressView(summaryView), "chanceProgressView");
  chanceProgressView->setFixedHeight(8);
  column->addWidget(chanceProgressView);

  // Adds one caption followed by a minus, figure, plus row, and writes the created widgets back
  // through the reference parameters. It captures column by reference, so it must run while
  // loadView's layout is still alive.
  auto termRow = [&](Button*& down, const char* downName, Label*& figure, const char* figureName, Button*& up,
                     const char* upName, const char* caption) {
    Label* heading = figureCaption(summaryView, caption);
    heading->setTextColor(palette::placeholder);
    column->addWidget(heading);
    auto* row = new QHBoxLayout();
    down = stepButton(summaryView, downName, "minus.circle.fill", palette::pinkPaletteUI);
    up = stepButton(summaryView, upName, "plus.circle.fill", palette::greenPaletteUI);
    figure = lightLabel(summaryView, figureName, 1);
    figure->setFontName(kDemiBold, TextSize::Title2);
    figure->setAlignment(Qt::AlignCenter);
    row->addWidget(down);
    row->addWidget(figure, 1);
    row->addWidget(up);
    column->addLayout(row);
  };
  termRow(downButton1, "downButton1", cashOfferLabel, "cashOfferLabel", upButton1, "upButton1", "CASH");
  // The button fields end in an underscore so they do not clash with the upButton2 and downButton2
  // methods.
  termRow(downButton2_, "downButton2", royaltyPercentageLabel, "royaltyPercentageLabel", upButton2_,
          "upButton2", "ROYALTY");

  segmentController = outlet(new SegmentedControl({"Supporting", "Lead"}, summaryView), "segmentController");
  segmentController->setSelectedSegmentIndex(0);
  segmentController->setSelectedSegmentTintColor(toQColor(palette::whiteUI));
  column->addWidget(segmentController);

  offerButton = tileButton(summaryView, "MAKE OFFER", toQColor(greenPaletteUI), 44, TextSize::Body);
  offerButton->setObjectName(QStringLiteral("offerButton"));
  offerButton->setTitleColor(palette::charcoal);
  column->addWidget(offerButton);

  // Wiring is done after every widget exists, because each handler reads the fields assigned
  // above.
  closeButton->onTap([this] { closeButtonAction(); });
  offerButton->onTap([this] { makeCastOffer(); });
  upButton1->onTap([this] { upButton(); });
  downButton1->onTap([this] { downButton(); });
  upButton2_->onTap([this] { upButton2(); });
  downButton2_->onTap([this] { downButton2(); });
  segmentController->onValueChanged = [this] { segmentChanged(); };
}

// The formatter is set before showCastOffer, which uses it for the cash figures. showCastOffer
// must also run before showOfferChance, because the chance is computed from the freshly loaded
// terms.
void CastOfferViewController::viewDidLoad() {
  formatter_ = wholeCurrencyFormatter();
  summaryView->setCornerRadius(20);
  offerButton->setCornerRadius(20);
  royaltyPercentageLabel->setTextColor(yellowPaletteUI);
  profileImage->setCornerRadius(35);
  lumora::setCornerRadius(chanceProgressView, 4);
  // A tap anywhere on the screen ends editing.
  new TapGestureRecognizer(this, [this] { endEditing(); });
  styleLeadSegment();
  showCastOffer();
  showOfferChance();
}

// Sets the segment title style for both values of the trailing flag. It is called again after
// every segment change.
void CastOfferViewController::styleLeadSegment() {
  segmentController->setTitleAttributes(uiFont(kDemiBold, TextSize::Footnote), toQColor(backgroundPaletteUI),
                                        true);
  segmentController->setTitleAttributes(uiFont(kMedium, TextSize::Footnote), toQColor(whitePaletteUI), false);
}

void CastOfferViewController::showCastOffer() {
  // The terms are replaced wholesale, so any earlier step changes are lost when this runs.
  terms = openCastOffer(game_);
  // A missing portrait shows none.
  profileImage->setImageNamed(terms.portrait);
  AttributedString title("REACH OUT TO", face(kDemiBold, TextSize::Footnote, palette::placeholder));
  if (terms.starFound) title.append("\n" + terms.name, face(kDemiBold, TextSize::Title2));
  titleLabel->setAttributedText(title);
  cashOfferLabel->setText(formatter_.format(terms.cost));
  cashOfferLabel->setTextColor(palette::greenPaletteUI);
  royaltyPercentageLabel->setText(std::to_string(terms.royalty) + "%");
  // Ownership is cut to a whole percent, so 37.8 shows as "37%".
  if (terms.hasBudget)
    cashAvailableLabel->setText("CREW BUDGET • " + formatter_.format(terms.budgetLeft) + "\nOWNERSHIP • " +
                                std::to_string(static_cast<std::int64_t>(terms.ownershipLeft)) + "%");
}

// A chance below 50 shows pink, 50 through 79 shows yellow, and anything above 79 shows green. For
// example, 65 fills 0.65 of the bar in yellow, and 79.5 is green.
void CastOfferViewController::showOfferChance() {
  const double chance = chanceOfAccepting(terms);
  Color tint = palette::greenPaletteUI;
  if (chance < 50)
    tint = palette::pinkPaletteUI;
  else if (chance <= 79)
    tint = yellowPaletteUI;
  chanceProgressView->setProgressTintColor(toQColor(tint));
  chanceProgressView->setProgress(chance / 100.0);
}

// Redraws only the two figures and the chance. The budget line is left untouched.
void CastOfferViewController::refreshOfferTerms() {
  cashOfferLabel->setText(formatter_.format(terms.cost));
  royaltyPercentageLabel->setText(std::to_string(terms.royalty) + "%");
  showOfferChance();
}

// The bounce plays only when the raise reports a change. The figures are refreshed either way.
void CastOfferViewController::upButton() {
  if (raiseCastCash(terms)) tapBounceWithHaptic(upButton1);
  refreshOfferTerms();
}

void CastOfferViewController::downButton() {
  if (lowerCastCash(terms)) tapBounceWithHaptic(downButton1);
  refreshOfferTerms();
}

void CastOfferViewController::upButton2() {
  if (raiseCastRoyalty(terms)) tapBounceWithHaptic(upButton2_);
  refreshOfferTerms();
}

void CastOfferViewController::downButton2() {
  if (lowerCastRoyalty(terms)) tapBounceWithHaptic(downButton2_);
  refreshOfferTerms();
}

void CastOfferViewController::segmentChanged() {
  const int index = segmentController->selectedSegmentIndex();
  // Index 0 is supporting and 1 is lead, following the segment order. Any other index leaves
  // isLead unchanged.
  if (index == 0 || index == 1) terms.isLead = index;
  styleLeadSegment();
  showOfferChance();
}

void CastOfferViewController::makeCastOffer() {
  tapBounceWithHaptic(offerButton);
  // The choice is payment count, royalty and lead flag, separated by spaces. For example, "6 10 1"
  // is six payments at ten points for a lead part.
  const ActionChoice choice = std::to_string(terms.paymentCount) + " " + std::to_string(terms.royalty) + " " +
                              std::to_string(terms.isLead);
  const ActionOutcome outcome = runAction(game_, kMakeCastOfferAction, choice, this);
  // On refusal the alert is shown and the screen stays open, so the player can adjust the terms
  // and try again.
  if (!outcome.verdict) {
    present(noticeAlert(outcome.verdict));
    return;
  }
  dismiss();
}

// Leaves without sending any offer.
void CastOfferViewController::closeButtonAction() {
  tapBounceWithHaptic(closeButton);
  dismiss();
}

}  // namespace lumora
