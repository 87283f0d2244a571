#include "platform/uikit/ListingPictures.hpp"

#include <QLinearGradient>
#include <QPainter>
#include <array>

#include "platform/uikit/ListingDrawings.hpp"

namespace lumora {
namespace listing_art {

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

// How the name's motif stands with the dwelling: behind it (a mountain, an island), or beside it.
enum class Place { Behind, Beside };

struct HomeRow {
  ListingKind kind;
  const char* subject;  // an emoji, or a home the game draws ("modern house", "lake villa")
  const char* motif;
  Place place;
  Scene scene;
};

// The homes by picture number (1 to 7 the first seven listings, 17 the vineyard, the others their
// listing's last two digits): the dwelling, and the name's motif or the place's.
constexpr std::array<HomeRow, 27> kHomes{{
    {ListingKind::Dwelling, "🏠", "🌷", Place::Beside, kGarden},             // Quaint and Cute
    {ListingKind::Dwelling, "🏡", "🏔️", Place::Behind, kWoods},        // Peak Living
    {ListingKind::Dwelling, "🏡", "🚜", Place::Beside, kField},              // Modern Farmhouse
    {ListingKind::Dwelling, "🏡", "🦩", Place::Beside, kTropic},          // Tropical Taste
    {ListingKind::Dwelling, "modern house", "🌴", Place::Beside, kGarden},    // Clean Lines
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
    {ListingKind::Dwelling, "vineyard estate", "🍇", Place::Beside, kField},        // Estate and Vineyard
    {ListingKind::Dwelling, "mediterranean villa", "🏺", Place::Beside, kTropic},  // Lavish Luxury
    {ListingKind::Land, "🏖️", "🌺", Place::Beside, kCoast},            // Private Hawaiian Beach (Land)
    {ListingKind::Dwelling, "🏰", "⛲", Place::Beside, kGarden},             // The Stone Estate
    {ListingKind::Dwelling, "🏢", "🗽", Place::Beside, kCity},               // Manhattan Penthouse
    {ListingKind::Dwelling, "modern house", "🌾", Place::Beside, kField},     // Modern Country
    {ListingKind::Dwelling, "🏘️", "⛱️", Place::Beside, kTropic},  // Oceanside Villa
    {ListingKind::Dwelling, "🏢", "🌊", Place::Beside, kCoast},              // Billionaires Row (Oceanfront)
    {ListingKind::Dwelling, "modern house", "🏄", Place::Beside, kCoast},     // Pacific Coast Dreams
    {ListingKind::Dwelling, "🏠", "🦌", Place::Beside, kWoods},           // Quiet Serenity
    {ListingKind::Dwelling, "lake villa", "💎", Place::Beside, kCoast},            // Crystal Waters
}};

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
  if (!drawHome(painter, home.subject, QPointF(200, 196)))
    drawEmoji(painter, QString::fromUtf8(home.subject), 150, QRectF(100, 30, 200, 170));
  if (home.place == Place::Beside) drawEmoji(painter, motif, 90, QRectF(310, 100, 120, 110));
  return image;
}

struct VehicleRow {
  ListingKind kind;
  const char* subject;  // the drawing's name (see drawVehicle)
  const char* motif;    // a car's on its door; the carrier's planes on its deck
};

// The vehicles by picture number.
const std::array<VehicleRow, 21>& vehicles() {
  static const std::array<VehicleRow, 21> rows{{
      {ListingKind::Scooter, "kick scooter", ""},
      {ListingKind::Car, "beater", ""},
      {ListingKind::Car, "classic 4x4", ""},
      {ListingKind::Car, "crossover", ""},
      {ListingKind::Car, "trail jeep", ""},
      {ListingKind::Car, "sports coupé", ""},
      {ListingKind::Car, "electric saloon", "⚡"},
      {ListingKind::Car, "sports saloon", ""},
      {ListingKind::Car, "luxury 4x4", ""},
      {ListingKind::Car, "supercar", ""},
      {ListingKind::Car, "grand tourer", ""},
      {ListingKind::Car, "luxury grand tourer", ""},
      {ListingKind::Car, "limousine", ""},
      {ListingKind::Yacht, "motor yacht", ""},
      {ListingKind::Yacht, "superyacht", ""},
      {ListingKind::Plane, "prop plane", ""},
      {ListingKind::Helicopter, "helicopter", ""},
      {ListingKind::Plane, "business jet", ""},
      {ListingKind::Plane, "cargo plane", ""},
      {ListingKind::Plane, "flying wing", ""},
      {ListingKind::Warship, "aircraft carrier", "✈️"},
  }};
  return rows;
}

QImage vehiclePicture(const VehicleRow& row) {
  QImage image(kSize, QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, true);
  drawVehicle(painter, row.subject);
  if (row.kind == ListingKind::Car && *row.motif)
    drawEmoji(painter, QString::fromUtf8(row.motif), 40, QRectF(250, 130, 60, 44));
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
    return vehiclePicture(vehicles()[std::size_t(n - 1)]);
  return {};
}

}  // namespace lumora
