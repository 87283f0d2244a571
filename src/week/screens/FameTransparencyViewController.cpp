/*
 * Shows the fame breakdown: a grade-and-title heading, an info button, and six rows that each hold
 * a caption, a figure and a progress bar. loadView builds the rows from parallel arrays indexed by
 * row, so each row's caption, object names and member pointers stay together and the named
 * progressBarN and detailLabelN fields are filled in a loop. viewDidLoad calls showFameBreakdown
 * once; it works out the FameReport and keeps it in report_ for report().
 */
#include "week/screens/FameTransparencyViewController.hpp"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/uikit/Button.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/ProgressView.hpp"
#include "theme/Theme.hpp"
#include "week/screens/ReportCard.hpp"

namespace lumora {

namespace {

// These four arrays line up by row. Reordering one without the others gives a row the wrong
// caption, name or member.
constexpr const char* kRowCaptions[6] = {"BOX OFFICE POWER", "FANS",   "FILM AND TV REVIEWS",
                                         "CHARITY",          "TALENT", "TV RATING LOYALTY"};
constexpr const char* kBarNames[6] = {"progressBar1", "progressBar2", "progressBar3",
                                      "progressBar4", "progressBar5", "progressBar6"};
constexpr const char* kDetailNames[6] = {"detailLabel1", "detailLabel2", "detailLabel3",
                                         "detailLabel4", "detailLabel5", "detailLabel6"};
using FameScreen = FameTransparencyViewController;
// These pointers to members let a loop reach the six named fields by index.
constexpr ProgressView* FameScreen::*kBars[6] = {&FameScreen::progressBar1, &FameScreen::progressBar2,
                                                 &FameScreen::progressBar3, &FameScreen::progressBar4,
                                                 &FameScreen::progressBar5, &FameScreen::progressBar6};
constexpr Label* FameScreen::*kDetails[6] = {&FameScreen::detailLabel1, &FameScreen::detailLabel2,
                                             &FameScreen::detailLabel3, &FameScreen::detailLabel4,
                                             &FameScreen::detailLabel5, &FameScreen::detailLabel6};
// Bars are 14 high so their rounded ends have the radius of 7 the card asks for.
constexpr int kBarHeight = 14;

const char* const kFameInfo =
    "\nHere you can see a breakdown of your fame\n\nBOX OFFICE POWER\nRepresents if your movies are "
    "profitable and "
    "what multiple they earn in relation to their budget. If your film has a 100K budget and earns 300K at "
    "the box "
    "office, the multiple is 3. \n\nFILM AND TV REVIEWS\nAverage score from user and critic reviews for all "
    "media "
    "except for commercials.\n\nTALENT\nYour overall rating based on experience and talent traits.\n\nTV "
    "RATING "
    "LOYALTY\nMeasures how many viewers watched the entire season of a series.";

}  // namespace

void FameTransparencyViewController::loadView() {
  ReportCard card = buildReportCard(*this, "FAME");
  summaryView = card.summaryView;
  card.closeButton->onTap([this] { closeButton(); });

  titleLabel = outlet(new Label(summaryView), "titleLabel");
  titleLabel->setNumberOfLines(0);
  titleLabel->setAlignment(Qt::AlignHCenter);
  titleLabel->setTextColor(toQColor(palette::reportText));
  card.content->addWidget(titleLabel);
  card.content->addSpacing(6);

  auto* info = outlet(new Button("HOW FAME WORKS", summaryView), "infoButton1");
  info->setTitleFont(uiFont(kDemiBold, TextSize::Footnote));
  info->setTitleColor(palette::yellowUI);
  info->onTap([this] { infoButton1(); });

  // Each row gets a gap, then a line with the caption and the figure, then its bar underneath.
  for (int row = 0; row < 6; ++row) {
    auto* line = new QHBoxLayout();
    line->addWidget(reportCaption(summaryView, kRowCaptions[row]), 1);
    // The chained assignment stores the label both in its member field and in `detail`.
    Label* detail = this->*kDetails[row] = reportFigure(summaryView, kDetailNames[row], TextSize::Subhead);
    detail->setAlignment(Qt::AlignRight);
    detail->setText("-");  // stays until there is released work to measure
    line->addWidget(detail);
    card.content->addSpacing(4);
    card.content->addLayout(line);
    ProgressView* bar = this->*kBars[row] = outlet(new ProgressView(summaryView), kBarNames[row]);
    // This must be set before the radius of 7 is applied to the bar.
    bar->setFixedHeight(kBarHeight);
    bar->setTrackTintColor(toQColor(palette::reportTrack));
    card.content->addWidget(bar);
  }
  card.content->addSpacing(8);
  card.content->addWidget(info, 0, Qt::AlignHCenter);
}

void FameTransparencyViewController::viewDidLoad() {
  summaryView->setCornerRadius(10);
  showFameBreakdown();
}

void FameTransparencyViewController::showFameBreakdown() {
  report_ = fameReport(game_);
  const FameBreakdown& fame = report_.fame;
  const Color& gold = palette::yellowUI;

  // Without released titles, the box office, review and TV loyalty figures keep the "-" set in
  // loadView. Fans, charity and talent are always filled in.
  if (fame.hasReleasedTitles) {
    detailLabel1->setText(report_.multipleText);
    detailLabel6->setText(report_.loyaltyText);
    AttributedString review(report_.reviewScoreText, TextAttributes{kDemiBold, TextSize::Small, gold});
    // A filled star symbol is appended after the review score, in the same gold.
    review.appendSymbol("star.fill", gold, 1.0 / 1.3, -2, TextSize::Small);
    detailLabel3->setAttributedText(review);
  }
  detailLabel2->setText(fame.fanTitle);
  detailLabel4->setText(fame.charityTitle);
  detailLabel5->setText(report_.talentText);
  // The loop covers as many rows as report_.bars holds, while kBars and kDetails have six entries,
  // so the report must hold at most six bars. Every figure turns gold, including any still showing
  // "-".
  for (std::size_t row = 0; row < report_.bars.size(); ++row) {
    (this->*kDetails[row])->setTextColor(gold);
    ProgressView* bar = this->*kBars[row];
    bar->setProgress(report_.bars[row].fraction);
    bar->setProgressTintColor(toQColor(report_.bars[row].tint));
  }

  // The heading reads the grade followed by " LIST" on the first line, with the fame title in
  // smaller type beneath it.
  AttributedString title(fame.grade + " LIST\n", TextAttributes{kDemiBold, TextSize::Grade, gold});
  title.append(fame.fameTitle, TextAttributes{kDemiBold, TextSize::Subhead, std::nullopt});
  titleLabel->setAttributedText(title);
}

void FameTransparencyViewController::infoButton1() {
  // The info alert has a single action, which only closes it.
  present(AlertController("🧐 FAME 🧐", kFameInfo).addAction("👍"));
}

void FameTransparencyViewController::closeButton() {
  dismiss();
}

}  // namespace lumora
