#include "platform/uikit/SymbolImages.hpp"

#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <algorithm>
#include <map>
#include <optional>

#include "platform/uikit/Style.hpp"

namespace lumora {

std::string symbolGlyph(const std::string& symbolName) {
  static const std::map<std::string, std::string> kGlyphs{
      {"star.fill", "★"},
      {"star", "☆"},
      {"star.leadinghalf.filled", "⯪"},
      {"bolt.fill", "⚡"},
      {"bolt", "ϟ"},
      {"envelope.fill", "✉"},
      {"arrow.right.circle.fill", "➜"},
      {"arrow.up.circle.fill", "⇧"},
      {"arrow.down.circle.fill", "⇩"},
      {"arrow.right", "→"},
      {"arrow.left", "←"},
      {"chevron.right", "›"},
      {"chevron.left", "‹"},
      {"arrow.up.square.fill", "▲"},
      {"arrow.down.square.fill", "▼"},
      {"minus.square.fill", "⊟"},
      {"checkmark", "✓"},
      {"checkmark.circle", "✓"},
      {"checkmark.circle.fill", "✔"},
      {"checkmark.square.fill", "☑"},
      {"x.square.fill", "☒"},
      {"m.square.fill", "Ⓜ"},
      {"xmark", "✕"},
      {"xmark.circle.fill", "✖"},
      {"clock", "◷"},
      {"heart.fill", "♥"},
      {"heart", "♡"},
      {"pin", "🖈"},
      {"pin.fill", "🖈"},
      {"trash", "🗑"},
      {"person.fill", "🯅"},
      {"flame.fill", "🜂"},
      {"dollarsign.circle.fill", "$"},
      {"plus", "+"},
      {"minus", "−"},
      {"plus.circle.fill", "⊕"},
      {"minus.circle.fill", "⊖"},
      {"star.circle.fill", "✪"},
      {"theatermasks.fill", "🎭"},
      {"ellipsis", "…"},
      {"square.and.arrow.up", "⇪"},
      {"lock.fill", "🔒"},
      {"crown.fill", "♚"},
      {"circle", "○"},
      {"calendar", "🗓"},
      {"globe", "🌍"},
      {"tv.fill", "📺"},
      {"house", "⌂"},
      {"house.fill", "🏠"},
      {"chevron.down", "▾"},
      {"checkmark.seal.fill", "✔"},
      {"heart.slash.fill", "♥\u0338"},
      {"info.circle", "ⓘ"},
      {"pencil.circle", "✎"},
      {"message.fill", "🗩"},
      {"square.and.pencil", "✎"},
      {"bird.fill", "🐦"},
      {"bubble.left", "🗨"},
      {"arrow.2.squarepath", "⇄"},
  };
  auto it = kGlyphs.find(symbolName);
  return it == kGlyphs.end() ? std::string() : it->second;
}

QFont symbolFont(const QFont& textFont) {
  QFont font = textFont;
  font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans Symbols2"),
                    QStringLiteral("Noto Sans Symbols"), QStringLiteral("Noto Sans Math")});
  return font;
}

namespace {

// The symbols that a picture shows large and that no single-colour face draws well, as shapes in
// the unit square.
std::optional<QPainterPath> symbolShape(const std::string& symbolName) {
  QPainterPath path;
  if (symbolName == "person.fill") {
    path.addEllipse(QRectF(0.3, 0.06, 0.4, 0.4));
    path.moveTo(0.08, 0.96);
    path.cubicTo(0.08, 0.66, 0.28, 0.52, 0.5, 0.52);
    path.cubicTo(0.72, 0.52, 0.92, 0.66, 0.92, 0.96);
    path.closeSubpath();
    return path;
  }
  if (symbolName == "flame.fill") {
    path.moveTo(0.52, 0.02);
    path.cubicTo(0.6, 0.24, 0.86, 0.4, 0.86, 0.66);
    path.cubicTo(0.86, 0.86, 0.7, 0.98, 0.5, 0.98);
    path.cubicTo(0.3, 0.98, 0.14, 0.86, 0.14, 0.66);
    path.cubicTo(0.14, 0.5, 0.24, 0.4, 0.32, 0.3);
    path.cubicTo(0.36, 0.4, 0.4, 0.46, 0.46, 0.5);
    path.cubicTo(0.54, 0.36, 0.58, 0.2, 0.52, 0.02);
    path.closeSubpath();
    return path;
  }
  return std::nullopt;
}

}  // namespace

void drawSymbol(QPainter& painter, const QRectF& rect, const std::string& symbolName, const QColor& tint) {
  const double side = std::max(8.0, std::min(rect.height() * 0.7, rect.width() * 0.9));
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  if (const std::optional<QPainterPath> shape = symbolShape(symbolName)) {
    QRectF box(0, 0, side, side);
    box.moveCenter(rect.center());
    QTransform toBox;
    toBox.translate(box.left(), box.top());
    toBox.scale(side, side);
    painter.setPen(Qt::NoPen);
    painter.setBrush(tint);
    painter.drawPath(toBox.map(*shape));
    painter.restore();
    return;
  }
  QTextLayout layout(QString::fromStdString(symbolGlyph(symbolName)),
                     symbolFont(uiFont("Avenir Next Medium", side)));
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  layout.endLayout();
  if (line.isValid()) {
    painter.setPen(tint);
    layout.draw(&painter, QPointF(rect.center().x() - line.naturalTextWidth() / 2,
                                  rect.center().y() - line.height() / 2));
  }
  painter.restore();
}

}  // namespace lumora
