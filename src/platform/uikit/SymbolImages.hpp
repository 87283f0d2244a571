#pragma once

#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QRectF>
#include <optional>
#include <string>
#include <vector>

class QPainter;
class QTextCharFormat;
class QTextCursor;
class QTextDocument;

namespace lumora {

// The phone's named system symbols ("star.fill", "arrow.right.circle.fill"), drawn as the filled
// shapes of an icon font (Material Icons, one of the game's packages) in one colour, so they
// take a tint as the phone's symbols do and never the colour emoji face ("⚡" would stay yellow
// on a yellow button). One table maps each name the game uses onto the font's glyphs; the few
// shapes the font lacks (a square with an arrow) are cut from its glyphs. The font is loaded
// the first time a symbol is drawn; where it is missing the symbols are drawn as signs of the
// text faces instead, and the log says so once.

// The sign that stands for the symbol in plain text ("★" for "star.fill"), and is drawn where
// the icon font is missing; "" for a name the table lacks, which draws nothing (as the phone
// draws an empty attachment).
std::string symbolGlyph(const std::string& symbolName);

// Every symbol name of the table.
std::vector<std::string> symbolNames();

// Whether symbols are drawn from the icon font. The first call loads the font.
bool symbolsFromIconFont();

// Loads the icon font again from the font file `file`, else from the system's fonts by its
// `family`: tests see the game without it and restore it. Returns whether it was found.
bool reloadIconFont(const QString& family, const QString& file);
extern const char* const kIconFontFamily;
extern const char* const kIconFontFile;

// `textFont` (its size and weight) on the single-colour faces of the text signs.
QFont symbolFont(const QFont& textFont);

// How large a drawn symbol is: its ink's height, or two thirds of its width for a wide one (the
// three dots of "ellipsis"). A symbol drawn at size s is as tall as capitals s pixels high.
double symbolExtent(const QSizeF& ink);

// The size (see symbolExtent) of a symbol at `scale` in text of `textFont`: the capitals of the
// text times the scale. The phone makes its symbols at the size of its body text (17 points), so
// beside smaller text they are as large as the body text's capitals would be; and a scale under
// 1 never draws a sign smaller than those capitals, nor than its own text's: a sign a player
// cannot make out beside a figure ("-4" and its bolt) says nothing.
double symbolSizeInText(const QFont& textFont, double scale);

// The least size a symbol is drawn at in text: a sign with a letter inside ("m.square.fill") is
// drawn where its letter is as tall as the capitals of the smallest text (11 points), else the
// letter cannot be read; 0 for every other symbol.
double leastSymbolSizeInText(const std::string& symbolName);

// The symbol's outline from the icon font at size `size` (see symbolExtent), its ink's top left
// corner at the origin; none for an unknown name or without the font.
std::optional<QPainterPath> symbolOutline(const std::string& symbolName, double size);

// The symbol alone, centred in `rect` and as large as it fits in most of it (a picture's or a
// whole button's symbol), in `tint`.
void drawSymbol(QPainter& painter, const QRectF& rect, const std::string& symbolName, const QColor& tint);

// Inserts the symbol into text at the cursor as an inline shape `size` pixels large (see
// symbolExtent), its ink's foot `lowered` pixels below the baseline (negative: above it), in
// the colour of `format`'s foreground. False, inserting nothing, for an unknown name or without
// the icon font.
bool insertSymbol(QTextCursor& cursor, const std::string& symbolName, const QTextCharFormat& format,
                  double size, double lowered);

// Lets `document` draw the symbols inserted into it: a document that insertSymbol filled can,
// and a copy of one needs this again.
void drawSymbolsIn(QTextDocument& document);

}  // namespace lumora
