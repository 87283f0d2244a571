/*
 * Builds one dynasty row: a dark card on a charcoal background with a name label over a
 * footnote-sized blurb. FamilyDynastyViewController::configureDynastyCell fills in the text.
 */
#include "life/family/screens/FamilyDynastyTableViewCell.hpp"

#include <QVBoxLayout>

#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

using namespace kit;

FamilyDynastyTableViewCell::FamilyDynastyTableViewCell(QWidget* parent) : TableViewCell(parent) {
  setBackgroundColor(toQColor(palette::charcoal));
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(Spacing::Margin, Spacing::Tight, Spacing::Margin, Spacing::Tight);
  dynastyView = makeCard(this, "dynastyView", palette::darkCard, 10);
  auto* column = new QVBoxLayout(dynastyView);
  column->setContentsMargins(12, 8, 12, 8);
  column->setSpacing(2);
  nameLabel = lightLabel(dynastyView, "nameLabel", 2);
  blurbLabel = lightLabel(dynastyView, "blurbLabel", 2);
  blurbLabel->setFontName(kRegular, TextSize::Footnote);
  blurbLabel->setTextColor(toQColor(palette::lightText));
  column->addWidget(nameLabel);
  column->addWidget(blurbLabel);
  // The stretch keeps both labels at the top of the card when the row is taller than they are.
  column->addStretch(1);
  outer->addWidget(dynastyView);
}

}  // namespace lumora
