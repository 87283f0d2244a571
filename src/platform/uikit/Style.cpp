/*
 * Shared drawing helpers for the widgets: colour conversion and blending, a process-wide platform
 * version, fonts built from face names, emoji stretches found in text, and painting of layer
 * styles, masks and scale. uiFont splits a face name into family, weight and italic and adds a
 * fixed list of fallback families. emojiSpans walks UTF-16 text using ICU emoji properties.
 * paintLayer paints in a fixed order inside a saved painter state. The widget scale is kept as a
 * dynamic property, so it lasts between paints without a member.
 */
#include "platform/uikit/Style.hpp"

#include <unicode/uchar.h>

#include <QBitmap>
#include <QFontDatabase>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QTextLayout>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cmath>

#include "platform/uikit/LaidOutText.hpp"
#include "theme/Theme.hpp"

namespace lumora {

namespace {
// Process-wide; platformAtLeast reads it on every call, so a change affects each later
// boldFontName call.
int gPlatformVersion = 17;
constexpr const char* kEmojiFamily = "Noto Color Emoji";

struct WeightSuffix {
  const char* suffix;
  QFont::Weight weight;
};
// The first suffix that matches wins, so the two-word forms come before their endings: "Avenir
// Next Demi Bold" matches "Demi Bold" before "Bold", which would otherwise leave the family
// "Avenir Next Demi".
constexpr std::array<WeightSuffix, 10> kWeights{{
    {"Ultra Light", QFont::ExtraLight},
    {"UltraLight", QFont::ExtraLight},
    {"Thin", QFont::Thin},
    {"Light", QFont::Light},
    {"Regular", QFont::Normal},
    {"Medium", QFont::Medium},
    {"Demi Bold", QFont::DemiBold},
    {"DemiBold", QFont::DemiBold},
    {"Heavy", QFont::ExtraBold},
    {"Bold", QFont::Bold},
}};

// The size check comes first so that a suffix longer than the string never yields an underflowing
// offset.
bool endsWith(const std::string& s, const std::string& suffix) {
  return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}
}  // namespace

QColor toQColor(const Color& c) {
  // Each channel is clamped to 0..1, so a value such as 1.2 becomes 1.0.
  auto channel = [](double v) { return std::clamp(v, 0.0, 1.0); };
  return QColor::fromRgbF(float(channel(c.red)), float(channel(c.green)), float(channel(c.blue)),
                          float(channel(c.alpha)));
}

namespace {
Color fromQColor(const QColor& c) {
  return Color{c.redF(), c.greenF(), c.blueF(), c.alphaF()};
}
}  // namespace

// A plain alpha blend per channel, with an opaque result; the alpha of below is ignored. For
// example, red at alpha 0.25 over white gives green 0*0.25 + 1*0.75 = 0.75.
QColor colorOver(const QColor& color, const QColor& below) {
  const double a = color.alphaF();
  return QColor::fromRgbF(float(color.redF() * a + below.redF() * (1 - a)),
                          float(color.greenF() * a + below.greenF() * (1 - a)),
                          float(color.blueF() * a + below.blueF() * (1 - a)));
}

double contrastOf(const QColor& a, const QColor& b) {
  return palette::contrast(fromQColor(a), fromQColor(b));
}

QColor legibleColorOn(const QColor& color, const QColor& background, double minimum) {
  QColor legible = toQColor(palette::legibleOn(fromQColor(color), fromQColor(background), minimum));
  // Only the RGB channels from palette::legibleOn are kept; the caller's alpha is put back.
  legible.setAlpha(color.alpha());
  return legible;
}

int platformMajorVersion() {
  return gPlatformVersion;
}
void setPlatformMajorVersion(int major) {
  gPlatformVersion = major;
}
bool platformAtLeast(int major) {
  return gPlatformVersion >= major;
}

std::string boldFontName() {
  return platformAtLeast(14) ? "Avenir Next Bold" : "Avenir Next Demi Bold";
}

QFont uiFont(const std::string& faceName, double pointSize) {
  std::string family = faceName;
  QFont::Weight weight = QFont::Normal;
  bool italic = false;
  // " Italic" is stripped before the weights (7 characters), so "Avenir Next Bold Italic" becomes
  // italic, then Bold, with the family "Avenir Next".
  if (endsWith(family, " Italic")) {
    italic = true;
    family.resize(family.size() - 7);
  }
  for (const auto& w : kWeights) {
    std::string suffix = std::string(" ") + w.suffix;
    if (endsWith(family, suffix)) {
      family.resize(family.size() - suffix.size());
      weight = w.weight;
      break;
    }
  }
  // "System Bold" therefore gives Avenir Next at Bold weight.
  if (family == "System" || family.empty()) family = "Avenir Next";
  QFont font;
  // A close sans serif stands in where the family is missing. The colour emoji come before the
  // symbol faces, which draw emoji in black; the symbol faces still give the rarer signs ("⯪").
  font.setFamilies({QString::fromStdString(family), QStringLiteral("Avenir Next"),
                    QStringLiteral("Nunito Sans"), QStringLiteral("Noto Sans"), QStringLiteral("DejaVu Sans"),
                    QString::fromLatin1(kEmojiFamily), QStringLiteral("Noto Sans Symbols"),
                    QStringLiteral("Noto Sans Symbols2")});
  font.setWeight(weight);
  font.setItalic(italic);
  // The point size is used as a pixel size, rounded half away from zero and at least 1: 16.5 gives
  // 17, and 0.3 gives 1.
  font.setPixelSize(std::max(1, int(std::lround(pointSize))));
  return font;
}

QFont emojiFont(const QFont& textFont) {
  QFont font = textFont;
  // Only the family list is replaced; size, weight and italic come from textFont.
  font.setFamilies({QString::fromLatin1(kEmojiFamily)});
  return font;
}

namespace {
constexpr char32_t kEmojiSelector = 0xFE0F;
constexpr char32_t kTextSelector = 0xFE0E;
constexpr char32_t kJoiner = 0x200D;
constexpr char32_t kKeycap = 0x20E3;

bool isRegionalIndicator(char32_t c) {
  return c >= 0x1F1E6 && c <= 0x1F1FF;
}
bool isTag(char32_t c) {
  return c >= 0xE0020 && c <= 0xE007F;
}
bool hasProperty(char32_t c, UProperty property) {
  return u_hasBinaryProperty(UChar32(c), property) != 0;
}
}  // namespace

std::vector<TextSpan> emojiSpans(const QString& text) {
  const int n = int(text.size());
  // Returns 0 past the end, which is why every check below can simply look ahead. A valid
  // surrogate pair decodes to one code point; a lone surrogate is returned as its unit.
  auto at = [&](int i) -> char32_t {
    if (i >= n) return 0;
    const QChar c = text[i];
    if (c.isHighSurrogate() && i + 1 < n && text[i + 1].isLowSurrogate())
      return QChar::surrogateToUcs4(c, text[i + 1]);
    return c.unicode();
  };
  auto width = [](char32_t c) { return c > 0xFFFF ? 2 : 1; };
  std::vector<TextSpan> spans;
  for (int i = 0; i < n;) {
    const char32_t c = at(i);
    const char32_t next = at(i + width(c));
    // A run starts at a default-emoji character unless U+FE0E follows it, or at any emoji
    // character followed by U+FE0F or a keycap. For example, "1" U+FE0F U+20E3 becomes one span of
    // 3 units.
    const bool emoji = (hasProperty(c, UCHAR_EMOJI_PRESENTATION) && next != kTextSelector) ||
                       (hasProperty(c, UCHAR_EMOJI) && (next == kEmojiSelector || next == kKeycap));
    if (!emoji) {
      i += width(c);
      continue;
    }
    const int start = i;
    i += width(c);
    // Regional indicators take 2 units each, so a flag pair spans 4 units.
    if (isRegionalIndicator(c) && isRegionalIndicator(at(i))) i += 2;
    for (;;) {
      const char32_t d = at(i);
      if (d == kEmojiSelector || d == kKeycap || isTag(d) || (d && hasProperty(d, UCHAR_EMOJI_MODIFIER))) {
        i += width(d);
      } else if (d == kJoiner && at(i + 1) && hasProperty(at(i + 1), UCHAR_EMOJI)) {
        i += 1 + width(at(i + 1));
      } else {
        break;
      }
    }
    // Runs that touch are merged, so two emoji in a row give one span.
    if (!spans.empty() && spans.back().start + spans.back().length == start)
      spans.back().length += i - start;
    else
      spans.push_back(TextSpan{start, i - start});
  }
  return spans;
}

void drawTextLine(QPainter& painter, const QRectF& rect, Qt::Alignment alignment, const QString& text) {
  const std::shared_ptr<QTextLayout> layout = sharedTextLine(text, painter.font());
  // An empty layout draws nothing.
  if (layout->lineCount() == 0) return;
  const QTextLine line = layout->lineAt(0);
  const double w = line.naturalTextWidth();
  const double h = line.height();
  double x = rect.left();
  // Horizontal centre beats right, and left is the default. For example, with rect x 0..100 and w
  // 40, centring puts x at 30.
  if (alignment & Qt::AlignHCenter)
    x = rect.center().x() - w / 2;
  else if (alignment & Qt::AlignRight)
    x = rect.right() - w;
  // Vertical centring is the default; top beats bottom.
  double y = rect.center().y() - h / 2;
  if (alignment & Qt::AlignTop)
    y = rect.top();
  else if (alignment & Qt::AlignBottom)
    y = rect.bottom() - h;
  layout->draw(&painter, QPointF(x, y));
}

// Background first, then gradients from index 0 up, then the border on top, all inside
// save/restore so the caller's pen and hints are untouched.
void paintLayer(QPainter& painter, const QRectF& rect, const LayerStyle& style) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  QPainterPath path;
  if (style.cornerRadius > 0)
    path.addRoundedRect(rect, style.cornerRadius, style.cornerRadius);
  else
    path.addRect(rect);
  // Skipped when unset or fully transparent.
  if (style.backgroundColor && style.backgroundColor->alpha() > 0)
    painter.fillPath(path, *style.backgroundColor);
  for (const auto& g : style.gradients) {
    if (g.colors.empty()) continue;
    QRectF frame = g.frame.isEmpty() ? rect : g.frame;
    // The points are fractions of frame. With frame (0,0,100,50), the default start (0.5,0) maps
    // to (50,0) and the end to (50,50).
    QLinearGradient gradient(
        frame.left() + g.startPoint.x() * frame.width(), frame.top() + g.startPoint.y() * frame.height(),
        frame.left() + g.endPoint.x() * frame.width(), frame.top() + g.endPoint.y() * frame.height());
    const auto n = g.colors.size();
    for (std::size_t i = 0; i < n; ++i)
      gradient.setColorAt(n == 1 ? 0.0 : double(i) / double(n - 1), g.colors[i]);
    QPainterPath gradientPath;
    gradientPath.addRect(frame);
    // Rounded corners or clipping confine the gradient to the layer's shape; otherwise a frame
    // larger than rect paints outside it.
    painter.fillPath(
        style.clipsToBounds || style.cornerRadius > 0 ? gradientPath.intersected(path) : gradientPath,
        gradient);
  }
  if (style.borderWidth > 0) {
    QPen pen(style.borderColor, style.borderWidth);
    painter.setPen(pen);
    // The pen is centred on its path, so insetting by half the width keeps the stroke inside rect:
    // a width of 4 insets by 2.
    const double inset = style.borderWidth / 2;
    QRectF inner = rect.adjusted(inset, inset, -inset, -inset);
    if (style.cornerRadius > 0)
      painter.drawRoundedRect(inner, style.cornerRadius, style.cornerRadius);
    else
      painter.drawRect(inner);
  }
  painter.restore();
}

void applyLayerClip(QWidget& widget, const LayerStyle& style) {
  // Any stale mask is removed when there is nothing to clip or the widget has no area yet.
  if (!style.clipsToBounds || style.cornerRadius <= 0 || widget.width() <= 0 || widget.height() <= 0) {
    widget.clearMask();
    return;
  }
  QPainterPath path;
  path.addRoundedRect(QRectF(widget.rect()), style.cornerRadius, style.cornerRadius);
  // The mask is built from the current size and turned into an integer polygon, so its curved
  // edges are pixel-stepped and it does not follow a later resize.
  widget.setMask(QRegion(path.toFillPolygon().toPolygon()));
}

double widgetScale(const QWidget& widget) {
  QVariant v = widget.property("lumoraScale");
  // An unset property means no scaling.
  return v.isValid() ? v.toDouble() : 1.0;
}

void setWidgetScale(QWidget& widget, double scale) {
  // Repaints so the new scale shows, since only paint code reads it.
  widget.setProperty("lumoraScale", scale);
  widget.update();
}

void applyWidgetScale(QPainter& painter, const QWidget& widget) {
  const double s = widgetScale(widget);
  // Near-identity scales skip the transform.
  if (std::abs(s - 1.0) < 1e-9) return;
  const QPointF c = QRectF(widget.rect()).center();
  // Translating, scaling and translating back scales about the centre: at 0.9 on a 100×40 widget,
  // (0,0) maps to (5,2).
  painter.translate(c);
  painter.scale(s, s);
  painter.translate(-c);
}

}  // namespace lumora
