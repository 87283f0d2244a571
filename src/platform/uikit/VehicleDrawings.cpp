#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <map>
#include <vector>

#include "platform/uikit/ListingDrawings.hpp"

namespace lumora::listing_art {
namespace {

const QColor kVehicleSky(226, 240, 255), kVehicleGround(180, 205, 235);
const QColor kTyre(30, 30, 34), kHub(190, 195, 205), kGlass(40, 60, 80);

// A wheel standing on the ground at `x`.
void drawWheel(QPainter& painter, double x, double radius) {
  const QPointF centre(x, kGround - radius);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kTyre);
  painter.drawEllipse(centre, radius, radius);
  painter.setBrush(kHub);
  painter.drawEllipse(centre, radius * 0.5, radius * 0.5);
}

void drawShadow(QPainter& painter, double left, double right) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 0, 0, 40));
  painter.drawEllipse(QRectF(left, kGround - 6, right - left, 14));
}

// A line `width` thick in `paint`, edged as the shapes are.
void drawBar(QPainter& painter, QPointF from, QPointF to, const QColor& paint, double width) {
  painter.setPen(QPen(paint.darker(160), width + 5, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(from, to);
  painter.setPen(QPen(paint, width, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(from, to);
}

// The cars in profile, each of its own kind: the outline of the body (nose on the left)
// through these points, its cabin's, and where the wheels stand.
struct CarProfile {
  QPolygonF body;
  QPolygonF cabin;  // an open car's: its windscreen alone
  double frontWheel, rearWheel, wheelRadius;
  QRgb paint;
  bool spareWheel = false;  // on its tail, as an off-roader carries it
  QPolygonF rollBar = {};   // an open car's, over its seats
  QPolygonF patch = {};     // a panel in another paint, as an old car's replaced door
  QRgb patchPaint = 0;
};

void drawCar(QPainter& painter, const CarProfile& car) {
  const QRectF outline = car.body.boundingRect();
  drawShadow(painter, outline.left(), outline.right());
  const QColor paint = QColor::fromRgb(car.paint);
  if (car.spareWheel) {
    painter.setBrush(kTyre);
    painter.drawEllipse(QPointF(outline.right() + 4, 140), 14, 24);
  }
  if (!car.rollBar.isEmpty()) {
    painter.setPen(QPen(kTyre, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(car.rollBar);
  }
  drawShape(painter, car.cabin, paint.darker(115), 3);
  drawShape(painter, car.body, paint, 3);
  if (!car.patch.isEmpty()) drawShape(painter, car.patch, QColor::fromRgb(car.patchPaint), 2);
  // The glass: the cabin drawn smaller towards its middle.
  QPolygonF glass = car.cabin;
  const QPointF middle = glass.boundingRect().center();
  for (QPointF& point : glass) point = middle + (point - middle) * 0.78 + QPointF(0, 4);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(40, 60, 80, 220));
  painter.drawPolygon(glass);
  for (double x : {car.frontWheel, car.rearWheel}) drawWheel(painter, x, car.wheelRadius);
}

const std::map<std::string, CarProfile>& carProfiles() {
  static const std::map<std::string, CarProfile> cars{
      {"beater",
       {{{58, 170},
         {60, 142},
         {82, 134},
         {150, 130},
         {400, 130},
         {420, 138},
         {422, 170},
         {408, 178},
         {70, 178}},
        {{150, 132}, {192, 88}, {328, 88}, {372, 132}},
        130,
        352,
        25,
        0xffc2ae8c,
        false,
        {},
        {{262, 134}, {326, 134}, {326, 172}, {262, 172}},
        0xff9a9890}},
      {"classic 4x4",
       {{{74, 178}, {72, 128}, {84, 116}, {396, 116}, {408, 126}, {408, 178}},
        {{112, 118}, {128, 66}, {352, 66}, {366, 118}},
        132,
        344,
        31,
        0xff6b7a3c,
        true}},
      {"crossover",
       {{{62, 170}, {66, 142}, {112, 126}, {392, 122}, {418, 132}, {420, 172}, {404, 180}, {76, 180}},
        {{140, 126}, {200, 82}, {332, 78}, {398, 124}},
        128,
        352,
        28,
        0xff8797ad}},
      {"trail jeep",
       {{{60, 170}, {62, 126}, {76, 118}, {420, 118}, {422, 170}},
        {{168, 120}, {188, 70}, {200, 70}, {184, 120}},
        136,
        350,
        34,
        0xffe07b22,
        true,
        {{298, 118}, {312, 74}, {372, 74}, {386, 118}}}},
      {"sports coupé",
       {{{62, 168}, {70, 142}, {150, 128}, {380, 128}, {418, 140}, {420, 172}, {404, 178}, {80, 178}},
        {{190, 130}, {250, 92}, {320, 92}, {400, 132}},
        135,
        350,
        27,
        0xffd7263d}},
      {"electric saloon",
       {{{56, 168}, {62, 146}, {150, 130}, {400, 126}, {424, 136}, {424, 170}, {408, 178}, {72, 178}},
        {{160, 132}, {228, 90}, {316, 90}, {394, 128}},
        132,
        356,
        26,
        0xff2a9d8f}},
      {"sports saloon",
       {{{58, 166}, {64, 140}, {160, 126}, {400, 124}, {420, 132}, {422, 170}, {406, 178}, {74, 178}},
        {{175, 128}, {225, 88}, {340, 88}, {385, 126}},
        130,
        355,
        27,
        0xff3a6ea5}},
      {"luxury 4x4",
       {{{52, 176}, {54, 124}, {68, 110}, {418, 108}, {432, 120}, {432, 176}, {418, 182}, {60, 182}},
        {{98, 112}, {122, 60}, {384, 60}, {414, 110}},
        122,
        368,
        31,
        0xff2b2f38}},
      {"supercar",
       {{{40, 170}, {48, 156}, {170, 142}, {400, 136}, {432, 146}, {434, 172}, {416, 180}, {58, 180}},
        {{200, 144}, {262, 110}, {318, 110}, {384, 140}},
        122,
        362,
        24,
        0xfff5b700}},
      {"grand tourer",
       {{{50, 166}, {58, 140}, {200, 126}, {392, 124}, {428, 134}, {430, 170}, {412, 178}, {66, 178}},
        {{240, 128}, {286, 94}, {350, 94}, {410, 128}},
        128,
        368,
        27,
        0xff1f5e3c}},
      {"luxury grand tourer",
       {{{44, 168}, {50, 148}, {102, 134}, {408, 130}, {432, 140}, {434, 170}, {418, 178}, {60, 178}},
        {{262, 132}, {298, 100}, {352, 100}, {412, 130}},
        118,
        370,
        26,
        0xffa9b1bb}},
      {"limousine",
       {{{40, 166}, {46, 144}, {112, 134}, {418, 132}, {438, 142}, {440, 170}, {426, 178}, {54, 178}},
        {{136, 136}, {164, 102}, {384, 102}, {410, 134}},
        96,
        386,
        24,
        0xff22232a}},
  };
  return cars;
}

// A kick scooter in profile: its deck low between two small wheels, its bar up to the grips.
void drawScooter(QPainter& painter) {
  const QColor paint(240, 120, 40);
  drawShadow(painter, 84, 400);
  drawBar(painter, QPointF(112, 164), QPointF(156, 42), paint.darker(110), 10);  // the steering bar
  drawShape(painter, {{128, 160}, {150, 146}, {138, 118}, {122, 124}}, paint);   // the neck
  painter.setPen(QPen(paint.darker(160), 2.5));
  painter.setBrush(paint);
  painter.drawRoundedRect(QRectF(130, 146, 236, 14), 6, 6);  // the deck
  drawShape(painter, {{352, 146}, {370, 134}, {394, 138}, {402, 150}, {392, 150}, {370, 142}},
            paint);  // the guard
  painter.setPen(Qt::NoPen);
  painter.setBrush(kTyre);
  painter.drawRoundedRect(QRectF(134, 32, 44, 14), 7, 7);  // the grips
  drawWheel(painter, 112, 24);
  drawWheel(painter, 372, 24);
}

// A light aeroplane of one propeller, its wing over the cabin, standing on its wheels.
void drawPropPlane(QPainter& painter) {
  const QColor paint(246, 246, 240), stripe(200, 50, 60);
  drawShadow(painter, 70, 440);
  painter.setPen(QPen(QColor(60, 60, 66), 4));
  painter.drawLine(QPointF(190, 146), QPointF(190, 166));  // the legs of the wheels
  painter.drawLine(QPointF(104, 146), QPointF(104, 170));
  drawShape(painter, {{356, 124}, {390, 64}, {418, 64}, {416, 126}}, paint);    // the fin
  drawShape(painter, {{360, 126}, {436, 120}, {436, 130}, {366, 136}}, paint);  // the tail plane
  drawShape(painter,
            {{80, 126}, {112, 112}, {250, 106}, {412, 118}, {414, 130}, {250, 148}, {112, 152}, {80, 144}},
            paint);  // the body, nose on the left
  drawShape(painter, {{90, 134}, {412, 124}, {413, 128}, {90, 140}}, stripe, 0);
  drawShape(painter, {{140, 100}, {296, 100}, {298, 108}, {140, 108}}, paint);  // the wing over the cabin
  painter.setPen(QPen(paint.darker(160), 3));
  painter.drawLine(QPointF(212, 142), QPointF(262, 108));  // the strut
  drawShape(painter, {{142, 114}, {196, 111}, {196, 128}, {148, 130}}, kGlass, 0);
  drawShape(painter, {{204, 111}, {244, 110}, {244, 126}, {204, 128}}, kGlass, 0);
  drawShape(painter, {{60, 134}, {80, 122}, {80, 148}}, stripe);  // the spinner
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(60, 60, 66, 110));  // the propeller, turning
  painter.drawEllipse(QPointF(60, 134), 5, 54);
  drawWheel(painter, 190, 15);
  drawWheel(painter, 104, 12);
}

// A helicopter in profile: its cabin, the boom to its tail rotor, its blades and skids.
void drawHelicopter(QPainter& painter) {
  const QColor paint(29, 53, 87), light(236, 240, 244), glass(150, 190, 220);
  drawShadow(painter, 76, 290);
  drawBar(painter, QPointF(130, 160), QPointF(122, 180), light.darker(140), 3);  // the skids' legs
  drawBar(painter, QPointF(220, 160), QPointF(228, 180), light.darker(140), 3);
  drawBar(painter, QPointF(70, 170), QPointF(84, 180), light.darker(140), 4);
  drawBar(painter, QPointF(84, 180), QPointF(268, 180), light.darker(140), 4);
  drawShape(painter, {{250, 106}, {414, 112}, {414, 124}, {250, 138}}, paint);  // the boom
  drawShape(painter, {{398, 114}, {410, 70}, {428, 70}, {424, 126}}, paint);    // the fin
  painter.setPen(QPen(paint.darker(160), 2.5));
  painter.setBrush(paint);
  painter.drawRoundedRect(QRectF(84, 88, 184, 74), 37, 37);  // the cabin
  drawShape(painter, {{96, 150}, {262, 136}, {262, 142}, {104, 156}}, light, 0);
  drawShape(painter, {{92, 120}, {108, 98}, {150, 92}, {150, 124}}, glass, 0);
  drawShape(painter, {{160, 96}, {204, 96}, {204, 122}, {160, 122}}, glass, 0);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(60, 60, 66, 110));  // the tail rotor, turning
  painter.drawEllipse(QPointF(412, 92), 22, 22);
  painter.setBrush(QColor(60, 60, 66));
  painter.drawRect(QRectF(170, 68, 10, 22));               // the mast
  painter.drawRoundedRect(QRectF(40, 60, 372, 8), 4, 4);   // the blades
  painter.drawRoundedRect(QRectF(154, 58, 42, 13), 6, 6);  // their hub
}

// A business jet in flight: a slim body with its engines at the back under a high tail.
void drawJet(QPainter& painter) {
  const QColor paint(248, 248, 250), trim(30, 50, 96);
  drawShape(painter, {{374, 112}, {398, 42}, {428, 42}, {424, 118}}, paint);  // the fin
  drawShape(painter, {{382, 46}, {436, 40}, {436, 48}, {388, 54}}, paint);    // the tail plane on it
  QPainterPath body(QPointF(38, 132));
  body.cubicTo(38, 114, 70, 108, 112, 108);
  body.lineTo(344, 108);
  body.lineTo(424, 114);
  body.lineTo(428, 124);
  body.lineTo(332, 148);
  body.lineTo(112, 150);
  body.cubicTo(70, 150, 38, 148, 38, 132);
  painter.setPen(QPen(paint.darker(160), 2.5));
  painter.setBrush(paint);
  painter.drawPath(body);
  drawShape(painter, {{70, 138}, {330, 138}, {420, 120}, {424, 125}, {332, 144}, {74, 144}}, trim, 0);
  drawShape(painter, {{62, 122}, {80, 112}, {100, 112}, {96, 124}}, kGlass, 0);  // the cockpit
  painter.setPen(Qt::NoPen);
  painter.setBrush(kGlass);
  for (int i = 0; i < 7; ++i) painter.drawEllipse(QPointF(134 + 26 * i, 124), 6, 7);
  drawShape(painter, {{186, 144}, {250, 142}, {334, 164}, {302, 166}}, QColor(200, 204, 212));  // the wing
  drawShape(painter, {{330, 108}, {350, 108}, {346, 118}, {334, 118}}, paint);                  // the pylon
  painter.setPen(QPen(paint.darker(160), 2.5));
  painter.setBrush(paint);
  painter.drawRoundedRect(QRectF(300, 90, 80, 24), 12, 12);  // the engine
  painter.setBrush(kTyre);
  painter.drawEllipse(QPointF(304, 102), 4, 9);
}

// The sky deepens into the sea by small steps: a hard waterline would end at the picture's
// sides as a cut.
void drawSea(QPainter& painter) {
  QLinearGradient sea(0, 0, 0, kSize.height());
  sea.setColorAt(0, kVehicleSky);
  sea.setColorAt(0.55, QColor(190, 215, 240));
  sea.setColorAt(1, QColor(40, 100, 165));
  painter.fillRect(QRectF(QPointF(0, 0), QSizeF(kSize)), sea);
}

// A motor yacht in profile, bow on the left: a sleek hull and tiers of raked decks banded with
// dark glass, with no funnel and no rows of cabins' portholes (as a ferry or a liner has).
struct YachtProfile {
  QPolygonF hull;
  QColor hullPaint;
  std::vector<QPolygonF> decks;  // from the lowest up
};

void drawYacht(QPainter& painter, const YachtProfile& yacht) {
  drawSea(painter);
  const QRectF outline = yacht.hull.boundingRect();
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 255, 255, 150));  // the wake
  painter.drawEllipse(QRectF(outline.left() + 30, outline.bottom() - 8, outline.width() - 40, 14));
  drawShape(painter, yacht.hull, yacht.hullPaint);
  const QColor white(246, 246, 244);
  for (const QPolygonF& deck : yacht.decks) {
    drawShape(painter, deck, white);
    QPolygonF glass = deck;
    const QPointF middle = glass.boundingRect().center();
    for (QPointF& point : glass)
      point = middle + QPointF((point.x() - middle.x()) * 0.84, (point.y() - middle.y()) * 0.42);
    drawShape(painter, glass, kGlass, 0);
  }
}

void drawMotorYacht(QPainter& painter) {
  drawYacht(painter, {{{44, 118}, {128, 130}, {430, 130}, {430, 160}, {140, 170}, {96, 160}},
                      QColor(246, 246, 244),
                      {{{150, 130}, {184, 100}, {372, 100}, {392, 130}},
                       {{214, 100}, {240, 76}, {330, 76}, {348, 100}},
                       {{280, 76}, {290, 56}, {300, 56}, {306, 76}}}});
  painter.setPen(QPen(QColor(30, 50, 96), 4));
  painter.drawLine(QPointF(74, 142), QPointF(428, 142));  // the line along its hull
}

// Taller: a dark hull under four tiers of white decks and a mast.
void drawSuperyacht(QPainter& painter) {
  drawYacht(painter, {{{40, 118}, {116, 132}, {440, 132}, {440, 164}, {136, 176}, {92, 164}},
                      QColor(28, 46, 84),
                      {{{114, 132}, {154, 104}, {414, 104}, {430, 132}},
                       {{156, 104}, {190, 80}, {388, 80}, {400, 104}},
                       {{204, 80}, {234, 58}, {348, 58}, {360, 80}},
                       {{250, 58}, {268, 40}, {322, 40}, {330, 58}}}});
  drawShape(painter, {{288, 40}, {296, 14}, {302, 14}, {306, 40}}, QColor(246, 246, 244));  // the mast
}

// The shapes seen from above: a four-engined transport and a flying wing.
void drawCargoPlane(QPainter& painter) {
  const QColor paint(92, 107, 58), edge(58, 68, 36);
  painter.setPen(QPen(edge, 2.5));
  painter.setBrush(paint);
  // The tail plane, the wing with its four engines, then the body over them (nose on the right).
  painter.drawRoundedRect(QRectF(92, 78, 40, 84), 8, 8);
  painter.drawRoundedRect(QRectF(226, 14, 54, 212), 10, 10);
  for (double y : {40, 78, 150, 188}) painter.drawRoundedRect(QRectF(270, y - 9, 40, 18), 8, 8);
  QPainterPath body;
  body.addRoundedRect(QRectF(84, 102, 336, 36), 18, 18);
  painter.drawPath(body);
  painter.setBrush(kGlass);
  painter.drawRoundedRect(QRectF(392, 110, 16, 20), 6, 6);  // the cockpit's glass
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(245, 245, 240));
  painter.drawEllipse(QPointF(252, 52), 9, 9);  // a roundel on each wing
  painter.drawEllipse(QPointF(252, 188), 9, 9);
}

void drawFlyingWing(QPainter& painter) {
  // Nose up, the trailing edge a saw, as the stealth bombers are built.
  // Drawn within the middle of the picture, which a row shows whole.
  const QPolygonF wing({{240, 50},
                        {420, 150},
                        {410, 164},
                        {356, 140},
                        {306, 166},
                        {240, 144},
                        {174, 166},
                        {124, 140},
                        {70, 164},
                        {60, 150}});
  painter.setPen(QPen(QColor(18, 19, 22), 3));
  painter.setBrush(QColor(52, 55, 62));
  painter.drawPolygon(wing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(90, 96, 108));
  painter.drawPolygon(QPolygonF({{240, 62}, {262, 96}, {240, 104}, {218, 96}}));  // the cockpit
}

void drawCarrier(QPainter& painter) {
  drawSea(painter);
  const QColor grey(110, 119, 129), dark(70, 76, 84);
  painter.setPen(QPen(dark, 2.5));
  painter.setBrush(grey);
  painter.drawPolygon(QPolygonF({{44, 126}, {438, 126}, {426, 158}, {408, 190}, {100, 190}, {66, 160}}));
  painter.setBrush(dark);
  painter.drawRect(QRectF(40, 118, 402, 9));  // the flight deck
  painter.setBrush(grey);
  painter.drawRect(QRectF(330, 74, 44, 44));  // the island
  painter.drawRect(QRectF(346, 44, 8, 30));   // its mast
  painter.setBrush(kGlass);
  painter.drawRect(QRectF(336, 82, 32, 10));
  for (double x : {80, 156, 232}) drawEmoji(painter, QStringLiteral("✈️"), 34, QRectF(x, 88, 60, 30));
}

}  // namespace

bool drawVehicle(QPainter& painter, const std::string& subject) {
  const bool night = subject == "flying wing";
  fillGradient(painter, night ? QColor(120, 140, 175) : kVehicleSky,
               night ? QColor(230, 170, 140) : kVehicleGround, kSize);
  if (const auto car = carProfiles().find(subject); car != carProfiles().end()) {
    drawCar(painter, car->second);
    return true;
  }
  static const std::map<std::string, void (*)(QPainter&)> shapes{
      {"kick scooter", drawScooter},   {"prop plane", drawPropPlane},   {"helicopter", drawHelicopter},
      {"business jet", drawJet},       {"motor yacht", drawMotorYacht}, {"superyacht", drawSuperyacht},
      {"cargo plane", drawCargoPlane}, {"flying wing", drawFlyingWing}, {"aircraft carrier", drawCarrier},
  };
  const auto shape = shapes.find(subject);
  if (shape == shapes.end()) return false;
  shape->second(painter);
  return true;
}

}  // namespace lumora::listing_art
