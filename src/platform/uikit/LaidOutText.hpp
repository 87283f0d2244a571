#pragma once

#include <QByteArray>
#include <QFont>
#include <QString>
#include <cstddef>
#include <functional>
#include <memory>

class QTextDocument;
class QTextLayout;

namespace lumora {

// A label's text is filled and shaped once per content and look and shared, its lines broken
// again at each width it is measured or drawn at: rows, tabs and headers repeat the same few
// texts, a screen opened again finds its texts laid out instead of filling and laying out a
// document for each of its labels, and a label measured at four widths before it takes its own
// (a list of new postings) shapes its text once. Qt lays a colour emoji out by decoding its
// picture again (a few hundred microseconds each), so lines and advances are kept too when they
// hold one.

// Whether `text` may be drawn with colour emoji: an emoji stretch (see emojiSpans), or a sign
// beyond ASCII that has an emoji form, which a fallback face may draw in colour.
bool mayDrawColourEmoji(const QString& text);

// Lets each paragraph of `document` keep its shaped glyphs once laid out. Qt otherwise lets
// them go at the end of each layout and shapes the text again at every paint, a colour emoji's
// picture decoded again with it. Its symbols are drawn too (a copy of a document needs that
// again, see drawSymbolsIn).
void keepShapedGlyphs(QTextDocument& document);

// What a filled document lays out from: its text, every block's and character's format, its
// default font, text option and margin. Two documents with the same key lay out the same.
QByteArray documentKey(const QTextDocument& document);

// A document of content `key` laid out at `width` (-1: not wrapped), made by `make` the first
// time and shared afterwards, by content alone: a label is measured at a few widths before it
// takes its own, and each width only breaks the lines again, the text shaped once (see
// keepShapedGlyphs). Callers only read and draw it, and lay it out at their width (layOutAt)
// each time they do: another label may have laid it out at its own since.
std::shared_ptr<QTextDocument> sharedLaidOutDocument(
    const QByteArray& key, int width, const std::function<std::unique_ptr<QTextDocument>()>& make);
// `document` laid out at `width`, unless it is already.
void layOutAt(QTextDocument& document, int width);

// `text` laid out on one unwrapped line in `font`, the emoji stretches in the emoji face (as
// drawTextLine draws it), shared by text and font.
std::shared_ptr<QTextLayout> sharedTextLine(const QString& text, const QFont& font);

// QFontMetrics(font).horizontalAdvance(text), kept by text and font for texts with colour emoji.
// A colour emoji standing alone is counted at the face's one advance, measured once per font,
// not decoded: only joined sequences (skin tones, flags, keycaps) are measured by Qt.
int textAdvance(const QFont& font, const QString& text);

// How many laid-out texts are kept: the least recently used go first.
inline constexpr std::size_t kMostSharedTexts = 256;
// How many are kept now, and forgets them all (tests).
std::size_t sharedTextCount();
void forgetSharedTexts();

}  // namespace lumora
