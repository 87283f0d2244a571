#pragma once

#include <QBoxLayout>
#include <QPalette>
#include <QScrollArea>
#include <QVBoxLayout>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include "actions/Action.hpp"
#include "platform/foundation/Formatting.hpp"
#include "platform/uikit/AlertController.hpp"
#include "platform/uikit/AttributedString.hpp"
#include "platform/uikit/Button.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/TableView.hpp"
#include "platform/uikit/View.hpp"
#include "theme/Theme.hpp"

// The builders every screen shares: stacks, labels and buttons named as outlets, cards, tiles,
// headings, close buttons, top bars, tables and whole page skeletons, in the theme's faces,
// colours and spacing.

namespace lumora {

class ImageView;

namespace kit {

inline constexpr Color kBlack = palette::blackUI;
inline constexpr Color kWhite = palette::whiteUI;

// A vertical or horizontal stack on `owner` with these margins and spacing.
QVBoxLayout* columnLayout(QWidget* owner, int margin, int spacing);
QHBoxLayout* rowLayout(QWidget* owner, int margin, int spacing);

// A plain panel with a background colour; corner radii are left to the screen's viewDidLoad,
// where the game sets them.
View* cardView(QWidget* parent, const QColor& background);

// A button with a bold caption on a coloured background, at least `height` tall.
Button* tileButton(QWidget* parent, const std::string& title, const QColor& background, int height = 44,
                   double fontSize = 15);

// A small upper-case section caption in muted grey, as a button without action (the layout's
// headers that are buttons) or as a label.
Button* sectionHeaderButton(QWidget* parent, const std::string& title);
Label* sectionHeaderLabel(QWidget* parent, const std::string& title);

// A small caption under a figure that stands alone ("ENERGY" under the energy).
Label* figureCaption(QWidget* parent, const std::string& text);

// A dark strip of four counters side by side (each a count over its word, in the game's light
// colours), the labels handed back through `counters` under their outlet names.
View* makeCounterStrip(QWidget* parent, std::initializer_list<std::pair<Label**, const char*>> counters);
// One counter of the strip: the count, in `color` when given, over its word ("\nRELEASES").
void fillCounterLabel(Label* label, std::int64_t count, std::optional<Color> color, const char* word);

// A screen title in the bold heading face.
Label* screenTitleLabel(QWidget* parent, const std::string& title, double size = 28);

// The game's notice: a title, a message and the one "👍" that only closes it (refusals among
// them).
inline AlertController noticeAlert(const std::string& title, const std::string& message) {
  return AlertController(title, message).addAction("👍");
}
inline AlertController noticeAlert(const Verdict& verdict) {
  return noticeAlert(verdict.title, verdict.message);
}

// A scroll area that shows what lies behind it (a hub's gradient), scrolling only up and down.
QScrollArea* transparentScrollArea(QWidget* parent);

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

// The 🧐 that opens a screen's explanation, in a 36-point square: as large as a button that is a
// symbol (Button::kLeastWholeSymbol), where the body face drew it 13 pixels high.
inline Button* makeInfoButton(QWidget* parent, const char* name = "infoButton1") {
  Button* button = makeButton(parent, name, "🧐");
  button->setTitleFont(uiFont(kMedium, TextSize::Heading));
  button->setFixedSize(36, 36);
  return button;
}

// The round close button of the game's sheets, its grey deepened where the page it stands on is
// too light for it.
inline Button* makeCloseButton(QWidget* parent, const char* name = "closeButton") {
  Button* button = makeButton(parent, name);
  button->setSystemImage("xmark.circle.fill");
  Color tint = palette::mutedText;
  for (QWidget* w = parent; w; w = w->parentWidget())
    if (const LayerStyle* layer = layerStyleOf(w); layer && layer->backgroundColor) {
      const QColor page = *layer->backgroundColor;
      tint = palette::legibleOn(tint, Color{page.redF(), page.greenF(), page.blueF(), 1.0},
                                palette::kSymbolContrast);
      break;
    }
  button->setTintColor(toQColor(tint));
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

// A scrolling page: returns the column its content goes into. A dark page names its background,
// which the scrolling content then paints.
inline QVBoxLayout* makeScrollingColumn(QWidget* screen, QVBoxLayout* outer,
                                        std::optional<Color> background = std::nullopt) {
  auto* scroll = new QScrollArea(screen);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QWidget* content = nullptr;
  if (background) {
    auto* painted = new View(scroll);
    painted->setBackgroundColor(toQColor(*background));
    content = painted;
  } else {
    content = new QWidget(scroll);
    content->setAutoFillBackground(false);
  }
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
  label->setTextColor(toQColor(palette::blackUI));
  return label;
}

// A label in the light text of dark pages.
inline Label* lightLabel(QWidget* parent, const char* name, int lines = 0) {
  Label* label = makeLabel(parent, name, lines);
  label->setTextColor(toQColor(palette::whiteUI));
  return label;
}

// A stepper's round minus or plus, named as its outlet.
Button* makeStepperButton(QWidget* parent, const char* name, const char* symbol);
// A stepper's minus and plus around the figure they change.
QHBoxLayout* makeStepperRow(Button* down, Label* figure, Button* up);
// The dark sheet an offer is made on (a brand deal, a film pitch, a royalty role): returns its
// column, topped by the close button. The offer's picture is made here; the screen places it
// with addOfferPicture under the offer's text, where it takes the room the text leaves.
QVBoxLayout* makeOfferSheet(View* sheet, Button*& closeButton, ImageView*& imageView);
void addOfferPicture(QVBoxLayout* sheet, ImageView* imageView);

// A blue text link ("See all awards ›").
inline Button* makeLinkButton(QWidget* parent, const char* name, const std::string& title) {
  Button* button = makeButton(parent, name, title);
  button->setTitleColor(toQColor(palette::link));
  button->setTitleFontName(kDemiBold, TextSize::Subhead);
  button->setContentAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  return button;
}

// A tab's hub: its title (named "titleLabel") where every hub has it, and below it the scrolling
// column its tiles go into, over the page's own background. With `summaryBackground` the column
// lies on a card of that colour (the hub's `summaryView`), else straight on the page.
struct HubPage {
  Label* title = nullptr;
  View* summaryView = nullptr;
  QVBoxLayout* column = nullptr;
};
HubPage makeHubPage(View* screen, const std::string& title,
                    std::optional<QColor> summaryBackground = std::nullopt);

// A white page of the database: a close button beside the centred `headerLabel`, and the column
// the page's content goes into (inside a scroll area for the long pages).
struct DatabasePage {
  QVBoxLayout* column = nullptr;
  Button* close = nullptr;
  Label* header = nullptr;
};
inline DatabasePage makeDatabasePage(View* screen, bool scrolling = false) {
  screen->setBackgroundColor(toQColor(palette::whiteUI));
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

// A chart of the database: `mainView` filling the screen (it takes the chart's gradient), with a
// top bar of a close button, the centred `headerLabel` in `ink` and the `switchButton` between
// the chart's two lists, and the column the chart goes into.
struct ChartPage {
  View* mainView = nullptr;
  QVBoxLayout* column = nullptr;
  Button* close = nullptr;
  Label* header = nullptr;
  Button* switchButton = nullptr;
};
ChartPage makeChartPage(View* screen, const Color& background, const Color& ink, double headerSize,
                        const std::string& title, const std::string& switchImage);

// A dark sheet: the charcoal page, a close button beside the centred light `headerName` in
// `headerSize`, and the scrolling column the sheet's content goes into, painted charcoal unless
// `paintedColumn` is false. `spacing` spaces the bar from the column (none: the layout's own).
struct DarkSheet {
  QVBoxLayout* column = nullptr;
  Button* close = nullptr;
  Label* header = nullptr;
};
DarkSheet makeDarkSheet(View* screen, const char* headerName, double headerSize, std::optional<int> spacing,
                        bool paintedColumn = true);

// A white card over the dimmed screen for typing one text: a close button beside the centred
// title, the field (`fieldStretch` as in a layout) and a gold "Save" button below it.
struct EditCard {
  View* card = nullptr;
  Button* close = nullptr;
  Label* title = nullptr;
  Button* save = nullptr;
};
EditCard makeEditCard(View* screen, const char* cardName, int verticalMargin, int spacing,
                      const char* titleName, const std::string& title, QWidget* field, int fieldStretch,
                      const char* saveName);

// A dark profile page: a close button beside the centred `profileLabel`, a card of the centred
// name, subtitle, figure and its caption, and a card of statistics below.
struct ProfilePage {
  Button* close = nullptr;
  Label* profile = nullptr;
  Label* nameHeader = nullptr;
  Label* subTitle = nullptr;
  Label* figure = nullptr;
  Label* figureCaption = nullptr;
  Label* statistics = nullptr;
};
ProfilePage makeProfilePage(View* screen);

// A table row of one text in the dark ink, wrapping onto `lines` lines (0: as many as it needs).
Label* makeTextRow(TableViewCell* cell, const char* name, int lines);
// A table row of a title and, right-aligned beside it, a figure; both in the dark ink.
void makeTitleAndFigureRow(TableViewCell* cell, Label*& title, const char* titleName, Label*& figure,
                           const char* figureName, int lines = 1);

}  // namespace kit

// A two-colour gradient from the bottom-left to the top-right corner, below everything else the
// view draws. It follows the view's bounds, which our layouts settle after the screen loads.
// A two-colour vertical gradient beneath the view's content, the first colour at the top.
inline void addGradientLayer(View* view, const Color& top, const Color& bottom) {
  if (!view) return;
  GradientLayer gradient;
  gradient.colors = {toQColor(top), toQColor(bottom)};
  gradient.startPoint = QPointF(0.5, 0);
  gradient.endPoint = QPointF(0.5, 1);
  view->insertGradient(gradient);
  view->layer().gradients.front().frame = QRectF();
}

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
