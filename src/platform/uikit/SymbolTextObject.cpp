#include "platform/uikit/SymbolTextObject.hpp"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <optional>

#include "platform/uikit/SymbolImages.hpp"

namespace lumora {

// Where a symbol of text stands: its ink and the room beside it (as a glyph's side bearings).
namespace {

struct Placement {
  QPainterPath path;
  QSizeF ink;
  double bearing = 0;
  double lowered = 0;
};

std::optional<Placement> placementOf(const QTextFormat& format) {
  const double size = format.doubleProperty(SymbolTextObject::kSize);
  std::optional<QPainterPath> path =
      symbolOutline(format.stringProperty(SymbolTextObject::kName).toStdString(), size);
  if (!path) return std::nullopt;
  return Placement{*path, path->boundingRect().size(), std::max(1.5, size * 0.25),
                   format.doubleProperty(SymbolTextObject::kLowered)};
}
}  // namespace

QSizeF SymbolTextObject::intrinsicSize(QTextDocument*, int, const QTextFormat& format) {
  const std::optional<Placement> placement = placementOf(format);
  if (!placement) return {};
  return QSizeF(placement->ink.width() + 2 * placement->bearing,
                std::max(0.0, placement->ink.height() - placement->lowered));
}

void SymbolTextObject::drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int,
                                  const QTextFormat& format) {
  const std::optional<Placement> placement = placementOf(format);
  if (!placement) return;
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing, true);
  // The object stands on the baseline; the ink's foot is `lowered` below it.
  painter->translate(rect.left() + placement->bearing,
                     rect.bottom() + placement->lowered - placement->ink.height());
  painter->fillPath(placement->path, format.foreground());
  painter->restore();
}

}  // namespace lumora
