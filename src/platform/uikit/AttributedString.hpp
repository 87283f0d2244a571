#pragma once

#include <Qt>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/Color.hpp"

class QByteArray;
class QFont;
class QColor;
class QTextDocument;

namespace lumora {

// Attributes of one run of attributed text. Unset fields take the label's own. Every field of
// these three structs is part of AttributedString::appendLayoutKey.
struct TextAttributes {
  std::string fontName;  // "Avenir Next Demi Bold"; empty: the label's font
  double fontSize = 0;   // points; 0: the label's size
  std::optional<Color> color;
  double kern = 0;  // extra spacing between letters, in points
  bool underline = false;
  bool strikethrough = false;
};

struct ParagraphStyle {
  Qt::Alignment alignment = Qt::AlignLeft;
  double lineSpacing = 0;         // extra points between lines
  double lineHeightMultiple = 0;  // 0: natural
};

struct TextRun {
  std::string text;  // for a symbol: its glyph
  TextAttributes attributes;
  std::string symbolName;     // non-empty for an inline symbol image
  double symbolScale = 1.0;   // the symbol's size relative to the run's font size
  double baselineOffset = 0;  // points, negative lowers it
  // The paragraph style of the paragraphs that start inside this run; none: the whole text's.
  std::optional<ParagraphStyle> paragraph;
};

// Text made of runs with their own font, size, colour and letter spacing, and inline
// symbol images ("star.fill"), like the phone's attributed strings.
class AttributedString {
 public:
  AttributedString() = default;
  explicit AttributedString(std::string text, TextAttributes attributes = {});

  AttributedString& append(std::string text, TextAttributes attributes = {});
  AttributedString& append(const AttributedString& other);
  // An inline symbol, tinted, at `scale` times the size of the text around it.
  AttributedString& appendSymbol(const std::string& symbolName, std::optional<Color> tint = std::nullopt,
                                 double scale = 1.0, double baselineOffset = 0, double fontSize = 0);
  AttributedString& setParagraphStyle(ParagraphStyle style);
  // Gives the paragraphs that start in this text's runs their own style, which stays with the
  // runs when the text is appended to another: a style for part of a longer text.
  AttributedString& setRunsParagraphStyle(ParagraphStyle style);

  const std::vector<TextRun>& runs() const { return runs_; }
  const std::optional<ParagraphStyle>& paragraphStyle() const { return paragraph_; }
  // The visible text: every run's text, symbols as their glyphs.
  std::string plainText() const;
  bool empty() const { return runs_.empty(); }
  // At most `bytes` bytes of the visible text (cut between characters), then "…" in the last
  // run's attributes; the text itself when it is no longer.
  AttributedString shortened(std::size_t bytes) const;
  // The same, cut in the first run alone: the runs after it (a title's tag) stay whole after the
  // "…", though the text then passes `bytes` by their length.
  AttributedString shortenedInFirstRun(std::size_t bytes) const;
  // At most about `bytes` bytes of the text: its beginning and its end (a price, a count), the
  // middle given as "…"; the text itself when it is no longer.
  static std::string elidedInTheMiddle(const std::string& text, std::size_t bytes);

  // Appends to `key` all that fillDocument lays out from: two texts with the same key fill the
  // same document, given the same defaults.
  void appendLayoutKey(QByteArray& key) const;

  // Builds a document with the given defaults for unset attributes.
  void fillDocument(QTextDocument& document, const QFont& defaultFont, const QColor& defaultColor,
                    Qt::Alignment defaultAlignment) const;
  // The colour run `index` is drawn in: its own, else for a symbol the colour of the text beside
  // it, else `defaultColor`.
  Color runColor(std::size_t index, const QColor& defaultColor) const;

 private:
  std::vector<TextRun> runs_;
  std::optional<ParagraphStyle> paragraph_;
};

}  // namespace lumora
