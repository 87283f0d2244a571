/*
 * Builds the row for one stake in the investment list, on a charcoal background with a dark
 * rounded card inset 4 points top and bottom. The left side stacks the title, with a fixed-width
 * stage pill beside it, over the subtitle. The right side is a countdown column: a large figure
 * over a placeholder-coloured caption, centred vertically by stretches above and below. The list
 * screen fills every label per row.
 */
#include "money/screens/AngelInvestmentListTableViewCell.hpp"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "theme/Theme.hpp"
#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

using namespace kit;

AngelInvestmentListTableViewCell::AngelInvestmentListTableViewCell(QWidget* parent) : TableViewCell(parent) {
  setBackgroundColor(toQColor(palette::charcoal));
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 4, 0, 4);
  // The game's grey reads on the darkest row.
  mainView = makeCard(this, "mainView", palette::darkRow, 15);
  outer->addWidget(mainView);

  titleLabel = lightLabel(mainView, "titleLabel", 1);
  titleLabel->setFontName(kDemiBold, TextSize::Callout);
  // The title shrinks down to half size rather than be cut off.
  titleLabel->setAdjustsFontSizeToFitWidth(true, 0.5);
  stageLabel = lightLabel(mainView, "stageLabel", 1);
  stageLabel->setFontName(kDemiBold, TextSize::Tiny);
  stageLabel->layer().backgroundColor = toQColor(palette::darkCard);
  stageLabel->setCornerRadius(8);
  stageLabel->setAlignment(Qt::AlignCenter);
  // The stage pill has a fixed width, so the titles end at the same place in every row.
  stageLabel->setFixedWidth(76);
  subTitleLabel = lightLabel(mainView, "subTitleLabel", 3);
  auto* heading = new QHBoxLayout();
  heading->setSpacing(Spacing::Tight);
  heading->addWidget(titleLabel, 1);
  heading->addWidget(stageLabel);
  auto* texts = new QVBoxLayout();
  texts->setSpacing(2);
  texts->addLayout(heading);
  texts->addWidget(subTitleLabel);

  weeksRemainingLabel = lightLabel(mainView, "weeksRemainingLabel", 1);
  weeksRemainingLabel->setFontName(kBold, TextSize::Figure);
  weeksRemainingLabel->setAlignment(Qt::AlignCenter);
  weeksRemainingLabel->setAdjustsFontSizeToFitWidth(true, 0.5);
  // This label is made with makeLabel rather than lightLabel, and its colour is then set to the
  // placeholder colour here.
  weeksSubtitleLabel = makeLabel(mainView, "weeksSubtitleLabel", 1);
  weeksSubtitleLabel->setFontName(kDemiBold, TextSize::Tiny);
  weeksSubtitleLabel->setTextColor(toQColor(palette::placeholder));
  weeksSubtitleLabel->setAlignment(Qt::AlignCenter);
  auto* countdown = new QVBoxLayout();
  countdown->setSpacing(0);
  // Equal stretches above and below keep the figure and its caption centred vertically in the
  // card.
  countdown->addStretch(1);
  countdown->addWidget(weeksRemainingLabel);
  countdown->addWidget(weeksSubtitleLabel);
  countdown->addStretch(1);

  auto* row = new QHBoxLayout(mainView);
  row->setContentsMargins(12, 6, 12, 6);
  row->setSpacing(Spacing::Standard);
  // The texts take all spare width, leaving the countdown only its fixed width at the right.
  row->addLayout(texts, 1);
  row->addLayout(countdown);
  // Both countdown labels get the same fixed width of 64, so the countdown column is the same size
  // in every row.
  weeksRemainingLabel->setFixedWidth(64);
  weeksSubtitleLabel->setFixedWidth(64);
}

}  // namespace lumora
