/*
 * Shows the casting posting chosen on the casting network and lets the actor submit for it. The
 * posting is the row at game_.selection.selectedCastingCategory in postings_; selectedPosting
 * returns null when there is no such row, and both the fill and the submit stop there.
 * fillRoleDetails builds the title, the role description and the audition and work weeks, storing
 * the weeks in fields. Submitting runs the submit action on that row and dismisses the sheet on
 * success.
 */
#include "career/auditions/screens/CastingBoardViewController.hpp"

#include <QVBoxLayout>

#include "career/auditions/AuditionActions.hpp"
#include "career/auditions/CastingBoard.hpp"
#include "career/auditions/TitleKind.hpp"
#include "state/Game.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/ScreenKit.hpp"
#include "ui/common/screens/TapFeedback.hpp"

namespace lumora {

using namespace kit;

CastingBoardViewController::CastingBoardViewController(Game& game) : game_(game) {}

void CastingBoardViewController::loadView() {
  setBackgroundColor(toQColor(palette::groupedBackground));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(16, 16, 16, 24);
  layout->setSpacing(12);
  Button* close = makeCloseButton(this);
  headerLabel = makeLabel(this, "headerLabel", 1);
  headerLabel->setFontName(boldFontName(), TextSize::LargeTitle);
  headerLabel->setAlignment(Qt::AlignHCenter);
  totalEnergyAvailableLabel = makeLabel(this, "totalEnergyAvailableLabel", 1);
  totalEnergyAvailableLabel->setFontName(kDemiBold, TextSize::Callout);
  auto* bar = makeTopBar(close, headerLabel);
  bar->addWidget(totalEnergyAvailableLabel);
  layout->addLayout(bar);

  // White card of radius 20 that holds the title, description and timelines; viewDidLoad sets the
  // same radius again.
  aboutView = makeCard(this, "aboutView", kWhite, 20);
  auto* about = new QVBoxLayout(aboutView);
  about->setContentsMargins(18, 18, 18, 18);
  about->setSpacing(14);
  castingTitleLabel = makeLabel(aboutView, "castingTitleLabel");
  castingDescriptionLabel = makeLabel(aboutView, "castingDescriptionLabel");
  auditionTimelineLabel = makeLabel(aboutView, "auditionTimelineLabel");
  workTimelineLabel = makeLabel(aboutView, "workTimelineLabel");
  about->addWidget(castingTitleLabel);
  about->addWidget(castingDescriptionLabel);
  auto* timeline = new QHBoxLayout();
  timeline->addWidget(auditionTimelineLabel);
  timeline->addWidget(workTimelineLabel);
  about->addLayout(timeline);
  // The stretch keeps the text at the top of the card.
  about->addStretch(1);
  // Stretch factor 1 lets the card fill the height above the submit button.
  layout->addWidget(aboutView, 1);

  submitButton = makeButton(this, "submitButton");
  submitButton->setBackgroundColor(blueCastingUI);
  submitButton->setTitleColor(toQColor(palette::blackUI));  // white on this blue is too faint
  submitButton->setTitleFontName(kDemiBold, TextSize::Title3);
  submitButton->setMinimumHeight(52);
  layout->addWidget(submitButton);

  close->onTap([this] { closeButton(); });
  submitButton->onTap([this] { submitButtonAction(); });
}

void CastingBoardViewController::viewDidLoad() {
  // Platform versions 14 and later get the medium italic face; earlier ones fall back to plain
  // medium.
  italicFontString = platformAtLeast(14) ? kMediumItalic : kMedium;
  aboutView->setCornerRadius(20);
  submitButton->setCornerRadius(5);
  headerLabel->setText("Casting Board");
  fillRoleDetails();
  setUpSubmitButton();
}

void CastingBoardViewController::setUpSubmitButton() {
  submitButton->setTitle("Submit 20");
  submitButton->setSystemImage("bolt.fill");
  submitButton->setImageAfterTitle(true);
}

// Null when the list is missing or empty or the selected row is out of range: with three postings,
// row 3 or row -1 gives null.
const RolePosting* CastingBoardViewController::selectedPosting() const {
  if (!postings_ || postings_->empty()) return nullptr;
  const std::int64_t row = game_.selection.selectedCastingCategory;
  if (row < 0 || static_cast<std::size_t>(row) >= postings_->size()) return nullptr;
  return &(*postings_)[static_cast<std::size_t>(row)];
}

void CastingBoardViewController::fillRoleDetails() {
  // The decimal formatter is used only for the residual percentage; the currency one drops
  // fractions.
  const NumberFormatter decimal = twoDigitDecimalFormatter();
  const NumberFormatter currency = wholeCurrencyFormatter();
  // Set before the posting check, so the energy count shows even when no posting is found.
  totalEnergyAvailableLabel->setText(std::to_string(game_.state.totalEnergyAvailable));
  const RolePosting* posting = selectedPosting();
  if (!posting) return;
  const RolePosting& p = *posting;
  const TextAttributes italic = face(italicFontString, TextSize::Footnote);

  AttributedString title(p.movie.title, face(kDemiBold, TextSize::Title2, blueCastingUI));
  // The kind and genre line appears only when titleKindWords returns a non-empty text.
  if (const std::string kind = titleKindWords(p.movie.type); !kind.empty()) {
    title.append("\n" + kind + " (" + p.movie.genre + ")", italic);
  }
  // Any non-zero isUnion counts as union.
  title.append(p.isUnion != 0 ? " | Union" : " | Non Union", italic);
  title.append(" | " + p.directorName, italic);
  castingTitleLabel->setAttributedText(title);

  const TextAttributes body = face(kMedium, TextSize::Subhead);
  const TextAttributes heading = face(kDemiBold, TextSize::Subhead, kBlack);
  AttributedString about(p.role, face(kDemiBold, TextSize::Title2, kBlack));
  // Only an isPrincipal of exactly 1 reads Principal; any other value reads Background.
  about.append(p.isPrincipal == 1 ? " (Principal)" : " (Background)",
               face(kDemiBold, TextSize::Footnote, kBlack));
  about.append("\n", face(kDemiBold, TextSize::Footnote));
  about.appendSymbol("clock", kBlack, 1.0 / 1.5, -1, 12);
  about.append(" Submissions Due Soon ", face(kDemiBold, TextSize::Footnote, kBlack));
  about.append(p.isUnion != 0 ? "\nUnion" : "\nNon Union", body);
  about.append(" / " + currency.format(p.payment) + " session", body);
  // A buyout appears only when it is positive, both here and in the rate details.
  if (p.buyout > 0) about.append(", " + currency.format(p.buyout) + " buyout", body);
  about.append("\n\nDescription", heading);
  about.append("\n" + p.movie.plot, body);
  // The episode section is shown only for a positive count.
  if (p.episodes > 0) {
    about.append("\n\nNumber of Episodes", heading);
    about.append("\n" + std::to_string(p.episodes) + " Episode(s)", body);
  }
  about.append("\n\nRate Details", heading);
  about.append("\n" + currency.format(p.payment) + " session", body);
  // The residual is a fraction shown as a percent: 0.035 becomes "3.5% residuals". Any non-zero
  // value is shown.
  if (p.residual != 0) about.append(", " + decimal.format(p.residual * 100.0) + "% residuals", body);
  if (p.buyout > 0) about.append(", " + currency.format(p.buyout) + " buyout", body);
  about.append("\n", body);
  castingDescriptionLabel->setAttributedText(about);

  // The audition and work weeks are worked out from the posting and the game state and kept in
  // fields.
  const PostingSchedule schedule = roleSchedule(p, game_.state);
  auditionWeekNumber = schedule.audition.week;
  auditionYear = schedule.audition.year;
  workWeekNumber = schedule.work.week;
  workYear = schedule.work.year;
  auditionTimelineLabel->setAttributedText(
      AttributedString("Auditions", heading)
          .append("\nWeek " + std::to_string(auditionWeekNumber) + ", " + std::to_string(auditionYear),
                  body));
  workTimelineLabel->setAttributedText(
      AttributedString("Work Information", heading)
          .append("\nWeek " + std::to_string(workWeekNumber) + ", " + std::to_string(workYear), body));
}

void CastingBoardViewController::closeButton() {
  dismiss();
}

void CastingBoardViewController::submitButtonAction() {
  // The same guard as the fill: without a valid row nothing is submitted.
  if (!selectedPosting()) return;
  const std::int64_t row = game_.selection.selectedCastingCategory;
  // The action is keyed by the row index as a string, not by a posting id.
  const ActionOutcome outcome = runAction(game_, kSubmitAction, std::to_string(row), this);
  // On success the energy count is updated and the button bounces before the sheet closes.
  if (outcome.verdict) {
    totalEnergyAvailableLabel->setText(std::to_string(game_.state.totalEnergyAvailable));
    tapBounceWithHaptic(submitButton);
    dismiss();
    return;
  }
  // A refusal shows an alert only when energy is below the submission cost; any other refusal
  // shows nothing.
  if (game_.state.totalEnergyAvailable < kSubmissionEnergyCost) {
    tapBounce(totalEnergyAvailableLabel);
    present(kit::noticeAlert(outcome.verdict));
  }
}

}  // namespace lumora
