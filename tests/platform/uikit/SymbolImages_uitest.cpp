#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTextDocument>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "platform/foundation/Console.hpp"
#include "platform/uikit/AttributedString.hpp"
#include "platform/uikit/Button.hpp"
#include "platform/uikit/ImageView.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/Style.hpp"
#include "platform/uikit/SymbolImages.hpp"
#include "support/ui/SymbolAudit.hpp"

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

// The icon font is one of the game's packages (scripts/install-deps): the suite needs it.
void requireIconFont() {
  ASSERT_TRUE(symbolsFromIconFont()) << kIconFontFile << " is missing: run scripts/install-deps";
}

// Every symbol the game names has its row in the table, and the font draws it: a name without
// one would draw nothing.
TEST(SymbolImagesTest, EverySymbolTheGameUsesIsDrawnFromTheIconFont) {
  requireIconFont();
  const std::set<std::string> names = symbolNamesInSource();
  // The scan finds the calls it looks for: a symbol of each kind of call.
  for (const char* known : {"bolt.fill", "circle", "house", "bubble.left", "xmark", "minus.circle.fill",
                            "arrow.up.square.fill", "arrow.up.circle.fill"})
    EXPECT_TRUE(names.count(known)) << known << " was not found in the source";
  const std::vector<std::string> table = symbolNames();
  for (const std::string& name : names) {
    EXPECT_NE(std::find(table.begin(), table.end(), name), table.end()) << "\"" << name << "\" has no row";
    EXPECT_FALSE(symbolGlyph(name).empty()) << name;
  }
  // Every row is drawn as a shape of its size (as large as a whole button's), not a hairline.
  for (const std::string& name : table) {
    const std::optional<QPainterPath> outline = symbolOutline(name, Button::kLeastWholeSymbol);
    ASSERT_TRUE(outline) << name;
    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(8.3, 8.6);
    painter.fillPath(*outline, Qt::black);
    painter.end();
    const SymbolInk ink = measureSymbolInk(image);
    EXPECT_NEAR(ink.extent, Button::kLeastWholeSymbol, 1.5) << name;
    EXPECT_GE(ink.weight, 1.5) << name << " is a hairline";
  }
}

// An outline and its filled form ("house" for a home, "house.fill" for the primary one) differ at a
// glance at the sizes buttons draw them: a hole cut in the filled shape's roof read the same.
TEST(SymbolImagesTest, AnOutlineAndItsFilledFormDifferAtAGlance) {
  requireIconFont();
  for (const int side : {30, 36, 60}) EXPECT_EQ(alikeSymbolPairs(side), std::vector<std::string>{}) << side;
  // The measure: a shape leaves none of itself hollow, a bare picture all of it.
  const QImage filled = drawnAsPicture("house.fill", Qt::black);
  EXPECT_EQ(hollowShare(filled, filled), 0);
  QImage bare(filled.size(), QImage::Format_ARGB32_Premultiplied);
  bare.fill(Qt::transparent);
  EXPECT_EQ(hollowShare(bare, filled), 1);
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

// The ink of the symbol drawn in red in `text` (the rest in black), and of the text's capitals.
struct InkRows {
  int symbolTop = -1, symbolBottom = -1, textTop = -1, textBottom = -1;
};
InkRows inkRows(const AttributedString& text, const QFont& font) {
  QTextDocument document;
  text.fillDocument(document, font, Qt::black, Qt::AlignLeft);
  QImage image(document.size().toSize() + QSize(0, 20), QImage::Format_ARGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  document.drawContents(&painter);
  painter.end();
  InkRows rows;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.red() > 200 && c.green() < 110) {
        if (rows.symbolTop < 0) rows.symbolTop = y;
        rows.symbolBottom = y;
      } else if (c.red() < 110 && c.green() < 110) {
        if (rows.textTop < 0) rows.textTop = y;
        rows.textBottom = y;
      }
    }
  return rows;
}

// A symbol in text is as tall as the capitals beside it times its scale, its foot on the
// baseline but for the offset it is given; beside small text it keeps the size of the body
// text's capitals, as the phone's symbols do, and a scale under 1 never makes it smaller than
// those capitals or its own text's (Endorsements' "-4" bolt at half scale was 8 pixels).
TEST(SymbolImagesTest, ASymbolInTextIsAsTallAsTheCapitalsBesideIt) {
  requireIconFont();
  const Color red{0.9, 0.1, 0.1, 1.0};
  auto text = [&](double scale, double offset) {
    AttributedString line("HH ");
    line.appendSymbol("minus.square.fill", red, scale, offset);
    return line;
  };
  const QFont large = uiFont("Avenir Next Medium", 30);
  const double capitals = QFontMetricsF(large).capHeight();
  const InkRows level = inkRows(text(1, 0), large);
  EXPECT_NEAR(level.symbolTop, level.textTop, 1);
  EXPECT_NEAR(level.symbolBottom, level.textBottom, 1);
  EXPECT_NEAR(level.symbolBottom - level.symbolTop + 1, capitals, 1.5);
  const InkRows lowered = inkRows(text(0.5, -4), large);
  EXPECT_NEAR(lowered.symbolBottom, level.textBottom + 4, 1);
  EXPECT_NEAR(lowered.symbolBottom - lowered.symbolTop + 1, capitals, 1.5);
  const double bodyCapitals = QFontMetricsF(uiFont("Avenir Next Medium", 17)).capHeight();
  const QFont small = uiFont("Avenir Next Medium", 11);
  for (double scale : {1.0, 0.5}) {
    const InkRows beside = inkRows(text(scale, 0), small);
    EXPECT_NEAR(beside.symbolBottom - beside.symbolTop + 1, bodyCapitals, 1.5) << scale;
  }
}

// An emoji beside small text is a sign as a symbol is: as tall as the capitals of body text
// (the bolt of the acting classes' "⚡️/WEEK" caption was 10 pixels), and beside larger text as
// large as that text.
TEST(SymbolImagesTest, AnEmojiBesideSmallTextIsAsTallAsBodyCapitals) {
  auto boltHeight = [](double size) {
    QTextDocument document;
    AttributedString("⚡️").fillDocument(document, uiFont("Avenir Next Medium", size), Qt::black,
                                            Qt::AlignLeft);
    QImage image(96, 96, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    document.drawContents(&painter);
    painter.end();
    return measureSymbolInk(image).extent;
  };
  const double bodyCapitals = QFontMetricsF(uiFont("Avenir Next Medium", 17)).capHeight();
  EXPECT_GE(boltHeight(11) + 1, bodyCapitals);
  EXPECT_GE(boltHeight(30) + 1, QFontMetricsF(uiFont("Avenir Next Medium", 30)).capHeight() * 1.2);
}

// A label cut to its width ("…") still draws the symbols it keeps.
TEST(SymbolImagesTest, ALabelCutToItsWidthKeepsItsSymbols) {
  requireIconFont();
  Label label;
  AttributedString text("A");
  text.appendSymbol("star.fill", Color{0.9, 0.1, 0.1, 1.0})
      .append(" and a text far too long for its label to hold");
  label.setAttributedText(text);
  label.resize(120, 30);
  ASSERT_NE(label.drawnText(), label.text());
  QImage image(label.size(), QImage::Format_ARGB32);
  image.fill(Qt::white);
  label.render(&image);
  int red = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (const QColor c = image.pixelColor(x, y); c.red() > 200 && c.green() < 110) ++red;
  EXPECT_GT(red, 20);
}

TEST(SymbolImagesTest, AnUnknownNameDrawsNothing) {
  EXPECT_EQ(symbolGlyph("no.such.symbol"), "");
  EXPECT_FALSE(symbolOutline("no.such.symbol", 20));
  EXPECT_TRUE(whyNotTinted(drawnInText("no.such.symbol", Qt::red), Qt::red) == "no ink");
  EXPECT_TRUE(whyNotTinted(drawnAsPicture("no.such.symbol", Qt::red), Qt::red) == "no ink");
}

// Without the icon font the symbols are drawn as signs of the text faces, and the log says so
// once.
TEST(SymbolImagesTest, WithoutTheIconFontSymbolsAreTextSigns) {
  requireIconFont();
  ConsoleCapture console;
  {
    const WithoutIconFont without;
    EXPECT_FALSE(symbolsFromIconFont());
    EXPECT_FALSE(symbolOutline("star.fill", 20));
    EXPECT_EQ(whyNotTinted(drawnInText("star.fill", Qt::red), Qt::red), "");
    EXPECT_EQ(whyNotTinted(drawnAsPicture("star.fill", Qt::red), Qt::red), "");
    drawnInText("bolt.fill", Qt::red);
  }
  ASSERT_EQ(console.lines().size(), 1u);
  EXPECT_NE(console.lines()[0].find("fonts-material-design-icons-iconfont"), std::string::npos)
      << console.lines()[0];
  EXPECT_TRUE(symbolsFromIconFont());
}

}  // namespace
}  // namespace lumora::testing
