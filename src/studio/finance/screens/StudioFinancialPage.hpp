#pragma once

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "theme/Theme.hpp"
#include "ui/common/screens/ScreenKit.hpp"

// The dark page the studio's money screens share: their figures are in the game's light
// palette colours, which read on dark only.

namespace lumora::studio_finance {

struct DarkPage {
  QVBoxLayout* column = nullptr;
  Button* close = nullptr;
  Label* header = nullptr;
};

inline DarkPage makeDarkPage(View* screen) {
  using namespace kit;
  screen->setBackgroundColor(toQColor(palette::charcoal));
  auto* outer = new QVBoxLayout(screen);
  outer->setContentsMargins(Spacing::Margin, 12, Spacing::Margin, Spacing::Standard);
  outer->setSpacing(Spacing::Tight);
  DarkPage page;
  page.close = makeCloseButton(screen);
  page.header = lightLabel(screen, "headerLabel", 1);
  page.header->setFontName(kDemiBold, TextSize::Title1);
  page.header->setAlignment(Qt::AlignCenter);
  page.header->setAdjustsFontSizeToFitWidth(true, 0.5);
  outer->addLayout(makeTopBar(page.close, page.header));
  page.column = outer;
  return page;
}

// A wrapping label in the muted grey of the studio's small print.
inline Label* greyLabel(QWidget* parent, const char* name, int lines = 0) {
  Label* label = kit::makeLabel(parent, name, lines);
  label->setTextColor(toQColor(palette::standardGrey));
  return label;
}

// A dark rounded row of a table, its column returned.
inline View* makeDarkRow(TableViewCell* cell, const char* name, QVBoxLayout*& column) {
  auto* outer = new QVBoxLayout(cell);
  outer->setContentsMargins(0, 3, 0, 3);
  View* row = kit::makeCard(cell, name, palette::darkRow, 10);
  outer->addWidget(row);
  column = new QVBoxLayout(row);
  column->setContentsMargins(12, 6, 12, 6);
  column->setSpacing(2);
  return row;
}

}  // namespace lumora::studio_finance
