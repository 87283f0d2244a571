#pragma once

#include <QBoxLayout>
#include <QPalette>
#include <QScrollArea>
#include <QVBoxLayout>
#include <optional>
#include <string>

#include "platform/foundation/Formatting.hpp"
#include "platform/uikit/AttributedString.hpp"
#include "platform/uikit/Button.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/TableView.hpp"
#include "platform/uikit/View.hpp"
#include "ui/common/screens/Theme.hpp"

// The builders every screen shares: labels and buttons named as outlets, cards, close buttons,
// top bars, tables and scrolling pages, in the theme's faces, colours and spacing.

namespace lumora {

namespace kit {

inline constexpr Color kBlack = palette::blackUI;
inline constexpr Color kWhite = palette::whiteUI;

inline TextAttributes face(const std::string& name, double size, std::optional<Color> color = std::nullopt) {
  TextAttributes attributes;
  attributes.fontName = name;
  attributes.fontSize = size;
  attributes.color = color;
  return attributes;
}

// A label named `name`, wrapping onto as many lines as it needs unless `lines` says otherwise.
inline Label* makeLabel(QWidget* parent, const char* name, int lines = 0) {
  auto* label = new Label(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setNumberOfLines(lines);
  return label;
}

inline Button* makeButton(QWidget* parent, const char* name, const std::string& title = {}) {
  auto* button = new Button(title, parent);
  button->setObjectName(QString::fromLatin1(name));
  return button;
}

// The round close button of the game's sheets.
inline Button* makeCloseButton(QWidget* parent, const char* name = "closeButton") {
  Button* button = makeButton(parent, name);
  button->setSystemImage("xmark.circle.fill");
  button->setTintColor(toQColor(palette::mutedText));
  button->setFixedSize(36, 36);
  return button;
}

inline View* makeCard(QWidget* parent, const char* name, const Color& background, double radius) {
  auto* view = new View(parent);
  view->setObjectName(QString::fromLatin1(name));
  view->setBackgroundColor(background);
  view->setCornerRadius(radius);
  return view;
}

// Currency of the current locale with no fraction digits, as the screens' `decimalformatter`.
inline NumberFormatter wholeCurrencyFormatter() {
  NumberFormatter formatter(NumberFormatter::Style::Currency);
  formatter.setMaximumFractionDigits(0);
  return formatter;
}

// Decimal with at most two fraction digits.
inline NumberFormatter twoDigitDecimalFormatter() {
  NumberFormatter formatter(NumberFormatter::Style::Decimal);
  formatter.setMaximumFractionDigits(2);
  return formatter;
}

// A horizontal row of a close button on the left and a title in the middle.
inline QHBoxLayout* makeTopBar(QWidget* close, QWidget* title) {
  auto* bar = new QHBoxLayout();
  bar->setSpacing(8);
  bar->addWidget(close);
  bar->addWidget(title, 1);
  bar->addSpacing(44);
  return bar;
}

inline TextAttributes kerned(const char* fontName, double size, std::optional<Color> color, double kern) {
  TextAttributes attributes = face(fontName, size, color);
  attributes.kern = kern;
  return attributes;
}

// A table of fixed-height rows that shows no scroll indicator; `rows` > 0 fixes its height to
// that many rows (tables inside a scrolling page).
inline TableView* makeTable(QWidget* parent, const char* name, double rowHeight, int rows = 0) {
  auto* table = new TableView(parent);
  table->setObjectName(QString::fromLatin1(name));
  table->setRowHeight(rowHeight);
  table->setShowsScrollIndicator(false);
  if (rows > 0) table->setFixedHeight(static_cast<int>(rowHeight * rows));
  return table;
}

// Fills a table's area (below its rows too) with `color` in place of the light default.
inline void fillTableBackground(TableView* table, const Color& color) {
  QPalette colours = table->viewport()->palette();
  colours.setColor(QPalette::Base, toQColor(color));
  colours.setColor(QPalette::Window, toQColor(color));
  table->viewport()->setPalette(colours);
  table->viewport()->setAutoFillBackground(true);
}

// A scrolling page: returns the column its content goes into.
inline QVBoxLayout* makeScrollingColumn(QWidget* screen, QVBoxLayout* outer) {
  auto* scroll = new QScrollArea(screen);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* content = new QWidget(scroll);
  content->setAutoFillBackground(false);
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(16, 8, 16, 16);
  column->setSpacing(10);
  scroll->setWidget(content);
  outer->addWidget(scroll, 1);
  return column;
}

// A light card holding a column of widgets.
inline View* makePanel(QWidget* parent, const char* name, QVBoxLayout*& column) {
  View* panel = makeCard(parent, name, palette::boxOfficeOffWhite, 2);
  column = new QVBoxLayout(panel);
  column->setContentsMargins(12, 10, 12, 10);
  column->setSpacing(6);
  return panel;
}

inline Label* darkLabel(QWidget* parent, const char* name, int lines = 0) {
  Label* label = makeLabel(parent, name, lines);
  label->setTextColor(toQColor(palette::text));
  return label;
}

// A blue text link ("See all awards ›").
inline Button* makeLinkButton(QWidget* parent, const char* name, const std::string& title) {
  Button* button = makeButton(parent, name, title);
  button->setTitleColor(toQColor(palette::link));
  button->setTitleFontName(kDemiBold, TextSize::Subhead);
  button->setContentAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  return button;
}

// A white page of the database: a close button beside the centred `headerLabel`, and the column
// the page's content goes into (inside a scroll area for the long pages).
struct DatabasePage {
  QVBoxLayout* column = nullptr;
  Button* close = nullptr;
  Label* header = nullptr;
};
inline DatabasePage makeDatabasePage(View* screen, bool scrolling = false) {
  screen->setBackgroundColor(toQColor(palette::background));
  auto* outer = new QVBoxLayout(screen);
  outer->setContentsMargins(scrolling ? 0 : 16, 12, scrolling ? 0 : 16, scrolling ? 0 : 8);
  outer->setSpacing(6);
  DatabasePage page;
  page.close = makeCloseButton(screen);
  page.header = darkLabel(screen, "headerLabel", 1);
  page.header->setFontName(kDemiBold, TextSize::Title3);
  page.header->setAlignment(Qt::AlignCenter);
  auto* bar = makeTopBar(page.close, page.header);
  if (scrolling) bar->setContentsMargins(12, 0, 12, 0);
  outer->addLayout(bar);
  page.column = scrolling ? makeScrollingColumn(screen, outer) : outer;
  return page;
}

// Hands a table its source and delegate and fills it; rows without a tap action take no
// selection.
inline void attachTable(TableView* table, TableViewDataSource* source, TableViewDelegate* delegate,
                        bool selectable = false) {
  table->setDataSource(source);
  table->setDelegate(delegate);
  table->setAllowsSelection(selectable);
  table->setShowsScrollIndicator(false);
  table->reloadData();
}

}  // namespace kit

// A two-colour gradient from the bottom-left to the top-right corner, below everything else the
// view draws. It follows the view's bounds, which our layouts settle after the screen loads.
inline void addDiagonalGradient(const Color& start, const Color& end, View* view) {
  if (!view) return;
  GradientLayer gradient;
  gradient.colors = {toQColor(start), toQColor(end)};
  gradient.startPoint = QPointF(0, 1);
  gradient.endPoint = QPointF(1, 0);
  view->insertGradient(gradient);
  view->layer().gradients.front().frame = QRectF();
}

}  // namespace lumora
