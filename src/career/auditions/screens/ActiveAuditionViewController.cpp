/*
 * Runs the audition tracker screen: a header, a strip of four stage counters, and a table of roles
 * for the tab held in game.state.auditionSelection. loadView builds the widgets. viewDidLoad
 * subscribes to "portfolioNotification", fills the lists and binds the table to currentList, whose
 * entries are positions in game_.allAuditionList. Each notification recomputes the lists and
 * reloads the table, and every row is drawn from an AuditionTrackerRow built for the current tab
 * and week. Tapping a row stores that role's filmId as the selected audition and opens the detail
 * screen.
 */
#include "career/auditions/screens/ActiveAuditionViewController.hpp"

#include <QVBoxLayout>

#include "career/auditions/screens/AuditionRoutes.hpp"
#include "platform/foundation/Numbers.hpp"
#include "platform/uikit/ImageView.hpp"
#include "platform/uikit/ProgressView.hpp"
#include "state/Game.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

using namespace kit;

namespace {
// The reuse identifier the RecordList gives its cells.
constexpr const char* kCellIdentifier = "activeAuditionViewCell";
}

ActiveAuditionViewController::ActiveAuditionViewController(Game& game) : game_(game) {}

void ActiveAuditionViewController::loadView() {
  setBackgroundColor(toQColor(palette::whiteUI));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(12, 16, 12, 0);
  layout->setSpacing(10);
  Button* close = makeCloseButton(this);
  headerLabel = makeLabel(this, "headerLabel", 2);
  headerLabel->setFontName(kDemiBold, TextSize::Title2);
  headerLabel->setAlignment(Qt::AlignHCenter);
  layout->addLayout(makeTopBar(close, headerLabel));

  // The counts come in the game's light colours, so they sit on a dark strip.
  View* strip = makeCounterStrip(
      this, {std::pair{&submissionLabel, "submissionLabel"}, std::pair{&auditionLabel, "auditionLabel"},
             std::pair{&bookedLabel, "bookedLabel"}, std::pair{&releasesLabel, "releasesLabel"}});
  layout->addWidget(strip);
  activeAuditionTableView = makeTable(this, "activeAuditionTableView", 100);
  layout->addWidget(activeAuditionTableView, 1);
  close->onTap([this] { closeButton(); });
}

void ActiveAuditionViewController::viewDidLoad() {
  // Bold on platform version 14 and later, demi-bold otherwise; each row's number uses it.
  fontString = platformAtLeast(14) ? kBold : kDemiBold;
  portfolioObserver_ = game_.notifications.addObserver(
      this, "portfolioNotification", [this](const Notification& n) { onNotificationWithNotification(n); });
  decimalformatter = wholeCurrencyFormatter();
  // The lists are filled before the RecordList is built, so the first read of currentList finds
  // them ready.
  refreshAuditionLists();
  headerLabel->setAdjustsFontSizeToFitWidth(true, 0.5);
  // The table holds positions rather than records, and fillRow looks each one up through roleAt
  // when the row is drawn.
  auditionList_ = std::make_unique<RecordList<std::size_t, ActiveAuditionTableViewCell>>(
      [this]() -> const std::vector<std::size_t>& { return currentList(); }, kCellIdentifier,
      [this](ActiveAuditionTableViewCell& cell, const std::size_t& position, int) {
        fillRow(cell, roleAt(position));
      });
  auditionList_->setSelect([this](const std::size_t&, int row) { openSelectedAudition(row); });
  auditionList_->setHighlightsSelection(false);
  auditionList_->attach(activeAuditionTableView);
}

void ActiveAuditionViewController::onNotificationWithNotification(const Notification&) {
  refreshAuditionLists();
  // The lists are refreshed first, so the reload reads the new rows and counts.
  activeAuditionTableView->reloadData();
}

void ActiveAuditionViewController::closeButton() {
  dismiss();
}

void ActiveAuditionViewController::refreshAuditionLists() {
  const std::int64_t tab = game_.state.auditionSelection;
  lists = lumora::refreshAuditionLists(game_.allAuditionList, tab, game_.state.weekNumberForTracking);
  if (tab == kSubmissionsTab) {
    // The booking ratio line shows only on the submissions tab, and only when bookingRatio gives a
    // value; otherwise the plain title stands.
    if (const std::optional<double> ratio = bookingRatio(lists)) {
      const TextAttributes small =
          face(kDemiBold, TextSize::Tiny, palette::legibleOn(palette::standardGrey, palette::whiteUI));
      headerLabel->setAttributedText(AttributedString("All Submissions", face(kDemiBold, TextSize::Title2))
                                         .append("\n", small)
                                         .append(bookingRatioText(*ratio), small)
                                         .append("% BOOKING RATIO", small));
    } else {
      headerLabel->setText("All Submissions");
    }
  } else {
    headerLabel->setText(trackerHeaderText(tab));
  }
  // Submissions pass no colour, and each caption sits on a second line under its count.
  fillCounter(submissionLabel, lists.allSubmissions.size(), std::nullopt, "\nSUBMISSIONS");
  fillCounter(auditionLabel, lists.allAuditions.size(), yellowUI, "\nAUDITIONS");
  fillCounter(bookedLabel, lists.allBookings.size(), greenUI, "\nBOOKINGS");
  fillCounter(releasesLabel, lists.allReleases.size(), bluePaletteUI, "\nRELEASES");
}

void ActiveAuditionViewController::fillCounter(Label* label, std::size_t count, std::optional<Color> color,
                                               const char* caption) {
  fillCounterLabel(label, std::int64_t(count), color, caption);
}

const std::vector<std::size_t>& ActiveAuditionViewController::currentList() const {
  // Uses the tab as it is at the call.
  return listForTab(lists, game_.state.auditionSelection);
}

const Audition& ActiveAuditionViewController::roleAt(std::size_t position) const {
  static const Audition kNone;
  // A position outside the list draws a default-built Audition instead of reading past the end.
  return position < game_.allAuditionList.size() ? game_.allAuditionList[position] : kNone;
}

std::optional<Color> ActiveAuditionViewController::colorOf(TrackerColor color) const {
  switch (color) {
    case TrackerColor::White:
      return whiteUI;
    case TrackerColor::Yellow:
      return yellowUI;
    case TrackerColor::Pink:
      return pinkUI;
    case TrackerColor::PaleBlue:
      return bluePaletteUI;
    case TrackerColor::Green:
      return greenUI;
    case TrackerColor::None:
      break;
  }
  // None gives no colour.
  return std::nullopt;
}

void ActiveAuditionViewController::fillRow(ActiveAuditionTableViewCell& cell, const Audition& audition) {
  cell.descriptionLabel->setAdjustsFontSizeToFitWidth(true, 0.5);
  cell.filmView->setCornerRadius(15);
  // The bar and bolt are hidden first and shown only when this row calls for them, so nothing
  // carries over from an earlier fill of the cell.
  cell.progressBar->hide();
  cell.boostPreviewLabel->hide();

  const AuditionTrackerRow row = buildAuditionTrackerRow(audition, game_.state.auditionSelection,
                                                         game_.state.weekNumberForTracking, decimalformatter);

  const TextAttributes grey = face(kDemiBold, TextSize::Footnote, palette::standardGrey);
  AttributedString description(row.title, face(kDemiBold, TextSize::Title2));
  if (row.commercialWord) description.append("Commercial", face(kDemiBold, TextSize::Title1));
  if (row.season) description.append(" Season " + std::to_string(*row.season), grey);
  if (row.hasSecondLine) {
    // A score leads the second line in its score colour; without one, a dash stands in its place.
    if (row.score) {
      description.append("\n" + std::to_string(*row.score) + " ",
                         face(kDemiBold, TextSize::Footnote, scoreColor(*row.score)));
      description.append(row.kindLine, grey);
    } else {
      description.append("\n- " + row.kindLine, grey);
    }
  }
  // A grey plus and a yellow % mark residuals, and a grey plus and a green R mark royalties.
  if (row.residualMarker)
    description.append(" + ", grey).append("%", face(kDemiBold, TextSize::Footnote, yellowUI));
  if (row.royaltyMarker)
    description.append(" + ", grey).append("R", face(kDemiBold, TextSize::Footnote, greenUI));
  cell.descriptionLabel->setAttributedText(description);

  cell.numberLabel->setAttributedText(AttributedString(
      row.numberText,
      face(fontString, row.numberIsYear ? TextSize::Title2 : TextSize::Figure, colorOf(row.numberColor))));
  cell.stageLabel->setAttributedText(AttributedString(row.stageText, face(kDemiBold, TextSize::Footnote)));
  cell.numberSubLabel->setText(row.numberSubText);
  if (row.progressRating) {
    cell.progressBar->show();
    // The rating runs from 0 to 100 and the bar takes a fraction, so a rating of 72 fills it to
    // 0.72.
    cell.progressBar->setProgress(*row.progressRating / 100.0);
    cell.progressBar->setProgressTintColor(toQColor(scoreColor(toInt64Saturating(*row.progressRating))));
  }
  cell.boostPreviewLabel->setVisible(row.boostPreviewShown);
}

void ActiveAuditionViewController::openSelectedAudition(int row) {
  const std::vector<std::size_t>& list = currentList();
  // Both the row and the position it holds are bounds-checked, so an index outside either list
  // opens nothing.
  if (row < 0 || static_cast<std::size_t>(row) >= list.size()) return;
  const std::size_t position = list[static_cast<std::size_t>(row)];
  if (position >= game_.allAuditionList.size()) return;
  // The detail screen finds its role through this filmId.
  game_.selection.selectedAuditionId = game_.allAuditionList[position].filmId;
  performSegue(kGoToAuditionDetail);
}

}  // namespace lumora
