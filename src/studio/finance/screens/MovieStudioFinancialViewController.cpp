/*
 * Lists each wrapped studio title with its money figures and opens a title's snapshot when its row
 * is tapped. viewDidLoad first runs the studio financials action, which supplies the header, the
 * summary text, the titles and the display rows, and then binds the table to those rows. A tapped
 * row's index is looked up in the titles vector to set the game's selection before the snapshot
 * segue. Closing only dismisses the screen.
 */
#include "studio/finance/screens/MovieStudioFinancialViewController.hpp"

#include "state/Game.hpp"
#include "studio/finance/StudioFinancialActions.hpp"
#include "studio/finance/screens/StudioFinanceRoutes.hpp"
#include "studio/finance/screens/StudioFinancialPage.hpp"
#include "ui/common/screens/AttributedStyledText.hpp"

namespace lumora {

using namespace kit;

MovieStudioFinancialViewController::MovieStudioFinancialViewController(Game& game) : game_(game) {}

void MovieStudioFinancialViewController::loadView() {
  studio_finance::DarkPage page = studio_finance::makeDarkPage(this);
  headerLabel = page.header;
  descriptionLabel = studio_finance::greyLabel(this, "descriptionLabel");
  page.column->addWidget(descriptionLabel);
  myStudioFinancialTableView = makeTable(this, "myStudioFinancialTableView", 112);
  fillTableBackground(myStudioFinancialTableView, palette::charcoal);
  page.column->addWidget(myStudioFinancialTableView, 1);
  page.close->onTap([this] { closeButton(); });
}

void MovieStudioFinancialViewController::viewDidLoad() {
  // The summary runs before the binding, so rows_ already holds this visit's rows when the list is
  // bound to it.
  showStudioFinancialSummary();
  list_ = bindRecords<MovieStudioFinancialTableViewCell>(
      myStudioFinancialTableView, rows_, "movieStudioFinancialViewCell",
      [](MovieStudioFinancialTableViewCell& cell, const StudioFinancialEntry& entry, int) {
        const StudioFinancialRow row = studioFinancialRow(entry);
        cell.titleLabel->setText(row.title);
        cell.stageLabel->setText(row.stage);
        // A title with no stage text hides its badge, so no empty yellow block shows.
        cell.stageLabel->setHidden(row.stage.empty());
        cell.weeksRemainingLabel->setAttributedText(AttributedString(
            row.weeks,
            face(kBold, TextSize::Figure,
                 row.weeksToRelease ? std::optional<Color>(palette::bluePaletteUI) : std::nullopt)));
        cell.weeksSubtitleLabel->setText(row.weeksSubtitle);
        const TextAttributes grey = face(kDemiBold, TextSize::Footnote, palette::standardGrey);
        AttributedString subtitle("Budget", grey);
        subtitle.append(row.budget, face(kDemiBold, TextSize::Footnote, palette::pinkPaletteUI));
        subtitle.append(" • ", grey);
        subtitle.append(row.ownership, face(kDemiBold, TextSize::Footnote, palette::paleYellowPaletteUI));
        subtitle.append(" Ownership", grey);
        // Earnings appear only when the row has an earnings caption; otherwise the subtitle ends
        // with " Ownership". The caption is appended as it is, so any spacing before it must come
        // from the caption text.
        if (!row.earningsCaption.empty()) {
          const TextAttributes green = face(kDemiBold, TextSize::Footnote, palette::greenPaletteUI);
          subtitle.append(row.earningsCaption, grey);
          subtitle.append(row.earnings, green);
          // The newline puts studio earnings on a second line; the subtitle label allows up to
          // three.
          subtitle.append("\n🎬 Studio Earnings: ", grey);
          subtitle.append(row.studioEarnings, green);
        }
        cell.subTitleLabel->setAttributedText(subtitle);
      });
  list_->setHighlightsSelection(false);
  list_->setSelect([this](const StudioFinancialEntry&, int row) { openFinancialSnapshot(row); });
}

void MovieStudioFinancialViewController::showStudioFinancialSummary() {
  const ActionOutcome shown = runAction(game_, kStudioFinancialsAction, {}, this);
  // If the action fails or returns something else, an empty overview is used, so the header, text
  // and list come out empty instead of failing.
  StudioFinancialOverview overview = shown.valueOr(StudioFinancialOverview{});
  headerLabel->setText(overview.header);
  descriptionLabel->setAttributedText(attributedString(studioFinancialSummaryText(overview)));
  myStudioMovies = std::move(overview.titles);
  rows_ = std::move(overview.rows);
}

void MovieStudioFinancialViewController::openFinancialSnapshot(int row) {
  // A negative index or one past the end of the titles does nothing: no selection changes and no
  // segue runs.
  if (row < 0 || static_cast<std::size_t>(row) >= myStudioMovies.size()) return;
  const Audition& title = myStudioMovies[static_cast<std::size_t>(row)];
  // Both selection fields are written before performSegue, so they already name this title when
  // the snapshot screen starts.
  game_.selection.selectedStudioContentFilmId = title.filmId;
  game_.selection.selectedStudioContentType = title.typeOfFilm;
  performSegue(kGoToStudioFinancialSnapshot);
}

void MovieStudioFinancialViewController::closeButton() {
  dismiss();
}

}  // namespace lumora
