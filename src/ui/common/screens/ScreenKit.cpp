/*
 * Builders for the Qt layouts and widgets that many screens share. A widget or layout built with a
 * parent or owner is installed on it and lives as its child; a layout built without one must be
 * added to another layout by the caller. The page builders lay out a screen's fixed frame and
 * return a struct of pointers to the pieces the screen fills in later, most often a column layout
 * where its own content goes.
 */
#include "ui/common/screens/ScreenKit.hpp"

#include "platform/uikit/ImageView.hpp"

namespace lumora::kit {

namespace {
// Read from the palette once, during static initialisation, and shared by the section header
// button and the section header label.
const QColor kSectionGrey = toQColor(palette::sectionCaption);
}

// Passing the owner to the constructor installs the layout on it, so the owner must not already
// have one; the margin is the same on all four sides.
QVBoxLayout* columnLayout(QWidget* owner, int margin, int spacing) {
  auto* layout = new QVBoxLayout(owner);
  layout->setContentsMargins(margin, margin, margin, margin);
  layout->setSpacing(spacing);
  return layout;
}

QHBoxLayout* rowLayout(QWidget* owner, int margin, int spacing) {
  auto* layout = new QHBoxLayout(owner);
  layout->setContentsMargins(margin, margin, margin, margin);
  layout->setSpacing(spacing);
  return layout;
}

// The fixed 44 by 44 size keeps each stepper button the same tap size whatever its symbol.
Button* makeStepperButton(QWidget* parent, const char* name, const char* symbol) {
  Button* button = makeButton(parent, name);
  button->setSystemImage(symbol);
  button->setFixedSize(44, 44);
  return button;
}

// The row has no owner, so the caller adds it to a layout; the figure takes stretch 1 and fills
// the width between the two buttons.
QHBoxLayout* makeStepperRow(Button* down, Label* figure, Button* up) {
  auto* row = new QHBoxLayout();
  row->addWidget(down);
  row->addWidget(figure, 1);
  row->addWidget(up);
  return row;
}

// The close button and image view are returned through the reference parameters. Only the bar is
// put in the layout; the picture is left out so the caller can add content first and then place it
// with addOfferPicture.
QVBoxLayout* makeOfferSheet(View* sheet, Button*& closeButton, ImageView*& imageView) {
  sheet->setBackgroundColor(toQColor(palette::charcoal));
  auto* layout = new QVBoxLayout(sheet);
  layout->setContentsMargins(18, 16, 18, 20);
  layout->setSpacing(Spacing::Loose);
  closeButton = makeCloseButton(sheet);
  imageView = new ImageView(sheet);
  imageView->setObjectName(QStringLiteral("imageView"));
  imageView->setFixedSize(150, 150);
  imageView->setCornerRadius(24);
  auto* bar = new QHBoxLayout();
  bar->addWidget(closeButton);
  bar->addStretch(1);
  layout->addLayout(bar);
  return layout;
}

// Stretch 1 with centring lets the picture take the spare height of the sheet while staying at its
// fixed 150 by 150 size.
void addOfferPicture(QVBoxLayout* sheet, ImageView* imageView) {
  sheet->addWidget(imageView, 1, Qt::AlignCenter);
}

View* cardView(QWidget* parent, const QColor& background) {
  auto* view = new View(parent);
  view->setBackgroundColor(background);
  return view;
}

// The button grows across but keeps a fixed height, and `height` sets only its minimum height.
Button* tileButton(QWidget* parent, const std::string& title, const QColor& background, int height,
                   double fontSize) {
  auto* button = new Button(title, parent);
  button->setTitleFont(uiFont(kDemiBold, fontSize));
  button->setTitleColor(toQColor(palette::charcoal));
  button->setBackgroundColor(background);
  button->setMinimumHeight(height);
  button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  return button;
}

Button* sectionHeaderButton(QWidget* parent, const std::string& title) {
  auto* button = new Button(title, parent);
  button->setTitleFont(uiFont(boldFontName(), TextSize::Footnote));
  button->setTitleColor(kSectionGrey);
  button->setContentAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  button->setFixedHeight(18);
  return button;
}

Label* sectionHeaderLabel(QWidget* parent, const std::string& title) {
  auto* label = new Label(title, parent);
  label->setFont(uiFont(boldFontName(), TextSize::Footnote));
  label->setTextColor(kSectionGrey);
  return label;
}

Label* figureCaption(QWidget* parent, const std::string& text) {
  auto* label = new Label(text, parent);
  label->setFont(uiFont(kDemiBold, TextSize::Tiny));
  label->setTextColor(toQColor(palette::secondaryText));
  label->setAlignment(Qt::AlignHCenter);
  return label;
}

// Each pair gives where to store a new label and its object name; the label is written through
// that pointer, so the caller's variables are set once this returns.
View* makeCounterStrip(QWidget* parent, std::initializer_list<std::pair<Label**, const char*>> counters) {
  View* strip = makeCard(parent, "countersView", palette::charcoal, 12);
  auto* row = new QHBoxLayout(strip);
  row->setContentsMargins(Spacing::Standard, Spacing::Standard, Spacing::Standard, Spacing::Standard);
  for (auto [label, name] : counters) {
    *label = makeLabel(strip, name, 2);
    (*label)->setAlignment(Qt::AlignHCenter);
    (*label)->setTextColor(toQColor(palette::whiteUI));
    // Every label takes stretch 1, so the counters share the strip's width equally.
    row->addWidget(*label, 1);
  }
  return strip;
}

// The count is shown in demi-bold Title3, in `color` when one is given, and `word` follows it in
// medium Micro, both in one attributed text.
void fillCounterLabel(Label* label, std::int64_t count, std::optional<Color> color, const char* word) {
  label->setAttributedText(AttributedString(std::to_string(count), face(kDemiBold, TextSize::Title3, color))
                               .append(word, face(kMedium, TextSize::Micro)));
}

// The label shrinks its font to fit its width, so a long title stays on one line.
Label* screenTitleLabel(QWidget* parent, const std::string& title, double size) {
  auto* label = new Label(title, parent);
  label->setFont(uiFont(boldFontName(), size));
  label->setAdjustsFontSizeToFitWidth(true);
  return label;
}

// The style sheet clears the background of the scroll area and of the widget inside its viewport;
// widgetResizable makes the content follow the area's width, and horizontal scrolling is turned
// off.
QScrollArea* transparentScrollArea(QWidget* parent) {
  auto* scroll = new QScrollArea(parent);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setStyleSheet(
      QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
  return scroll;
}

// The returned column is where the screen adds its tiles: the scrolling column itself, or the
// summary card's column when a summary background is given.
HubPage makeHubPage(View* screen, const std::string& title, std::optional<QColor> summaryBackground) {
  // The scroll spans the screen, its bar at the edge; the title and the tiles keep the margins.
  auto* outer = new QVBoxLayout(screen);
  outer->setContentsMargins(0, 52, 0, 12);
  outer->setSpacing(Spacing::Loose);
  HubPage page;
  page.title = screenTitleLabel(screen, title);
  page.title->setObjectName(QStringLiteral("titleLabel"));
  auto* titleRow = new QVBoxLayout;
  titleRow->setContentsMargins(Spacing::Margin, 0, Spacing::Margin, 0);
  titleRow->addWidget(page.title);
  outer->addLayout(titleRow);
  QScrollArea* scroll = transparentScrollArea(screen);
  outer->addWidget(scroll, 1);
  // The content widget is created without a parent; setWidget on the scroll area takes it over.
  auto* content = new QWidget;
  scroll->setWidget(content);
  QVBoxLayout* inside = columnLayout(content, 0, Spacing::Loose);
  inside->setContentsMargins(Spacing::Margin, 0, Spacing::Margin, 0);
  page.column = inside;
  if (summaryBackground) {
    page.summaryView = cardView(content, *summaryBackground);
    page.summaryView->setObjectName(QStringLiteral("summaryView"));
    inside->addWidget(page.summaryView);
    // From here on, content goes inside the summary card, with a 12-point padding, not straight
    // into the scrolling column.
    page.column = columnLayout(page.summaryView, 12, Spacing::Loose);
  }
  return page;
}

// The header sits between the close and switch buttons with stretch 1, so it takes the width those
// buttons leave; the screen adds its chart below through page.column.
ChartPage makeChartPage(View* screen, const Color& background, const Color& ink, double headerSize,
                        const std::string& title, const std::string& switchImage) {
  screen->setBackgroundColor(toQColor(background));
  auto* outer = new QVBoxLayout(screen);
  outer->setContentsMargins(0, 0, 0, 0);
  ChartPage page;
  page.mainView = new View(screen);
  page.mainView->setObjectName(QStringLiteral("mainView"));
  outer->addWidget(page.mainView);
  page.column = new QVBoxLayout(page.mainView);
  page.column->setContentsMargins(16, 12, 16, 12);
  page.column->setSpacing(8);
  page.close = makeCloseButton(page.mainView);
  page.header = makeLabel(page.mainView, "headerLabel", 1);
  page.header->setFontName(kDemiBold, headerSize);
  page.header->setTextColor(toQColor(ink));
  page.header->setAlignment(Qt::AlignCenter);
  page.header->setText(title);
  page.switchButton = makeButton(page.mainView, "switchButton");
  page.switchButton->setSystemImage(switchImage);
  page.switchButton->setTintColor(toQColor(ink));
  auto* bar = new QHBoxLayout();
  bar->addWidget(page.close);
  bar->addWidget(page.header, 1);
  bar->addWidget(page.switchButton);
  page.column->addLayout(bar);
  return page;
}

// The outer spacing is changed only when one is given; paintedColumn picks the makeScrollingColumn
// call that also takes the charcoal colour.
DarkSheet makeDarkSheet(View* screen, const char* headerName, double headerSize, std::optional<int> spacing,
                        bool paintedColumn) {
  screen->setBackgroundColor(toQColor(palette::charcoal));
  auto* outer = new QVBoxLayout(screen);
  outer->setContentsMargins(0, 12, 0, 0);
  if (spacing) outer->setSpacing(*spacing);
  DarkSheet sheet;
  sheet.close = makeCloseButton(screen);
  sheet.header = lightLabel(screen, headerName, 1);
  sheet.header->setFontName(kDemiBold, headerSize);
  sheet.header->setAlignment(Qt::AlignCenter);
  auto* bar = makeTopBar(sheet.close, sheet.header);
  bar->setContentsMargins(12, 0, 12, 0);
  outer->addLayout(bar);
  sheet.column = paintedColumn ? makeScrollingColumn(screen, outer, palette::charcoal)
                               : makeScrollingColumn(screen, outer);
  return sheet;
}

// The field the caller builds goes between the title bar and the Save button, with its own
// stretch; the card takes stretch 1 and fills the scrim between the given margins.
EditCard makeEditCard(View* screen, const char* cardName, int verticalMargin, int spacing,
                      const char* titleName, const std::string& title, QWidget* field, int fieldStretch,
                      const char* saveName) {
  screen->setBackgroundColor(toQColor(palette::scrim));
  auto* layout = new QVBoxLayout(screen);
  layout->setContentsMargins(16, verticalMargin, 16, verticalMargin);
  EditCard edit;
  edit.card = makeCard(screen, cardName, palette::whiteUI, 20);
  auto* column = new QVBoxLayout(edit.card);
  column->setContentsMargins(16, 16, 16, 16);
  column->setSpacing(spacing);
  edit.close = makeCloseButton(edit.card);
  edit.title = darkLabel(edit.card, titleName, 1);
  edit.title->setFontName(kDemiBold, TextSize::Title3);
  edit.title->setAlignment(Qt::AlignCenter);
  edit.title->setText(title);
  column->addLayout(makeTopBar(edit.close, edit.title));
  column->addWidget(field, fieldStretch);
  edit.save = makeButton(edit.card, saveName, "Save");
  edit.save->setBackgroundColor(toQColor(palette::gold));
  edit.save->setTitleColor(toQColor(palette::blackUI));
  edit.save->setTitleFontName(kDemiBold, TextSize::Callout);
  edit.save->setMinimumHeight(44);
  column->addWidget(edit.save);
  layout->addWidget(edit.card, 1);
  return edit;
}

namespace {
// The layout is installed straight on the cell, with 16-point sides and 4-point tops and bottoms
// shared by the text rows and the title-and-figure rows.
template <class Layout>
Layout* rowLayoutOf(TableViewCell* cell) {
  auto* layout = new Layout(cell);
  layout->setContentsMargins(16, 4, 16, 4);
  layout->setSpacing(8);
  return layout;
}
}  // namespace

Label* makeTextRow(TableViewCell* cell, const char* name, int lines) {
  auto* layout = rowLayoutOf<QVBoxLayout>(cell);
  Label* label = darkLabel(cell, name, lines);
  layout->addWidget(label, 1);
  return label;
}

// The title takes stretch 1 and the figure keeps its natural width at the right edge; both labels
// are returned through the reference parameters.
void makeTitleAndFigureRow(TableViewCell* cell, Label*& title, const char* titleName, Label*& figure,
                           const char* figureName, int lines) {
  auto* layout = rowLayoutOf<QHBoxLayout>(cell);
  title = darkLabel(cell, titleName, lines);
  layout->addWidget(title, 1);
  figure = darkLabel(cell, figureName, lines);
  layout->addWidget(figure);
  figure->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

// The screen fills the returned labels; the close button and profile label share a top bar above a
// scrolling column that holds two dark cards.
ProfilePage makeProfilePage(View* screen) {
  screen->setBackgroundColor(toQColor(palette::charcoal));
  auto* outer = new QVBoxLayout(screen);
  outer->setContentsMargins(0, 12, 0, 0);
  ProfilePage page;
  page.close = makeCloseButton(screen);
  page.profile = makeLabel(screen, "profileLabel", 1);
  page.profile->setAlignment(Qt::AlignCenter);
  QHBoxLayout* bar = makeTopBar(page.close, page.profile);
  bar->setContentsMargins(12, 0, 12, 0);
  outer->addLayout(bar);
  QVBoxLayout* column = makeScrollingColumn(screen, outer);

  // The name, grade and worth on a dark card of their own, the statistics on another.
  View* header = makeCard(screen, "headerView", palette::darkCard, 10);
  auto* headerColumn = new QVBoxLayout(header);
  headerColumn->setContentsMargins(14, 12, 14, 12);
  headerColumn->setSpacing(Spacing::Tight);
  // Each call makes a centred label on the header card and appends it to the header column, so the
  // order of the calls below is the order of the labels on screen.
  auto light = [header, headerColumn](const char* name, int lines, const Color& colour) {
    Label* label = makeLabel(header, name, lines);
    label->setTextColor(toQColor(colour));
    label->setAlignment(Qt::AlignCenter);
    headerColumn->addWidget(label);
    return label;
  };
  page.nameHeader = light("nameHeaderLabel", 1, palette::whiteUI);
  page.nameHeader->setFontName(kBold, TextSize::ScreenTitle);
  page.subTitle = light("subTitleLabel", 1, palette::lightText);
  page.subTitle->setFontName(kDemiBold, TextSize::Callout);
  page.figure = light("realTimeNetWorthLabel", 0, palette::whiteUI);
  page.figureCaption = light("realTimeNetWorthSubLabel", 0, palette::lightText);
  column->addWidget(header);
  View* stats = makeCard(screen, "statsView", palette::darkCard, 10);
  auto* statsColumn = new QVBoxLayout(stats);
  statsColumn->setContentsMargins(14, 12, 14, 12);
  page.statistics = makeLabel(stats, "personalStatsLabel", 0);
  page.statistics->setTextColor(toQColor(palette::whiteUI));
  statsColumn->addWidget(page.statistics);
  column->addWidget(stats);
  // The stretch at the end keeps the two cards at the top of the column when they are shorter than
  // the screen.
  column->addStretch(1);
  return page;
}

}  // namespace lumora::kit
