#pragma once

#include <QColor>
#include <QRectF>
#include <QSize>
#include <QString>
#include <string>

class QPainter;

namespace lumora {

// What the game's drawn pictures share: their side, their gradients, their emoji and how their
// names are numbered.

// A square picture's side; the wide ones are twice as wide.
constexpr int kPictureSide = 240;

// `size` filled with a diagonal gradient from `top` (top left) to `bottom`.
void fillGradient(QPainter& painter, const QColor& top, const QColor& bottom,
                  QSize size = QSize(kPictureSide, kPictureSide));

// A picture's emoji `size` pixels large, centred in `area`, drawn from the face's own bitmaps.
void drawEmoji(QPainter& painter, const QString& emoji, double size,
               QRectF area = QRectF(0, 0, kPictureSide, kPictureSide));

// The number at the end of a name after `prefix` ("house12" gives 12 for "house"), or -1.
int pictureNumber(const std::string& stem, const std::string& prefix);

}  // namespace lumora
