/*
 * Builds each row's widget tree once, in the constructor. A charcoal cell holds a card. The card's
 * row pairs a fixed-size poster with a column of title, year and credit labels and a dark score
 * card. The score card shows a critic icon and percentage and an audience icon and percentage. The
 * two small helpers keep both score pairs styled alike. The pointer fields stay empty here apart
 * from the poster placeholder; the list binding fills them for each row.
 */
#include "career/reviews_awards/screens/RottenBananaTableViewCell.hpp"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/uikit/ImageView.hpp"
#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

using namespace kit;

namespace {

// A fixed 28×28 box with aspect fit, so icons of any shape fit without stretching and both score
// pairs line up.
ImageView* scoreIcon(QWidget* parent, const char* name) {
  auto* icon = new ImageView(parent);
  icon->setObjectName(QString::fromLatin1(name));
  icon->setContentMode(ImageView::ContentMode::ScaleAspectFit);
  icon->setFixedSize(28, 28);
  return icon;
}

Label* scoreLabel(QWidget* parent, const char* name) {
  Label* label = makeLabel(parent, name, 1);
  label->setFontName(kBold, TextSize::Title3);
  label->setTextColor(palette::whiteUI);
  return label;
}

}  // namespace

RottenBananaTableViewCell::RottenBananaTableViewCell(QWidget* parent) : TableViewCell(parent) {
  setBackgroundColor(palette::charcoal);
  // Only side margins, so the card fills the cell's full height and consecutive rows touch.
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(Spacing::Margin, 0, Spacing::Margin, 0);
  mainView = makeCard(this, "mainView", palette::filmCard, 0);
  outer->addWidget(mainView);
  auto* row = new QHBoxLayout(mainView);
  row->setContentsMargins(Spacing::Loose, Spacing::Loose, Spacing::Loose, Spacing::Loose);
  row->setSpacing(Spacing::Loose);
  filmImage = new ImageView(mainView);
  filmImage->setObjectName(QStringLiteral("filmImage"));
  // The binding in RottenBananaViewController sets no picture on this view, so every row keeps
  // this reel.
  filmImage->setImageNamed("filmReel.png");
  filmImage->setFixedSize(72, 108);
  // Top alignment keeps the poster at the card's top edge when the text column grows taller than
  // 108.
  row->addWidget(filmImage, 0, Qt::AlignTop);

  // This layout is created without a parent; addLayout at the end of the constructor attaches it
  // to the row.
  auto* column = new QVBoxLayout();
  column->setSpacing(Spacing::Tight);
  filmTitleLabel = makeLabel(mainView, "filmTitleLabel", 2);
  filmTitleLabel->setFontName(kDemiBold, TextSize::Callout);
  filmTitleLabel->setTextColor(palette::whiteUI);
  yearLabel = makeLabel(mainView, "yearLabel", 1);
  yearLabel->setFontName(kMedium, TextSize::Footnote);
  yearLabel->setTextColor(palette::faintText);
  creditLabel = makeLabel(mainView, "creditLabel", 2);
  creditLabel->setFontName(kMedium, TextSize::Footnote);
  creditLabel->setTextColor(palette::faintText);
  column->addWidget(filmTitleLabel);
  column->addWidget(yearLabel);
  column->addWidget(creditLabel);

  rottenBananaView = makeCard(mainView, "rottenBananaView", palette::darkCard, 5);
  auto* scores = new QHBoxLayout(rottenBananaView);
  scores->setContentsMargins(Spacing::Standard, Spacing::Tight, Spacing::Standard, Spacing::Tight);
  scores->setSpacing(Spacing::Tight);
  criticImage = scoreIcon(rottenBananaView, "criticImage");
  criticPercentScoreLabel = scoreLabel(rottenBananaView, "criticPercentScoreLabel");
  audienceImage = scoreIcon(rottenBananaView, "audienceImage");
  audiencePercentScoreLabel = scoreLabel(rottenBananaView, "audiencePercentScoreLabel");
  scores->addWidget(criticImage);
  // The percentages take stretch 1 and the icons stay 28 wide, so spare width is split evenly
  // between the two scores.
  scores->addWidget(criticPercentScoreLabel, 1);
  scores->addWidget(audienceImage);
  scores->addWidget(audiencePercentScoreLabel, 1);
  column->addWidget(rottenBananaView);
  // The trailing stretch pushes the labels and score card to the top when the row is taller than
  // its content.
  column->addStretch(1);
  row->addLayout(column, 1);
}

}  // namespace lumora
