/*
 * Lets the player pick up to three past roles as showreel footage. viewDidLoad clears the shared
 * choice in game_.selection, binds allPerformanceFootage to the table through a RecordList, and
 * then loads the footage. Selecting or deselecting a row goes through chooseShowreelFootage or
 * unchooseShowreelFootage, after which the sum of the chosen ratings is recomputed and shown in
 * the header. The approve button posts showreelNotification and dismisses. The choice stays in
 * game_.selection for the showreel screen to read when it buys a package.
 */
#include "career/auditions/screens/ShowreelFootageViewController.hpp"

#include <QVBoxLayout>

#include "career/auditions/Showreel.hpp"
#include "career/auditions/TitleKind.hpp"
#include "platform/foundation/Console.hpp"
#include "platform/foundation/Numbers.hpp"
#include "state/Game.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/ScreenKit.hpp"
#include "ui/common/screens/TapFeedback.hpp"

namespace lumora {

using namespace kit;

namespace {

constexpr const char* kFootageCell = "showreelFootageViewCell";

// Builds the grey second line of a row. A commercial shows its role instead. If titleKindWords
// gives no words for the type, the line is empty. Otherwise the kind words are followed by the
// first genre in brackets, and a television series also gets its season. For example, a series
// with genres {"Drama"} and season 2 gives the kind words, then " (Drama) • Season 2".
std::string typeLine(const Audition& a) {
  if (a.typeOfFilm == kCommercial) return a.role;
  const std::string kind = titleKindWords(a.typeOfFilm);
  if (kind.empty()) return {};
  // A record without genres shows an empty genre.
  std::string line = kind + " (" + (a.genres.empty() ? std::string() : a.genres.front()) + ")";
  if (a.typeOfFilm == kTelevisionSeries) line += " • Season " + std::to_string(a.seasonNumber);
  return line;
}

}  // namespace

ShowreelFootageViewController::ShowreelFootageViewController(Game& game) : game_(game) {}

void ShowreelFootageViewController::loadView() {
  setBackgroundColor(toQColor(palette::whiteUI));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(16, 16, 16, 20);
  layout->setSpacing(10);
  closeButton = makeCloseButton(this);
  headerLabel = makeLabel(this, "headerLabel", 1);
  headerLabel->setFontName(kDemiBold, TextSize::Title2Plus);
  headerLabel->setAlignment(Qt::AlignHCenter);
  layout->addLayout(makeTopBar(closeButton, headerLabel));
  summaryView = makeCard(this, "summaryView", palette::footageCard, 20);
  auto* summary = new QVBoxLayout(summaryView);
  summary->setContentsMargins(14, 10, 14, 10);
  Label* hint = makeLabel(summaryView, "summaryLabel");
  hint->setText("Choose up to 3 scenes from your booked and filmed roles to cut into your showreel.");
  hint->setFontName(kMedium, TextSize::Small);
  summary->addWidget(hint);
  layout->addWidget(summaryView);
  showreelFootageTableView = makeTable(this, "showreelFootageTableView", 55);
  layout->addWidget(showreelFootageTableView, 1);
  approveButton = makeButton(this, "approveButton", "APPROVE");
  approveButton->setBackgroundColor(toQColor(palette::blackUI));
  approveButton->setTitleColor(toQColor(palette::whiteUI));
  approveButton->setTitleFontName(kDemiBold, TextSize::Callout);
  approveButton->setMinimumHeight(50);
  layout->addWidget(approveButton);

  closeButton->onTap([this] { closeButtonAction(); });
  approveButton->onTap([this] { selectButton(); });
}

void ShowreelFootageViewController::viewDidLoad() {
  // Clearing the shared choice and the sum here means each visit starts with no scenes chosen,
  // even if earlier picks were never spent.
  game_.selection.selectedShowreelFootage.clear();
  selectedFootageAverage = 0;
  summaryView->setCornerRadius(20);
  approveButton->setCornerRadius(20);
  headerLabel->setAdjustsFontSizeToFitWidth(true, 0.5);
  // Each row is filled by fillRow; the row index passed to the lambda is ignored.
  footageList_ = bindRecords<ShowreelFootageTableViewCell>(
      showreelFootageTableView, allPerformanceFootage, kFootageCell,
      [this](ShowreelFootageTableViewCell& cell, const Audition& r, int) { fillRow(cell, r); });
  footageList_->setSelect([this](const Audition& r, int) { chooseFootage(r); });
  footageList_->setDeselect([this](const Audition& r, int) { unchooseFootage(r); });
  // Multiple selection keeps earlier rows selected, so each tap on a row reaches chooseFootage or
  // unchooseFootage on its own.
  showreelFootageTableView->setAllowsMultipleSelection(true);
  loadPerformanceFootage();
  refreshFootageHeader();
}

void ShowreelFootageViewController::loadPerformanceFootage() {
  // The call is qualified so that it reaches the free function of the same name; unqualified, it
  // would resolve to this member.
  allPerformanceFootage = lumora::loadPerformanceFootage(game_);
  showreelFootageTableView->reloadData();
}

void ShowreelFootageViewController::refreshFootageHeader() {
  // A zero sum shows the plain header. A nonzero sum with a non-empty choice adds the sum in its
  // score colour, such as "EXISTING FOOTAGE (150)". A nonzero sum with an empty choice leaves the
  // header as it was.
  if (selectedFootageAverage == 0) {
    headerLabel->setText("EXISTING FOOTAGE");
  } else if (!game_.selection.selectedShowreelFootage.empty()) {
    headerLabel->setAttributedText(
        AttributedString("EXISTING FOOTAGE (", face(kDemiBold, TextSize::Title2Plus))
            .append(std::to_string(selectedFootageAverage),
                    face(kDemiBold, TextSize::Title3, scoreColor(selectedFootageAverage)))
            .append(")", face(kDemiBold, TextSize::Title2Plus)));
  }
}

void ShowreelFootageViewController::printChoice() {
  // Logs the count and the film ids of the chosen scenes, such as "2 scenes chosen: 14 27".
  std::string line = std::to_string(game_.selection.selectedShowreelFootage.size()) + " scenes chosen:";
  for (const Audition& a : game_.selection.selectedShowreelFootage) line += " " + std::to_string(a.filmId);
  consolePrint(line);
}

void ShowreelFootageViewController::selectButton() {
  tapBounceWithHaptic(approveButton);
  // The post comes before dismiss, and the showreel screen's observer refreshes its page on it.
  game_.notifications.post("showreelNotification", this);
  dismiss();
}

void ShowreelFootageViewController::closeButtonAction() {
  dismiss();
}

void ShowreelFootageViewController::fillRow(ShowreelFootageTableViewCell& cell, const Audition& r) {
  // A radius of 18 is half the badge's 36-point side, which makes the badge round.
  cell.performanceRatingLabel->setCornerRadius(18);
  // The type line is in the game's grey, so the rows are dark.
  cell.setBackgroundColor(toQColor(palette::darkRow));
  cell.titleLabel->setTextColor(toQColor(palette::whiteUI));
  // Bold is used on platform 14 and later, demi-bold before.
  const std::string titleFace = platformAtLeast(14) ? kBold : kDemiBold;
  AttributedString title(r.title, face(titleFace, TextSize::Title2));
  // A commercial appends "Commercial" to the title in the same face. Its second line carries the
  // role, from typeLine.
  if (r.typeOfFilm == kCommercial) title.append("Commercial", face(titleFace, TextSize::Title2));
  title.append("\n" + typeLine(r), face(kMedium, TextSize::Footnote, palette::standardGrey));
  cell.titleLabel->setAttributedText(title);
  cell.titleLabel->setAdjustsFontSizeToFitWidth(true, 0.5);
  // The real rating is converted, with saturation, to a whole number. That number is shown in the
  // badge and also picks the badge's score colour, passed through legibleOn against white.
  const std::int64_t rating = toInt64Saturating(r.performanceRating);
  cell.performanceRatingLabel->setText(std::to_string(rating));
  cell.performanceRatingLabel->layer().backgroundColor =
      toQColor(palette::legibleOn(scoreColor(rating), palette::whiteUI));
}

void ShowreelFootageViewController::chooseFootage(const Audition& r) {
  // When the limit is reached, the alert is shown and the sum below is still recomputed from the
  // stored choice. The header therefore counts only the scenes that were accepted.
  if (chooseShowreelFootage(game_, r) == FootageChoice::LimitReached) {
    // The row stays marked, but is not part of the choice.
    present(AlertController("⚡️ Limit Reached ⚡️",
                            "\nYou can only select up to 3 scenes for your showreel.")
                .addAction("👍"));
  }
  // For example, two accepted scenes rated 70 and 80 give 150.
  selectedFootageAverage = chosenFootageSum(game_);
  refreshFootageHeader();
  printChoice();
}

void ShowreelFootageViewController::unchooseFootage(const Audition& r) {
  // Removal goes through the same shared choice, then the same sum, header and log steps as
  // choosing.
  unchooseShowreelFootage(game_, r);
  selectedFootageAverage = chosenFootageSum(game_);
  refreshFootageHeader();
  printChoice();
}

}  // namespace lumora
