#pragma once

#include <QColor>
#include <QPointF>
#include <QPolygonF>
#include <QSize>
#include <string>

#include "platform/uikit/PictureDrawing.hpp"

class QPainter;

namespace lumora {

// The shapes the listings' pictures are drawn from, on their 480 x 240 picture: every vehicle
// and the homes no emoji draws are flat drawings of one style (filled shapes, each edged in a
// darker shade of its paint), so that a list's rows look alike in kind and size.
// Named rather than anonymous: the build joins the platform's files into one, where another's
// helpers could share a name.
namespace listing_art {

// A listing's picture is as wide as the rows that show it (twice its height), its subject well
// inside it: a square one was cropped to the row, and the subject cut with it.
constexpr QSize kSize(2 * kPictureSide, kPictureSide);
constexpr double kGround = 186;   // where a vehicle's wheels stand
constexpr double kHorizon = 172;  // where a home's sky meets its ground

// Draws the vehicle of that name ("supercar", "motor yacht") over the whole picture, its sky
// or sea included; false for a name no drawing has.
bool drawVehicle(QPainter& painter, const std::string& subject);
// Draws the home of that name ("modern house", "lake villa") with its foot's middle at `foot`,
// over a scene already drawn; false for a name no drawing has.
bool drawHome(QPainter& painter, const std::string& subject, QPointF foot);

// `points` filled with `paint` and edged in its darker shade.
void drawShape(QPainter& painter, const QPolygonF& points, const QColor& paint, double edge = 2.5);

}  // namespace listing_art
}  // namespace lumora
