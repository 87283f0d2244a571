#include "platform/uikit/ListingPictures.hpp"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <array>
#include <map>
#include <vector>

#include "platform/uikit/PictureDrawing.hpp"

namespace lumora {

// Named rather than anonymous: the build joins the platform's files into one, where another's
// helpers could share a name.
namespace listing_art {

// A listing's picture is as wide as the rows that show it (twice its height), its subject well
// inside it: a square one was cropped to the row, and the subject cut with it.
constexpr QSize kSize(2 * kPictureSide, kPictureSide);
constexpr double kGround = 186;  // where a vehicle's wheels stand
const QColor kVehicleSky(226, 240, 255), kVehicleGround(180, 205, 235);

// Where a home stands: the sky down to the horizon, the ground (a lawn, a field, the sea) below it.
struct Scene {
  QRgb skyTop, skyBottom, groundTop, groundBottom;
};
constexpr Scene kGarden{0xffcde6fa, 0xffeef6ff, 0xff9bcb7c, 0xff6ea85a};
constexpr Scene kField{0xffd2e8fa, 0xfff2f7ff, 0xffe6c870, 0xffc9a450};
constexpr Scene kTropic{0xff96e1f0, 0xffdcf5fa, 0xfff5e1aa, 0xffe6cd96};
constexpr Scene kCoast{0xffbee1fa, 0xffe6f2ff, 0xff4696d2, 0xff286eb4};
constexpr Scene kMeadow{0xffffe6c8, 0xfffff4e6, 0xff7cbe5a, 0xff5a9a40};
constexpr Scene kWoods{0xffc8e1f5, 0xffe8f3fb, 0xff5f9a5a, 0xff3f7040};
constexpr Scene kCity{0xff5a5096, 0xfffaaa78, 0xff5a5a6a, 0xff34343e};
constexpr Scene kDusk{0xffff9f5a, 0xffffdc96, 0xff3c6e46, 0xff285032};
constexpr double kHorizon = 172;

// How the name's motif stands with the dwelling: behind it (a mountain, an island), or beside it.
enum class Place { Behind, Beside };

struct HomeRow {
  ListingKind kind;
  const char* subject;  // an emoji, or "modern house" (a flat-roofed one, which no emoji draws)
  const char* motif;
  Place place;
  Scene scene;
};
constexpr const char* kModernHouse = "modern house";

// The homes by picture number (1 to 7 the first seven listings, 17 the vineyard, the others their
// listing's last two digits): the dwelling, and the name's motif or the place's.
constexpr std::array<HomeRow, 27> kHomes{{
    {ListingKind::Dwelling, "🏠", "🌷", Place::Beside, kGarden},             // Quaint and Cute
    {ListingKind::Dwelling, "🏡", "🏔️", Place::Behind, kWoods},        // Peak Living
    {ListingKind::Dwelling, "🏡", "🚜", Place::Beside, kField},              // Modern Farmhouse
    {ListingKind::Dwelling, "🏡", "🦩", Place::Beside, kTropic},          // Tropical Taste
    {ListingKind::Dwelling, kModernHouse, "🌴", Place::Beside, kGarden},    // Clean Lines
    {ListingKind::Dwelling, "🏠", "🐄", Place::Beside, kMeadow},             // Barnyard Red
    {ListingKind::Dwelling, "🏠", "🛶", Place::Beside, kCoast},           // Lake Life
    {ListingKind::Dwelling, "🏘️", "🌊", Place::Beside, kCoast},        // Coastal View
    {ListingKind::Dwelling, "🏘️", "🦜", Place::Beside, kDusk},      // Edge of the World
    {ListingKind::Land, "⛰️", "🦬", Place::Beside, kField},          // Yellowstone Ranch (Land)
    {ListingKind::Dwelling, "🏠", "🐎", Place::Beside, kField},              // Mountain Ranch
    {ListingKind::Land, "🏖️", "🌴", Place::Beside, kTropic},           // Toes in the Sand (Land)
    {ListingKind::Dwelling, "🏡", "🏝️", Place::Behind, kCoast},        // Privacy Island
    {ListingKind::Dwelling, "🏰", "🌊", Place::Beside, kCoast},              // Seaside Castle
    {ListingKind::Land, "🏝️", "🐚", Place::Beside, kCoast},            // Heart Key (Land)
    {ListingKind::Dwelling, "🏡", "⛵", Place::Beside, kCoast},              // Family Relaxation
    {ListingKind::Dwelling, "🏛️", "🍇", Place::Beside, kField},        // Estate and Vineyard
    {ListingKind::Dwelling, "🏛️", "🏺", Place::Beside, kTropic},    // Lavish Luxury
    {ListingKind::Land, "🏖️", "🌺", Place::Beside, kCoast},            // Private Hawaiian Beach (Land)
    {ListingKind::Dwelling, "🏰", "⛲", Place::Beside, kGarden},             // The Stone Estate
    {ListingKind::Dwelling, "🏢", "🗽", Place::Beside, kCity},               // Manhattan Penthouse
    {ListingKind::Dwelling, kModernHouse, "🌾", Place::Beside, kField},     // Modern Country
    {ListingKind::Dwelling, "🏘️", "⛱️", Place::Beside, kTropic},  // Oceanside Villa
    {ListingKind::Dwelling, "🏢", "🌊", Place::Beside, kCoast},              // Billionaires Row (Oceanfront)
    {ListingKind::Dwelling, kModernHouse, "🏄", Place::Beside, kCoast},     // Pacific Coast Dreams
    {ListingKind::Dwelling, "🏠", "🦌", Place::Beside, kWoods},           // Quiet Serenity
    {ListingKind::Dwelling, "🏛️", "💎", Place::Beside, kCoast},        // Crystal Waters
}};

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

QImage homePicture(const HomeRow& home) {
  QImage image(kSize, QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, true);
  QLinearGradient sky(0, 0, 0, kHorizon);
  sky.setColorAt(0, QColor::fromRgba(home.scene.skyTop));
  sky.setColorAt(1, QColor::fromRgba(home.scene.skyBottom));
  painter.fillRect(QRectF(0, 0, kSize.width(), kHorizon), sky);
  QLinearGradient ground(0, kHorizon, 0, kSize.height());
  ground.setColorAt(0, QColor::fromRgba(home.scene.groundTop));
  ground.setColorAt(1, QColor::fromRgba(home.scene.groundBottom));
  painter.fillRect(QRectF(0, kHorizon, kSize.width(), kSize.height() - kHorizon), ground);
  const QString motif = QString::fromUtf8(home.motif);
  if (home.place == Place::Behind) drawEmoji(painter, motif, 150, QRectF(250, 10, 200, 170));
  if (home.subject == std::string(kModernHouse)) {
    drawModernHouse(painter, QPointF(200, 196));
  } else {
    drawEmoji(painter, QString::fromUtf8(home.subject), 150, QRectF(100, 30, 200, 170));
  }
  if (home.place == Place::Beside) drawEmoji(painter, motif, 90, QRectF(310, 100, 120, 110));
  return image;
}

// The cars the emoji face draws alike (or as a taxi), in profile, each of its own kind: the
// outline of the body (nose on the left) through these points, its cabin's, and where the
// wheels stand, on the 480 x 240 picture.
struct CarProfile {
  std::vector<QPointF> body;
  std::vector<QPointF> cabin;
  double frontWheel, rearWheel, wheelRadius;
  QRgb paint;
  bool spareWheel = false;  // on its tail, as an off-roader carries it
};

void drawCar(QPainter& painter, const CarProfile& car) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 0, 0, 40));
  const QRectF outline = QPolygonF(QList<QPointF>(car.body.begin(), car.body.end())).boundingRect();
  painter.drawEllipse(QRectF(outline.left(), kGround - 6, outline.width(), 14));  // its shadow
  const QColor paint = QColor::fromRgb(car.paint);
  const QColor tyre(30, 30, 34), hub(190, 195, 205);
  if (car.spareWheel) {
    painter.setBrush(tyre);
    painter.drawEllipse(QPointF(outline.right() + 4, 140), 14, 24);
  }
  painter.setPen(QPen(paint.darker(160), 3));
  painter.setBrush(paint.darker(115));
  painter.drawPolygon(QPolygonF(QList<QPointF>(car.cabin.begin(), car.cabin.end())));
  painter.setBrush(paint);
  painter.drawPolygon(QPolygonF(QList<QPointF>(car.body.begin(), car.body.end())));
  // The glass: the cabin drawn smaller towards its middle.
  QPolygonF glass(QList<QPointF>(car.cabin.begin(), car.cabin.end()));
  const QPointF middle = glass.boundingRect().center();
  for (QPointF& point : glass) point = middle + (point - middle) * 0.78 + QPointF(0, 4);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(40, 60, 80, 220));
  painter.drawPolygon(glass);
  for (double x : {car.frontWheel, car.rearWheel}) {
    const QPointF centre(x, kGround - car.wheelRadius);
    painter.setBrush(tyre);
    painter.drawEllipse(centre, car.wheelRadius, car.wheelRadius);
    painter.setBrush(hub);
    painter.drawEllipse(centre, car.wheelRadius * 0.5, car.wheelRadius * 0.5);
  }
}

// The cars drawn in profile, by picture number.
const std::map<int, CarProfile>& carProfiles() {
  static const std::map<int, CarProfile> cars{
      {3,
       {{{74, 178}, {72, 128}, {84, 116}, {396, 116}, {408, 126}, {408, 178}},
        {{112, 118}, {128, 66}, {352, 66}, {366, 118}},
        132,
        344,
        31,
        0xff6b7a3c,
        true}},
      {4,
       {{{62, 170}, {66, 142}, {112, 126}, {392, 122}, {418, 132}, {420, 172}, {404, 180}, {76, 180}},
        {{140, 126}, {200, 82}, {332, 78}, {398, 124}},
        128,
        352,
        28,
        0xff8797ad}},
      {6,
       {{{62, 168}, {70, 142}, {150, 128}, {380, 128}, {418, 140}, {420, 172}, {404, 178}, {80, 178}},
        {{190, 130}, {250, 92}, {320, 92}, {400, 132}},
        135,
        350,
        27,
        0xffd7263d}},
      {7,
       {{{56, 168}, {62, 146}, {150, 130}, {400, 126}, {424, 136}, {424, 170}, {408, 178}, {72, 178}},
        {{160, 132}, {228, 90}, {316, 90}, {394, 128}},
        132,
        356,
        26,
        0xff2a9d8f}},
      {8,
       {{{58, 166}, {64, 140}, {160, 126}, {400, 124}, {420, 132}, {422, 170}, {406, 178}, {74, 178}},
        {{175, 128}, {225, 88}, {340, 88}, {385, 126}},
        130,
        355,
        27,
        0xff3a6ea5}},
      {9,
       {{{52, 176}, {54, 124}, {68, 110}, {418, 108}, {432, 120}, {432, 176}, {418, 182}, {60, 182}},
        {{98, 112}, {122, 60}, {384, 60}, {414, 110}},
        122,
        368,
        31,
        0xff2b2f38}},
      {10,
       {{{40, 170}, {48, 156}, {170, 142}, {400, 136}, {432, 146}, {434, 172}, {416, 180}, {58, 180}},
        {{200, 144}, {262, 110}, {318, 110}, {384, 140}},
        122,
        362,
        24,
        0xfff5b700}},
      {11,
       {{{50, 166}, {58, 140}, {200, 126}, {392, 124}, {428, 134}, {430, 170}, {412, 178}, {66, 178}},
        {{240, 128}, {286, 94}, {350, 94}, {410, 128}},
        128,
        368,
        27,
        0xff1f5e3c}},
      {12,
       {{{36, 168}, {42, 148}, {96, 134}, {414, 130}, {440, 140}, {442, 170}, {426, 178}, {52, 178}},
        {{262, 132}, {300, 100}, {356, 100}, {420, 130}},
        112,
        376,
        26,
        0xffa9b1bb}},
      {13,
       {{{40, 166}, {46, 144}, {112, 134}, {418, 132}, {438, 142}, {440, 170}, {426, 178}, {54, 178}},
        {{136, 136}, {164, 102}, {384, 102}, {410, 134}},
        96,
        386,
        24,
        0xff22232a}},
  };
  return cars;
}

// The shapes no emoji draws: a four-engined transport and a flying wing from above, an aircraft
// carrier from the side.
constexpr const char* kCargoPlane = "cargo plane";
constexpr const char* kFlyingWing = "flying wing";
constexpr const char* kCarrier = "aircraft carrier";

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
  painter.setBrush(QColor(40, 60, 80));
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
  // The sky deepens into the sea by small steps: a hard waterline would end at the picture's
  // sides as a cut.
  QLinearGradient sea(0, 0, 0, kSize.height());
  sea.setColorAt(0, kVehicleSky);
  sea.setColorAt(0.55, QColor(190, 215, 240));
  sea.setColorAt(1, QColor(40, 100, 165));
  painter.fillRect(QRectF(QPointF(0, 0), QSizeF(kSize)), sea);
  const QColor grey(110, 119, 129), dark(70, 76, 84);
  painter.setPen(QPen(dark, 2.5));
  painter.setBrush(grey);
  painter.drawPolygon(QPolygonF({{44, 126}, {438, 126}, {426, 158}, {408, 190}, {100, 190}, {66, 160}}));
  painter.setBrush(dark);
  painter.drawRect(QRectF(40, 118, 402, 9));  // the flight deck
  painter.setBrush(grey);
  painter.drawRect(QRectF(330, 74, 44, 44));  // the island
  painter.drawRect(QRectF(346, 44, 8, 30));   // its mast
  painter.setBrush(QColor(40, 60, 80));
  painter.drawRect(QRectF(336, 82, 32, 10));
  for (double x : {80, 156, 232}) drawEmoji(painter, QStringLiteral("✈️"), 34, QRectF(x, 88, 60, 30));
}

struct VehicleRow {
  ListingKind kind;
  const char* subject;  // an emoji, a car in profile (by the profile's name) or a drawn shape
  const char* motif;
};

// The vehicles by picture number.
const std::array<VehicleRow, 21>& vehicles() {
  static const std::array<VehicleRow, 21> rows{{
      {ListingKind::Scooter, "🛴", ""},
      {ListingKind::Car, "🚗", ""},
      {ListingKind::Car, "classic 4x4", ""},
      {ListingKind::Car, "crossover", ""},
      {ListingKind::Car, "🚙", ""},  // the trail jeep
      {ListingKind::Car, "sports coupé", ""},
      {ListingKind::Car, "electric saloon", "⚡"},
      {ListingKind::Car, "sports saloon", ""},
      {ListingKind::Car, "luxury 4x4", ""},
      {ListingKind::Car, "supercar", ""},
      {ListingKind::Car, "grand tourer", ""},
      {ListingKind::Car, "luxury grand tourer", ""},
      {ListingKind::Car, "limousine", ""},
      {ListingKind::Ship, "🛥️", ""},
      {ListingKind::Ship, "🛳️", ""},
      {ListingKind::Plane, "🛩️", ""},
      {ListingKind::Helicopter, "🚁", ""},
      {ListingKind::Plane, "✈️", ""},
      {ListingKind::Plane, kCargoPlane, ""},
      {ListingKind::Plane, kFlyingWing, ""},
      {ListingKind::Ship, kCarrier, "✈️"},
  }};
  return rows;
}

QImage vehiclePicture(int number) {
  const VehicleRow& row = vehicles()[std::size_t(number - 1)];
  QImage image(kSize, QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, true);
  const bool night = row.subject == std::string(kFlyingWing);
  fillGradient(painter, night ? QColor(120, 140, 175) : kVehicleSky,
               night ? QColor(230, 170, 140) : kVehicleGround, kSize);
  const std::string subject = row.subject;
  if (const auto car = carProfiles().find(number); car != carProfiles().end()) {
    drawCar(painter, car->second);
    if (*row.motif) drawEmoji(painter, QString::fromUtf8(row.motif), 40, QRectF(250, 130, 60, 44));
  } else if (subject == kCargoPlane) {
    drawCargoPlane(painter);
  } else if (subject == kFlyingWing) {
    drawFlyingWing(painter);
  } else if (subject == kCarrier) {
    drawCarrier(painter);
  } else {
    drawEmoji(painter, QString::fromUtf8(row.subject), 130, QRectF(QPointF(0, 0), QSizeF(kSize)));
  }
  return image;
}

}  // namespace listing_art

std::optional<ListingPicture> listingPictureOfKey(const std::string& key) {
  using namespace listing_art;
  if (const int n = pictureNumber(key, "house"); n >= 1 && n <= int(kHomes.size())) {
    const HomeRow& home = kHomes[std::size_t(n - 1)];
    return ListingPicture{home.kind, home.subject, home.motif};
  }
  if (const int n = pictureNumber(key, "transport"); n >= 1 && n <= int(vehicles().size())) {
    const VehicleRow& row = vehicles()[std::size_t(n - 1)];
    return ListingPicture{row.kind, row.subject, row.motif};
  }
  return std::nullopt;
}

QImage drawListingPicture(const std::string& key) {
  using namespace listing_art;
  if (const int n = pictureNumber(key, "house"); n >= 1 && n <= int(kHomes.size()))
    return homePicture(kHomes[std::size_t(n - 1)]);
  if (const int n = pictureNumber(key, "transport"); n >= 1 && n <= int(vehicles().size()))
    return vehiclePicture(n);
  return {};
}

}  // namespace lumora
