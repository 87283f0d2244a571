#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTextDocument>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "platform/uikit/AttributedString.hpp"
#include "platform/uikit/ImageView.hpp"
#include "platform/uikit/Style.hpp"
#include "platform/uikit/SymbolImages.hpp"

namespace lumora::testing {
namespace {

namespace fs = std::filesystem;

fs::path symbolSources() {
  return fs::path(__FILE__).parent_path().parent_path().parent_path().parent_path() / "src";
}

std::string readFile(const fs::path& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The argument list of a call that starts at `open` (the opening parenthesis), brackets balanced.
std::string argumentsAt(const std::string& text, std::size_t open) {
  int depth = 0;
  for (std::size_t i = open; i < text.size(); ++i) {
    if (text[i] == '(') ++depth;
    if (text[i] == ')' && --depth == 0) return text.substr(open + 1, i - open - 1);
  }
  return {};
}

// Every symbol name the game's code can ask for: the literals handed to the calls that draw a
// symbol (and to the screens' own helpers that pass one on), and every dotted name in the rules'
// tables ("arrow.up.square.fill" for a rise). Outlet names ("downButton") and captions are
// not symbol names: those have capitals, blanks or brackets.
std::set<std::string> symbolNamesInSource() {
  static const std::regex call(
      R"(\b(appendSymbol|setSystemImage|symbolGlyph|makeStepperButton|stepButton|swipeButton|countText)\s*\()");
  static const std::regex literal(R"delim("([^"\\]*)")delim");
  static const std::regex symbolShape(R"(^[a-z][a-z0-9]*(\.[a-z0-9]+)*$)");
  static const std::regex dotted(R"delim("([a-z][a-z0-9]*(\.[a-z0-9]+)+)")delim");
  static const std::regex fileName(R"(\.(png|jpe?g|sqlite|log|tsv|json|html)$)");
  std::set<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(symbolSources())) {
    const fs::path& path = entry.path();
    if (path.extension() != ".cpp" && path.extension() != ".hpp") continue;
    // The store's own names ("excluded.count") are never drawn.
    if (path.generic_string().find("/platform/foundation/") != std::string::npos) continue;
    const std::string text = readFile(path);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), call); it != std::sregex_iterator(); ++it) {
      const std::string arguments = argumentsAt(text, std::size_t(it->position() + it->length() - 1));
      for (auto lit = std::sregex_iterator(arguments.begin(), arguments.end(), literal);
           lit != std::sregex_iterator(); ++lit)
        if (std::regex_match((*lit)[1].str(), symbolShape)) names.insert((*lit)[1].str());
    }
    for (auto it = std::sregex_iterator(text.begin(), text.end(), dotted); it != std::sregex_iterator(); ++it)
      if (!std::regex_search((*it)[1].str(), fileName)) names.insert((*it)[1].str());
  }
  return names;
}

// The glyph in the symbols' faces, alone on a transparent square.
QImage drawn(const QString& glyph) {
  QImage image(48, 48, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setPen(Qt::black);
  painter.setFont(symbolFont(uiFont("Avenir Next Medium", 28)));
  painter.drawText(QRectF(image.rect()), Qt::AlignCenter, glyph);
  return image;
}

// The symbol as a label draws it inline, on a transparent square.
QImage drawnInText(const std::string& name, const QColor& tint) {
  AttributedString text;
  text.appendSymbol(name, Color{tint.redF(), tint.greenF(), tint.blueF(), 1.0});
  QTextDocument document;
  text.fillDocument(document, uiFont("Avenir Next Medium", 28), Qt::black, Qt::AlignLeft);
  QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  document.drawContents(&painter);
  return image;
}

// The symbol as a picture draws it.
QImage drawnAsPicture(const std::string& name, const QColor& tint) {
  ImageView view;
  view.resize(64, 64);
  view.setSystemImage(name, tint);
  QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  view.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  return image;
}

// Why `image` is not a drawing in `tint` alone: no ink, or a pixel of another colour.
std::string whyNotTinted(const QImage& drawing, const QColor& tint) {
  const QImage image = drawing.convertToFormat(QImage::Format_ARGB32);
  int inked = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.alphaF() < 0.4) continue;
      ++inked;
      if (std::abs(c.red() - tint.red()) + std::abs(c.green() - tint.green()) +
              std::abs(c.blue() - tint.blue()) >
          60)
        return "a pixel in " + c.name().toStdString() + " for " + tint.name().toStdString();
    }
  return inked < 4 ? "no ink" : "";
}

bool blank(const QImage& image) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y).alpha() > 0) return false;
  return true;
}

// Each character of the glyph is drawn by some installed font: not blank, and not the box a
// font draws for a character it lacks.
std::string whyNotDrawn(const std::string& glyph) {
  if (glyph.empty()) return "no glyph";
  static const QImage missing = drawn(QString::fromUcs4(U"\U0010FFFD", 1));
  for (char32_t c : QString::fromStdString(glyph).toStdU32String()) {
    if (c == 0xFE0F || c == 0xFE0E || c == 0x200D) continue;
    const QImage image = drawn(QString::fromUcs4(&c, 1));
    if (blank(image) || image == missing) {
      char code[16];
      std::snprintf(code, sizeof code, "U+%04X", unsigned(c));
      return std::string("no font draws ") + code;
    }
  }
  return {};
}

TEST(SymbolImagesTest, EverySymbolTheGameUsesDraws) {
  const std::set<std::string> names = symbolNamesInSource();
  // The scan finds the calls it looks for: a symbol of each kind of call.
  for (const char* known : {"bolt.fill", "circle", "house", "bubble.left", "xmark", "minus.circle.fill",
                            "arrow.up.square.fill", "arrow.up.circle.fill"})
    EXPECT_TRUE(names.count(known)) << known << " was not found in the source";
  for (const std::string& name : names) {
    const std::string why = whyNotDrawn(symbolGlyph(name));
    EXPECT_TRUE(why.empty()) << "\"" << name << "\": " << why;
  }
}

// Every symbol takes the colour it is given, inline in text and as a picture, as the phone's
// symbols do: none is a colour emoji that keeps its own ("⚡" stayed yellow on yellow buttons).
TEST(SymbolImagesTest, EverySymbolTheGameUsesTakesItsTint) {
  for (const std::string& name : symbolNamesInSource())
    for (const QColor& tint : {QColor(200, 30, 60), QColor(30, 90, 220)}) {
      EXPECT_EQ(whyNotTinted(drawnInText(name, tint), tint), "") << "\"" << name << "\" in text";
      EXPECT_EQ(whyNotTinted(drawnAsPicture(name, tint), tint), "") << "\"" << name << "\" as a picture";
    }
  // The check sees a colour emoji for what it is.
  QImage emoji(64, 64, QImage::Format_ARGB32_Premultiplied);
  emoji.fill(Qt::transparent);
  {
    QPainter painter(&emoji);
    painter.setFont(emojiFont(uiFont("Avenir Next Medium", 28)));
    painter.drawText(QRectF(emoji.rect()), Qt::AlignCenter, QStringLiteral("⚡"));
  }
  EXPECT_NE(whyNotTinted(emoji, Qt::black), "");
}

// A symbol without a colour of its own takes the colour of the words beside it.
TEST(SymbolImagesTest, AnUntintedSymbolTakesTheColourOfItsWords) {
  const Color pink{1.0, 0.2, 0.6, 1.0};
  AttributedString after("SIGN ", TextAttributes{{}, 0, pink});
  after.appendSymbol("bolt.fill");
  EXPECT_EQ(after.runColor(1, Qt::black), pink);
  AttributedString before;
  before.appendSymbol("bolt.fill").append(" ").append("25", TextAttributes{{}, 0, pink});
  EXPECT_EQ(before.runColor(0, Qt::black), pink);
  AttributedString alone;
  alone.appendSymbol("bolt.fill");
  EXPECT_EQ(alone.runColor(0, Qt::white), (Color{1.0, 1.0, 1.0, 1.0}));
}

TEST(SymbolImagesTest, AnUnknownNameDrawsNothingAndTheCheckSeesIt) {
  EXPECT_EQ(symbolGlyph("no.such.symbol"), "");
  EXPECT_EQ(whyNotDrawn(""), "no glyph");
  EXPECT_EQ(whyNotDrawn("\xF4\x8F\xBF\xBD"), "no font draws U+10FFFD");
  EXPECT_EQ(whyNotDrawn(symbolGlyph("star.fill")), "");
}

}  // namespace
}  // namespace lumora::testing
