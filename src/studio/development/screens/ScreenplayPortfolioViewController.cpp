/*
 * Runs the list of the player's screenplays. viewDidLoad subscribes to
 * "screenplayPortfolioNotification", loads screenplays through the portfolio action, and binds
 * them to the table, where fillRow draws each row and a selection opens the detail. The detail
 * screen posts that notification when it closes, and the handler then reloads both the copy and
 * the table. Opening a row stores the screenplay's id in the game's selection before the segue;
 * the detail and sale screens read that id to find it.
 */
#include "studio/development/screens/ScreenplayPortfolioViewController.hpp"

#include <QHBoxLayout>

#include "platform/foundation/Numbers.hpp"
#include "platform/uikit/ProgressView.hpp"
#include "studio/development/ScreenplayActions.hpp"
#include "studio/development/ScreenplayPortfolio.hpp"
#include "studio/development/screens/ScreenplayRoutes.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

using namespace kit;

namespace {
// Gives the identifier under which the table's rows are bound.
constexpr const char* kCellIdentifier = "screenplayPortfolioViewCell";
}

ScreenplayPortfolioViewController::ScreenplayPortfolioViewController(Game& game) : game_(game) {}

void ScreenplayPortfolioViewController::loadView() {
  setBackgroundColor(toQColor(palette::whiteUI));
  auto* layout = columnLayout(this, 0, Spacing::Loose);
  layout->setContentsMargins(12, 16, 12, 0);
  Button* close = makeCloseButton(this);
  headerLabel = darkLabel(this, "headerLabel", 1);
  headerLabel->setFontName(kDemiBold, TextSize::Title2);
  headerLabel->setAlignment(Qt::AlignHCenter);
  headerLabel->setText("📜 My Screenplays");
  layout->addLayout(makeTopBar(close, headerLabel));

  View* strip = makeCard(this, "columnsView", palette::charcoal, 12);
  auto* columns = new QHBoxLayout(strip);
  columns->setContentsMargins(Spacing::Standard, Spacing::Tight, Spacing::Standard, Spacing::Tight);
  // Creates four captions with equal stretch, one over each column of the rows. Each label pointer
  // is filled through its address.
  for (auto [label, name, text] : {std::tuple{&submissionLabel, "submissionLabel", "SCREENPLAY"},
                                   std::tuple{&auditionLabel, "auditionLabel", "QUALITY"},
                                   std::tuple{&bookedLabel, "bookedLabel", "STAGE"},
                                   std::tuple{&releasesLabel, "releasesLabel", "WEEKS LEFT"}}) {
    *label = lightLabel(strip, name, 1);
    (*label)->setFontName(kDemiBold, TextSize::Tiny);
    (*label)->setAlignment(Qt::AlignHCenter);
    (*label)->setText(text);
    columns->addWidget(*label, 1);
  }
  layout->addWidget(strip);
  screenplayPortfolioTableView =
      makeTable(this, "screenplayPortfolioTableView", 112);  // room for the weeks left
  layout->addWidget(screenplayPortfolioTableView, 1);
  close->onTap([this] { closeButton(); });
}

void ScreenplayPortfolioViewController::viewDidLoad() {
  portfolioObserver_ =
      game_.notifications.addObserver(this, "screenplayPortfolioNotification",
                                      [this](const Notification& n) { onNotificationWithNotification(n); });
  // A failed action leaves an empty list rather than stale rows.
  screenplays = runAction(game_, kScreenplayPortfolioAction, {}, this).valueOr(std::vector<Screenplay>{});
  headerLabel->setAdjustsFontSizeToFitWidth(true, 0.5);
  // The row callback ignores the row index; each row is drawn from its screenplay alone.
  list_ = bindRecords<ScreenplayPortfolioTableViewCell>(
      screenplayPortfolioTableView, screenplays, kCellIdentifier,
      [this](ScreenplayPortfolioTableViewCell& cell, const Screenplay& s, int) { fillRow(cell, s); });
  // A tap opens the detail, and the tapped row is not left highlighted.
  list_->setSelect([this](const Screenplay& s, int) { openScreenplay(s); });
  list_->setHighlightsSelection(false);
}

void ScreenplayPortfolioViewController::onNotificationWithNotification(const Notification&) {
  // The copy is replaced first, so reloadData redraws from the fresh list.
  screenplays = runAction(game_, kScreenplayPortfolioAction, {}, this).valueOr(std::vector<Screenplay>{});
  screenplayPortfolioTableView->reloadData();
}

void ScreenplayPortfolioViewController::closeButton() {
  dismiss();
}

// The id must be set before the segue, because the detail's fill reads it when it loads.
void ScreenplayPortfolioViewController::openScreenplay(const Screenplay& screenplay) {
  game_.selection.selectedScreenplayId = screenplay.id;
  performSegue(kGoToScreenplayDetail);
}

// The styling is applied again on every fill of a row, along with the contents.
void ScreenplayPortfolioViewController::fillRow(ScreenplayPortfolioTableViewCell& cell, const Screenplay& s) {
  cell.descriptionLabel->setAdjustsFontSizeToFitWidth(true, 0.5);
  cell.filmView->setCornerRadius(15);
  lumora::setCornerRadius(cell.progressBar, 4);

  // One whole-number quality drives the text, the bar tint and the title colour. The bar itself
  // takes the raw rating over 100, so 72.5 fills 0.725.
  const std::int64_t quality = toInt64Saturating(s.qualityRating);
  cell.descriptionLabel->setAttributedText(
      AttributedString(s.title, face(kDemiBold, TextSize::Title2))
          .append("\n" + std::to_string(quality) + " ",
                  face(kDemiBold, TextSize::Footnote, scoreColor(quality)))
          .append(screenplayKindText(s), face(kDemiBold, TextSize::Footnote, palette::standardGrey)));
  cell.progressBar->show();
  cell.progressBar->setProgress(s.qualityRating / 100.0);
  cell.progressBar->setProgressTintColor(toQColor(scoreColor(quality)));
  cell.stageLabel->setAttributedText(
      AttributedString(screenplayStageText(s), face(kDemiBold, TextSize::Footnote)));

  // The figure decides separately whether the number and the "WEEKS" caption show, so either can
  // be hidden alone.
  const ScreenplayWeeksFigure figure = screenplayWeeksFigure(s);
  cell.numberLabel->setAttributedText(
      AttributedString(figure.number, face(kDemiBold, TextSize::Figure, palette::whiteUI)));
  cell.numberLabel->setVisible(figure.numberShown);
  cell.numberSubLabel->setText("WEEKS");
  cell.numberSubLabel->setVisible(figure.captionShown);
}

}  // namespace lumora
