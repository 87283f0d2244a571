#pragma once

#include <QPalette>
#include <QScrollArea>
#include <QVBoxLayout>

#include "platform/uikit/ViewController.hpp"
#include "ui/common/screens/ScreenKit.hpp"

// What the review site's dark pages share: a close button beside a white header, and labels in
// the light colours those pages read in.

namespace lumora::kit {

inline Label* lightLabel(QWidget* parent, const char* name, const char* fontName, double size, int lines,
                         const Color& color = palette::whiteUI) {
  Label* label = makeLabel(parent, name, lines);
  label->setFontName(fontName, size);
  label->setTextColor(color);
  return label;
}

struct DarkPage {
  QVBoxLayout* outer = nullptr;
  Button* close = nullptr;
  Label* header = nullptr;
};

inline DarkPage makeDarkPage(ViewController* screen, int headerLines) {
  screen->setBackgroundColor(toQColor(palette::charcoal));
  DarkPage page;
  page.outer = new QVBoxLayout(screen);
  page.outer->setContentsMargins(0, 12, 0, 0);
  page.outer->setSpacing(Spacing::Standard);
  page.close = makeCloseButton(screen);
  page.header = lightLabel(screen, "headerLabel", kDemiBold, TextSize::Title2, headerLines);
  page.header->setAlignment(Qt::AlignCenter);
  auto* bar = makeTopBar(page.close, page.header);
  bar->setContentsMargins(12, 0, 12, 0);
  page.outer->addLayout(bar);
  return page;
}

// A scrolling view whose empty space stays as dark as the page.
inline void darkenViewport(QAbstractScrollArea* area) {
  QPalette dark = area->viewport()->palette();
  dark.setColor(QPalette::Window, toQColor(palette::charcoal));
  dark.setColor(QPalette::Base, toQColor(palette::charcoal));
  area->viewport()->setPalette(dark);
  area->viewport()->setAutoFillBackground(true);
}

// A scrolling column that keeps the page dark behind its content.
inline QVBoxLayout* darkScrollingColumn(QWidget* screen, QVBoxLayout* outer) {
  QVBoxLayout* column = makeScrollingColumn(screen, outer);
  for (QWidget* up = column->parentWidget(); up && up != screen; up = up->parentWidget())
    if (auto* area = qobject_cast<QScrollArea*>(up)) darkenViewport(area);
  return column;
}

}  // namespace lumora::kit
