#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/Color.hpp"

class QPainter;
class QWidget;

namespace lumora {

QColor toQColor(const Color& color);
// `color` laid over the opaque `below`.
QColor colorOver(const QColor& color, const QColor& below);
// Contrast of two opaque colours, as legibility is measured (1 to 21).
double contrastOf(const QColor& a, const QColor& b);
// `color` lightened or darkened, with its hue, until it reads at `minimum` on `background`.
QColor legibleColorOn(const QColor& color, const QColor& background, double minimum);

// The phone system version that screens consult for version-dependent looks (the bold
// heading font is chosen by it). Defaults to a current version; tests may lower it.
int platformMajorVersion();
void setPlatformMajorVersion(int major);
bool platformAtLeast(int major);

// "Avenir Next Bold" from version 14 on, "Avenir Next Demi Bold" before.
std::string boldFontName();

// A font by its face name ("Avenir Next Demi Bold", "Avenir Next Medium", "System Bold") at a
// size in points (one point is one pixel of the 390-wide window). Where the family is not
// installed a close sans serif stands in; emoji fall back to the colour emoji font.
QFont uiFont(const std::string& faceName, double pointSize);

// The colour emoji face, at the pixel size of `textFont`.
QFont emojiFont(const QFont& textFont);
// The least pixel size of an emoji in a label's or a button's text: its picture is then as tall
// as the capitals of body text (17 pixels), as a symbol beside small text is (see
// symbolSizeInText).
inline constexpr int kLeastEmojiPixels = 14;

struct TextSpan {
  int start = 0;  // in UTF-16 units
  int length = 0;
  bool operator==(const TextSpan&) const = default;
};
// The stretches of `text` that the phone draws as colour emoji: characters shown as emoji by
// default, and any emoji character followed by the emoji variation selector ("⚡️"), each with
// its skin tones, keycap, flag pair and joined sequence. The text fonts also have glyphs for
// many of them (in black), so these stretches must name the emoji face themselves.
std::vector<TextSpan> emojiSpans(const QString& text);

// One line of `text` in the painter's font and pen, aligned in `rect`, with emoji in colour.
void drawTextLine(QPainter& painter, const QRectF& rect, Qt::Alignment alignment, const QString& text);

struct GradientLayer {
  std::vector<QColor> colors;    // evenly spaced stops
  QPointF startPoint{0.5, 0.0};  // in the layer's unit square
  QPointF endPoint{0.5, 1.0};
  QRectF frame;  // empty: the whole view
};

// The layer look of a view: background, rounded corners, border, clipping and gradients.
struct LayerStyle {
  std::optional<QColor> backgroundColor;
  double cornerRadius = 0;
  double borderWidth = 0;
  QColor borderColor = Qt::black;
  bool clipsToBounds = false;
  std::vector<GradientLayer> gradients;  // index 0 is the lowest
};

// Paints background, gradients and border of `style` into `rect`.
void paintLayer(QPainter& painter, const QRectF& rect, const LayerStyle& style);
// Applies the rounded clip of `style` to `widget` (a mask, so children are clipped too).
void applyLayerClip(QWidget& widget, const LayerStyle& style);

// The scale a widget is drawn at (the bounce and pulses change it); 1 is identity.
double widgetScale(const QWidget& widget);
void setWidgetScale(QWidget& widget, double scale);
// Scales `painter` about the centre of `widget` by its current scale.
void applyWidgetScale(QPainter& painter, const QWidget& widget);

}  // namespace lumora
