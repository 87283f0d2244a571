/*
 * Lists every studio title, with counters for development, production, distribution and
 * exhibition. viewDidLoad subscribes to "movieStudioPortfolioNotification", loads the portfolio
 * through an action, and builds a record list over `portfolio.titles`. Because the list reads that
 * member by reference, each reload after a notification shows the newly assigned data. fillRow
 * turns each title into a row through portfolioRow and the current tracking week. Tapping a row
 * runs the open-title action and then follows the segue for the title's funnel stage.
 */
#include "studio/development/screens/MovieStudioPortfolioViewController.hpp"

#include <QVBoxLayout>

#include "platform/uikit/ImageView.hpp"
#include "platform/uikit/ProgressView.hpp"
#include "platform/uikit/Style.hpp"
#include "studio/development/StudioActions.hpp"
#include "studio/development/screens/MovieStudioPortfolioTableViewCell.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

using namespace kit;

namespace {

// Reuse identifier for the title rows.
constexpr const char* kPortfolioCell = "movieStudioPortfolioViewCell";

// Pink, green and blue map to their palette colours; White, and any value outside these cases,
// gives white.
Color tintColor(PortfolioTint tint) {
  switch (tint) {
    case PortfolioTint::Pink:
      return palette::pinkPaletteUI;
    case PortfolioTint::Green:
      return palette::greenPaletteUI;
    case PortfolioTint::Blue:
      return palette::bluePaletteUI;
    case PortfolioTint::White:
      break;
  }
  return palette::whiteUI;
}

}  // namespace

MovieStudioPortfolioViewController::MovieStudioPortfolioViewController(Game& game) : game_(game) {}

void MovieStudioPortfolioViewController::loadView() {
  setBackgroundColor(toQColor(palette::charcoal));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(12, 16, 12, 0);
  layout->setSpacing(10);
  Button* close = makeCloseButton(this);
  headerLabel = lightLabel(this, "headerLabel", 1);
  headerLabel->setAlignment(Qt::AlignHCenter);
  layout->addLayout(makeTopBar(close, headerLabel));

  // The strip fills the four counter members through their addresses, each under the object name
  // paired with it.
  View* strip = makeCounterStrip(
      this, {std::pair{&submissionLabel, "submissionLabel"}, std::pair{&auditionLabel, "auditionLabel"},
             std::pair{&bookedLabel, "bookedLabel"}, std::pair{&releasesLabel, "releasesLabel"}});
  layout->addWidget(strip);
  movieStudioPortfolioTableView = makeTable(this, "movieStudioPortfolioTableView", 100);
  fillTableBackground(movieStudioPortfolioTableView, palette::charcoal);
  layout->addWidget(movieStudioPortfolioTableView, 1);
  close->onTap([this] { closeButton(); });
}

void MovieStudioPortfolioViewController::viewDidLoad() {
  // Bold when platformAtLeast(14) holds, demi-bold otherwise; only the row's number label uses
  // this.
  fontString = platformAtLeast(14) ? kBold : kDemiBold;
  // The token in portfolioObserver_ holds the subscription.
  portfolioObserver_ =
      game_.notifications.addObserver(this, "movieStudioPortfolioNotification",
                                      [this](const Notification& n) { onNotificationWithNotification(n); });
  // Loaded before the list attaches, so the first pass already has the titles.
  loadStudioPortfolio();
  headerLabel->setAdjustsFontSizeToFitWidth(true, 0.5);
  // The getter returns portfolio.titles itself, so reassigning portfolio in loadStudioPortfolio
  // changes what the list reads.
  titleList_ = std::make_unique<RecordList<Audition, MovieStudioPortfolioTableViewCell>>(
      [this]() -> const std::vector<Audition>& { return portfolio.titles; }, kPortfolioCell,
      [this](MovieStudioPortfolioTableViewCell& cell, const Audition& title, int) { fillRow(cell, title); });
  titleList_->setSelect([this](const Audition&, int row) { openStudioTitle(row); });
  titleList_->setHighlightsSelection(false);
  titleList_->attach(movieStudioPortfolioTableView);
}

void MovieStudioPortfolioViewController::loadStudioPortfolio() {
  // With no value, the portfolio becomes an empty StudioPortfolio.
  portfolio = runAction(game_, kStudioPortfolioAction, {}, this).valueOr(StudioPortfolio{});
  headerLabel->setAttributedText(AttributedString("All Studio Films", face(kDemiBold, TextSize::Title2)));
  // Each counter is a number followed by its stage name on a new line; development keeps the
  // default colour.
  fillCounterLabel(submissionLabel, portfolio.development, std::nullopt, "\nDEVELOPMENT");
  fillCounterLabel(auditionLabel, portfolio.production, palette::yellowUI, "\nPRODUCTION");
  fillCounterLabel(bookedLabel, portfolio.distribution, palette::greenPaletteUI, "\nDISTRIBUTION");
  fillCounterLabel(releasesLabel, portfolio.exhibition, palette::bluePaletteUI, "\nEXHIBITION");
}

// The notification's content is ignored: any post reloads the whole portfolio and the table.
void MovieStudioPortfolioViewController::onNotificationWithNotification(const Notification&) {
  loadStudioPortfolio();
  movieStudioPortfolioTableView->reloadData();
}

void MovieStudioPortfolioViewController::fillRow(MovieStudioPortfolioTableViewCell& cell,
                                                 const Audition& title) {
  cell.descriptionLabel->setAdjustsFontSizeToFitWidth(true, 0.5);
  cell.filmView->setCornerRadius(15);
  // "Development" is the longest stage: it shrinks to the pill rather than lose its ends.
  cell.stageLabel->setAdjustsFontSizeToFitWidth(true, 0.5);
  // Both start hidden on every fill, so a row filled earlier doesn't keep them; they are shown
  // below only when this row asks.
  cell.progressBar->hide();
  cell.boostPreviewLabel->hide();

  const PortfolioRow row = portfolioRow(title, game_.state.weekNumberForTracking);
  const TextAttributes small = face(kDemiBold, TextSize::Footnote);
  const TextAttributes grey = face(kDemiBold, TextSize::Footnote, palette::standardGrey);
  AttributedString description(title.title, face(kDemiBold, TextSize::Title2));
  if (!row.seasonText.empty()) description.append(row.seasonText, grey);
  // A title at funnel stage -1 shows only its kind, even when the row would show a rating.
  if (title.funnelStage == -1) {
    description.append("\n" + row.kindText, grey);
  } else if (row.showsRating) {
    description.append("\n" + std::to_string(row.rating) + " ",
                       face(kDemiBold, TextSize::Footnote, scoreColor(row.rating)));
    description.append(row.kindText, grey);
    if (!row.budgetText.empty()) description.append(row.budgetText, grey);
  }
  // "%" marks a residual and "R" a royalty; a title can show both.
  if (row.residualMarker)
    description.append(" + ", grey).append("%", face(kDemiBold, TextSize::Footnote, palette::yellowUI));
  if (row.royaltyMarker)
    description.append(" + ", grey).append("R", face(kDemiBold, TextSize::Footnote, palette::greenPaletteUI));
  cell.descriptionLabel->setAttributedText(description);
  cell.stageLabel->setAttributedText(AttributedString(row.stageName, small));
  // A year is four figures: a smaller size keeps it inside the row's right column.
  const bool year = row.stageName == "Exhibition";
  cell.numberLabel->setAttributedText(AttributedString(
      row.number, face(fontString, year ? TextSize::Title2 : TextSize::Figure, tintColor(row.tint))));
  cell.numberSubLabel->setText(row.subLabel);
  if (row.showsProgress) {
    cell.progressBar->show();
    cell.progressBar->setProgress(row.progress);
    // The bar uses the same scoreColor as the rating text above it.
    cell.progressBar->setProgressTintColor(toQColor(scoreColor(row.rating)));
  }
  cell.boostPreviewLabel->setVisible(row.showsBoostPreview);
}

void MovieStudioPortfolioViewController::openStudioTitle(int row) {
  // Rows outside the loaded titles are ignored.
  if (row < 0 || std::size_t(row) >= portfolio.titles.size()) return;
  const Audition& title = portfolio.titles[std::size_t(row)];
  // The segue follows only when the open action succeeds, and only for a stage that portfolioSegue
  // maps to a route.
  if (!runAction(game_, kOpenStudioTitleAction, std::to_string(title.filmId), this).verdict) return;
  if (const std::optional<std::string> segue = portfolioSegue(title.funnelStage)) performSegue(*segue);
}

void MovieStudioPortfolioViewController::closeButton() {
  dismiss();
}

}  // namespace lumora
