#include "career/auditions/screens/ActiveAuditionTableViewCell.hpp"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/uikit/ImageView.hpp"
#include "platform/uikit/ProgressView.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

using namespace kit;

ActiveAuditionTableViewCell::ActiveAuditionTableViewCell(QWidget* parent) : TableViewCell(parent) {
  setBackgroundColor(toQColor(palette::clear));
  filmView = makeCard(this, "filmView", palette::filmCard, 15);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(12, 4, 12, 4);
  outer->addWidget(filmView);

  // The title wraps onto as many lines as it needs and the row grows, so a three-line title
  // and its pay line both show.
  descriptionLabel = makeLabel(filmView, "descriptionLabel");
  descriptionLabel->setTextColor(toQColor(palette::whiteUI));
  descriptionSubLabel = makeLabel(filmView, "descriptionSubLabel", 1);
  stagePill = makeCard(filmView, "stagePill", palette::whiteUI, 8);
  stagePill->setFixedHeight(18);
  stagePill->setMinimumWidth(80);  // the pill is wider than "Submitted" or "Promoting"
  auto* pill = new QHBoxLayout(stagePill);
  pill->setContentsMargins(4, 0, 4, 0);  // clear of the rounded ends
  stageLabel = makeLabel(stagePill, "stageLabel", 1);
  stageLabel->setAlignment(Qt::AlignHCenter);
  stageLabel->setTextColor(toQColor(palette::blackUI));
  pill->addWidget(stageLabel);
  numberLabel = makeLabel(filmView, "numberLabel", 1);
  numberLabel->setAlignment(Qt::AlignHCenter);
  // At least its usual height, and as tall as its figure's line, so the "weeks" caption below
  // never runs into the countdown.
  numberLabel->setMinimumHeight(38);
  numberSubLabel = makeLabel(filmView, "numberSubLabel", 1);
  numberSubLabel->setAlignment(Qt::AlignHCenter);
  numberSubLabel->setFontName(kMedium, TextSize::Minute);
  numberSubLabel->setTextColor(toQColor(palette::faintText));
  progressBar = new ProgressView(filmView);
  progressBar->setObjectName(QStringLiteral("progressBar"));
  progressBar->setFixedHeight(8);
  boostPreviewLabel = new ImageView(filmView);
  boostPreviewLabel->setObjectName(QStringLiteral("boostPreviewLabel"));
  boostPreviewLabel->setSystemImage("bolt.fill", toQColor(palette::boltGold));
  boostPreviewLabel->setFixedSize(18, 18);

  auto* left = new QVBoxLayout();
  left->addWidget(descriptionLabel, 1);
  left->addWidget(descriptionSubLabel);
  auto* bottomRight = new QHBoxLayout();
  bottomRight->addWidget(progressBar, 1);
  bottomRight->addWidget(boostPreviewLabel);
  auto* right = new QVBoxLayout();
  right->setSpacing(0);
  right->addWidget(stagePill);
  right->addWidget(numberLabel, 1);
  right->addWidget(numberSubLabel);
  right->addLayout(bottomRight);
  auto* row = new QHBoxLayout(filmView);
  row->setContentsMargins(14, 4, 12, 4);
  row->addLayout(left, 1);
  auto* rightBox = new QWidget(filmView);
  rightBox->setFixedWidth(88);
  rightBox->setLayout(right);
  // The pill spans the column, the most room its word can have; the bar below keeps its margins.
  const QMargins margins = right->contentsMargins();
  right->setContentsMargins(0, margins.top(), 0, margins.bottom());
  bottomRight->setContentsMargins(margins.left(), 0, margins.right(), 0);
  row->addWidget(rightBox);
}

}  // namespace lumora
