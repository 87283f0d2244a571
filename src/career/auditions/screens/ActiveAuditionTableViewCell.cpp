#include "career/auditions/screens/ActiveAuditionTableViewCell.hpp"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "career/auditions/screens/AuditionScreenKit.hpp"
#include "platform/uikit/ImageView.hpp"
#include "platform/uikit/ProgressView.hpp"

namespace lumora {

using namespace audition_ui;

ActiveAuditionTableViewCell::ActiveAuditionTableViewCell(QWidget* parent) : TableViewCell(parent) {
  setBackgroundColor(QColor(Qt::transparent));
  filmView = makeCard(this, "filmView", Color{0.13, 0.13, 0.15, 1}, 15);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(12, 4, 12, 4);
  outer->addWidget(filmView);

  descriptionLabel = makeLabel(filmView, "descriptionLabel", 3);
  descriptionLabel->setTextColor(QColor(Qt::white));
  descriptionSubLabel = makeLabel(filmView, "descriptionSubLabel", 1);
  stageLabel = makeLabel(filmView, "stageLabel", 1);
  stageLabel->setAlignment(Qt::AlignHCenter);
  stageLabel->setTextColor(QColor(Qt::black));
  stageLabel->layer().backgroundColor = QColor(Qt::white);
  stageLabel->setFixedHeight(18);
  numberLabel = makeLabel(filmView, "numberLabel", 1);
  numberLabel->setAlignment(Qt::AlignHCenter);
  numberLabel->setFixedHeight(38);
  numberSubLabel = makeLabel(filmView, "numberSubLabel", 1);
  numberSubLabel->setAlignment(Qt::AlignHCenter);
  numberSubLabel->setFontName(kMedium, 9);
  numberSubLabel->setTextColor(QColor(200, 200, 204));
  progressBar = new ProgressView(filmView);
  progressBar->setObjectName(QStringLiteral("progressBar"));
  progressBar->setFixedHeight(8);
  boostPreviewLabel = new ImageView(filmView);
  boostPreviewLabel->setObjectName(QStringLiteral("boostPreviewLabel"));
  boostPreviewLabel->setSystemImage("bolt.fill", QColor(245, 196, 26));
  boostPreviewLabel->setFixedSize(18, 18);

  auto* left = new QVBoxLayout();
  left->addWidget(descriptionLabel, 1);
  left->addWidget(descriptionSubLabel);
  auto* bottomRight = new QHBoxLayout();
  bottomRight->addWidget(progressBar, 1);
  bottomRight->addWidget(boostPreviewLabel);
  auto* right = new QVBoxLayout();
  right->setSpacing(0);
  right->addWidget(stageLabel);
  right->addWidget(numberLabel, 1);
  right->addWidget(numberSubLabel);
  right->addLayout(bottomRight);
  auto* row = new QHBoxLayout(filmView);
  row->setContentsMargins(14, 4, 12, 4);
  row->addLayout(left, 1);
  auto* rightBox = new QWidget(filmView);
  rightBox->setFixedWidth(88);
  rightBox->setLayout(right);
  row->addWidget(rightBox);
}

}  // namespace lumora
