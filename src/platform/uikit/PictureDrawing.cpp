#include "platform/uikit/PictureDrawing.hpp"

#include <QGlyphRun>
#include <QLinearGradient>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <cmath>
#include <list>
#include <memory>
#include <utility>
#include <vector>

#include "platform/uikit/LaidOutText.hpp"
#include "platform/uikit/Style.hpp"

namespace lumora {

void fillGradient(QPainter& painter, const QColor& top, const QColor& bottom, QSize size) {
  QLinearGradient gradient(0, 0, size.width(), size.height());
  gradient.setColorAt(0, top);
  gradient.setColorAt(1, bottom);
  painter.fillRect(QRect(QPoint(0, 0), size), gradient);
}

namespace {

// An emoji laid out at one size: its glyphs' bitmaps (or, for a sign the colour face lacks, the
// glyph to draw as text), where each goes, and the line they make.
struct LaidOutEmoji {
  struct Glyph {
    QImage bitmap;  // null for a glyph drawn as text
    QRectF box;
    QPointF position;
    QGlyphRun asText;
  };
  std::vector<Glyph> glyphs;
  double width = 0;
  double height = 0;
};

LaidOutEmoji layOutEmoji(const QString& emoji, double size) {
  LaidOutEmoji laidOut;
  const QFont font = emojiFont(uiFont("Avenir Next Regular", size));
  const std::shared_ptr<QTextLayout> layout = sharedTextLine(emoji, font);
  if (layout->lineCount() == 0) return laidOut;
  const QTextLine line = layout->lineAt(0);
  laidOut.width = line.naturalTextWidth();
  laidOut.height = line.height();
  for (const QGlyphRun& run : layout->glyphRuns()) {
    const QRawFont face = run.rawFont();
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i) {
      LaidOutEmoji::Glyph glyph;
      glyph.bitmap = face.alphaMapForGlyph(glyphs[i]);
      if (glyph.bitmap.isNull()) continue;
      glyph.position = positions[i];
      // A sign the emoji face lacks comes from a face without colour: drawn as text.
      if (glyph.bitmap.format() != QImage::Format_ARGB32_Premultiplied &&
          glyph.bitmap.format() != QImage::Format_ARGB32) {
        glyph.bitmap = QImage();
        glyph.asText = run;
        glyph.asText.setGlyphIndexes({glyphs[i]});
        glyph.asText.setPositions({positions[i]});
      } else {
        glyph.box = face.boundingRect(glyphs[i]);
      }
      laidOut.glyphs.push_back(std::move(glyph));
    }
  }
  return laidOut;
}

std::size_t bytesOf(const LaidOutEmoji& laidOut) {
  std::size_t bytes = sizeof(LaidOutEmoji);
  for (const LaidOutEmoji::Glyph& glyph : laidOut.glyphs) bytes += sizeof(glyph) + std::size_t(glyph.bitmap.sizeInBytes());
  return bytes;
}

// Each emoji laid out, by text and size, while their bitmaps stay under a budget (the least
// recently drawn go first): shaping an emoji and decoding its bitmap cost far more than drawing
// it, and a list's pictures come back to the same few dozen buildings, cars and motifs (a homes'
// listing draws 54), each at most about 100 KB.
const LaidOutEmoji& laidOutEmoji(const QString& emoji, double size) {
  constexpr std::size_t kKeptBytes = 8 << 20;
  using Kept = std::pair<std::pair<QString, double>, LaidOutEmoji>;
  static std::list<Kept> kept;  // most recent first
  static std::size_t keptBytes = 0;
  const std::pair<QString, double> key(emoji, size);
  for (auto it = kept.begin(); it != kept.end(); ++it) {
    if (it->first != key) continue;
    kept.splice(kept.begin(), kept, it);
    return kept.front().second;
  }
  kept.emplace_front(key, layOutEmoji(emoji, size));
  keptBytes += bytesOf(kept.front().second);
  while (keptBytes > kKeptBytes && kept.size() > 1) {
    keptBytes -= bytesOf(kept.back().second);
    kept.pop_back();
  }
  return kept.front().second;
}

}  // namespace

// From the bitmaps: drawn as text, each glyph would stay in the painter's glyph cache of its size for
// as long as the game runs, and the pictures' large sizes filled caches of 4 MB each (a long career's
// portraits, homes and cars).
void drawEmoji(QPainter& painter, const QString& emoji, double size, QRectF area) {
  const LaidOutEmoji& laidOut = laidOutEmoji(emoji, size);
  const QPointF origin(area.center().x() - laidOut.width / 2, area.center().y() - laidOut.height / 2);
  for (const LaidOutEmoji::Glyph& glyph : laidOut.glyphs) {
    if (glyph.bitmap.isNull()) {
      painter.drawGlyphRun(origin, glyph.asText);
      continue;
    }
    // Placed on whole pixels as the painter places its cached glyphs.
    const QPointF pen = origin + glyph.position;
    painter.drawImage(QPointF(std::floor(pen.x()) + std::floor(glyph.box.x()),
                              std::round(pen.y()) + std::floor(glyph.box.y())),
                      glyph.bitmap);
  }
}

int pictureNumber(const std::string& stem, const std::string& prefix) {
  if (stem.size() <= prefix.size() || stem.compare(0, prefix.size(), prefix) != 0) return -1;
  const std::string digits = stem.substr(prefix.size());
  if (digits.size() > 4 || digits.find_first_not_of("0123456789") != std::string::npos) return -1;
  return std::stoi(digits);
}

}  // namespace lumora
