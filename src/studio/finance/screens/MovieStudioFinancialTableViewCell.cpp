/*
 * Builds one row of the studio finance table: a dark rounded card on a charcoal strip, with the
 * title and subtitle stacked on the left and a fixed-width stage column on the right. The
 * constructor only lays the labels out; the finance list controller fills them for each entry.
 */
#include "studio/finance/screens/MovieStudioFinancialTableViewCell.hpp"

#include <QHBoxLayout>

#include "studio/finance/screens/StudioFinancialPage.hpp"

namespace lumora {

using namespace kit;

MovieStudioFinancialTableViewCell::MovieStudioFinancialTableViewCell(QWidget* parent)
    : TableViewCell(parent) {
  setBackgroundColor(palette::charcoal);  // between the rounded rows: the page
  auto* outer = new QVBoxLayout(this);
  // With 3 pixels above and 3 below each card, two neighbouring cards are 6 pixels apart.
  outer->setContentsMargins(0, 3, 0, 3);
  mainView = makeCard(this, "mainView", palette::darkRow, 15);
  outer->addWidget(mainView);
  auto* row = new QHBoxLayout(mainView);
  row->setContentsMargins(12, 6, 12, 6);
  row->setSpacing(Spacing::Standard);
  auto* about = new QVBoxLayout();
  about->setSpacing(2);
  titleLabel = lightLabel(mainView, "titleLabel", 1);
  titleLabel->setFontName(kDemiBold, TextSize::Headline);
  // A long title may shrink to half its headline size to stay on one line instead of being cut.
  titleLabel->setAdjustsFontSizeToFitWidth(true, 0.5);
  subTitleLabel = studio_finance::greyLabel(mainView, "subTitleLabel", 3);
  subTitleLabel->setAdjustsFontSizeToFitWidth(true, 0.5);
  about->addWidget(titleLabel);
  about->addWidget(subTitleLabel);
  about->addStretch(1);
  // Stretch factor 1 gives all spare width to the text column, so the stage column stays as narrow
  // as its fixed-width labels.
  row->addLayout(about, 1);
  auto* stage = new QVBoxLayout();
  stage->setSpacing(0);
  stageLabel = makeLabel(mainView, "stageLabel", 1);
  stageLabel->setTextColor(toQColor(palette::blackUI));
  lumora::setBackgroundColor(stageLabel, toQColor(palette::paleYellowPaletteUI));
  stageLabel->setFontName(kDemiBold, TextSize::Tiny);
  stageLabel->setAlignment(Qt::AlignCenter);
  stageLabel->setAdjustsFontSizeToFitWidth(true, 0.5);
  weeksRemainingLabel = lightLabel(mainView, "weeksRemainingLabel", 1);
  weeksRemainingLabel->setAlignment(Qt::AlignCenter);
  weeksRemainingLabel->setAdjustsFontSizeToFitWidth(true, 0.5);
  weeksSubtitleLabel = studio_finance::greyLabel(mainView, "weeksSubtitleLabel", 1);
  weeksSubtitleLabel->setFontName(kDemiBold, TextSize::Tiny);
  weeksSubtitleLabel->setAlignment(Qt::AlignCenter);
  for (Label* label : {stageLabel, weeksRemainingLabel, weeksSubtitleLabel}) {
    // One fixed width keeps the badge, the week figure and its caption centred on the same axis,
    // and the same in every row whatever their text.
    label->setFixedWidth(84);
    stage->addWidget(label);
  }
  // The stretch keeps the stage column at the top of the card when a three-line subtitle makes the
  // row taller.
  stage->addStretch(1);
  row->addLayout(stage);
}

}  // namespace lumora
