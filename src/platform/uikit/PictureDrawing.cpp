#include "platform/uikit/PictureDrawing.hpp"

#include <QGlyphRun>
#include <QLinearGradient>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <cmath>
#include <memory>

#include "platform/uikit/LaidOutText.hpp"
#include "platform/uikit/Style.hpp"

namespace lumora {

void fillGradient(QPainter& painter, const QColor& top, const QColor& bottom, QSize size) {
  QLinearGradient gradient(0, 0, size.width(), size.height());
  gradient.setColorAt(0, top);
  gradient.setColorAt(1, bottom);
  painter.fillRect(QRect(QPoint(0, 0), size), gradient);
}

// From the bitmaps: drawn as text, each glyph would stay in the painter's glyph cache of its size for as long
// as the game runs, and the pictures' large sizes filled caches of 4 MB each (a long career's portraits,
// homes and cars).
void drawEmoji(QPainter& painter, const QString& emoji, double size, QRectF area) {
  const QFont font = emojiFont(uiFont("Avenir Next Regular", size));
  const std::shared_ptr<QTextLayout> layout = sharedTextLine(emoji, font);
  if (layout->lineCount() == 0) return;
  const QTextLine line = layout->lineAt(0);
  const QPointF origin(area.center().x() - line.naturalTextWidth() / 2,
                       area.center().y() - line.height() / 2);
  for (const QGlyphRun& run : layout->glyphRuns()) {
    const QRawFont face = run.rawFont();
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i) {
      const QImage bitmap = face.alphaMapForGlyph(glyphs[i]);
      if (bitmap.isNull()) continue;
      // A sign the emoji face lacks comes from a face without colour: drawn as text.
      if (bitmap.format() != QImage::Format_ARGB32_Premultiplied &&
          bitmap.format() != QImage::Format_ARGB32) {
        QGlyphRun one = run;
        one.setGlyphIndexes({glyphs[i]});
        one.setPositions({positions[i]});
        painter.drawGlyphRun(origin, one);
        continue;
      }
      // Placed on whole pixels as the painter places its cached glyphs.
      const QPointF pen = origin + positions[i];
      const QRectF box = face.boundingRect(glyphs[i]);
      painter.drawImage(
          QPointF(std::floor(pen.x()) + std::floor(box.x()), std::round(pen.y()) + std::floor(box.y())),
          bitmap);
    }
  }
}

int pictureNumber(const std::string& stem, const std::string& prefix) {
  if (stem.size() <= prefix.size() || stem.compare(0, prefix.size(), prefix) != 0) return -1;
  const std::string digits = stem.substr(prefix.size());
  if (digits.size() > 4 || digits.find_first_not_of("0123456789") != std::string::npos) return -1;
  return std::stoi(digits);
}

}  // namespace lumora
