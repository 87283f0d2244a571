#include "support/ui/SymbolAudit.hpp"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "platform/uikit/Button.hpp"
#include "platform/uikit/ImageView.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/LaidOutText.hpp"
#include "platform/uikit/Style.hpp"
#include "platform/uikit/SymbolImages.hpp"
#include "theme/Theme.hpp"

namespace lumora::testing {

namespace {

constexpr double kLeastContrast = 3.0;
// A stroke this thick is a line a player can make out; a hairline's is about one pixel.
constexpr double kLeastWeight = 1.5;
// Pixels of rounding between the size a symbol is asked for and its ink (a star's points are
// fainter than half a pixel's ink).
constexpr double kSizeTolerance = 1.0;
constexpr int kMargin = 24;  // room around a symbol drawn alone: a lowered one reaches below its line
// An outline tells itself from its filled form at a glance when nearly a third of the filled
// form's ink is hollow in it (a star's narrow points stay ink all through); a hole cut in the
// filled shape leaves a tenth.
constexpr double kLeastHollow = 0.3;

Color toColor(const QColor& c) {
  return Color{c.redF(), c.greenF(), c.blueF(), 1.0};
}

QColor over(const QColor& top, double alpha, const QColor& below) {
  auto mix = [alpha](double a, double b) { return float(a * alpha + b * (1 - alpha)); };
  return QColor::fromRgbF(mix(top.redF(), below.redF()), mix(top.greenF(), below.greenF()),
                          mix(top.blueF(), below.blueF()));
}

std::string nameOf(const QWidget& widget, const char* kind) {
  return widget.objectName().isEmpty() ? kind : widget.objectName().toStdString();
}

// One symbol as drawn on the screen.
struct Drawn {
  std::string symbol;
  std::string where;
  QImage alone;       // the symbol alone on a transparent picture, at its size
  double needs = 0;   // the least extent it must reach
  QImage onScreen;    // the symbol's part of the window, the symbol drawn in it alone
  QImage underneath;  // the same part without it
  double ratio = 1;   // device pixels of the pictures to a window pixel
  bool inText = false;  // a sign beside text (not a whole button's, nor a picture)
};

QImage transparent(QSize size) {
  QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

// The text with only run `index` drawn (every other run in a transparent colour): it lays out
// as the text does.
AttributedString onlyRun(const AttributedString& text, std::size_t index, const QColor& plain) {
  const Color none{0, 0, 0, 0};
  AttributedString shown;
  if (text.paragraphStyle()) shown.setParagraphStyle(*text.paragraphStyle());
  for (std::size_t i = 0; i < text.runs().size(); ++i) {
    const TextRun& run = text.runs()[i];
    AttributedString part;
    if (run.symbolName.empty()) {
      TextAttributes attributes = run.attributes;
      attributes.color = none;
      part.append(run.text, attributes);
    } else {
      part.appendSymbol(run.symbolName, i == index ? text.runColor(i, plain) : none, run.symbolScale,
                        run.baselineOffset, run.attributes.fontSize);
    }
    if (run.paragraph) part.setRunsParagraphStyle(*run.paragraph);
    shown.append(part);
  }
  return shown;
}

// A symbol run of `text` drawn alone, as the text draws it.
QImage drawnAlone(const AttributedString& text, std::size_t index, const QFont& font, const QColor& plain) {
  const TextRun& run = text.runs()[index];
  AttributedString alone;
  alone.appendSymbol(run.symbolName, text.runColor(index, plain), run.symbolScale, run.baselineOffset,
                     run.attributes.fontSize);
  QTextDocument document;
  alone.fillDocument(document, font, plain, Qt::AlignLeft);
  QImage image = transparent(document.size().toSize() + QSize(2 * kMargin, 2 * kMargin));
  QPainter painter(&image);
  painter.translate(kMargin, kMargin);
  document.documentLayout()->draw(&painter, {});
  return image;
}

double capitalsAt(QFont font, double pixels) {
  font.setPixelSize(std::max(1, int(pixels + 0.5)));
  return QFontMetricsF(font).capHeight();
}

// The least a sign inside text of `font` at `pixels` must reach: the capitals of body text
// (17 pixels), and its own text's capitals times the scale it is given, never under 1.
double leastSignInText(const QFont& font, double pixels, double scale) {
  constexpr double kBodyText = 17;
  return std::max(capitalsAt(font, kBodyText), capitalsAt(font, pixels) * std::max(scale, 1.0));
}

// The same for a symbol run of a text in `font`.
double leastSymbolInText(const TextRun& run, const QFont& font) {
  return leastSignInText(font, run.attributes.fontSize > 0 ? run.attributes.fontSize : font.pixelSize(),
                         run.symbolScale);
}

// The part of the window a widget shows, in window coordinates: its rectangle as far as the
// views around it let it be seen.
QRect visiblePart(const QWidget& widget, const QWidget& window) {
  QRect visible(widget.mapTo(&window, QPoint(0, 0)), widget.size());
  for (const QWidget* w = widget.parentWidget(); w && w != &window; w = w->parentWidget())
    visible &= QRect(w->mapTo(&window, QPoint(0, 0)), w->size());
  return visible & window.rect();
}

bool shows(const QWidget& widget, const QWidget& window) {
  return widget.isVisibleTo(&window) && widget.width() > 0 && widget.height() > 0 &&
         !visiblePart(widget, window).isEmpty();
}

QRect inPixels(const QRect& area, double ratio) {
  return QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio).toAlignedRect();
}

std::string symbolPixels(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

void check(const Drawn& drawn, std::vector<std::string>& problems) {
  const std::string what = "symbol \"" + drawn.symbol + "\" of " + drawn.where;
  const SymbolInk ink = measureSymbolInk(drawn.alone);
  if (ink.extent + kSizeTolerance < drawn.needs)
    problems.push_back("too small: " + what + " " + symbolPixels(ink.extent) + " px, needs " +
                       symbolPixels(drawn.needs) + " px");
  if (ink.extent > 0 && ink.weight < kLeastWeight)
    problems.push_back("hairline: " + what + " has strokes " + symbolPixels(ink.weight) + " px thick");
  // A sign with a letter inside (the critics' M) is read by its letter, as a text is.
  if (leastSymbolSizeInText(drawn.symbol) > 0 && symbolsFromIconFont()) {
    const double letter = QFontMetricsF(uiFont("Avenir Next Bold", TextSize::Caption)).capHeight();
    if (ink.enclosed + kSizeTolerance < letter)
      problems.push_back("letter too small: " + what + " " + symbolPixels(ink.enclosed) + " px, needs " +
                         symbolPixels(letter) + " px");
  }
  // What lies under its ink on the screen: where the window changes when it is drawn (or all of
  // its part, where it cannot be seen at all).
  const QImage with = drawn.onScreen.convertToFormat(QImage::Format_ARGB32);
  const QImage without = drawn.underneath.convertToFormat(QImage::Format_ARGB32);
  QRect seen;
  for (int y = 0; y < with.height(); ++y)
    for (int x = 0; x < with.width(); ++x) {
      const QRgb a = with.pixel(x, y), b = without.pixel(x, y);
      if (std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                    std::abs(qBlue(a) - qBlue(b))}) > 8)
        seen |= QRect(x, y, 1, 1);
    }
  // A sign beside text is made out by the part of it drawn at 3:1 on what lies under it (a thin
  // stroke's blend is not): all of it but its anti-aliased ends, a pixel at each. A sign cut by
  // the edge of what shows it (a row half scrolled out) is read where it shows whole.
  const bool whole = !seen.isEmpty() && seen.top() > 0 && seen.left() > 0 &&
                     seen.bottom() < with.height() - 1 && seen.right() < with.width() - 1;
  if (drawn.inText && whole) {
    QRect legible;
    for (int y = seen.top(); y <= seen.bottom(); ++y)
      for (int x = seen.left(); x <= seen.right(); ++x)
        if (palette::contrast(toColor(with.pixelColor(x, y)), toColor(without.pixelColor(x, y))) >=
            kLeastContrast)
          legible |= QRect(x, y, 1, 1);
    const double extent = symbolExtent(QSizeF(legible.size()) / drawn.ratio);
    const double needs = std::round(drawn.needs) - 2;
    if (extent < needs)
      problems.push_back("faint: " + what + " " + symbolPixels(extent) + " px of it at " +
                         symbolPixels(kLeastContrast) + ":1, needs " + symbolPixels(needs) + " px");
  }
  if (seen.isEmpty()) seen = without.rect();
  // Its colour as drawn (a colour emoji keeps its own), blended as much as its strokes cover.
  const QImage alone = drawn.alone.convertToFormat(QImage::Format_ARGB32);
  std::vector<QColor> inked;
  for (int y = 0; y < alone.height(); ++y)
    for (int x = 0; x < alone.width(); ++x)
      if (const QColor c = alone.pixelColor(x, y); c.alphaF() >= 0.5) inked.push_back(c);
  if (inked.empty()) return;
  const auto lightness = [](const QColor& a, const QColor& b) {
    return palette::luminance(toColor(a)) < palette::luminance(toColor(b));
  };
  std::nth_element(inked.begin(), inked.begin() + long(inked.size() / 2), inked.end(), lightness);
  QColor colour = inked[inked.size() / 2];
  colour.setAlphaF(1);
  std::vector<double> ratios;
  std::vector<QColor> under;
  for (int y = seen.top(); y <= seen.bottom(); ++y)
    for (int x = seen.left(); x <= seen.right(); ++x) {
      const QColor back = without.pixelColor(x, y);
      under.push_back(back);
      ratios.push_back(palette::contrast(toColor(over(colour, ink.coverage, back)), toColor(back)));
    }
  std::nth_element(ratios.begin(), ratios.begin() + long(ratios.size() / 2), ratios.end());
  const double ratio = ratios[ratios.size() / 2];
  if (ratio < kLeastContrast) {
    std::nth_element(under.begin(), under.begin() + long(under.size() / 2), under.end(), lightness);
    problems.push_back("contrast " + symbolPixels(ratio) + ":1: " + what + " " + colour.name().toStdString() +
                       " on " + under[under.size() / 2].name().toStdString());
  }
}

// The height of the clear pixels the ink closes in: those no path of clear pixels joins to the
// picture's edge (the letter cut out of a filled square).
double enclosedHeight(const QImage& image) {
  const int w = image.width(), h = image.height();
  auto clear = [&](int x, int y) { return qAlpha(image.pixel(x, y)) < 128; };
  std::vector<char> outside(std::size_t(w) * std::size_t(h), 0);
  std::vector<QPoint> next;
  auto reach = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= w || y >= h || !clear(x, y)) return;
    char& seen = outside[std::size_t(y) * std::size_t(w) + std::size_t(x)];
    if (seen) return;
    seen = 1;
    next.emplace_back(x, y);
  };
  for (int x = 0; x < w; ++x) reach(x, 0), reach(x, h - 1);
  for (int y = 0; y < h; ++y) reach(0, y), reach(w - 1, y);
  while (!next.empty()) {
    const QPoint p = next.back();
    next.pop_back();
    reach(p.x() + 1, p.y()), reach(p.x() - 1, p.y()), reach(p.x(), p.y() + 1), reach(p.x(), p.y() - 1);
  }
  int top = h, bottom = -1;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (clear(x, y) && !outside[std::size_t(y) * std::size_t(w) + std::size_t(x)]) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  return bottom < top ? 0 : bottom - top + 1;
}

// The box of a picture's ink.
QRect inkBox(const QImage& drawing) {
  const QImage image = drawing.convertToFormat(QImage::Format_ARGB32);
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) >= 26) box |= QRect(x, y, 1, 1);
  return box;
}

// Each emoji of a text drawn in `font` measured as the text draws it (its face and size in the
// text's document), against the least a sign beside its text must reach (see
// leastSignInText); its colours are its own.
void checkEmoji(const AttributedString& text, const QFont& font, const QColor& plain,
                const std::string& where, std::vector<std::string>& problems) {
  const QString shown = QString::fromStdString(text.plainText());
  if (emojiSpans(shown).empty()) return;
  QTextDocument document;
  text.fillDocument(document, font, plain, Qt::AlignLeft);
  const QString raw = document.toRawText();
  // The size of the text each character belongs to, by its run.
  std::vector<double> sizes;
  for (const TextRun& run : text.runs()) {
    const int length = run.symbolName.empty() || !symbolsFromIconFont() || symbolGlyph(run.symbolName).empty()
                           ? int(QString::fromStdString(run.text).size())
                           : 1;
    sizes.insert(sizes.end(), std::size_t(length),
                 run.attributes.fontSize > 0 ? run.attributes.fontSize : font.pixelSize());
  }
  for (const TextSpan& span : emojiSpans(raw)) {
    QTextCursor cursor(&document);
    cursor.setPosition(span.start + 1);
    QTextLayout layout(raw.mid(span.start, span.length), cursor.charFormat().font());
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    QImage image = transparent(QSize(int(line.naturalTextWidth()), int(line.height())) +
                               QSize(2 * kMargin, 2 * kMargin));
    {
      QPainter painter(&image);
      layout.draw(&painter, QPointF(kMargin, kMargin));
    }
    const double pixels =
        std::size_t(span.start) < sizes.size() ? sizes[std::size_t(span.start)] : double(font.pixelSize());
    // Read against the game's text face: a label of emoji alone (a tab's icon) names only theirs.
    const double needs = leastSignInText(uiFont("Avenir Next Medium", pixels), pixels, 1);
    // An emoji is a square picture: a wide one (a handshake) is as large as its width.
    const QRect ink = inkBox(image);
    const double extent = std::max(ink.width(), ink.height());
    if (extent + kSizeTolerance < needs)
      problems.push_back("too small: emoji \"" + raw.mid(span.start, span.length).toStdString() + "\" of " +
                         where + " " + symbolPixels(extent) + " px, needs " + symbolPixels(needs) + " px");
  }
}

}  // namespace

SymbolInk measureSymbolRun(const Label& label, std::size_t run) {
  return measureSymbolInk(drawnAlone(label.attributedText(), run, label.font(), label.textColor()));
}

SymbolInk measureSymbolInk(const QImage& drawing) {
  const QImage image = drawing.convertToFormat(QImage::Format_ARGB32);
  auto alpha = [&](int x, int y) {
    return x < 0 || y < 0 || x >= image.width() || y >= image.height() ? 0.0
                                                                       : qAlpha(image.pixel(x, y)) / 255.0;
  };
  double area = 0, edge = 0;
  QRect box;
  std::vector<double> covered;
  for (int y = -1; y < image.height(); ++y)
    for (int x = -1; x < image.width(); ++x) {
      const double a = alpha(x, y);
      area += a;
      edge += std::hypot(alpha(x + 1, y) - a, alpha(x, y + 1) - a);
      if (a >= 0.1) {
        box |= QRect(x, y, 1, 1);
        covered.push_back(a);
      }
    }
  SymbolInk ink;
  if (box.isEmpty() || edge <= 0) return ink;
  ink.extent = symbolExtent(QSizeF(box.size()));
  ink.enclosed = enclosedHeight(image);
  // A stroke of width w and length l has an area of w·l and an edge twice as long.
  ink.weight = 2 * area / edge;
  // A filled shape covers whole pixels inside its edge; a hairline's ink is spread over two.
  const auto quartile = covered.begin() + long(covered.size() * 3 / 4);
  std::nth_element(covered.begin(), quartile, covered.end());
  ink.coverage = *quartile;
  return ink;
}

double hollowShare(const QImage& outline, const QImage& filled) {
  const QImage hollow = outline.convertToFormat(QImage::Format_ARGB32);
  const QImage full = filled.convertToFormat(QImage::Format_ARGB32);
  double ink = 0, empty = 0;
  for (int y = 0; y < full.height(); ++y)
    for (int x = 0; x < full.width(); ++x) {
      const double a = qAlpha(full.pixel(x, y)) / 255.0;
      const double b = hollow.valid(x, y) ? qAlpha(hollow.pixel(x, y)) / 255.0 : 0.0;
      ink += a;
      empty += std::max(0.0, a - b);
    }
  return ink > 0 ? empty / ink : 0;
}

std::vector<std::string> alikeSymbolPairs(int side) {
  auto drawn = [side](const std::string& name) {
    QImage image = transparent(QSize(side, side));
    QPainter painter(&image);
    drawSymbol(painter, QRectF(image.rect()), name, Qt::black);
    return image;
  };
  const std::vector<std::string> names = symbolNames();
  std::vector<std::string> problems;
  for (const std::string& name : names) {
    if (std::find(names.begin(), names.end(), name + ".fill") == names.end()) continue;
    const double share = hollowShare(drawn(name), drawn(name + ".fill"));
    if (share < kLeastHollow)
      problems.push_back("alike: \"" + name + "\" leaves " + symbolPixels(100 * share) + "% of \"" + name +
                         ".fill\" hollow at " + std::to_string(side) + " px, needs " +
                         symbolPixels(100 * kLeastHollow) + "%");
  }
  return problems;
}

WithoutIconFont::WithoutIconFont() {
  reloadIconFont(QStringLiteral("No Such Icon Font"), QStringLiteral("/nonexistent/icons.ttf"));
  forgetSharedTexts();  // texts laid out with the font's shapes
}

WithoutIconFont::~WithoutIconFont() {
  reloadIconFont(QString::fromLatin1(kIconFontFamily), QString::fromLatin1(kIconFontFile));
  forgetSharedTexts();
}

void auditSymbols(QWidget& screen, QWidget& window, const QImage& behind,
                  std::vector<std::string>& problems) {
  const double ratio = behind.width() / double(std::max(1, window.width()));
  const QList<Label*> labels = screen.findChildren<Label*>();
  const QList<Button*> buttons = screen.findChildren<Button*>();
  std::vector<std::pair<ImageView*, std::string>> pictures;
  for (ImageView* view : screen.findChildren<ImageView*>())
    if (view->imageName().rfind("symbol:", 0) == 0 && !symbolGlyph(view->imageName().substr(7)).empty() &&
        shows(*view, window))
      pictures.emplace_back(view, view->imageName().substr(7));
  // The window as `behind` shows it, so that each symbol can be drawn into it alone.
  for (Label* label : labels) label->setDrawsText(false);
  for (Button* button : buttons) button->setDrawsText(false);
  for (auto& [view, symbol] : pictures) view->setSystemImage("", view->tintColor());

  std::vector<Drawn> drawn;
  auto part = [&](const QWidget& widget) { return inPixels(visiblePart(widget, window), ratio); };
  // A label's symbols: the label drawn with only that symbol, in the window.
  for (Label* label : labels) {
    if (!label->hasAttributedText() || label->text().empty() || !shows(*label, window)) continue;
    const AttributedString text = label->attributedText();
    for (std::size_t i = 0; i < text.runs().size(); ++i) {
      const TextRun& run = text.runs()[i];
      if (run.symbolName.empty() || symbolGlyph(run.symbolName).empty()) continue;
      label->setAttributedText(onlyRun(text, i, label->textColor()));
      label->setDrawsText(true);
      const QRect area = visiblePart(*label, window);
      drawn.push_back({run.symbolName, nameOf(*label, "label"),
                       drawnAlone(text, i, label->font(), label->textColor()),
                       leastSymbolInText(run, label->font()), window.grab(area).toImage(),
                       behind.copy(part(*label)), ratio, true});
      label->setDrawsText(false);
      label->setAttributedText(text);
    }
  }
  // A button's symbols: its content drawn with only that symbol where the button draws it.
  for (Button* button : buttons) {
    if (!button->isEnabled() || !shows(*button, window)) continue;
    const AttributedString content = button->content();
    for (std::size_t i = 0; i < content.runs().size(); ++i) {
      const TextRun& run = content.runs()[i];
      if (run.symbolName.empty() || symbolGlyph(run.symbolName).empty()) continue;
      const QRect area = part(*button);
      QImage onScreen = behind.copy(area);
      {
        QTextDocument document;
        onlyRun(content, i, button->titleColor())
            .fillDocument(document, button->font(), button->titleColor(), Qt::AlignLeft);
        QTextOption option = document.defaultTextOption();
        option.setWrapMode(QTextOption::NoWrap);
        document.setDefaultTextOption(option);
        QPainter painter(&onScreen);
        painter.scale(ratio, ratio);
        painter.translate(QPointF(button->mapTo(&window, QPoint(0, 0))) - QPointF(area.topLeft()) / ratio +
                          button->textRect().topLeft());
        document.documentLayout()->draw(&painter, {});
      }
      drawn.push_back(
          {run.symbolName, nameOf(*button, "button"),
           drawnAlone(content, i, button->font(), button->titleColor()),
           button->symbolIsWholeButton() ? Button::kLeastWholeSymbol : leastSymbolInText(run, button->font()),
           onScreen, behind.copy(area), ratio, !button->symbolIsWholeButton()});
    }
  }
  // A picture's symbol, drawn into its view's place.
  for (auto& [view, symbol] : pictures) {
    const QRect area = part(*view);
    QImage onScreen = behind.copy(area);
    QImage alone = transparent(view->size());
    {
      QPainter painter(&onScreen);
      painter.scale(ratio, ratio);
      painter.translate(QPointF(view->mapTo(&window, QPoint(0, 0))) - QPointF(area.topLeft()) / ratio);
      drawSymbol(painter, QRectF(view->rect()), symbol, view->tintColor());
      QPainter alonePainter(&alone);
      drawSymbol(alonePainter, QRectF(view->rect()), symbol, view->tintColor());
    }
    drawn.push_back({symbol, nameOf(*view, "image view"), alone, 0, onScreen, behind.copy(area), ratio});
  }

  for (Label* label : labels) label->setDrawsText(true);
  for (Button* button : buttons) button->setDrawsText(true);
  for (Label* label : labels)
    if (!label->text().empty() && shows(*label, window))
      checkEmoji(label->attributedText(), label->font(), label->textColor(), nameOf(*label, "label"),
                 problems);
  for (Button* button : buttons)
    if (button->isEnabled() && shows(*button, window))
      checkEmoji(button->content(), button->font(), button->titleColor(), nameOf(*button, "button"),
                 problems);
  for (auto& [view, symbol] : pictures) view->setSystemImage(symbol, view->tintColor());
  for (const Drawn& symbol : drawn) check(symbol, problems);
}

}  // namespace lumora::testing
