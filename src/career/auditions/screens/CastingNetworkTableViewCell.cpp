/*
 * Builds the posting card for one casting-network table row: a rounded card inset 8 points inside
 * a transparent cell, laid out as a four-column grid. The caption labels in columns 0 and 2 get a
 * fixed width, the value columns 1 and 3 share the leftover width, and the description row takes
 * any spare height.
 */
#include "career/auditions/screens/CastingNetworkTableViewCell.hpp"

#include <QGridLayout>
#include <QVBoxLayout>

#include "theme/Theme.hpp"
#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

using namespace kit;

CastingNetworkTableViewCell::CastingNetworkTableViewCell(QWidget* parent) : TableViewCell(parent) {
  setBackgroundColor(toQColor(palette::clear));
  View* card = makeCard(this, "cardView", palette::castingCard, 16);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(8, 8, 8, 8);
  outer->addWidget(card);

  projectTitleAndTypeLabel = makeLabel(card, "projectTitleAndTypeLabel");
  characterNameLabel = makeLabel(card, "characterNameLabel", 1);
  characterNameLabel->setFontName(kDemiBold, TextSize::Callout);
  characterNameLabel->setAlignment(Qt::AlignRight);
  // Keeps the role name on its single line in column 3 by shrinking it down to half its font size
  // before it overflows.
  characterNameLabel->setAdjustsFontSizeToFitWidth(true, 0.5);
  detailLabel1 = makeLabel(card, "detailLabel1");
  detailLabel2 = makeLabel(card, "detailLabel2");
  detailLabel3 = makeLabel(card, "detailLabel3");
  detailLabel4 = makeLabel(card, "detailLabel4");
  descriptionLabel = makeLabel(card, "descriptionLabel", 3);
  descriptionLabel->setFontName(kMedium, TextSize::Footnote);
  descriptionLabel->setTextColor(toQColor(palette::descriptionText));
  submitButton = makeButton(card, "submitButton");
  // A dark chip: the director's rating keeps its colour, which white would wash out.
  submitButton->setBackgroundColor(toQColor(palette::charcoal));
  submitButton->setCornerRadius(10);
  submitButton->setTitleColor(toQColor(palette::whiteUI));
  submitButton->setMinimumHeight(44);

  auto* layout = new QGridLayout(card);
  layout->setContentsMargins(12, 12, 12, 12);
  layout->setHorizontalSpacing(4);
  layout->setVerticalSpacing(8);
  // Row 0 holds the title and kind across columns 0–2 and the role name in column 3. Rows 1–3 hold
  // the four detail columns, then the description, then the full-width director button.
  layout->addWidget(projectTitleAndTypeLabel, 0, 0, 1, 3);
  layout->addWidget(characterNameLabel, 0, 3);
  layout->addWidget(detailLabel1, 1, 0);
  layout->addWidget(detailLabel2, 1, 1);
  layout->addWidget(detailLabel3, 1, 2);
  layout->addWidget(detailLabel4, 1, 3);
  layout->addWidget(descriptionLabel, 2, 0, 1, 4);
  layout->addWidget(submitButton, 3, 0, 1, 4);
  layout->setRowStretch(2, 1);
  detailLabel1->setFixedWidth(62);
  detailLabel3->setFixedWidth(62);
  layout->setColumnStretch(1, 1);
  layout->setColumnStretch(3, 1);
}

}  // namespace lumora
