#include <QPainter>
#include <QPolygonF>
#include <algorithm>

#include "platform/uikit/ListingDrawings.hpp"

namespace lumora::listing_art {

void drawShape(QPainter& painter, const QPolygonF& points, const QColor& paint, double edge) {
  if (edge > 0)
    painter.setPen(QPen(paint.darker(160), edge));
  else
    painter.setPen(Qt::NoPen);
  painter.setBrush(paint);
  painter.drawPolygon(points);
}

namespace {

// A house of flat roofs and glass, its foot's middle at `foot`.
void drawModernHouse(QPainter& painter, QPointF foot) {
  const QColor wall(246, 245, 240), roof(58, 60, 66), glass(52, 74, 96), line(130, 130, 136);
  const QPointF at = foot - QPointF(100, 118);
  auto box = [&](double x, double y, double w, double h, const QColor& colour) {
    painter.setPen(QPen(line, 1.5));
    painter.setBrush(colour);
    painter.drawRect(QRectF(at + QPointF(x, y), QSizeF(w, h)));
  };
  box(0, 58, 200, 60, wall);                   // the ground floor
  box(60, 8, 150, 50, wall);                   // the upper floor, reaching out over the lawn
  box(-8, 52, 100, 6, roof);                   // the ground floor's roof
  box(52, 2, 166, 7, roof);                    // the top roof
  box(14, 70, 90, 40, glass);                  // the ground floor's glass wall
  box(76, 18, 110, 30, glass);                 // the upper floor's band of windows
  box(140, 72, 26, 46, QColor(150, 108, 70));  // the door
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 255, 255, 70));  // a glint on the glass
  painter.drawPolygon(
      QPolygonF({at + QPointF(20, 108), at + QPointF(48, 72), at + QPointF(62, 72), at + QPointF(34, 108)}));
}

// A grand house of a family, not a public building: pitched roofs with chimneys, shuttered
// windows floor by floor and one front door (no columns, no pediment, no wide steps).
struct Manor {
  QColor wall, roof, shutter;
  int storeys;
  int bays;    // of windows across the middle block, the door below the middle one
  bool wings;  // a lower wing on each side
};

void drawManor(QPainter& painter, QPointF foot, const Manor& manor) {
  constexpr double kStorey = 30, kHalf = 72, kWing = 40, kRoof = 36;
  const QColor glass(56, 80, 106);
  const double base = foot.y(), left = foot.x() - kHalf, right = foot.x() + kHalf;
  // One block: its wall, its hipped roof with a chimney, and its windows.
  auto block = [&](double x0, double x1, int storeys, int columns, bool door) {
    const double top = base - storeys * kStorey, roof = kRoof * (x1 - x0 > 100 ? 1 : 0.6);
    const double chimney = x0 + (x1 - x0) * 0.72;
    drawShape(painter,
              {{chimney, top - roof * 0.4},
               {chimney, top - roof - 10},
               {chimney + 12, top - roof - 10},
               {chimney + 12, top - roof * 0.4}},
              manor.wall.darker(125));
    drawShape(painter,
              {{x0 - 8, top}, {x0 + roof * 0.8, top - roof}, {x1 - roof * 0.8, top - roof}, {x1 + 8, top}},
              manor.roof);
    painter.setPen(QPen(manor.wall.darker(150), 2));
    painter.setBrush(manor.wall);
    painter.drawRect(QRectF(x0, top, x1 - x0, base - top));
    const double step = (x1 - x0) / columns;
    for (int floor = 0; floor < storeys; ++floor)
      for (int column = 0; column < columns; ++column) {
        const double x = x0 + step * (column + 0.5), y = base - kStorey * (floor + 1) + 5;
        const bool isDoor = door && floor == 0 && column == columns / 2;
        painter.setPen(Qt::NoPen);
        painter.setBrush(manor.shutter);
        if (isDoor) {
          painter.drawRoundedRect(QRectF(x - 10, y - 1, 20, base - y + 1), 9, 9);
          continue;
        }
        painter.drawRect(QRectF(x - 11, y, 5, 20));  // the shutters
        painter.drawRect(QRectF(x + 6, y, 5, 20));
        painter.setBrush(glass);
        painter.drawRect(QRectF(x - 6, y, 12, 20));
        painter.setPen(QPen(manor.wall, 1.5));  // the window's bars
        painter.drawLine(QPointF(x, y), QPointF(x, y + 20));
        painter.drawLine(QPointF(x - 6, y + 10), QPointF(x + 6, y + 10));
      }
  };
  if (manor.wings) {
    const int lower = std::max(1, manor.storeys - 1);
    block(left - kWing, left, lower, 1, false);
    block(right, right + kWing, lower, 1, false);
  }
  block(left, right, manor.storeys, manor.bays, true);
}

// A tree of the garden, its crown `width` by `height` over its trunk.
void drawTree(QPainter& painter, QPointF foot, double width, double height, const QColor& leaves) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(110, 80, 56));
  painter.drawRect(QRectF(foot.x() - 3, foot.y() - height * 0.3, 6, height * 0.3));
  painter.setPen(QPen(leaves.darker(150), 2));
  painter.setBrush(leaves);
  painter.drawEllipse(QRectF(foot.x() - width / 2, foot.y() - height, width, height * 0.85));
}

// The estate among its vines: rows of vines across the field before it.
void drawVineyardEstate(QPainter& painter, QPointF foot) {
  drawTree(painter, foot + QPointF(-150, 0), 52, 84, QColor(96, 150, 70));
  drawManor(painter, foot, {QColor(242, 232, 208), QColor(86, 92, 106), QColor(58, 96, 62), 2, 5, true});
  // Filled rectangles, not a dashed pen: a dash pattern over the picture's width drew slowly.
  for (int y : {198, 212, 228}) {
    painter.fillRect(QRect(0, y, kSize.width(), 8), QColor(70, 120, 48));
    for (int x = 10; x < kSize.width(); x += 24)
      painter.fillRect(QRect(x, y - 3, 3, 11), QColor(110, 84, 56));
  }
}

// The white house by the Mediterranean, its pool before it.
void drawMediterraneanVilla(QPainter& painter, QPointF foot) {
  drawManor(painter, foot, {QColor(250, 248, 240), QColor(196, 98, 60), QColor(52, 124, 184), 2, 3, false});
  painter.setPen(QPen(QColor(232, 226, 210), 4));
  painter.setBrush(QColor(86, 200, 226));
  painter.drawRoundedRect(QRectF(foot.x() - 110, foot.y() + 8, 220, 18), 6, 6);
}

// The tall ochre villa on a lake's shore, the mountains across the water behind it.
void drawLakeVilla(QPainter& painter, QPointF foot) {
  drawShape(painter, {{0, kHorizon}, {0, 96}, {90, 58}, {170, 110}, {300, 50}, {480, 120}, {480, kHorizon}},
            QColor(92, 128, 104), 0);
  for (double side : {-136.0, 136.0}) drawTree(painter, foot + QPointF(side, 0), 18, 96, QColor(40, 84, 52));
  drawManor(painter, foot, {QColor(232, 186, 96), QColor(178, 84, 54), QColor(62, 108, 70), 3, 5, true});
  painter.setPen(QPen(QColor(130, 124, 114), 2));
  painter.setBrush(QColor(180, 172, 158));
  painter.drawRect(QRectF(foot.x() - 150, foot.y(), 300, 14));  // the terrace over the water
}

}  // namespace

bool drawHome(QPainter& painter, const std::string& subject, QPointF foot) {
  if (subject == "modern house")
    drawModernHouse(painter, foot);
  else if (subject == "vineyard estate")
    drawVineyardEstate(painter, foot);
  else if (subject == "mediterranean villa")
    drawMediterraneanVilla(painter, foot);
  else if (subject == "lake villa")
    drawLakeVilla(painter, foot);
  else
    return false;
  return true;
}

}  // namespace lumora::listing_art
