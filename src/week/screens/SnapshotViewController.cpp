/*
 * Lays out and fills the career snapshot card. loadView builds a two-column grid of
 * caption-and-figure tiles on a report card, with lambdas tracking the current grid row.
 * viewDidLoad rounds the card and calls showCareerSnapshot. showCareerSnapshot stores
 * careerSnapshot(game_) and writes each figure, putting a coloured change run before the value
 * through countText and amountText. Figures the snapshot may leave empty keep the "-" placeholder
 * that loadView set.
 */
#include "week/screens/SnapshotViewController.hpp"

#include <QGridLayout>
#include <QVBoxLayout>

#include "platform/uikit/Button.hpp"
#include "platform/uikit/Label.hpp"
#include "theme/Theme.hpp"
#include "week/screens/ReportCard.hpp"

namespace lumora {

namespace {

constexpr double kFigureSize = 18;

// The coloured prefix is empty for ChangeTone::None and uses greenUIColor for a rise. Any other
// tone gets redUIColor.
AttributedString changeRun(const ChangeText& change) {
  AttributedString run;
  if (change.tone == ChangeTone::None) return run;
  const Color& color = change.tone == ChangeTone::Rise ? SnapshotViewController::greenUIColor
                                                       : SnapshotViewController::redUIColor;
  run.append(change.text, TextAttributes{kDemiBold, TextSize::Tiny, color});
  return run;
}

// The change, then the count with no blank between.
AttributedString countText(const SnapshotCount& count) {
  return changeRun(count.change)
      .append(std::to_string(count.count), TextAttributes{boldFontName(), kFigureSize, std::nullopt});
}

// The change, then a blank and the amount.
AttributedString amountText(const SnapshotAmount& amount) {
  return changeRun(amount.change)
      .append(" " + amount.valueText, TextAttributes{boldFontName(), kFigureSize, std::nullopt});
}

}  // namespace

void SnapshotViewController::loadView() {
  ReportCard card = buildReportCard(*this, "CAREER SNAPSHOT");
  summaryView = card.summaryView;
  card.closeButton->onTap([this] { closeButton(); });

  auto* grid = new QGridLayout();
  grid->setHorizontalSpacing(12);
  grid->setVerticalSpacing(4);
  int row = 0;
  // tile puts a caption at `row` and its figure at row + 1 in the given column, spanning
  // `columns`. It does not advance row, so two calls in a row sit side by side.
  auto tile = [&](int column, const char* caption, const char* name, int columns = 1) {
    grid->addWidget(reportCaption(summaryView, caption), row, column, 1, columns);
    Label* figure = reportFigure(summaryView, name, kFigureSize);
    figure->setAdjustsFontSizeToFitWidth(true);
    grid->addWidget(figure, row + 1, column, 1, columns);
    return figure;
  };
  // Reserves a 16-pixel spacer row and moves past it.
  auto gap = [&] {
    grid->setRowMinimumHeight(row, 16);
    ++row;
  };
  // Skips the caption and figure rows, then adds a spacer, so a pair starting at row 0 is followed
  // by one starting at row 3.
  auto nextRow = [&] {
    row += 2;
    gap();
  };
  totalSubmissionLabel = tile(0, "SUBMISSIONS", "totalSubmissionLabel");
  totalBookingsLabel = tile(1, "BOOKINGS", "totalBookingsLabel");
  nextRow();
  // The ratio is a single captionless figure across both columns, so it uses only one row before
  // its gap.
  submissionBookingRatioLabel = reportFigure(summaryView, "submissionBookingRatioLabel", TextSize::Subhead);
  grid->addWidget(submissionBookingRatioLabel, row, 0, 1, 2);
  ++row;
  gap();
  totalEarningsLabel = tile(0, "PAY", "totalEarningsLabel");
  totalResidualLabel = tile(1, "RESIDUALS", "totalResidualLabel");
  nextRow();
  filmsReleasedLabel = tile(0, "TITLES RELEASED", "filmsReleasedLabel");
  numberOfFansLabel = tile(1, "FANS", "numberOfFansLabel");
  nextRow();
  biggestOpeningWeekendLabel = tile(0, "BIGGEST OPENING", "biggestOpeningWeekendLabel");
  biggestPremiereLabel = tile(1, "BIGGEST PREMIERE", "biggestPremiereLabel");
  nextRow();
  bestPerformanceLabel = tile(0, "BEST PERFORMANCE", "bestPerformanceLabel", 2);
  // What the labels that may stay unfilled show: no figure yet.
  for (Label* unfilled : {bestPerformanceLabel, biggestOpeningWeekendLabel, biggestPremiereLabel})
    unfilled->setText("-");
  card.content->addLayout(grid);
}

void SnapshotViewController::viewDidLoad() {
  summaryView->setCornerRadius(20);
  showCareerSnapshot();
}

void SnapshotViewController::showCareerSnapshot() {
  // Kept in snapshot_ so that snapshot() returns the same data the labels show.
  snapshot_ = careerSnapshot(game_);
  submissionBookingRatioLabel->setText(snapshot_.bookingRatioText);
  totalSubmissionLabel->setAttributedText(countText(snapshot_.submissions));
  totalBookingsLabel->setAttributedText(countText(snapshot_.bookings));
  totalEarningsLabel->setAttributedText(amountText(snapshot_.pay));
  totalResidualLabel->setAttributedText(amountText(snapshot_.residuals));
  // Optional fields are written only when present. Otherwise a label keeps what it last showed,
  // which is "-" from loadView on the first fill.
  if (snapshot_.bestPerformanceTitle) bestPerformanceLabel->setText(*snapshot_.bestPerformanceTitle);
  filmsReleasedLabel->setAttributedText(countText(snapshot_.releases));
  numberOfFansLabel->setText(snapshot_.fansText);
  if (snapshot_.biggestOpeningWeekend)
    biggestOpeningWeekendLabel->setAttributedText(amountText(*snapshot_.biggestOpeningWeekend));
  if (snapshot_.biggestPremiere)
    biggestPremiereLabel->setAttributedText(amountText(*snapshot_.biggestPremiere));
}

void SnapshotViewController::closeButton() {
  dismiss();
}

}  // namespace lumora
