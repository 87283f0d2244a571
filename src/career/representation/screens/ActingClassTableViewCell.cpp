/*
 * Builds the row for one acting class offer: a stretching title on the left, then three
 * fixed-width figures for weekly energy, weeks and price, each stacked over a small grey caption.
 * The controller fills the four label pointers.
 */
#include "career/representation/screens/ActingClassTableViewCell.hpp"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "theme/Theme.hpp"
#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

using namespace kit;

namespace {

// A figure with its caption underneath.
Label* captionedFigure(QWidget* cell, QHBoxLayout* row, const char* name, const char* caption, int width) {
  // Zero spacing keeps each caption tight under its figure. The caption's object name is the
  // figure's plus "Caption", so "weeksLabel" gets "weeksLabelCaption".
  auto* column = new QVBoxLayout();
  column->setSpacing(0);
  Label* figure = makeLabel(cell, name, 1);
  figure->setFixedWidth(width);
  figure->setAlignment(Qt::AlignCenter);
  figure->setFontName(kDemiBold, TextSize::Subhead);
  figure->setTextColor(toQColor(palette::whiteUI));
  // Long figures, such as large prices, shrink down to half the font size to stay inside the fixed
  // width.
  figure->setAdjustsFontSizeToFitWidth(true, 0.5);
  Label* under = makeLabel(cell, (std::string(name) + "Caption").c_str(), 1);
  under->setText(caption);
  under->setFixedWidth(width);
  under->setAlignment(Qt::AlignCenter);
  under->setFontName(kMedium, TextSize::Tiny);
  under->setTextColor(toQColor(palette::placeholder));
  column->addWidget(figure);
  column->addWidget(under);
  row->addLayout(column);
  return figure;
}

}  // namespace

ActingClassTableViewCell::ActingClassTableViewCell(QWidget* parent) : TableViewCell(parent) {
  setBackgroundColor(toQColor(palette::darkRow));
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(Spacing::Margin, 6, Spacing::Margin, 6);
  row->setSpacing(Spacing::Standard);
  titleLabel = makeLabel(this, "titleLabel", 2);
  titleLabel->setTextColor(toQColor(palette::whiteUI));
  // Only the title stretches, so the three figures keep their widths of 48, 40 and 64.
  row->addWidget(titleLabel, 1);
  energyLabel = captionedFigure(this, row, "energyLabel", "⚡️/WEEK", 48);
  weeksLabel = captionedFigure(this, row, "weeksLabel", "WEEKS", 40);
  priceLabel = captionedFigure(this, row, "priceLabel", "PRICE", 64);
}

}  // namespace lumora
