/*
 * Shows one studio title's production detail: its role, budget or stake, description, six
 * production ratings, and a rehearsal or boost row with progress and energy. `loadView` builds the
 * page in three parts on a shared detail page. `viewDidLoad` loads the title and fills progress
 * and ratings, and every main notification repeats all three. The selected title is copied from
 * the game's audition list into `myAuditionDetail`, and only its first entry is used. When the
 * boost action's result asks for it, the boost button opens the cinema or television marketing
 * screen.
 */
#include "studio/production/screens/StudioProductionDetailViewController.hpp"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "platform/uikit/ProgressView.hpp"
#include "studio/production/Budget.hpp"
#include "studio/production/CastActions.hpp"
#include "studio/production/ProductionDetail.hpp"
#include "studio/production/screens/CastingRoutes.hpp"
#include "studio/production/screens/ProductionDetailColours.hpp"
#include "studio/production/screens/ProductionDetailPages.hpp"
#include "text/NumberText.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/ScreenKit.hpp"
#include "ui/common/screens/TapFeedback.hpp"

namespace lumora {

using namespace kit;

StudioProductionDetailViewController::StudioProductionDetailViewController(Game& game) : game_(game) {}

void StudioProductionDetailViewController::loadView() {
  setBackgroundColor(toQColor(palette::charcoal));
  const StudioDetailPage page = makeStudioDetailPage(this);
  closeButton = page.close;
  headerLabel = page.header;
  QVBoxLayout* column = page.column;

  buildFactsAndDescription(column);
  buildRatings(column);
  buildRehearsal(column);
  closeButton->onTap([this] { closeButtonAction(); });
  rehearseBoostButton->onTap([this] { rehearsalBoostButton(); });
}

void StudioProductionDetailViewController::buildFactsAndDescription(QVBoxLayout* column) {
  // Builds a caption-over-value pair, storing both labels through the reference parameters so the
  // members are set as the pair is made.
  auto pair = [&](Label*& caption, const char* captionName, const char* captionText, Label*& value,
                  const char* valueName) {
    auto* box = new QVBoxLayout();
    caption = makeLabel(this, captionName, 1);
    caption->setTextColor(palette::placeholder);
    caption->setFontName(kDemiBold, TextSize::Caption);
    caption->setText(captionText);
    value = lightLabel(this, valueName, 1);
    value->setFontName(kDemiBold, TextSize::Body);
    box->addWidget(caption);
    box->addWidget(value);
    return box;
  };
  auto* facts = new QHBoxLayout();
  facts->addLayout(pair(roleTitleLabel, "roleTitleLabel", "ROLE", roleLabel, "roleLabel"), 1);
  facts->addLayout(pair(budgetTitleLabel, "budgetTitleLabel", "BUDGET", budgetLabel, "budgetLabel"), 1);
  column->addLayout(facts);

  descriptionTitleLabel = makeLabel(this, "descriptionTitleLabel", 1);
  descriptionTitleLabel->setTextColor(palette::placeholder);
  descriptionTitleLabel->setFontName(kDemiBold, TextSize::Caption);
  descriptionTitleLabel->setText("DESCRIPTION");
  column->addWidget(descriptionTitleLabel);
  descriptionLabel = makeLabel(this, "descriptionLabel");
  descriptionLabel->setTextColor(palette::lightText);
  descriptionLabel->setFontName(kMedium, TextSize::Small);
  column->addWidget(descriptionLabel);
}

void StudioProductionDetailViewController::buildRatings(QVBoxLayout* column) {
  ratingTitleLabel = makeLabel(this, "ratingTitleLabel", 1);
  ratingTitleLabel->setTextColor(palette::placeholder);
  ratingTitleLabel->setFontName(kDemiBold, TextSize::Caption);
  ratingTitleLabel->setText("PRODUCTION RATINGS");
  column->addWidget(ratingTitleLabel);
  auto* grid = new QGridLayout();
  grid->setHorizontalSpacing(Spacing::Loose);
  grid->setVerticalSpacing(Spacing::Tight);
  // Each entry pairs a member label's address with its object name and caption, so one loop can
  // create, style and place all six scores.
  const struct {
    Label** label;
    const char* name;
    const char* caption;
  } scores[] = {{&castAndCrewLabel, "castAndCrewLabel", "CAST & CREW"},
                {&directingLabel, "directingLabel", "DIRECTING"},
                {&screenplayLabel, "screenplayLabel", "SCREENPLAY"},
                {&studioLocationLabel, "studioLocationLabel", "LOCATIONS"},
                {&equipmentLabel, "equipmentLabel", "EQUIPMENT"},
                {&editingSoundVisualsLabel, "editingSoundVisualsLabel", "EDITING, SOUND & VISUALS"}};
  int at = 0;
  for (const auto& score : scores) {
    *score.label = lightLabel(this, score.name, 1);
    (*score.label)->setFontName(kDemiBold, TextSize::LargeTitle);
    (*score.label)->setAlignment(Qt::AlignCenter);
    (*score.label)->setText("0");
    Label* caption = figureCaption(this, score.caption);
    caption->setTextColor(palette::placeholder);
    caption->setAlignment(Qt::AlignCenter);
    // Scores fill two columns, with each caption on the row below its figure. For example, entry 3
    // (LOCATIONS) gets figure row 2, caption row 3, column 1.
    grid->addWidget(*score.label, (at / 2) * 2, at % 2);
    grid->addWidget(caption, (at / 2) * 2 + 1, at % 2);
    ++at;
  }
  column->addLayout(grid);
}

void StudioProductionDetailViewController::buildRehearsal(QVBoxLayout* column) {
  rehearsalTitleLabel = makeLabel(this, "rehearsalTitleLabel", 1);
  rehearsalTitleLabel->setTextColor(palette::placeholder);
  rehearsalTitleLabel->setFontName(kDemiBold, TextSize::Caption);
  column->addWidget(rehearsalTitleLabel);
  progressBar1 = outlet(new ProgressView(this), "progressBar1");
  progressBar1->setFixedHeight(15);
  progressBar1->setTrackTintColor(toQColor(palette::reportTrack));
  column->addWidget(progressBar1);
  auto* boostRow = new QHBoxLayout();
  totalEnergyAvailableLabel = lightLabel(this, "totalEnergyAvailableLabel", 1);
  totalEnergyAvailableLabel->setFontName(kDemiBold, TextSize::Title2);
  rehearseBoostButton = makeButton(this, "rehearseBoostButton");
  rehearseBoostButton->setTitleColor(palette::charcoal);
  rehearseBoostButton->setMinimumHeight(44);
  auto* energy = new QVBoxLayout();
  energy->addWidget(totalEnergyAvailableLabel);
  Label* energyCaption = figureCaption(this, "ENERGY");
  energyCaption->setTextColor(palette::placeholder);
  energy->addWidget(energyCaption);
  boostRow->addLayout(energy);
  boostRow->addWidget(rehearseBoostButton, 1);
  column->addLayout(boostRow);
  // The stretch holds the content at the top of the scrolling column.
  column->addStretch(1);
}

void StudioProductionDetailViewController::viewDidLoad() {
  // Each main notification reloads the title before progress and ratings, because both read from
  // `myAuditionDetail`.
  mainObserver_ = game_.notifications.addObserver(this, "mainNotification", [this](const Notification&) {
    loadProductionTitle();
    showProductionProgress();
    showProductionRatings();
  });
  rehearseBoostButton->setBackgroundColor(yellowBoostUIColor);
  lumora::setCornerRadius(progressBar1, 7.5);
  rehearseBoostButton->setCornerRadius(10);
  headerLabel->setAdjustsFontSizeToFitWidth(true, 0.5);
  loadProductionTitle();
  showProductionProgress();
  showProductionRatings();
}

// Progress and energy are refreshed each time the screen appears, not only when it loads.
void StudioProductionDetailViewController::viewDidAppear() {
  showProductionProgress();
}

void StudioProductionDetailViewController::loadProductionTitle() {
  // Cleared first so a reload does not stack copies. Every audition with the selected film id is
  // collected, but only the front one is shown.
  myAuditionDetail.clear();
  for (const Audition& title : game_.allAuditionList)
    if (title.filmId == game_.selection.selectedStudioFilmId) myAuditionDetail.push_back(title);
  // With no matching title, the labels keep their built text and nothing else is set.
  if (myAuditionDetail.empty()) return;
  const Audition& title = myAuditionDetail.front();
  // The shown title's id is recorded in the game selection as `promotionFilmId`.
  game_.selection.promotionFilmId = title.filmId;
  headerLabel->setAttributedText(AttributedString(title.title, face(kDemiBold, TextSize::Title3))
                                     .append("\nSUBMISSIONS", face(kMedium, TextSize::Micro)));
  // A nonzero equity share replaces the budget value with a yellow stake, for example 25 becomes
  // "25% Stake". At zero, `budgetLabel` is left unchanged.
  if (title.equityPercentage != 0) {
    char stake[32];
    std::snprintf(stake, sizeof stake, "%.0f%%", title.equityPercentage);
    budgetLabel->setAttributedText(AttributedString(stake, face(kDemiBold, TextSize::Body, palette::yellowUI))
                                       .append(" Stake", face(kDemiBold, TextSize::Body)));
  }
  // The budget amount goes into the caption label, truncated to a whole number before compact
  // formatting.
  budgetTitleLabel->setText(compactCurrencyText(static_cast<std::int64_t>(title.budget)) + " BUDGET");
  if (title.isPrincipal == 2) roleTitleLabel->setText("ROLE");
  descriptionLabel->setText(title.description);
  roleLabel->setText(title.role);
  showProductionBoost();
}

void StudioProductionDetailViewController::showProductionBoost() {
  if (myAuditionDetail.empty()) return;
  const Audition& title = myAuditionDetail.front();
  const ProductionBoostOffer offer = productionBoostOffer(title, game_.state.weekNumberForTracking);
  // The offer decides the button's visibility, the caption's text and visibility and, outside
  // funnel stage 1, the bar's visibility.
  rehearseBoostButton->setVisible(offer.kind != BoostKind::None);
  rehearsalTitleLabel->setVisible(offer.captionShown);
  rehearsalTitleLabel->setText(offer.caption);
  if (title.funnelStage != 1) progressBar1->setVisible(offer.barShown);
  // A marketing offer gets a green button with a plain title. Any other offer except None gets a
  // bolt symbol after its title.
  if (offer.kind == BoostKind::Marketing) {
    rehearseBoostButton->setBackgroundColor(greenPaletteUI);
    rehearseBoostButton->setAttributedTitle(
        AttributedString(offer.buttonTitle, face(kDemiBold, TextSize::Footnote)));
  } else if (offer.kind != BoostKind::None) {
    rehearseBoostButton->setAttributedTitle(
        AttributedString(offer.buttonTitle, face(kDemiBold, TextSize::Footnote)).appendSymbol("bolt.fill"));
  }
}

void StudioProductionDetailViewController::showProductionProgress() {
  if (!myAuditionDetail.empty()) {
    // The title is looked up again by film id so progress reflects later changes, falling back to
    // the copy taken at load.
    const Audition* current = findStudioTitle(game_, myAuditionDetail.front().filmId);
    const Audition& title = current ? *current : myAuditionDetail.front();
    if (const std::optional<double> progress = productionProgress(title)) {
      progressBar1->setProgress(*progress);
      // The progress is scaled to a whole 0–100 score for its colour, so 0.42 is coloured as 42.
      progressBar1->setProgressTintColor(toQColor(scoreColor(static_cast<std::int64_t>(*progress * 100.0))));
    } else if (title.funnelStage <= 0) {
      progressBar1->setVisible(false);
      rehearsalTitleLabel->setVisible(false);
    }
  }
  // Energy is shown even when no title was found.
  totalEnergyAvailableLabel->setText(std::to_string(game_.state.totalEnergyAvailable));
}

void StudioProductionDetailViewController::showProductionRatings() {
  if (myAuditionDetail.empty()) return;
  const ProductionScores scores = productionScores(game_, myAuditionDetail.front());
  auto show = [](Label* label, double score) {
    label->setText(productionScoreText(score));
    label->setTextColor(studioScoreColour(score));
  };
  show(castAndCrewLabel, scores.castAndCrew);
  show(studioLocationLabel, scores.locations);
  show(screenplayLabel, scores.screenplay);
  show(directingLabel, scores.directing);
  show(equipmentLabel, scores.equipment);
  // The editing score is shown only when the scores include one. Otherwise its label keeps "0".
  if (scores.editing) show(editingSoundVisualsLabel, *scores.editing);
}

void StudioProductionDetailViewController::rehearsalBoostButton() {
  const ActionOutcome outcome = runAction(game_, kProductionBoostAction, {}, this);
  // A refused action, or an outcome without a boost result, only bounces the energy label as
  // feedback.
  if (!outcome.verdict || !outcome.holds<ProductionBoostResult>()) {
    tapBounce(totalEnergyAvailableLabel);
    return;
  }
  const ProductionBoostResult result = outcome.valueOr(ProductionBoostResult{});
  // Two results open a marketing screen, cinema or television. Every other result only bounces the
  // button.
  if (result == ProductionBoostResult::OpenCinemaPlan) {
    performSegue(kGoToStudioMarketingOptions);
  } else if (result == ProductionBoostResult::OpenTelevisionPlan) {
    performSegue(kGoToStudioTVMarketingOptions);
  } else {
    tapBounceWithHaptic(rehearseBoostButton);
  }
}

void StudioProductionDetailViewController::closeButtonAction() {
  // The portfolio notification is posted before dismissing, while this screen is still the sender.
  game_.notifications.post("portfolioNotification", this);
  dismiss();
}

}  // namespace lumora
