#pragma once

#include <QScrollArea>
#include <QVBoxLayout>
#include <optional>
#include <string>

#include "career/auditions/screens/AuditionScreenKit.hpp"
#include "platform/foundation/Color.hpp"
#include "platform/uikit/AttributedString.hpp"
#include "platform/uikit/Button.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/TableView.hpp"
#include "platform/uikit/View.hpp"
#include "ui/common/screens/Theme.hpp"

// Builders shared by the film database's screens (on top of the audition screens' kit).

namespace lumora {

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

namespace database_ui {

using namespace audition_ui;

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

}  // namespace database_ui
}  // namespace lumora
