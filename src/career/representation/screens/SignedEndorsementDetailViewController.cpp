/*
 * Shows one signed endorsement deal and lets the player end it. loadView builds a header bar,
 * industry and description texts, a relationship bar, the deal's headline size, and a two-row grid
 * of six captioned figures above a terminate button. viewDidLoad sets the currency formatter
 * before showSignedEndorsement reads the selected endorsement's page from the game.
 * showSignedEndorsement also stores the amount paid so far and the weeks left, which the
 * confirmation step reads. Confirming runs the terminate action and closes the screen only when it
 * ran.
 */
#include "career/representation/screens/SignedEndorsementDetailViewController.hpp"

#include <QGridLayout>
#include <QHBoxLayout>

#include "career/representation/EndorsementActions.hpp"
#include "career/representation/Endorsements.hpp"
#include "platform/uikit/ProgressView.hpp"
#include "text/NumberText.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/ScreenKit.hpp"
#include "ui/common/screens/TapFeedback.hpp"

namespace lumora {

using namespace kit;

namespace {

// A one-line figure that may shrink to half size, so long currency amounts still fit their grid
// cell.
Label* figureLabel(QWidget* parent, const char* name) {
  Label* label = makeLabel(parent, name, 1);
  label->setFontName(kDemiBold, TextSize::Headline);
  label->setTextColor(toQColor(palette::whiteUI));
  label->setAdjustsFontSizeToFitWidth(true, 0.5);
  return label;
}

// A small caption over a figure.
Label* captionLabel(QWidget* parent, const char* text) {
  // Every caption carries the object name captionLabel, and captions are told apart only by their
  // text.
  Label* label = makeLabel(parent, "captionLabel", 1);
  label->setFontName(kDemiBold, TextSize::Tiny);
  label->setTextColor(toQColor(palette::placeholder));
  label->setText(text);
  return label;
}

}  // namespace

SignedEndorsementDetailViewController::SignedEndorsementDetailViewController(Game& game) : game_(game) {}

void SignedEndorsementDetailViewController::loadView() {
  setBackgroundColor(toQColor(palette::charcoal));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(Spacing::Margin, 12, Spacing::Margin, Spacing::WideMargin);
  layout->setSpacing(Spacing::Loose);
  Button* close = makeCloseButton(this);
  headerLabel = makeLabel(this, "headerLabel", 1);
  headerLabel->setFontName(kDemiBold, TextSize::Title2);
  headerLabel->setTextColor(toQColor(palette::whiteUI));
  headerLabel->setAlignment(Qt::AlignCenter);
  headerLabel->setAdjustsFontSizeToFitWidth(true, 0.5);
  layout->addLayout(makeTopBar(close, headerLabel));
  industryLabel = makeLabel(this, "industryLabel", 1);
  industryLabel->setFontName(kDemiBold, TextSize::Caption);
  industryLabel->setTextColor(toQColor(palette::placeholder));
  industryLabel->setAlignment(Qt::AlignCenter);
  layout->addWidget(industryLabel);
  titleLabel = makeLabel(this, "titleLabel", 0);
  titleLabel->setTextColor(toQColor(palette::lightText));
  layout->addWidget(titleLabel);
  progressView = new ProgressView(this);
  progressView->setObjectName(QStringLiteral("progressView"));
  progressView->setFixedHeight(15);
  progressView->setTrackTintColor(toQColor(palette::darkCard));
  layout->addWidget(progressView);

  // The deal's headline starts from the figure style and is then enlarged to large title and
  // centred.
  dealTitleLabel = figureLabel(this, "dealTitleLabel");
  dealTitleLabel->setFontName(kBold, TextSize::LargeTitle);
  dealTitleLabel->setAlignment(Qt::AlignCenter);
  layout->addWidget(dealTitleLabel);

  earningsLabel = figureLabel(this, "earningsLabel");
  earningsUnrealizedLabel = figureLabel(this, "earningsUnrealizedLabel");
  earningsWeeklyLabel = figureLabel(this, "earningsWeeklyLabel");
  weeksRemainingLabel = figureLabel(this, "weeksRemainingLabel");
  weeklyEnergyLabel = figureLabel(this, "weeklyEnergyLabel");
  exclusiveLabel = figureLabel(this, "exclusiveLabel");
  auto* figures = new QGridLayout();
  figures->setHorizontalSpacing(Spacing::Loose);
  figures->setVerticalSpacing(2);
  const std::pair<const char*, Label*> cells[] = {{"EARNED", earningsLabel},
                                                  {"TO COME", earningsUnrealizedLabel},
                                                  {"WEEKLY", earningsWeeklyLabel},
                                                  {"WEEKS LEFT", weeksRemainingLabel},
                                                  {"WEEKLY ENERGY", weeklyEnergyLabel},
                                                  {"EXCLUSIVE", exclusiveLabel}};
  // Six cells fill two rows of three. Cell i takes column i % 3, with its caption on row (i / 3) *
  // 2 and its figure on the row below. For example, WEEKS LEFT is i = 3, so it takes column 0 with
  // its caption on row 2 and its figure on row 3.
  for (int i = 0; i < 6; ++i) {
    figures->addWidget(captionLabel(this, cells[i].first), (i / 3) * 2, i % 3);
    figures->addWidget(cells[i].second, (i / 3) * 2 + 1, i % 3);
  }
  layout->addLayout(figures);
  // The stretch pushes the terminate button to the bottom of the screen.
  layout->addStretch(1);

  fireButton = makeButton(this, "fireButton", "TERMINATE");
  fireButton->setTitleColor(toQColor(palette::blackUI));
  fireButton->setTitleFontName(kDemiBold, TextSize::Callout);
  fireButton->setMinimumHeight(48);
  layout->addWidget(fireButton);

  close->onTap([this] { closeButton(); });
  fireButton->onTap([this] { askToTerminateEndorsement(); });
}

void SignedEndorsementDetailViewController::viewDidLoad() {
  // The formatter must be set before showSignedEndorsement, which formats every money figure with
  // it.
  formatter = wholeCurrencyFormatter();
  showSignedEndorsement();
  fireButton->setCornerRadius(10);
  fireButton->setBackgroundColor(palette::pinkPaletteUI);
  earningsLabel->setTextColor(palette::greenPaletteUI);
  earningsWeeklyLabel->setTextColor(palette::greenPaletteUI);
  earningsUnrealizedLabel->setTextColor(palette::yellowUI);
}

void SignedEndorsementDetailViewController::showSignedEndorsement() {
  // The page is looked up by the endorsement id held in the game's selection, so that id must be
  // set before this screen opens.
  const std::optional<SignedEndorsementPage> page =
      signedEndorsementPage(game_, game_.selection.selectedEndorsementId);
  if (!page) return;  // a deal gone, or a brand no longer in the catalogue: the page as laid out
  const Endorsement& deal = page->deal;
  headerLabel->setText(deal.companyName);
  titleLabel->setAttributedText(
      AttributedString(page->company.description + ".", face(kDemiBold, TextSize::Small)));
  // Relationship points are on a 0 to 100 scale, so 40 fills the bar to 0.4, tinted by scoreColor
  // of the whole number.
  progressView->setProgress(deal.relationshipPoints / 100.0);
  progressView->setProgressTintColor(toQColor(scoreColor(toInt64Saturating(deal.relationshipPoints))));
  // Stored for the termination alert, which quotes it as the amount to be paid back.
  totalEarningsPaid = page->totalEarningsPaid;
  earningsWeeklyLabel->setText(formatter.format(deal.weeklyPay));
  dealTitleLabel->setText(compactCurrencyText(toInt64Saturating(deal.totalAmountSigned)) + " Deal");
  // Energy is shown as a cost with a leading minus, so 5 reads "-5".
  weeklyEnergyLabel->setText("-" + std::to_string(deal.weeklyEnergyCost));
  weeklyEnergyLabel->setTextColor(palette::pinkPaletteUI);
  exclusiveLabel->setText(deal.isExclusive != 0 ? "Yes" : "No");
  // Stored so that askToTerminateEndorsement can refuse once no weeks remain.
  contractWeeksRemaining = deal.weeksRemaining;
  earningsLabel->setText(formatter.format(static_cast<double>(page->earned)));
  // A running deal shows what is still to come, the weeks left and the terminate button. Otherwise
  // the still-to-come figure reads zero, the button is hidden, and the weeks, energy and exclusive
  // figures are overwritten with a dash.
  if (isRunning(deal)) {
    earningsUnrealizedLabel->setText(formatter.format(static_cast<double>(page->stillToCome)));
    fireButton->show();
    weeksRemainingLabel->setText(std::to_string(deal.weeksRemaining));
  } else {
    earningsUnrealizedLabel->setText(formatter.format(0.0));
    fireButton->hide();
    for (Label* label : {weeksRemainingLabel, weeklyEnergyLabel, exclusiveLabel}) label->setText("-");
  }
  industryLabel->setText(page->company.industry + " Industry");
}

void SignedEndorsementDetailViewController::askToTerminateEndorsement() {
  tapBounceWithHaptic(fireButton);
  // A deal with fewer than one week left gets no alert, although the tap still bounces.
  if (contractWeeksRemaining < 1) return;
  // "No" has no handler and only dismisses the alert, while "Yes" goes on to terminateEndorsement.
  present(
      AlertController("❌ Terminate Deal ❌",
                      "\nBy terminating this deal you will have to pay back " +
                          formatter.format(static_cast<double>(totalEarningsPaid)) +
                          " for breach of contract.\n\nAre you sure you want to terminate this endorsement?")
          .addAction("No")
          .addAction("Yes", AlertActionStyle::Default, [this] { terminateEndorsement(); }));
}

void SignedEndorsementDetailViewController::terminateEndorsement() {
  // The choice is the selected endorsement id as a string, the same id the page was filled from.
  const ActionOutcome ran = runAction(game_, kTerminateEndorsementAction,
                                      std::to_string(game_.selection.selectedEndorsementId), this);
  // On refusal the verdict's notice is shown and the screen stays open on the deal.
  if (!ran.verdict) {
    present(kit::noticeAlert(ran.verdict));
    return;
  }
  dismiss();
}

void SignedEndorsementDetailViewController::closeButton() {
  dismiss();
}

}  // namespace lumora
