/*
 * Looks up a picture by name: first a compiled-in image file, else a picture drawn from the name,
 * which is kept in a small process-wide cache. Drawn pictures are chosen by key (the lower-cased
 * name without its extension), tested in a fixed order: wordmark table, listings, numbered rings
 * and studio marks, awards, offer and placeholder icons, review badges, and last the portraits.
 * Colours and skin tones come from a hash of the key that does not change between runs, so the
 * same name draws the same picture. Names are checked with isValidName before any lookup.
 */
#include "platform/uikit/AssetCatalog.hpp"

#include <QGlyphRun>
#include <QLinearGradient>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <list>
#include <map>
#include <optional>
#include <vector>

#include "platform/foundation/EmbeddedResources.hpp"
#include "platform/uikit/LaidOutText.hpp"
#include "platform/uikit/ListingPictures.hpp"
#include "platform/uikit/PictureDrawing.hpp"
#include "platform/uikit/Style.hpp"

namespace lumora {

namespace {
std::optional<std::string_view> findAsset(const std::string& name) {
  if (!AssetCatalog::isValidName(name)) return std::nullopt;
  // The first extension that exists wins, in this order; an invalid name never reaches the
  // resource lookup.
  for (const char* extension : {".png", ".jpg", ".jpeg"})
    if (auto bytes = embeddedResource("images/" + name + extension)) return bytes;
  return std::nullopt;
}

// A stable number from the name (not Qt's seeded hash), so a name draws the same picture in
// every run.
std::uint32_t stableHash(const std::string& text) {
  std::uint32_t h = 2166136261u;
  // Each byte is mixed in by an xor and then a multiply that wraps at 32 bits.
  for (unsigned char c : text) h = (h ^ c) * 16777619u;
  return h;
}

constexpr int kSide = kPictureSide;

QColor hueColor(std::uint32_t seed, int saturation, int value) {
  // Hue is the seed modulo 360; saturation and value come from the caller.
  return QColor::fromHsv(int(seed % 360), saturation, value);
}

void drawWordmark(QPainter& painter, const QString& text, const QColor& color, double size, QRectF area) {
  QFont font = uiFont("Avenir Next Heavy", size);
  // Long marks shrink to the tile rather than spill over it.
  const double width = QFontMetricsF(font).horizontalAdvance(text);
  // Scaled down in proportion: size 54 with a mark 300 px wide in a 248 px area gives 54 × 248 /
  // 300 = 44 px, and never less than 8.
  if (width > area.width()) font.setPixelSize(std::max(8, int(size * area.width() / width)));
  painter.setFont(font);
  painter.setPen(color);
  drawTextLine(painter, area, Qt::AlignCenter, text);
}

QString skinTone(std::uint32_t seed, bool darker) {
  static const std::array<char32_t, 5> kTones{0x1F3FB, 0x1F3FC, 0x1F3FD, 0x1F3FE, 0x1F3FF};
  // darker picks one of the last two of the five entries, otherwise one of the first three.
  const std::size_t index = darker ? 3 + seed % 2 : seed % 3;
  return QString::fromUcs4(&kTones[index], 1);
}

// A head-and-shoulders portrait: a person on a soft colour, both chosen from the name.
QImage portrait(const std::string& key, const QString& person, std::optional<bool> darker = std::nullopt) {
  const std::uint32_t seed = stableHash(key);
  QImage image(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, true);
  // Different bit ranges of one seed pick the two gradient hues, the tone and, when darker is not
  // given, the darkness (set when (seed >> 20) % 3 is 0).
  fillGradient(painter, hueColor(seed, 70, 250), hueColor(seed >> 9, 110, 225));
  drawEmoji(painter, person + skinTone(seed >> 18, darker.value_or((seed >> 20) % 3 == 0)), 150,
            QRectF(0, 30, kSide, kSide));
  return image;
}

QImage emojiTile(const QString& emoji, const QColor& top, const QColor& bottom) {
  QImage image(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, true);
  fillGradient(painter, top, bottom);
  drawEmoji(painter, emoji, 140);
  return image;
}

QImage wordmarkTile(const QString& text, const QColor& background, const QColor& ink, const QColor& accent) {
  QImage image(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.fillRect(image.rect(), background);
  painter.fillRect(QRectF(40, 168, kSide - 80, 8), accent);
  drawWordmark(painter, text, ink, 54, QRectF(16, 60, kSide - 32, 100));
  return image;
}

QImage greyed(QImage image) {
  // Every pixel becomes its qGray value with its alpha kept; the image is taken by value, so the
  // caller's image is untouched.
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      const int g = qGray(c.rgb());
      image.setPixelColor(x, y, QColor(g, g, g, c.alpha()));
    }
  return image;
}

// A review badge: the fruit or the popcorn on a coloured disc, greyed when the title has no score.
QImage reviewBadge(const QString& emoji, const QColor& disc, bool grey, const QString& mark = {}) {
  QImage image(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(Qt::NoPen);
  painter.setBrush(disc);
  // A 12 px margin surrounds the disc; the optional mark sits on an 80 px white circle in the
  // bottom-right corner.
  painter.drawEllipse(QRectF(12, 12, kSide - 24, kSide - 24));
  drawEmoji(painter, emoji, 120);
  if (!mark.isEmpty()) {
    painter.setBrush(QColor(255, 255, 255));
    painter.drawEllipse(QRectF(kSide - 92, kSide - 92, 80, 80));
    drawEmoji(painter, mark, 52, QRectF(kSide - 92, kSide - 92, 80, 80));
  }
  // Ended before the pixels are read or copied, so the drawing is complete in what is returned.
  painter.end();
  return grey ? greyed(image) : image;
}

struct Wordmark {
  const char* key;
  const char* text;
  QRgb background, ink, accent;
};
constexpr std::array<Wordmark, 9> kWordmarks{{
    {"metflix", "METFLIX", 0xff141414, 0xffe50914, 0xffe50914},
    {"hpomax", "HPO max", 0xff1b0b5e, 0xffffffff, 0xff8a5cff},
    {"bisney", "Bisney+", 0xff0b1d4d, 0xffffffff, 0xff2fd2ff},
    {"tulu", "tulu", 0xff1ce783, 0xff0b0c0f, 0xff0b0c0f},
    {"prymevideo", "pryme", 0xff0f171e, 0xff00a8e1, 0xffffffff},
    {"pizzatv", "PizzaTV+", 0xfff8f0e3, 0xffc0392b, 0xfff39c12},
    {"youvideo", "YouView", 0xffffffff, 0xffd81e1e, 0xff202020},
    {"boxofficegojo", "BOX OFFICE", 0xfff5c518, 0xff121212, 0xff121212},
    {"screenactorsunion", "SAU", 0xff1c2a4a, 0xfff2c14e, 0xfff2c14e},
}};

constexpr std::array<QRgb, 7> kRingStones{0xffd6f0ff, 0xffe8f7ff, 0xffffd6e5, 0xffd6fff2,
                                          0xfffff0c2, 0xffe2d6ff, 0xffc2fff4};
constexpr std::array<QRgb, 4> kStudioInks{0xffffd166, 0xff06d6a0, 0xffef476f, 0xff118ab2};
constexpr std::array<const char*, 4> kStudioMarks{"🎬", "🎥", "🌟", "🎞️"};

QImage studioLogo(int option) {
  // Any option above 4 draws the fourth style: 7 gives index 3.
  const std::size_t i = std::size_t(std::clamp(option, 1, 4) - 1);
  QImage image(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.fillRect(image.rect(), QColor(18, 18, 24));
  painter.setPen(QPen(QColor(kStudioInks[i]), 6));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(QRectF(24, 24, kSide - 48, kSide - 48));
  drawEmoji(painter, QString::fromUtf8(kStudioMarks[i]), 72, QRectF(0, 40, kSide, 90));
  drawWordmark(painter, QStringLiteral("STUDIO"), QColor(kStudioInks[i]), 34,
               QRectF(40, 134, kSide - 80, 50));
  return image;
}

QImage award(bool television) {
  QImage image(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, true);
  QRadialGradient glow(kSide / 2.0, kSide / 2.0, kSide * 0.7);
  glow.setColorAt(0, television ? QColor(70, 40, 110) : QColor(60, 40, 10));
  glow.setColorAt(1, QColor(12, 10, 16));
  painter.fillRect(image.rect(), glow);
  drawEmoji(painter, QString::fromUtf8(television ? "🏅" : "🏆"), 150);
  return image;
}

// The name without its extension, in lower case.
std::string pictureKey(const std::string& name) {
  // rfind gives npos when there is no dot, and substr then keeps the whole name: "Woman17.PNG"
  // gives "woman17", "ring3" stays "ring3", and a name that is only an extension, such as ".png",
  // keeps it.
  std::string stem = name.substr(0, name.rfind('.'));
  if (stem.empty()) stem = name;
  std::string key;
  for (unsigned char c : stem) key += char(std::tolower(c));
  return key;
}

// The game's own picture for a name that has no image file.
QImage drawnPicture(const std::string& name) {
  const std::string key = pictureKey(name);

  // Order matters: the first test that matches decides, so a key in this table never becomes a
  // portrait.
  for (const Wordmark& mark : kWordmarks)
    if (key == mark.key)
      return wordmarkTile(QString::fromUtf8(mark.text), QColor::fromRgba(mark.background),
                          QColor::fromRgba(mark.ink), QColor::fromRgba(mark.accent));
  if (listingPictureOfKey(key)) return drawListingPicture(key);
  // Only ring1 to ring7 have a stone colour; any other number falls through to the later tests.
  if (int n = pictureNumber(key, "ring"); n >= 1 && n <= int(kRingStones.size()))
    return emojiTile(QStringLiteral("💍"), QColor::fromRgba(kRingStones[std::size_t(n - 1)]),
                     QColor(40, 40, 60));
  if (int n = pictureNumber(key, "studiooption"); n >= 1) return studioLogo(n);
  if (key == "oskaraward") return award(false);
  if (key == "emmeaward") return award(true);
  // The offer sheets' pictures: a brand's deal, a film's pitch, a royalty.
  if (key == "endorsementdeal")
    return emojiTile(QStringLiteral("🤝"), QColor(255, 236, 179), QColor(245, 180, 90));
  if (key == "angelpitch")
    return emojiTile(QStringLiteral("💡"), QColor(214, 236, 255), QColor(150, 190, 240));
  if (key == "royaltydeal")
    return emojiTile(QStringLiteral("💰"), QColor(226, 214, 255), QColor(170, 150, 230));
  // Any key that starts with emptyprofile gets the placeholder, whatever follows.
  if (key == "casticon" || key.rfind("emptyprofile", 0) == 0)
    return emojiTile(QStringLiteral("👤"), QColor(229, 233, 240), QColor(198, 205, 216));

  const QColor fresh(233, 62, 48), rotten(106, 160, 45), hot(255, 149, 0), plain(250, 200, 60);
  if (key == "certifiedfreshbanana")
    return reviewBadge(QStringLiteral("🍌"), fresh, false, QStringLiteral("✅"));
  if (key == "bananaonly") return reviewBadge(QStringLiteral("🍌"), plain, false);
  if (key == "spoiledbanana") return reviewBadge(QStringLiteral("🍌"), rotten, false, QStringLiteral("🤢"));
  if (key == "greyedbanana") return reviewBadge(QStringLiteral("🍌"), plain, true);
  if (key == "verifiedhot") return reviewBadge(QStringLiteral("🍿"), hot, false, QStringLiteral("🔥"));
  if (key == "popcornonly") return reviewBadge(QStringLiteral("🍿"), fresh, false);
  if (key == "rottenpopcorn")
    return reviewBadge(QStringLiteral("🍿"), rotten, false, QStringLiteral("🤢"));
  if (key == "greyedpopcorn") return reviewBadge(QStringLiteral("🍿"), fresh, true);

  // People: partners and matches ("woman17"), children ("femalechildb2"); any other name is a
  // portrait too (a star's picture is named after the star).
  if (pictureNumber(key, "woman") >= 0) return portrait(key, QStringLiteral("👩"));
  if (pictureNumber(key, "man") >= 0) return portrait(key, QStringLiteral("👨"));
  // The size check makes sure a letter follows the prefix before it is read: "femalechildb2" reads
  // 'b' and draws the darker set, "femalechildw1" the lighter; a bare "malechild" falls through to
  // the generic portrait.
  for (const auto& [prefix, person] : {std::pair{"femalechild", "👧"}, std::pair{"malechild", "👦"}})
    if (key.rfind(prefix, 0) == 0 && key.size() > std::strlen(prefix)) {
      // The child's picture set follows the parent's (set "b" or "w").
      return portrait(key, QString::fromUtf8(person), key[std::strlen(prefix)] == 'b');
    }
  return portrait(key, QStringLiteral("🧑"));
}
}  // namespace

bool AssetCatalog::isValidName(const std::string& name) {
  // Sizes are in bytes; bytes from 0x80 up pass, so UTF-8 names are accepted, while separators,
  // control characters and ".." are not.
  if (name.empty() || name.size() > 128 || name.find("..") != std::string::npos) return false;
  for (unsigned char c : name)
    if (c == '/' || c == '\\' || c < 0x20) return false;
  return true;
}

std::optional<ListingPicture> AssetCatalog::listingPicture(const std::string& name) {
  // The key drops the extension and the case, so "Ring3.PNG" and "ring3" look up the same entry.
  return isValidName(name) ? listingPictureOfKey(pictureKey(name)) : std::nullopt;
}

bool AssetCatalog::contains(const std::string& name) {
  // True only for an image file; a name that would be drawn counts as absent.
  return findAsset(name).has_value();
}

QImage AssetCatalog::image(const std::string& name) {
  if (auto bytes = findAsset(name)) {
    QImage image;
    // Pictures decoded from files are not cached here; a file that fails to decode falls through
    // to the drawn picture.
    if (image.loadFromData(reinterpret_cast<const uchar*>(bytes->data()), int(bytes->size()))) return image;
  }
  // The pictures drawn last are kept: a list asks for the same names again as its rows come
  // back into view. One still shown costs nothing to keep (its view shares it); of those no
  // longer shown only the last few are kept, 230 KB each: each person's portrait is their own,
  // and a long career names thousands of people.
  constexpr std::size_t kKeptPictures = 24;
  constexpr std::size_t kKeptUnshown = 8;
  static std::list<std::pair<std::string, QImage>> drawn;  // most recent first
  static std::map<std::string, std::list<std::pair<std::string, QImage>>::iterator> byName;
  // Every invalid name shares the one cached picture drawn for "?".
  const std::string key = isValidName(name) ? name : std::string("?");
  if (const auto it = byName.find(key); it != byName.end()) {
    // A hit moves the entry to the front in place; the map's iterator stays valid because splicing
    // a list does not invalidate it.
    drawn.splice(drawn.begin(), drawn, it->second);
    return drawn.front().second;
  }
  drawn.emplace_front(key, drawnPicture(key));
  byName[key] = drawn.begin();
  std::size_t unshown = 0, kept = 0;
  for (auto it = drawn.begin(); it != drawn.end();) {
    // Walks from the most recent entry. An entry whose image is shared with a view (not detached)
    // is kept without using the unshown allowance; an unshown one is kept only while fewer than 8
    // have been; nothing past 24 is kept. The new picture is held only by the list, so it is the
    // first unshown one. Example: 30 entries, none of them shown, keep the newest 8.
    if (kept < kKeptPictures && (!it->second.isDetached() || unshown++ < kKeptUnshown)) {
      ++kept;
      ++it;
      continue;
    }
    // Erasing drops only the cache's copy; a view that still shares the image keeps it.
    byName.erase(it->first);
    it = drawn.erase(it);
  }
  return drawn.front().second;
}

}  // namespace lumora
