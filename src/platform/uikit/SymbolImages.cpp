#include "platform/uikit/SymbolImages.hpp"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPathStroker>
#include <QRawFont>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTransform>
#include <algorithm>
#include <array>
#include <map>

#include "platform/foundation/Console.hpp"
#include "platform/uikit/Style.hpp"
#include "platform/uikit/SymbolTextObject.hpp"

namespace lumora {

const char* const kIconFontFamily = "Material Icons";
const char* const kIconFontFile =
    "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf";

namespace {

// The icon font's glyphs the table uses, by the font's own names.
namespace glyph {
constexpr char16_t add = 0xe145, addCircle = 0xe147, arrowCircleRight = 0xeaaa, arrowDropDown = 0xe5c5,
                   arrowDropUp = 0xe5c7, bolt = 0xea0b, cancel = 0xe5c9, chatBubble = 0xe0ca, check = 0xe5ca,
                   checkBox = 0xe834, checkCircle = 0xe86c, chevronLeft = 0xe5cb, chevronRight = 0xe5cc,
                   circle = 0xef4a, close = 0xe5cd, disabledByDefault = 0xf230, edit = 0xe3c9, event = 0xe878,
                   favorite = 0xe87d, flutterDash = 0xe00b, heartBroken = 0xeac2, home = 0xe88a,
                   indeterminateCheckBox = 0xe909, info = 0xe88e, iosShare = 0xe6b8,
                   localFireDepartment = 0xef55, mail = 0xe158, message = 0xe0c9, moreHoriz = 0xe5d3,
                   person = 0xe7fd, publicGlobe = 0xe80b, pushPin = 0xf10d, radioButtonUnchecked = 0xe836,
                   removeCircle = 0xe15c, repeat = 0xe040, star = 0xe838, stars = 0xe8d0,
                   theaterComedy = 0xea66, tv = 0xe333, verified = 0xef76, watchLater = 0xe924;
}  // namespace glyph

// How a symbol is made of the font's glyphs.
enum class Form {
  Glyph,  // the glyph as it is
  Edge,   // only the glyph's edge, `edge` units of the font's 24 thick (an unchosen "star")
  Ring,   // only the edge of the glyph's outer contour: an outline hollow to its edge, holes and all
  Bold,   // the glyph with every stroke a unit and a half thicker (the font's thin line icons)
  Tile,   // only the glyph's outer contour, filled (the rounded square of a check box)
};

struct SymbolRow {
  const char* name;
  const char* text;  // the sign in plain text, and drawn without the icon font
  char16_t glyph;
  int quarterTurns = 0;  // clockwise
  Form form = Form::Glyph;
  // Cut out of the shape, centred: a glyph of the font (a private-use code) or a capital of the
  // bold text face, scaled by `cutScale` (a glyph) or to that share of the shape's height.
  char16_t cut = 0;
  double cutScale = 1;
  // How thick an outline's edge is, in units of the font's 24: thin enough to leave most of the
  // shape hollow beside its filled form, thick enough to stay a line at the smallest size drawn.
  double edge = 3;
};

// Every symbol the game names, with the font's glyph for it: a filled one where the phone's
// symbol is filled, and where the phone's is a thin outline too ("heart", "bubble.left", in rows
// of small text), since a thin line at that size is a hairline a player cannot make out; the
// font's line icons are drawn bolder for it. An outline beside its filled form ("star" and
// "star.fill" in a rating, "house" and "house.fill" for the primary home, "heart" and
// "heart.fill") stays an outline, hollow to a thick edge: it shows a choice not made, and must
// differ from the filled form at a glance.
constexpr std::array kSymbols{
    SymbolRow{"arrow.2.squarepath", "⇄", glyph::repeat, 0, Form::Bold},
    SymbolRow{"arrow.down.circle.fill", "⇩", glyph::arrowCircleRight, 1},
    SymbolRow{"arrow.down.square.fill", "▼", glyph::checkBox, 0, Form::Tile, glyph::arrowDropDown, 1.3},
    SymbolRow{"arrow.right.circle.fill", "➜", glyph::arrowCircleRight},
    SymbolRow{"arrow.up.circle.fill", "⇧", glyph::arrowCircleRight, 3},
    SymbolRow{"arrow.up.square.fill", "▲", glyph::checkBox, 0, Form::Tile, glyph::arrowDropUp, 1.3},
    SymbolRow{"bird.fill", "🐦", glyph::flutterDash},
    SymbolRow{"bolt.fill", "⚡", glyph::bolt},
    SymbolRow{"bubble.left", "🗨", glyph::chatBubble},
    SymbolRow{"calendar", "🗓", glyph::event},
    SymbolRow{"checkmark", "✓", glyph::check},
    SymbolRow{"checkmark.circle", "✓", glyph::checkCircle},
    SymbolRow{"checkmark.seal.fill", "✔", glyph::verified},
    SymbolRow{"checkmark.square.fill", "☑", glyph::checkBox},
    SymbolRow{"chevron.down", "▾", glyph::arrowDropDown},
    SymbolRow{"chevron.left", "‹", glyph::chevronLeft},
    SymbolRow{"chevron.right", "›", glyph::chevronRight},
    SymbolRow{"circle", "○", glyph::radioButtonUnchecked},
    SymbolRow{"clock", "◷", glyph::watchLater},
    SymbolRow{"ellipsis", "…", glyph::moreHoriz},
    SymbolRow{"envelope.fill", "✉", glyph::mail},
    SymbolRow{"flame.fill", "🜂", glyph::localFireDepartment},
    SymbolRow{"globe", "🌍", glyph::publicGlobe},
    SymbolRow{"heart", "♡", glyph::favorite, 0, Form::Edge},
    SymbolRow{"heart.fill", "♥", glyph::favorite},
    SymbolRow{"heart.slash.fill", "♥\u0338", glyph::heartBroken},
    SymbolRow{"house", "⌂", glyph::home, 0, Form::Ring, 0, 1, 1.5},
    SymbolRow{"house.fill", "🏠", glyph::home, 0, Form::Tile},
    SymbolRow{"info.circle", "ⓘ", glyph::info},
    SymbolRow{"m.square.fill", "Ⓜ", glyph::checkBox, 0, Form::Tile, u'M', 0.58},
    SymbolRow{"message.fill", "🗩", glyph::message},
    SymbolRow{"minus.circle.fill", "⊖", glyph::removeCircle},
    SymbolRow{"minus.square.fill", "⊟", glyph::indeterminateCheckBox},
    SymbolRow{"pencil.circle", "✎", glyph::circle, 0, Form::Glyph, glyph::edit, 0.6},
    SymbolRow{"person.fill", "🯅", glyph::person},
    SymbolRow{"pin.fill", "🖈", glyph::pushPin},
    SymbolRow{"plus", "+", glyph::add},
    SymbolRow{"plus.circle.fill", "⊕", glyph::addCircle},
    SymbolRow{"square.and.arrow.up", "⇪", glyph::iosShare, 0, Form::Bold},
    SymbolRow{"square.and.pencil", "✎", glyph::checkBox, 0, Form::Tile, glyph::edit, 0.65},
    SymbolRow{"star", "☆", glyph::star, 0, Form::Edge, 0, 1, 1.75},
    SymbolRow{"star.circle.fill", "✪", glyph::stars},
    SymbolRow{"star.fill", "★", glyph::star},
    SymbolRow{"theatermasks.fill", "🎭", glyph::theaterComedy},
    SymbolRow{"tv.fill", "📺", glyph::tv},
    SymbolRow{"x.square.fill", "☒", glyph::disabledByDefault},
    SymbolRow{"xmark", "✕", glyph::close},
    SymbolRow{"xmark.circle.fill", "✖", glyph::cancel},
};

const SymbolRow* rowOf(const std::string& name) {
  const auto found =
      std::find_if(kSymbols.begin(), kSymbols.end(), [&](const SymbolRow& row) { return name == row.name; });
  return found == kSymbols.end() ? nullptr : &*found;
}

// The outlines are read at the font's own scale (its em is 512 units), where the cuts between
// them are exact; a shape is kept with its em as the unit square.
constexpr double kUnits = 512;

struct Shape {
  QPainterPath path;
  QRectF ink;
};

struct IconFont {
  bool tried = false;
  QRawFont outlines;
  std::map<std::string, Shape> shapes;
};

IconFont& iconFont() {
  static IconFont font;
  return font;
}

QPainterPath glyphPath(const QRawFont& font, QChar code) {
  const QList<quint32> indexes = font.glyphIndexesForString(QString(code));
  if (indexes.isEmpty() || indexes.front() == 0) return {};
  return font.pathForGlyph(indexes.front());
}

// `path` scaled by `scale` about its centre, then centred on `centre`.
QPainterPath centred(const QPainterPath& path, double scale, QPointF centre) {
  const QPointF own = path.boundingRect().center();
  return (QTransform::fromTranslate(-own.x(), -own.y()) * QTransform::fromScale(scale, scale) *
          QTransform::fromTranslate(centre.x(), centre.y()))
      .map(path);
}

QPainterPath outerContour(const QPainterPath& path) {
  QPainterPath outer;
  double largest = 0;
  for (const QPolygonF& contour : path.toSubpathPolygons()) {
    const QRectF box = contour.boundingRect();
    if (box.width() * box.height() <= largest) continue;
    largest = box.width() * box.height();
    outer = QPainterPath();
    outer.addPolygon(contour);
    outer.closeSubpath();
  }
  return outer;
}

Shape makeShape(const QRawFont& font, const SymbolRow& row) {
  QPainterPath path = glyphPath(font, QChar(row.glyph));
  if (path.isEmpty()) return {};
  if (row.form == Form::Tile || row.form == Form::Ring) path = outerContour(path);
  const bool edgeOnly = row.form == Form::Edge || row.form == Form::Ring;
  if (edgeOnly || row.form == Form::Bold) {
    QPainterPathStroker stroke;
    // The stroke runs along the edge, half of it inside the shape.
    stroke.setWidth((edgeOnly ? 2 * row.edge : 1.5) * kUnits / 24);
    stroke.setJoinStyle(Qt::MiterJoin);
    const QPainterPath around = stroke.createStroke(path);
    path = edgeOnly ? path.intersected(around) : path.united(around);
  }
  if (row.cut >= 0xE000) {
    path =
        path.subtracted(centred(glyphPath(font, QChar(row.cut)), row.cutScale, path.boundingRect().center()));
  } else if (row.cut != 0) {
    const QPainterPath letter =
        glyphPath(QRawFont::fromFont(uiFont("Avenir Next Bold", kUnits)), QChar(row.cut));
    const double scale =
        row.cutScale * path.boundingRect().height() / std::max(1.0, letter.boundingRect().height());
    path = path.subtracted(centred(letter, scale, path.boundingRect().center()));
  }
  // The em box as the unit square (the glyphs stand on the baseline, their em above it), turned
  // about its centre.
  QTransform toUnit = QTransform::fromTranslate(0, kUnits) * QTransform::fromScale(1 / kUnits, 1 / kUnits);
  toUnit = toUnit * QTransform::fromTranslate(-0.5, -0.5) * QTransform().rotate(90.0 * row.quarterTurns) *
           QTransform::fromTranslate(0.5, 0.5);
  Shape shape;
  shape.path = toUnit.map(path);
  shape.ink = shape.path.boundingRect();
  return shape;
}

const Shape* shapeOf(const std::string& name) {
  if (!symbolsFromIconFont()) return nullptr;
  IconFont& font = iconFont();
  auto found = font.shapes.find(name);
  if (found == font.shapes.end()) {
    const SymbolRow* row = rowOf(name);
    if (!row) return nullptr;
    found = font.shapes.emplace(name, makeShape(font.outlines, *row)).first;
  }
  return found->second.path.isEmpty() ? nullptr : &found->second;
}

SymbolTextObject& textObjects() {
  static SymbolTextObject objects;
  return objects;
}

// The text sign of the symbol, drawn where the icon font is missing.
void drawSymbolSign(QPainter& painter, const QRectF& rect, const std::string& symbolName,
                    const QColor& tint) {
  const double side = std::max(8.0, std::min(rect.height() * 0.7, rect.width() * 0.9));
  QTextLayout layout(QString::fromStdString(symbolGlyph(symbolName)),
                     symbolFont(uiFont("Avenir Next Medium", side)));
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  layout.endLayout();
  if (!line.isValid()) return;
  painter.setPen(tint);
  layout.draw(&painter, QPointF(rect.center().x() - line.naturalTextWidth() / 2,
                                rect.center().y() - line.height() / 2));
}

}  // namespace

std::string symbolGlyph(const std::string& symbolName) {
  const SymbolRow* row = rowOf(symbolName);
  return row ? row->text : std::string();
}

std::vector<std::string> symbolNames() {
  std::vector<std::string> names;
  for (const SymbolRow& row : kSymbols) names.emplace_back(row.name);
  return names;
}

bool reloadIconFont(const QString& family, const QString& file) {
  IconFont& font = iconFont();
  font.tried = true;
  font.shapes.clear();
  // The package's file is read straight away (a few milliseconds); the system's font
  // configuration finds the family elsewhere, but takes several times as long to ask.
  font.outlines = QRawFont(file, kUnits);
  if (!font.outlines.isValid()) {
    QFont wanted(family);
    wanted.setPixelSize(int(kUnits));
    font.outlines = QRawFont::fromFont(wanted);
    if (font.outlines.familyName() != family) font.outlines = QRawFont();
  }
  if (!font.outlines.isValid())
    consolePrint("The icon font \"" + family.toStdString() + "\" is missing (Debian's package " +
                 "fonts-material-design-icons-iconfont): symbols are drawn as text signs");
  return font.outlines.isValid();
}

bool symbolsFromIconFont() {
  IconFont& font = iconFont();
  if (!font.tried) reloadIconFont(QString::fromLatin1(kIconFontFamily), QString::fromLatin1(kIconFontFile));
  return font.outlines.isValid();
}

QFont symbolFont(const QFont& textFont) {
  QFont font = textFont;
  font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans Symbols2"),
                    QStringLiteral("Noto Sans Symbols"), QStringLiteral("Noto Sans Math")});
  return font;
}

double symbolExtent(const QSizeF& ink) {
  return std::max(ink.height(), ink.width() / 1.5);
}

double symbolSizeInText(const QFont& textFont, double scale) {
  constexpr int kBodySize = 17;
  QFont font = textFont;
  font.setPixelSize(std::max(textFont.pixelSize(), kBodySize));
  return QFontMetricsF(font).capHeight() * std::max(scale, 1.0);
}

double leastSymbolSizeInText(const std::string& symbolName) {
  const SymbolRow* row = rowOf(symbolName);
  if (!row || row->cut == 0 || row->cut >= 0xE000) return 0;
  // The letter is cut out of the bold text face, to `cutScale` of the shape's height.
  constexpr int kSmallestTextSize = 11;
  return QFontMetricsF(uiFont("Avenir Next Bold", kSmallestTextSize)).capHeight() / row->cutScale;
}

std::optional<QPainterPath> symbolOutline(const std::string& symbolName, double size) {
  const Shape* shape = shapeOf(symbolName);
  if (!shape) return std::nullopt;
  const double scale = size / std::max(1e-6, symbolExtent(shape->ink.size()));
  return (QTransform::fromTranslate(-shape->ink.left(), -shape->ink.top()) *
          QTransform::fromScale(scale, scale))
      .map(shape->path);
}

void drawSymbol(QPainter& painter, const QRectF& rect, const std::string& symbolName, const QColor& tint) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  if (!symbolsFromIconFont()) {
    drawSymbolSign(painter, rect, symbolName, tint);
  } else if (const Shape* shape = shapeOf(symbolName)) {
    // Most of the picture's smaller side, and no wider than most of its width.
    constexpr double kShare = 0.7;
    double size = std::min(rect.width(), rect.height()) * kShare;
    const double width = shape->ink.width() * size / symbolExtent(shape->ink.size());
    if (width > rect.width() * 0.9) size *= rect.width() * 0.9 / width;
    const QPainterPath path = *symbolOutline(symbolName, size);
    const QRectF ink = path.boundingRect();
    painter.translate(rect.center() - ink.center());
    painter.fillPath(path, tint);
  }
  painter.restore();
}

bool insertSymbol(QTextCursor& cursor, const std::string& symbolName, const QTextCharFormat& format,
                  double size, double lowered) {
  if (!shapeOf(symbolName)) return false;
  size = std::max(size, leastSymbolSizeInText(symbolName));
  QTextCharFormat object = format;
  object.setObjectType(SymbolTextObject::kType);
  object.setProperty(SymbolTextObject::kName, QString::fromStdString(symbolName));
  object.setProperty(SymbolTextObject::kSize, size);
  object.setProperty(SymbolTextObject::kLowered, lowered);
  drawSymbolsIn(*cursor.document());  // before the object is laid out
  cursor.insertText(QString(QChar::ObjectReplacementCharacter), object);
  return true;
}

void drawSymbolsIn(QTextDocument& document) {
  // Only once a symbol has been drawn from the font: a text without symbols never loads it.
  if (!iconFont().outlines.isValid()) return;
  QAbstractTextDocumentLayout* layout = document.documentLayout();
  if (!layout->handlerForObject(SymbolTextObject::kType))
    layout->registerHandler(SymbolTextObject::kType, &textObjects());
}

}  // namespace lumora
