#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <string>

class QPainter;

namespace lumora {

// The phone's named system symbols ("star.fill", "arrow.right.circle.fill") drawn as text
// glyphs of the installed single-colour faces, so they can sit inline in text and take a tint
// as the phone's symbols do: never the colour emoji face, whose pictures keep their own colours
// ("⚡" would stay yellow on a yellow button).
// An unknown name gives an empty string (an empty attachment, as the phone does).
std::string symbolGlyph(const std::string& symbolName);

// `textFont` (its size and weight) on the single-colour faces that hold every symbol's glyph.
QFont symbolFont(const QFont& textFont);

// The symbol alone, centred in `rect` and as large as it fits (a picture's symbol), in `tint`.
void drawSymbol(QPainter& painter, const QRectF& rect, const std::string& symbolName, const QColor& tint);

}  // namespace lumora
