/*
 * Builds and runs the detail screen of the selected screenplay. loadView lays out the widgets and
 * wires the taps. viewDidLoad subscribes to "mainNotification", then calls fill, which copies the
 * screenplay with the selected id into screenplays and fills the labels, and refreshBar, which
 * draws the quality bar and the energy. refreshBoostState decides whether the boost is offered.
 * The boost action runs through runAction and then re-copies the screenplay from
 * game_.allScreenplays at the list index that fill stored. Closing posts
 * "screenplayPortfolioNotification", which the portfolio screen observes to reload its list, and
 * only then dismisses.
 */
#include "studio/development/screens/ScreenplayDetailViewController.hpp"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/foundation/Numbers.hpp"
#include "platform/uikit/ProgressView.hpp"
#include "studio/development/ScreenplayActions.hpp"
#include "studio/development/ScreenplayDetail.hpp"
#include "studio/development/screens/ScreenplayCaption.hpp"
#include "studio/development/screens/ScreenplayRoutes.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/ScreenKit.hpp"
#include "ui/common/screens/TapFeedback.hpp"

namespace lumora {

using namespace kit;

namespace {

// Gives the value under each caption in the facts row: a light label set in the demibold headline
// face.
Label* valueLabel(QWidget* parent, const char* name, int lines) {
  Label* label = lightLabel(parent, name, lines);
  label->setFontName(kDemiBold, TextSize::Headline);
  return label;
}

}  // namespace

ScreenplayDetailViewController::ScreenplayDetailViewController(Game& game) : game_(game) {}

void ScreenplayDetailViewController::loadView() {
  setBackgroundColor(toQColor(palette::charcoal));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(18, 16, 18, 16);
  layout->setSpacing(Spacing::Standard);
  Button* close = makeCloseButton(this);
  headerLabel = lightLabel(this, "headerLabel", 2);
  headerLabel->setAlignment(Qt::AlignHCenter);
  totalEnergyAvailableLabel = lightLabel(this, "totalEnergyAvailableLabel", 1);
  totalEnergyAvailableLabel->setFontName(kDemiBold, TextSize::Callout);
  auto* bar = makeTopBar(close, headerLabel);
  bar->addWidget(totalEnergyAvailableLabel);
  layout->addLayout(bar);

  rehearsalTitleLabel = screenplayCaption(this, "rehearsalTitleLabel", "SCREENPLAY QUALITY");
  progressBar1 = new ProgressView(this);
  progressBar1->setObjectName(QStringLiteral("progressBar1"));
  progressBar1->setFixedHeight(15);
  qualityBoostButton = makeButton(this, "qualityBoostButton");
  qualityBoostButton->setTitleColor(toQColor(palette::blackUI));
  qualityBoostButton->setMinimumHeight(40);
  qualityBoostButton->setMinimumWidth(90);
  auto* boostRow = new QHBoxLayout();
  boostRow->addWidget(progressBar1, 1);
  boostRow->addWidget(qualityBoostButton);
  layout->addWidget(rehearsalTitleLabel);
  layout->addLayout(boostRow);

  auto* facts = new QHBoxLayout();
  roleTitleLabel = screenplayCaption(this, "roleTitleLabel", "RATED");
  payTitleLabel = screenplayCaption(this, "payTitleLabel", "GENRE");
  auto* written = screenplayCaption(this, "writtenByTitleLabel", "WRITTEN BY");
  ratingLabel = valueLabel(this, "ratingLabel", 1);
  genreLabel = valueLabel(this, "genreLabel", 1);
  genreLabel->setAdjustsFontSizeToFitWidth(true, 0.5);  // "Psychological Thriller" in a third of the row
  writtenByLabel = valueLabel(this, "writtenByLabel", 2);
  // Builds three equal columns, each a caption above its value. The stretch below each pair keeps
  // every pair at the top when the writer's name takes two lines.
  for (auto [caption, value] : {std::pair{roleTitleLabel, ratingLabel}, std::pair{payTitleLabel, genreLabel},
                                std::pair{written, writtenByLabel}}) {
    auto* column = new QVBoxLayout();
    column->addWidget(caption);
    column->addWidget(value);
    column->addStretch(1);
    facts->addLayout(column, 1);
  }
  layout->addLayout(facts);

  descriptionTitleLabel = screenplayCaption(this, "descriptionTitleLabel", "PLOT");
  descriptionLabel = makeLabel(this, "descriptionLabel");
  descriptionLabel->setFontName(kMedium, TextSize::Subhead);
  descriptionLabel->setTextColor(toQColor(palette::lightText));
  layout->addWidget(descriptionTitleLabel);
  layout->addWidget(descriptionLabel);
  layout->addStretch(1);

  // The listing, on a dark strip: the pink caption is too light to read on white.
  View* sale = makeCard(this, "forSaleView", palette::darkRow, 12);
  // The labels are children of the sale card, so fill can show the whole card through
  // forSaleTitleLabel's parentWidget().
  auto* saleRow = new QHBoxLayout(sale);
  saleRow->setContentsMargins(Spacing::Margin, Spacing::Standard, Spacing::Margin, Spacing::Standard);
  forSaleTitleLabel = darkLabel(sale, "forSaleTitleLabel", 1);
  forSaleTitleLabel->setFontName(kDemiBold, TextSize::Callout);
  forSaleLabel = darkLabel(sale, "forSaleLabel", 1);
  forSaleLabel->setFontName(kDemiBold, TextSize::Title3);
  forSaleLabel->setTextColor(palette::whiteUI);
  forSaleLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  saleRow->addWidget(forSaleTitleLabel);
  saleRow->addWidget(forSaleLabel, 1);
  layout->addWidget(sale);
  sale->hide();  // shown only for a listing
  listForSaleButton =
      tileButton(this, "LIST FOR SALE", toQColor(palette::greenPaletteUI), 44, TextSize::Headline);
  listForSaleButton->setObjectName(QStringLiteral("listForSaleButton"));
  listForSaleButton->setTitleColor(toQColor(palette::blackUI));
  layout->addWidget(listForSaleButton);

  close->onTap([this] { closeButton(); });
  qualityBoostButton->onTap([this] { qualityBoostButtonAction(); });
  listForSaleButton->onTap([this] { listForSaleButtonAction(); });
}

// The formatter must be set before fill, because fill formats the selling price with it.
void ScreenplayDetailViewController::viewDidLoad() {
  decimalformatter = wholeCurrencyFormatter();
  // Every post of "mainNotification" redraws the bar and the energy, for as long as mainObserver_
  // holds the token.
  mainObserver_ = game_.notifications.addObserver(
      this, "mainNotification", [this](const Notification& n) { onNotificationWithNotification(n); });
  qualityBoostButton->setBackgroundColor(purplePaletteUI);
  lumora::setCornerRadius(progressBar1, 7.5);
  qualityBoostButton->setCornerRadius(10);
  listForSaleButton->setCornerRadius(20);
  headerLabel->setAdjustsFontSizeToFitWidth(true, 0.5);
  // fill must run before refreshBar, which reads screenplays; when fill found nothing, refreshBar
  // hides the bar.
  fill();
  refreshBar();
}

// Re-reads the quality and the energy each time the screen appears.
void ScreenplayDetailViewController::viewDidAppear() {
  refreshBar();
}

// The payload is ignored: any post only redraws the bar and the energy.
void ScreenplayDetailViewController::onNotificationWithNotification(const Notification&) {
  refreshBar();
}

void ScreenplayDetailViewController::fill() {
  // Clearing first keeps at most one screenplay in the copy.
  screenplays.clear();
  const ScreenplayDetailRecord record = findScreenplayDetail(game_, game_.selection.selectedScreenplayId);
  // With no screenplay under the selected id, both action buttons are hidden and the labels stay
  // as laid out.
  if (!record.found()) {
    listForSaleButton->hide();
    qualityBoostButton->hide();
    return;
  }
  // push_back stores a copy, so later changes in the game show here only when the copy is
  // replaced, as qualityBoostButtonAction does.
  screenplays.push_back(*record.screenplay);
  // The list index is kept so that the boost action can find the changed screenplay again.
  game_.selection.selectedScreenplayListIndex = std::int64_t(record.listIndex);
  const Screenplay& s = screenplays.front();
  headerLabel->setAttributedText(AttributedString(s.title, face(kDemiBold, TextSize::Title3)));
  descriptionLabel->setText(s.plot);
  ratingLabel->setText(s.ageRating);
  genreLabel->setText(s.genre);
  writtenByLabel->setText(s.writerName);
  listForSaleButton->setVisible(screenplayListable(s));
  // A screenplay that is gone (sold or launched) keeps the labels as laid out: hidden.
  if (screenplayShownForSale(s)) {
    // The price is shown in whole currency under a pink caption, and only then is the hidden sale
    // card shown.
    forSaleLabel->setText(decimalformatter.format(s.sellingPrice));
    forSaleTitleLabel->setText("FOR SALE");
    forSaleTitleLabel->setTextColor(palette::pinkPaletteUI);
    forSaleTitleLabel->parentWidget()->show();
  }
  refreshBoostState();
}

// The bar takes the rating over 100, so a rating of 72.5 fills 0.725 of it. The tint comes from
// scoreColor of the rating made whole by toInt64Saturating.
void ScreenplayDetailViewController::refreshBar() {
  if (!screenplays.empty()) {
    const double quality = screenplays.front().qualityRating;
    progressBar1->setProgress(quality / 100.0);
    progressBar1->setProgressTintColor(toQColor(scoreColor(toInt64Saturating(quality))));
  } else {
    // Once hidden here, the bar and its caption stay hidden, because refreshBoostState returns at
    // once on an empty copy.
    progressBar1->hide();
    rehearsalTitleLabel->hide();
  }
  totalEnergyAvailableLabel->setText(std::to_string(game_.state.totalEnergyAvailable));
}

// The caption always takes the boost state's bar title. The button shows only when the boost is
// offered, and only then are the bar and caption shown, the cost stored and the button titled.
void ScreenplayDetailViewController::refreshBoostState() {
  if (screenplays.empty()) return;
  const ScreenplayBoostState state = screenplayBoostState(screenplays.front());
  rehearsalTitleLabel->setText(state.barTitle);
  qualityBoostButton->setVisible(state.offered);
  if (!state.offered) return;
  rehearsalTitleLabel->show();
  progressBar1->show();
  rehearseBoostCost = state.cost;
  qualityBoostButton->setAttributedTitle(
      AttributedString(state.buttonTitle, face(kDemiBold, TextSize::Footnote)));
}

// The boost is run by the game's action with the screenplay id as text. On a failed verdict, the
// energy label bounces, not the button, and nothing on the screen changes.
void ScreenplayDetailViewController::qualityBoostButtonAction() {
  if (screenplays.empty()) return;
  const ActionOutcome outcome =
      runAction(game_, kBoostScreenplayAction, std::to_string(screenplays.front().id), this);
  if (!outcome.verdict) {
    tapBounce(totalEnergyAvailableLabel);
    return;
  }
  // The bounds check leaves the copy as it was when the index is out of range. A negative index
  // also fails it, because it turns into a very large size_t.
  const auto index = std::size_t(game_.selection.selectedScreenplayListIndex);
  if (index < game_.allScreenplays.size()) screenplays.front() = game_.allScreenplays[index];
  refreshBar();
  refreshBoostState();
  tapBounceWithHaptic(qualityBoostButton);
}

// The sale screen finds the screenplay through selectedScreenplayId, which is still set from the
// portfolio.
void ScreenplayDetailViewController::listForSaleButtonAction() {
  performSegue(kGoToScreenplayForSale);
}

void ScreenplayDetailViewController::closeButton() {
  // The post comes before dismiss, so the portfolio reloads its list while this screen closes.
  game_.notifications.post("screenplayPortfolioNotification", this);
  dismiss();
}

}  // namespace lumora
