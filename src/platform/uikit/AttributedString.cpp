/*
 * Holds styled text as a list of runs, each with its attributes, an optional symbol and an
 * optional paragraph style, plus a paragraph style for the whole text. shortened,
 * shortenedInFirstRun and elidedInTheMiddle cut by UTF-8 byte counts without splitting a
 * character. appendLayoutKey writes every field that affects layout into a key. fillDocument turns
 * the runs into a QTextDocument, inserting symbols, setting emoji and symbol faces and applying
 * paragraph styles block by block.
 */
#include "platform/uikit/AttributedString.hpp"

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>
#include <algorithm>

#include "platform/uikit/LaidOutText.hpp"
#include "platform/uikit/Style.hpp"
#include "platform/uikit/SymbolImages.hpp"

namespace lumora {

AttributedString::AttributedString(std::string text, TextAttributes attributes) {
  append(std::move(text), std::move(attributes));
}

AttributedString& AttributedString::append(std::string text, TextAttributes attributes) {
  runs_.push_back(TextRun{std::move(text), std::move(attributes), {}, 1.0, 0, std::nullopt});
  return *this;
}

AttributedString& AttributedString::append(const AttributedString& other) {
  runs_.insert(runs_.end(), other.runs_.begin(), other.runs_.end());
  // The other string's whole-text paragraph style is taken only when this one has none.
  if (!paragraph_) paragraph_ = other.paragraph_;
  return *this;
}

AttributedString& AttributedString::appendSymbol(const std::string& symbolName, std::optional<Color> tint,
                                                 double scale, double baselineOffset, double fontSize) {
  TextAttributes attributes;
  attributes.color = tint;
  // A fontSize of 0 or less means the default size once the document is built.
  attributes.fontSize = fontSize;
  runs_.push_back(
      TextRun{symbolGlyph(symbolName), attributes, symbolName, scale, baselineOffset, std::nullopt});
  return *this;
}

Color AttributedString::runColor(std::size_t index, const QColor& defaultColor) const {
  std::optional<Color> color = runs_[index].attributes.color;
  // A symbol without a tint takes the colour of the words beside it, before it or else after
  // it, as the phone's symbols do.
  const auto words = [this](std::size_t i) {
    return runs_[i].symbolName.empty() && runs_[i].text.find_first_not_of(' ') != std::string::npos;
  };
  // Example: runs [symbol, " ", "WEEK" in red]: nothing with words comes before index 0 and the
  // space run is skipped, so the symbol is red.
  if (!color && !runs_[index].symbolName.empty()) {
    // Searches backwards first, nearest run first, and only then forwards.
    std::size_t beside = index;
    while (beside > 0 && !words(beside)) --beside;
    if (!words(beside))
      for (beside = index + 1; beside < runs_.size() && !words(beside);) ++beside;
    // If no run has words, or the words run has no colour, the default colour below is used.
    if (beside < runs_.size() && words(beside)) color = runs_[beside].attributes.color;
  }
  if (color) return *color;
  return Color{defaultColor.redF(), defaultColor.greenF(), defaultColor.blueF(), defaultColor.alphaF()};
}

AttributedString& AttributedString::setParagraphStyle(ParagraphStyle style) {
  paragraph_ = style;
  return *this;
}

AttributedString& AttributedString::setRunsParagraphStyle(ParagraphStyle style) {
  for (TextRun& run : runs_) run.paragraph = style;
  return *this;
}

namespace {

void applyParagraph(QTextBlock block, const ParagraphStyle& style, bool alignment) {
  QTextCursor cursor(block);
  QTextBlockFormat format = block.blockFormat();
  // With alignment false, the block keeps the alignment that the document's default text option
  // already gives.
  if (alignment) format.setAlignment(style.alignment);
  // A multiple wins over a fixed spacing: 1.2 becomes a proportional height of 120%; otherwise
  // lineSpacing is used as the spacing between lines.
  if (style.lineHeightMultiple > 0)
    format.setLineHeight(style.lineHeightMultiple * 100, QTextBlockFormat::ProportionalHeight);
  else if (style.lineSpacing > 0)
    format.setLineHeight(style.lineSpacing, QTextBlockFormat::LineDistanceHeight);
  cursor.setBlockFormat(format);
}

}  // namespace

std::string AttributedString::plainText() const {
  std::string text;
  for (const auto& run : runs_) text += run.text;
  return text;
}

AttributedString AttributedString::shortened(std::size_t bytes) const {
  AttributedString cut;
  cut.paragraph_ = paragraph_;
  std::size_t left = bytes;
  for (const TextRun& run : runs_) {
    // Whole runs are kept while they fit; the first run that does not fit is cut and ends the
    // result.
    if (run.text.size() <= left) {
      cut.runs_.push_back(run);
      left -= run.text.size();
      continue;
    }
    TextRun part = run;
    std::size_t end = left;
    // Not inside a character: back up over its continuation bytes.
    while (end > 0 && (static_cast<unsigned char>(run.text[end]) & 0xC0) == 0x80) --end;
    part.text = run.text.substr(0, end) + "\u2026";
    // Cleared so the cut text is laid out as text rather than as the symbol it named.
    part.symbolName.clear();
    cut.runs_.push_back(std::move(part));
    return cut;
  }
  return *this;
}

AttributedString AttributedString::shortenedInFirstRun(std::size_t bytes) const {
  if (runs_.size() < 2) return shortened(bytes);
  std::size_t tail = 0;
  for (std::size_t i = 1; i < runs_.size(); ++i) tail += runs_[i].text.size();
  if (runs_.front().text.size() + tail <= bytes) return *this;
  AttributedString head;
  head.runs_.push_back(runs_.front());
  // The later runs keep all their bytes and the first run gets what is left: "Hello world" (11)
  // with a tail " 42" (3) and a budget of 10 leaves 7, giving "Hello w…" then " 42"; a tail as
  // long as the budget leaves only "…".
  AttributedString cut = head.shortened(bytes > tail ? bytes - tail : 0);
  cut.paragraph_ = paragraph_;
  cut.runs_.insert(cut.runs_.end(), runs_.begin() + 1, runs_.end());
  return cut;
}

std::string AttributedString::elidedInTheMiddle(const std::string& text, std::size_t bytes) {
  if (text.size() <= bytes) return text;
  auto inside = [&](std::size_t at) { return (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80; };
  // Two thirds of the budget go to the start and one third to the end: 30 bytes cut to 9 keep the
  // first 6 and the last 3, each edge moved off continuation bytes, so the result can come out a
  // little shorter.
  std::size_t head = bytes * 2 / 3;
  while (head > 0 && inside(head)) --head;
  std::size_t tail = text.size() - bytes / 3;
  while (tail < text.size() && inside(tail)) ++tail;
  return text.substr(0, head) + "\u2026" + text.substr(tail);
}

void AttributedString::appendLayoutKey(QByteArray& key) const {
  QDataStream out(&key, QIODevice::WriteOnly | QIODevice::Append);
  auto paragraph = [&out](const std::optional<ParagraphStyle>& style) {
    out << style.has_value();
    if (style) out << int(style->alignment) << style->lineSpacing << style->lineHeightMultiple;
  };
  // The run count, the presence flags and the length-prefixed byte arrays keep different run
  // splits apart: "ab"+"c" and "a"+"bc" give different keys.
  out << quint64(runs_.size());
  for (const TextRun& run : runs_) {
    const TextAttributes& a = run.attributes;
    out << QByteArray::fromStdString(run.text) << QByteArray::fromStdString(a.fontName) << a.fontSize
        << a.color.has_value();
    if (a.color) out << a.color->red << a.color->green << a.color->blue << a.color->alpha;
    out << a.kern << a.underline << a.strikethrough << QByteArray::fromStdString(run.symbolName)
        << run.symbolScale << run.baselineOffset;
    paragraph(run.paragraph);
  }
  paragraph(paragraph_);
}

void AttributedString::fillDocument(QTextDocument& document, const QFont& defaultFont,
                                    const QColor& defaultColor, Qt::Alignment defaultAlignment) const {
  document.clear();
  document.setDocumentMargin(0);
  document.setDefaultFont(defaultFont);
  QTextOption option = document.defaultTextOption();
  option.setAlignment(paragraph_ ? paragraph_->alignment : defaultAlignment);
  document.setDefaultTextOption(option);
  QTextCursor cursor(&document);
  // A default font sized in points has its point size used as a pixel count.
  const double basePixels = defaultFont.pixelSize() > 0 ? defaultFont.pixelSize() : defaultFont.pointSizeF();
  std::vector<int> runStarts;
  runStarts.reserve(runs_.size());
  std::vector<TextSpan> symbols;
  for (std::size_t i = 0; i < runs_.size(); ++i) {
    const TextRun& run = runs_[i];
    runStarts.push_back(cursor.position());
    QTextCharFormat format;
    QFont font = run.attributes.fontName.empty()
                     ? defaultFont
                     : uiFont(run.attributes.fontName,
                              run.attributes.fontSize > 0 ? run.attributes.fontSize : basePixels);
    double size = run.attributes.fontSize > 0 ? run.attributes.fontSize : basePixels;
    // Rounded to the nearest pixel, at least 1: 13.4 gives 13, and 0.2 gives 1.
    font.setPixelSize(std::max(1, int(size + 0.5)));
    format.setForeground(toQColor(runColor(i, defaultColor)));
    if (!run.symbolName.empty()) {
      // As tall as the capitals of its text times its scale (see symbolSizeInText), its foot on
      // the baseline but for the offset it is given.
      format.setFont(font);
      // When the symbol goes in as an image, the run is done and is not listed among the text
      // symbols; otherwise its glyph is typed in the symbol face at the size times its scale.
      if (insertSymbol(cursor, run.symbolName, format, symbolSizeInText(font, run.symbolScale),
                       -run.baselineOffset))
        continue;
      size *= run.symbolScale;
      font = symbolFont(font);
      font.setPixelSize(std::max(1, int(size + 0.5)));
    }
    format.setFont(font);
    if (run.attributes.kern != 0) {
      format.setFontLetterSpacingType(QFont::AbsoluteSpacing);
      format.setFontLetterSpacing(run.attributes.kern);
    }
    format.setFontUnderline(run.attributes.underline);
    format.setFontStrikeOut(run.attributes.strikethrough);
    cursor.insertText(QString::fromStdString(run.text), format);
    if (!run.symbolName.empty())
      symbols.push_back(TextSpan{runStarts.back(), cursor.position() - runStarts.back()});
  }
  auto setFaces = [&document](const std::vector<TextSpan>& spans, const QFont& face) {
    for (const TextSpan& span : spans) {
      QTextCursor spanCursor(&document);
      spanCursor.setPosition(span.start);
      spanCursor.setPosition(span.start + span.length, QTextCursor::KeepAnchor);
      QTextCharFormat format;
      format.setFontFamilies(QStringList{face.families()});
      spanCursor.mergeCharFormat(format);
    }
  };
  // Emoji take the colour face in every run, at the size of the text around them; a symbol (an
  // emoji among the text faces' signs) keeps its single-colour face.
  const std::vector<TextSpan> emoji = emojiSpans(document.toRawText());
  // Symbol faces are set after emoji faces, so a symbol that is also an emoji ends up in the
  // symbol face.
  setFaces(emoji, emojiFont(defaultFont));
  setFaces(symbols, symbolFont(defaultFont));
  // An emoji beside small text is a sign as a symbol is (the bolt of "⚡️/WEEK"): never smaller
  // than kLeastEmojiPixels.
  for (const TextSpan& span : emoji) {
    QTextCursor spanCursor(&document);
    // A cursor's character format is that of the character before it, so start + 1 reads the
    // span's first character.
    spanCursor.setPosition(span.start + 1);
    if (spanCursor.charFormat().font().pixelSize() >= kLeastEmojiPixels) continue;
    spanCursor.setPosition(span.start);
    spanCursor.setPosition(span.start + span.length, QTextCursor::KeepAnchor);
    QTextCharFormat format;
    format.setProperty(QTextFormat::FontPixelSize, kLeastEmojiPixels);
    spanCursor.mergeCharFormat(format);
  }
  // A paragraph takes the style of the run its first character belongs to, else the whole text's.
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    // upper_bound finds the last run starting at or before the block: starts [0, 5, 12] and a
    // block at 5 give run 1.
    const auto after = std::upper_bound(runStarts.begin(), runStarts.end(), block.position());
    const std::size_t run = static_cast<std::size_t>(after - runStarts.begin());
    // A block's length counts its separator, so length 1 is an empty paragraph, which takes no
    // run's style.
    const bool inRun = run > 0 && block.length() > 1;
    if (inRun && runs_[run - 1].paragraph) {
      applyParagraph(block, *runs_[run - 1].paragraph, true);
    } else if (paragraph_ && (paragraph_->lineSpacing > 0 || paragraph_->lineHeightMultiple > 0)) {
      // Alignment is left out because it is already the document's default; only the spacing is
      // set.
      applyParagraph(block, *paragraph_, false);
    }
  }
  keepShapedGlyphs(document);
}

}  // namespace lumora
