/*
 * Lays out an achievement row as one horizontal line. It holds a fixed-width emoji, a stretching
 * column of category, title and description, and a fixed-width gold checkmark. Only the category
 * and the checkmark get their text here.
 */
#include "career/reviews_awards/screens/AchievementTableViewCell.hpp"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

using namespace kit;

AchievementTableViewCell::AchievementTableViewCell(QWidget* parent) : TableViewCell(parent) {
  // The achievement colours are too light for a white row.
  setBackgroundColor(toQColor(palette::darkRow));
  setSelectionHighlight(false);
  // Constructed with the cell as parent, this layout becomes the cell's own; addLayout later takes
  // over the inner column.
  auto* row = new QHBoxLayout(this);
  // Narrow margins and columns: the longest description fits on its line at a caption's size.
  row->setContentsMargins(Spacing::Loose, 4, Spacing::Loose, 4);
  row->setSpacing(Spacing::Tight);
  emojiLabel = makeLabel(this, "emojiLabel", 1);
  emojiLabel->setFontName(kMedium, TextSize::LargeTitle);
  emojiLabel->setTextColor(toQColor(palette::whiteUI));
  emojiLabel->setAlignment(Qt::AlignCenter);
  emojiLabel->setFixedWidth(44);
  row->addWidget(emojiLabel);

  auto* texts = new QVBoxLayout();
  texts->setSpacing(0);
  achievementCategory = makeLabel(this, "achievementCategory", 1);
  achievementCategory->setFontName(kDemiBold, TextSize::Minute);
  achievementCategory->setTextColor(toQColor(palette::placeholder));
  // A fixed caption shown above every title.
  achievementCategory->setText("ACHIEVEMENT");
  titleLabel = makeLabel(this, "titleLabel", 1);
  titleLabel->setFontName(kDemiBold, TextSize::Body);
  titleLabel->setAdjustsFontSizeToFitWidth(true, 0.5);
  descriptionLabel = makeLabel(this, "descriptionLabel", 1);
  descriptionLabel->setFontName(kMedium, TextSize::Footnote);
  descriptionLabel->setAdjustsFontSizeToFitWidth(true, 0.5);
  texts->addWidget(achievementCategory);
  texts->addWidget(titleLabel);
  texts->addWidget(descriptionLabel);
  // Stretch 1 gives the text column all the width left after the 44- and 20-pixel side labels.
  row->addLayout(texts, 1);

  checkmarkLabel = makeLabel(this, "checkmarkLabel", 1);
  checkmarkLabel->setFontName(kBold, TextSize::Title2);
  checkmarkLabel->setTextColor(toQColor(palette::achievementGold));
  checkmarkLabel->setText("✓");
  checkmarkLabel->setFixedWidth(20);
  row->addWidget(checkmarkLabel);
}

}  // namespace lumora
