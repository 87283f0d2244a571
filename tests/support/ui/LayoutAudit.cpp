#include "support/ui/LayoutAudit.hpp"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTextDocument>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/foundation/Console.hpp"
#include "platform/uikit/Button.hpp"
#include "platform/uikit/CellListView.hpp"
#include "platform/uikit/ImageView.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/Outlets.hpp"
#include "platform/uikit/SegmentedControl.hpp"
#include "platform/uikit/Style.hpp"
#include "platform/uikit/SymbolImages.hpp"
#include "platform/uikit/TextField.hpp"
#include "platform/uikit/TextView.hpp"
#include "platform/uikit/View.hpp"
#include "sim/CareerSimulator.hpp"
#include "sim/ScreenSelections.hpp"
#include "state/Game.hpp"
#include "state/SavedGame.hpp"
#include "state/content/GameContent.hpp"
#include "support/ui/SymbolAudit.hpp"
#include "support/ui/UiHarness.hpp"

namespace lumora::testing {

namespace {

constexpr double kMinimumContrast = 4.5;
constexpr double kLargeTextContrast = 3.0;
constexpr double kTolerance = 1.0;  // pixels of rounding between text and its rectangle

double luminance(const QColor& c) {
  auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor& a, const QColor& b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor over(const QColor& top, const QColor& below) {
  const double a = top.alphaF();
  return QColor::fromRgbF(float(top.redF() * a + below.redF() * (1 - a)),
                          float(top.greenF() * a + below.greenF() * (1 - a)),
                          float(top.blueF() * a + below.blueF() * (1 - a)));
}

// A scrolling list or page, or its viewport: what they hide can be scrolled into view.
bool scrolls(const QWidget* widget) {
  return qobject_cast<const QAbstractScrollArea*>(widget) ||
         qobject_cast<const QAbstractScrollArea*>(widget->parentWidget());
}

std::string outletName(const QWidget& widget, const char* kind) {
  return widget.objectName().isEmpty() ? kind : widget.objectName().toStdString();
}

std::string describe(const QWidget& widget, std::string text, const char* kind) {
  for (char& c : text)
    if (c == '\n') c = ' ';
  if (text.size() > 40) text = text.substr(0, 37) + "...";
  return outletName(widget, kind) + " \"" + text + "\"";
}

std::string rectText(const QRectF& r) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.0fx%.0f", r.width(), r.height());
  return buffer;
}

bool hasWords(const std::string& plain) {
  const QString text = QString::fromStdString(plain);
  return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

// Large text, bold from 18.66 pixels or any from 24, needs 3:1 (the rest 4.5:1).
double minimumContrast(const QFont& font, const TextAttributes& run) {
  const double size = run.fontSize > 0 ? run.fontSize : font.pixelSize();
  const bool bold = run.fontName.empty() ? font.weight() >= QFont::DemiBold
                                         : run.fontName.find("Bold") != std::string::npos ||
                                               run.fontName.find("Heavy") != std::string::npos;
  return (bold && size >= 18.66) || size >= 24 ? kLargeTextContrast : kMinimumContrast;
}

struct Ink {
  QColor colour;
  double minimum;
};

// The colours of a text's runs that hold words, each with the contrast its size needs (its
// symbols are audited on their own, see SymbolAudit.hpp).
std::vector<Ink> inks(const AttributedString& text, const QColor& plain, const QFont& font) {
  std::vector<Ink> out;
  for (const TextRun& run : text.runs()) {
    if (!run.symbolName.empty() || !hasWords(run.text)) continue;
    out.push_back({run.attributes.color ? toQColor(*run.attributes.color) : plain,
                   minimumContrast(font, run.attributes)});
  }
  return out;
}

std::vector<Ink> textColours(const Label& label) {
  if (!label.hasAttributedText()) {
    if (!hasWords(label.text())) return {};
    return {{label.textColor(), minimumContrast(label.font(), {})}};
  }
  return inks(label.attributedText(), label.textColor(), label.font());
}

// The colours behind `area` (in window coordinates) of a picture of the window.
std::vector<QColor> sampled(const QImage& behind, const QRectF& area, double ratio) {
  const QRect pixels = QRectF(area.topLeft() * ratio, area.size() * ratio).toAlignedRect() & behind.rect();
  std::vector<QColor> backgrounds;
  for (int y = pixels.top(); y <= pixels.bottom(); y += 2)
    for (int x = pixels.left(); x <= pixels.right(); x += 2) backgrounds.push_back(behind.pixelColor(x, y));
  return backgrounds;
}

// Each colour of `colours` against the backgrounds behind it: a problem for the first one below
// the contrast it needs.
void checkContrast(const std::string& name, const std::vector<Ink>& colours,
                   const std::vector<QColor>& backgrounds, std::vector<std::string>& problems) {
  if (backgrounds.empty()) return;
  for (const Ink& ink : colours) {
    if (ink.colour.alpha() == 0) continue;
    std::vector<double> ratios;
    for (const QColor& back : backgrounds) ratios.push_back(contrast(over(ink.colour, back), back));
    // The worst tenth of the background decides: text over a busy picture must stay legible
    // over most of it, and a thin border behind the text does not fail it.
    const std::size_t decides = ratios.size() / 10;
    std::nth_element(ratios.begin(), ratios.begin() + long(decides), ratios.end());
    const double low = ratios[decides];
    if (low < ink.minimum) {
      char buffer[32];
      std::snprintf(buffer, sizeof buffer, "%.1f:1", low);
      problems.push_back("contrast " + std::string(buffer) + ": " + name + " " +
                         ink.colour.name().toStdString() + " on " +
                         backgrounds[backgrounds.size() / 2].name().toStdString());
      return;
    }
  }
}

// A text a player is shown: a label's, or a button's title.
struct Shown {
  QWidget* widget;
  Label* label;  // or
  Button* button;
  std::string name;
  QRectF text;     // in window coordinates
  QRectF visible;  // the part not hidden by a card, cell or scrolled list around it
};

void drawTexts(const std::vector<Shown>& shown, bool draws) {
  for (const Shown& s : shown) {
    if (s.label) s.label->setDrawsText(draws);
    if (s.button) s.button->setDrawsText(draws);
  }
}

// The symbols named on a widget that have no glyph: they would draw nothing.
void findBlankSymbols(QWidget& screen, std::vector<std::string>& problems) {
  auto check = [&](const QWidget& widget, const std::string& symbol, const char* kind) {
    if (!symbol.empty() && symbolGlyph(symbol).empty())
      problems.push_back("symbol draws nothing: \"" + symbol + "\" on " + outletName(widget, kind));
  };
  for (Label* label : screen.findChildren<Label*>())
    if (label->hasAttributedText())
      for (const TextRun& run : label->attributedText().runs()) check(*label, run.symbolName, "label");
  for (Button* button : screen.findChildren<Button*>()) {
    check(*button, button->systemImage(), "button");
    if (button->hasAttributedTitle()) {
      const AttributedString content = button->content();
      for (const TextRun& run : content.runs()) check(*button, run.symbolName, "button");
    }
  }
  for (ImageView* image : screen.findChildren<ImageView*>()) {
    const std::string& shown = image->imageName();
    if (shown.rfind("symbol:", 0) == 0) check(*image, shown.substr(7), "image view");
  }
}

// A list whose empty part, below its rows, is light on a dark page: a white panel where the
// page should go on to the bottom.
void findLightPanels(QWidget& screen, QWidget& window, const QImage& behind,
                     std::vector<std::string>& problems) {
  const double ratio = behind.width() / double(std::max(1, window.width()));
  for (CellListView* list : screen.findChildren<CellListView*>()) {
    if (!list->isVisibleTo(&window) || list->width() <= 0 || list->height() <= 0) continue;
    QWidget* port = list->viewport();
    int bottom = 0;
    for (ReusableCell* cell : list->cells())
      bottom = std::max(bottom, cell->mapTo(port, QPoint(0, cell->height())).y());
    if (port->height() - bottom < 8) continue;
    // The page the list stands on: the nearest view around it with a colour of its own.
    QColor page = Qt::transparent;
    for (QWidget* w = list->parentWidget(); w && page.alpha() == 0;
         w = w == &screen ? nullptr : w->parentWidget())
      if (const LayerStyle* layer = layerStyleOf(w); layer && layer->backgroundColor)
        page = *layer->backgroundColor;
    if (page.alpha() == 0 || luminance(page) > 0.18) continue;
    const QRectF empty = QRectF(0, bottom, port->width(), port->height() - bottom)
                             .translated(port->mapTo(&window, QPoint(0, 0)));
    std::vector<QColor> colours = sampled(behind, empty, ratio);
    if (colours.empty()) continue;
    auto middle = colours.begin() + long(colours.size() / 2);
    std::nth_element(colours.begin(), middle, colours.end(),
                     [](const QColor& a, const QColor& b) { return luminance(a) < luminance(b); });
    if (luminance(*middle) > 0.5)
      problems.push_back("light panel behind a dark page: " + outletName(*list, "list") + " " +
                         middle->name().toStdString() + " on " + page.name().toStdString());
  }
}

// What a player types into each field of the screen, once typed: the field's text colour after
// editing began (a field may change it then), against the field drawn without its text.
void auditTypedText(QWidget& screen, QWidget& window, std::vector<std::string>& problems) {
  std::vector<QWidget*> fields;
  for (TextField* field : screen.findChildren<TextField*>())
    if (!field->isReadOnly()) fields.push_back(field);
  for (TextView* view : screen.findChildren<TextView*>())
    if (!view->isReadOnly()) fields.push_back(view);
  for (QWidget* field : fields) {
    if (!field->isVisibleTo(&window) || !field->isEnabled() || field->focusPolicy() == Qt::NoFocus ||
        field->width() <= 0 || field->height() <= 0)
      continue;
    const std::string typed = "Typed by the player";
    if (auto* line = qobject_cast<TextField*>(field))
      line->typeText(line->keyboardType() == TextField::KeyboardType::Default ? typed : "12");
    else
      qobject_cast<TextView*>(field)->typeText(typed);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QPalette typing = field->palette();
    QPalette hidden = typing;
    hidden.setColor(QPalette::Text, Qt::transparent);
    field->setPalette(hidden);
    const QImage behind = window.grab().toImage();
    field->setPalette(typing);
    const QRectF area(QRectF(field->rect()).translated(field->mapTo(&window, QPoint(0, 0))));
    checkContrast("typed text of " + outletName(*field, "field"),
                  {{typing.color(QPalette::Text), minimumContrast(field->font(), {})}},
                  sampled(behind, area, behind.width() / double(std::max(1, window.width()))), problems);
  }
}

// The smallest text a player can read here, in window pixels.
constexpr double kSmallestText = 11;

std::string pixels(double size) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.1f px", size);
  return buffer;
}

bool showing(const QWidget& widget, const QWidget& window) {
  return widget.isVisibleTo(&window) && widget.width() > 0 && widget.height() > 0;
}

// Whether `widget` sits in a scrolling page or list: what it shows can grow, and the page scrolls.
bool inScrollingContent(const QWidget& widget, const QWidget& window) {
  for (const QWidget* w = widget.parentWidget(); w && w != &window; w = w->parentWidget())
    if (scrolls(w)) return true;
  return false;
}

// The blank height below `widget` in the view it sits in: down to that view's bottom, or to the
// first thing shown below it.
int blankBelow(const QWidget& widget) {
  const QWidget* parent = widget.parentWidget();
  if (!parent) return 0;
  const int bottom = widget.geometry().bottom();
  int next = parent->height();
  for (const QObject* child : parent->children()) {
    const auto* sibling = qobject_cast<const QWidget*>(child);
    if (!sibling || sibling == &widget || !sibling->isVisible() || sibling->height() <= 0) continue;
    const QRect r = sibling->geometry();
    if (r.top() > bottom && r.left() < widget.geometry().right() && r.right() > widget.geometry().left())
      next = std::min(next, r.top());
  }
  return std::max(0, next - bottom - 1);
}

// The height of a row a player can tap.
constexpr int kLeastRow = 44;

// A text or a list cut short while what holds it has room: a label of many lines that shows
// only the start of its text ("…") in a scrolling page or above a blank part of its own, and a
// list whose rows run past its bottom (cut off, or left to a scroll of its own) where its page
// scrolls or a blank part below it could show them.
void findCutShortContent(QWidget& screen, QWidget& window, std::vector<std::string>& problems) {
  for (Label* label : screen.findChildren<Label*>()) {
    if (label->numberOfLines() == 1 || label->text().empty() || !showing(*label, window)) continue;
    const std::string drawn = label->drawnText();
    if (drawn == label->text()) continue;
    const double blank = label->height() - label->textRect().bottom();
    if (inScrollingContent(*label, window) || blank >= QFontMetricsF(label->font()).height())
      problems.push_back("cut short with room: " + describe(*label, label->text(), "label") + " shows " +
                         std::to_string(drawn.size()) + " of " + std::to_string(label->text().size()) +
                         " bytes");
  }
  for (CellListView* list : screen.findChildren<CellListView*>()) {
    if (!showing(*list, window) || !list->widget()) continue;
    const int hidden = list->widget()->height() - list->viewport()->height();
    if (hidden <= kTolerance) continue;
    const int blank = blankBelow(*list);
    if (inScrollingContent(*list, window) || blank >= std::min(hidden, kLeastRow))
      problems.push_back("cut short with room: " + outletName(*list, "list") + " hides " +
                         std::to_string(hidden) + " px of its rows" +
                         (blank > 0 ? " above " + std::to_string(blank) + " px of blank page" : ""));
  }
}

// Every drawn text at least kSmallestText high: each run of a label at the scale it is drawn at
// (a label that shrinks to fit included), a button's title and a field's text.
void findSmallText(QWidget& screen, QWidget& window, std::vector<std::string>& problems) {
  auto check = [&](const QWidget& widget, const std::string& text, const AttributedString& content,
                   const QFont& font, double scale, const char* kind) {
    for (const TextRun& run : content.runs()) {
      if (!run.symbolName.empty() || !hasWords(run.text)) continue;
      const double size = (run.attributes.fontSize > 0 ? run.attributes.fontSize : font.pixelSize()) * scale;
      if (size < kSmallestText - 0.01) {
        std::string part = run.text.size() > 20 ? run.text.substr(0, 17) + "..." : run.text;
        std::replace(part.begin(), part.end(), '\n', ' ');
        problems.push_back("text under " + pixels(kSmallestText) + ": " + describe(widget, text, kind) + " (\"" +
                           part + "\") at " + pixels(size));
        return;
      }
    }
  };
  for (Label* label : screen.findChildren<Label*>())
    if (!label->text().empty() && showing(*label, window))
      check(*label, label->drawnText(), label->attributedText(), label->font(), label->fittingScale(), "label");
  for (Button* button : screen.findChildren<Button*>())
    if (hasWords(button->title()) && showing(*button, window))
      check(*button, button->visibleText(), button->content(), button->font(), 1.0, "button");
  for (QWidget* field : screen.findChildren<QWidget*>())
    if ((qobject_cast<TextField*>(field) || qobject_cast<TextView*>(field)) && showing(*field, window))
      check(*field, "", AttributedString("Typed"), field->font(), 1.0, "field");
}

// The title of every segment of every segmented control: it fits its segment and reads on what is
// drawn behind it (the track, or the selected segment's tint).
void auditSegments(QWidget& screen, QWidget& window, std::vector<std::string>& problems) {
  std::vector<SegmentedControl*> controls;
  for (SegmentedControl* control : screen.findChildren<SegmentedControl*>())
    if (control->numberOfSegments() > 0 && showing(*control, window)) controls.push_back(control);
  if (controls.empty()) return;
  for (SegmentedControl* control : controls) control->setDrawsText(false);
  const QImage behind = window.grab().toImage();
  for (SegmentedControl* control : controls) control->setDrawsText(true);
  const double ratio = behind.width() / double(std::max(1, window.width()));
  for (SegmentedControl* control : controls) {
    const double segmentWidth = control->width() / double(control->numberOfSegments());
    for (int i = 0; i < control->numberOfSegments(); ++i) {
      const bool selected = i == control->selectedSegmentIndex();
      const std::string name = describe(*control, control->titles()[std::size_t(i)], "segmented control");
      const QRectF title = control->titleRect(i);
      const QFont font = control->titleFont(selected);
      if (title.width() > segmentWidth - 2 * kTolerance)
        problems.push_back("does not fit: " + name + " needs " + rectText(title) + " in a segment " +
                           pixels(segmentWidth) + " wide");
      if (font.pixelSize() < kSmallestText)
        problems.push_back("text under " + pixels(kSmallestText) + ": " + name + " at " + pixels(font.pixelSize()));
      checkContrast(name, {{control->titleColor(selected), minimumContrast(font, {})}},
                    sampled(behind, title.translated(control->mapTo(&window, QPoint(0, 0))), ratio), problems);
    }
  }
}

// The colour of most of `colours` (the one of middle lightness).
QColor middleColour(std::vector<QColor> colours) {
  auto middle = colours.begin() + long(colours.size() / 2);
  std::nth_element(colours.begin(), middle, colours.end(),
                   [](const QColor& a, const QColor& b) { return luminance(a) < luminance(b); });
  return *middle;
}

// Every field a player can type into shows where it is: its fill, or an edge of it (a line along
// most of one side), at 3:1 against the page around it. Read with the fields' text and
// placeholders left out.
void auditFieldEdges(QWidget& screen, QWidget& window, std::vector<std::string>& problems) {
  std::vector<std::pair<QWidget*, QPalette>> fields;
  for (QWidget* field : screen.findChildren<QWidget*>()) {
    auto* line = qobject_cast<TextField*>(field);
    auto* box = qobject_cast<TextView*>(field);
    if ((!line || line->isReadOnly()) && (!box || box->isReadOnly())) continue;
    if (!showing(*field, window) || !field->isEnabled() || field->focusPolicy() == Qt::NoFocus) continue;
    fields.emplace_back(field, field->palette());
  }
  if (fields.empty()) return;
  for (auto& [field, palette] : fields) {
    QPalette hidden = palette;
    hidden.setColor(QPalette::Text, Qt::transparent);
    hidden.setColor(QPalette::PlaceholderText, Qt::transparent);
    field->setPalette(hidden);
  }
  const QImage behind = window.grab().toImage();
  for (auto& [field, palette] : fields) field->setPalette(palette);
  const double ratio = behind.width() / double(std::max(1, window.width()));
  for (auto& [field, palette] : fields) {
    const QRectF area(QRectF(field->rect()).translated(field->mapTo(&window, QPoint(0, 0))));
    // The page: a ring a few pixels outside the field.
    std::vector<QColor> ring;
    for (const QRectF& side : {QRectF(area.left(), area.top() - 4, area.width(), 2),
                               QRectF(area.left(), area.bottom() + 2, area.width(), 2),
                               QRectF(area.left() - 4, area.top(), 2, area.height()),
                               QRectF(area.right() + 2, area.top(), 2, area.height())}) {
      const std::vector<QColor> part = sampled(behind, side, ratio);
      ring.insert(ring.end(), part.begin(), part.end());
    }
    const std::vector<QColor> inside = sampled(behind, area.adjusted(3, 3, -3, -3), ratio);
    if (ring.empty() || inside.empty()) continue;
    const QColor page = middleColour(ring), fill = middleColour(inside);
    if (contrast(fill, page) >= kLargeTextContrast) continue;
    // An edge: a line of pixels along most of a side, within the side's outer 2 pixels.
    auto shows = [&](const QRectF& line) {
      const QRect px = QRectF(line.topLeft() * ratio, line.size() * ratio).toAlignedRect() & behind.rect();
      int seen = 0, total = 0;
      for (int y = px.top(); y <= px.bottom(); ++y)
        for (int x = px.left(); x <= px.right(); ++x, ++total)
          seen += contrast(behind.pixelColor(x, y), page) >= kLargeTextContrast;
      return total > 0 && seen * 10 >= total * 8;
    };
    bool edged = false;
    for (double at = 0; at < 2 && !edged; ++at)
      edged = shows(QRectF(area.left() + 4, area.top() + at, area.width() - 8, 1)) ||
              shows(QRectF(area.left() + 4, area.bottom() - 1 - at, area.width() - 8, 1)) ||
              shows(QRectF(area.left() + at, area.top() + 4, 1, area.height() - 8)) ||
              shows(QRectF(area.right() - 1 - at, area.top() + 4, 1, area.height() - 8));
    if (!edged)
      problems.push_back("no visible edge: " + outletName(*field, "field") + " " + fill.name().toStdString() +
                         " on " + page.name().toStdString());
  }
}

}  // namespace

std::vector<std::string> auditLayout(QWidget& screen, QWidget& window) {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  std::vector<std::string> problems;
  std::vector<Shown> shown;
  // Where a text is drawn and what it needs, found the same way for labels and buttons.
  auto place = [&](QWidget* widget, Label* label, Button* button, const std::string& text, QRectF inWidget) {
    const std::string name = describe(*widget, text, label ? "label" : "button");
    const QRectF widgetRect(widget->rect());
    if (!widgetRect.adjusted(-kTolerance, -kTolerance, kTolerance, kTolerance).contains(inWidget)) {
      problems.push_back("does not fit: " + name + " needs " + rectText(inWidget) + " in " +
                         rectText(widgetRect));
    }
    // Clipped by what it sits in: a card or cell too small for it. A scrolling list's viewport
    // only hides what can be scrolled into view, so it counts for overlaps but not here.
    QRectF visible(inWidget.translated(widget->mapTo(&window, QPoint(0, 0))));
    const QRectF full = visible;
    std::string clippedBy;
    bool inScrolledContent = false;
    for (QWidget* w = widget->parentWidget(); w && w != &window; w = w->parentWidget()) {
      const QRectF area(QRectF(w->rect()).translated(w->mapTo(&window, QPoint(0, 0))));
      inScrolledContent = inScrolledContent || scrolls(w);
      if (!inScrolledContent && clippedBy.empty() &&
          !area.adjusted(-kTolerance, -kTolerance, kTolerance, kTolerance)
               .contains(visible.intersected(full)))
        clippedBy = w->objectName().isEmpty() ? dynamicClassName(*w) : w->objectName().toStdString();
      visible = visible.intersected(area);
    }
    if (!clippedBy.empty()) problems.push_back("cut off by " + clippedBy + ": " + name);
    if (visible.width() > 0 && visible.height() > 0)
      shown.push_back(Shown{widget, label, button, name, full, visible});
  };
  for (Label* label : screen.findChildren<Label*>()) {
    if (label->text().empty() || !label->isVisibleTo(&window) || label->width() <= 0 || label->height() <= 0)
      continue;
    place(label, label, nullptr, label->text(), label->textRect());
  }
  // A button's title and symbol: an inactive button is exempt, as on the phone.
  for (Button* button : screen.findChildren<Button*>()) {
    if ((!hasWords(button->title()) && button->systemImage().empty()) || !button->isVisibleTo(&window) ||
        !button->isEnabled() || button->width() <= 0 || button->height() <= 0)
      continue;
    place(button, nullptr, button, button->visibleText(), button->textRect());
  }

  for (std::size_t i = 0; i < shown.size(); ++i)
    for (std::size_t j = i + 1; j < shown.size(); ++j) {
      if (!shown[i].label || !shown[j].label) continue;
      const QRectF both = shown[i].visible.intersected(shown[j].visible);
      // Line boxes include the font's leading; a few pixels of it may touch.
      if (both.width() > 3 && both.height() > 3)
        problems.push_back("overlap: " + shown[i].name + " and " + shown[j].name);
    }

  findBlankSymbols(screen, problems);
  findCutShortContent(screen, window, problems);
  for (ImageView* image : screen.findChildren<ImageView*>())
    if (image->image().isNull() && image->imageName().rfind("symbol:", 0) != 0 &&
        image->isVisibleTo(&window) && image->width() > 0 && image->height() > 0)
      problems.push_back("empty picture: " + outletName(*image, "image view"));

  // What is behind each text and symbol: the window drawn with every text and symbol left out.
  std::vector<std::pair<ImageView*, std::string>> symbolViews;
  for (ImageView* view : screen.findChildren<ImageView*>())
    if (view->imageName().rfind("symbol:", 0) == 0 && !symbolGlyph(view->imageName().substr(7)).empty() &&
        view->isVisibleTo(&window) && view->width() > 0 && view->height() > 0)
      symbolViews.emplace_back(view, view->imageName().substr(7));
  drawTexts(shown, false);
  for (auto& [view, symbol] : symbolViews) view->setSystemImage("", view->tintColor());
  const QImage behind = window.grab().toImage();
  for (auto& [view, symbol] : symbolViews) view->setSystemImage(symbol, view->tintColor());
  drawTexts(shown, true);
  findLightPanels(screen, window, behind, problems);
  const double ratio = behind.width() / double(std::max(1, window.width()));
  for (const Shown& s : shown) {
    const std::vector<Ink> colours =
        s.label ? textColours(*s.label) : inks(s.button->content(), s.button->titleColor(), s.button->font());
    checkContrast(s.name, colours, sampled(behind, s.visible, ratio), problems);
  }
  auditSymbols(screen, window, behind, problems);
  findSmallText(screen, window, problems);
  auditSegments(screen, window, problems);
  auditFieldEdges(screen, window, problems);
  auditTypedText(screen, window, problems);
  return problems;
}

bool showsText(QWidget& screen, QWidget& window, const std::string& text) {
  const QString wanted = QString::fromStdString(text);
  auto has = [&](const std::string& shown) {
    return QString::fromStdString(shown).contains(wanted, Qt::CaseInsensitive);
  };
  for (QWidget* widget : screen.findChildren<QWidget*>()) {
    if (!widget->isVisibleTo(&window)) continue;
    if (has(outletText(widget))) return true;
    for (const std::string& row : outletRowsInView(widget))
      if (has(row)) return true;
  }
  return false;
}

std::string longestCatalogueTitle() {
  std::string longest;
  for (const Movie& movie : movieIdeaCatalogue())
    if (movie.title.size() > longest.size()) longest = movie.title;
  return longest;
}

void fillWithLongTexts(Game& game) {
  const std::string name = "Maximiliana Bartholomew-Fitzgerald Quinn";  // 40 characters
  game.set(&GameState::myName, name);
  game.set(&GameState::totalCashAvailable, 123456789.0);
  game.set(&GameState::totalFans, std::int64_t{123456789});
  const std::string title = longestCatalogueTitle();
  for (std::int64_t stage : {kStageSubmitted, kStageInvited, kStageBooked, kStageWrapped}) {
    Audition audition{};
    audition.filmId = 900000 + stage;
    audition.title = title;
    audition.description = title;
    audition.role = "Lead";
    audition.characterName = name;
    audition.isPrincipal = 1;
    audition.isActive = true;
    audition.funnelStage = stage;
    audition.payment = 123456789.0;
    audition.weekSubmitted = game.state.weekNumberForTracking;
    audition.weekAudition = game.state.weekNumberForTracking + 1;
    audition.weekToWork = game.state.weekNumberForTracking + 2;
    audition.weekReleased = game.state.weekNumberForTracking + 10;
    audition.submittedYear = game.state.yearNumber;
    audition.workYear = game.state.yearNumber;
    game.allAuditionList.push_back(audition);
  }
  game.save(game.allAuditionList);

  // A signed agent and manager with the largest terms, and an offer of each; the letters and
  // pages show the signed ones.
  TalentAgent agent{};
  agent.id = 1;
  agent.name = name;
  agent.agency = "United Performers Agency";
  agent.typeOfAgent = kCommercial;
  agent.image = "wagent23.png";
  agent.commissionPercentage = 0.40;
  agent.residualBonus = 1.6;
  agent.royaltyBonus = 1.8;
  agent.negotiationBonus = 25;
  agent.rating = 100;
  agent.fanBonus = 1.75;
  agent.maxBudget = 999'000'000'000;
  agent.contractYears = 10;
  agent.weekContractEnds = game.state.weekNumberForTracking + 520;
  agent.penaltyForBreakingContract = 2'500'000;
  agent.relationship = 100.0;
  agent.isSigned = 1;
  agent.weekToSendAudition = 9;
  TalentAgent agentOffer = agent;
  agentOffer.id = 2;
  agentOffer.isSigned = 0;
  agentOffer.commissionPercentage = 0.08;
  game.allTalentAgents = {agent, agentOffer};
  Manager manager{};
  manager.id = 1;
  manager.name = name;
  manager.image = "magent18.png";
  manager.dealMax = 999'000'000'000;
  manager.commissionPercentage = 0.40;
  manager.annualSalary = 250'000'000;
  manager.negotiationBonus = 25;
  manager.promotionBonus = 25;
  manager.rating = 100;
  manager.contractYears = 10;
  manager.weekContractEnds = game.state.weekNumberForTracking + 520;
  manager.penaltyForBreakingContract = 1'250'000'000;
  manager.relationship = 100.0;
  manager.isSigned = 1;
  Manager managerOffer = manager;
  managerOffer.id = 2;
  managerOffer.isSigned = 0;
  managerOffer.annualSalary = 55'000;
  game.allManagers = {manager, managerOffer};
  game.set(&GameState::numberOfInterestedTalentAgents, std::int64_t{2});
  game.set(&GameState::numberOfInterestedManagers, std::int64_t{2});
  game.save(game.allTalentAgents);
  game.save(game.allManagers);
  game.selection.selectedTalentAgentId = 1;
  game.selection.selectedManagerId = 1;
  // The brand of the longest description, and deals in every state under the longest brand
  // name.
  const auto& brands = companyEndorsementCatalogue();
  const auto longest = [&brands](auto field) {
    return std::max_element(brands.begin(), brands.end(), [field](const auto& a, const auto& b) {
      return (a.*field).size() < (b.*field).size();
    });
  };
  game.state.eventEndorsementCompanyId = longest(&CompanyEndorsement::description) - brands.begin();
  const CompanyEndorsement& brand = *longest(&CompanyEndorsement::name);
  for (std::int64_t weeksRemaining : {520, 0, -1}) {
    Endorsement deal{};
    deal.endorsementId = static_cast<std::int64_t>(game.allEndorsements.size()) + 1;
    deal.businessId = brand.businessId;
    deal.companyName = brand.name;
    deal.category = brand.category;
    deal.weekSigned = game.state.weekNumberForTracking;
    deal.weeksRemaining = weeksRemaining;
    deal.totalAmountSigned = 999'999'999.0;
    deal.weeklyPay = 1'923'076.0;
    deal.weeklyEnergyCost = 16;
    deal.isExclusive = 1;
    deal.relationshipPoints = 100.0;
    game.allEndorsements.push_back(deal);
  }
  game.save(game.allEndorsements);
  game.selection.selectedEndorsementId = 1;

  // This year's nominations: an acting category with its rivals and one of the others.
  for (std::int64_t category : {0, 5}) {
    Award award{};
    award.id = category + 1;
    award.awardOptionId = category;
    award.filmTitle = title;
    award.nameOfAward = category == 0 ? "Actor in a Leading Role" : "Best Picture";
    award.awardShow = "Cademy Awards";
    award.yearAwarded = game.state.yearNumber;
    award.name = name;
    if (category == 0) {
      award.otherNomineeNames = {name, name, name};
      award.otherNomineeFilm = {title, title, title};
    }
    game.allMovieAwards.push_back(award);
  }
  game.save(game.allMovieAwards);
}

namespace {
// Long enough for the studio (founded in year 19 of this seed) to release titles, and for the
// children to grow up; the heir takes over in year 28.
constexpr std::uint64_t kRichCareerSeed = 7;
constexpr std::int64_t kRichCareerYears = 27;
}  // namespace

std::unique_ptr<KeyValueStore> richCareerSave() {
  static const std::unique_ptr<CareerSimulator> career = [] {
    ConsoleCapture quiet;  // the rules' trace lines of 27 years
    auto sim = std::make_unique<CareerSimulator>(SimulatorOptions{.seed = kRichCareerSeed});
    while (sim->weeksPlayed() < kRichCareerYears * 52) sim->playWeek();
    return sim;
  }();
  auto copy = KeyValueStore::openInMemory();
  copyStore(career->store(), *copy);
  return copy;
}

void loadRichCareer(UiHarness& ui) {
  ui.window().runAction([&] { loadSavedGame(ui.game()); });
  pointSelectionsAtContent(ui.game());
}

}  // namespace lumora::testing
