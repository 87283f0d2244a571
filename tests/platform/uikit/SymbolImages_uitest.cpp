#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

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

// The glyph as the game draws it, alone on a transparent square.
QImage drawn(const QString& glyph) {
  QImage image(48, 48, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setPen(Qt::black);
  painter.setFont(uiFont("Avenir Next Medium", 28));
  drawTextLine(painter, QRectF(image.rect()), Qt::AlignCenter, glyph);
  return image;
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

TEST(SymbolImagesTest, AnUnknownNameDrawsNothingAndTheCheckSeesIt) {
  EXPECT_EQ(symbolGlyph("no.such.symbol"), "");
  EXPECT_EQ(whyNotDrawn(""), "no glyph");
  EXPECT_EQ(whyNotDrawn("\xF4\x8F\xBF\xBD"), "no font draws U+10FFFD");
  EXPECT_EQ(whyNotDrawn(symbolGlyph("star.fill")), "");
}

}  // namespace
}  // namespace lumora::testing
