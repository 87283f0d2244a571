#include "platform/uikit/AttributedString.hpp"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

#include "platform/uikit/Style.hpp"
#include "platform/uikit/SymbolImages.hpp"

namespace lumora {

AttributedString::AttributedString(std::string text, TextAttributes attributes) {
  append(std::move(text), std::move(attributes));
}

AttributedString& AttributedString::append(std::string text, TextAttributes attributes) {
  runs_.push_back(TextRun{std::move(text), std::move(attributes), {}, 1.0, 0});
  return *this;
}

AttributedString& AttributedString::append(const AttributedString& other) {
  runs_.insert(runs_.end(), other.runs_.begin(), other.runs_.end());
  if (!paragraph_) paragraph_ = other.paragraph_;
  return *this;
}

AttributedString& AttributedString::appendSymbol(const std::string& symbolName, std::optional<Color> tint,
                                                 double scale, double baselineOffset, double fontSize) {
  TextAttributes attributes;
  attributes.color = tint;
  attributes.fontSize = fontSize;
  runs_.push_back(TextRun{symbolGlyph(symbolName), attributes, symbolName, scale, baselineOffset});
  return *this;
}

AttributedString& AttributedString::setParagraphStyle(ParagraphStyle style) {
  paragraph_ = style;
  return *this;
}

std::string AttributedString::plainText() const {
  std::string text;
  for (const auto& run : runs_) text += run.text;
  return text;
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
  const double basePixels = defaultFont.pixelSize() > 0 ? defaultFont.pixelSize() : defaultFont.pointSizeF();
  for (const auto& run : runs_) {
    QTextCharFormat format;
    QFont font = run.attributes.fontName.empty()
                     ? defaultFont
                     : uiFont(run.attributes.fontName,
                              run.attributes.fontSize > 0 ? run.attributes.fontSize : basePixels);
    double size = run.attributes.fontSize > 0 ? run.attributes.fontSize : basePixels;
    if (!run.symbolName.empty()) size *= run.symbolScale;
    font.setPixelSize(std::max(1, int(size + 0.5)));
    format.setFont(font);
    format.setForeground(run.attributes.color ? toQColor(*run.attributes.color) : defaultColor);
    if (run.attributes.kern != 0) {
      format.setFontLetterSpacingType(QFont::AbsoluteSpacing);
      format.setFontLetterSpacing(run.attributes.kern);
    }
    format.setFontUnderline(run.attributes.underline);
    format.setFontStrikeOut(run.attributes.strikethrough);
    cursor.insertText(QString::fromStdString(run.text), format);
  }
  // Emoji take the colour face in every run, at the size of the text around them.
  const QString raw = document.toRawText();
  for (const TextSpan& span : emojiSpans(raw)) {
    QTextCursor emoji(&document);
    emoji.setPosition(span.start);
    emoji.setPosition(span.start + span.length, QTextCursor::KeepAnchor);
    QTextCharFormat format;
    format.setFontFamilies(QStringList{emojiFont(defaultFont).families()});
    emoji.mergeCharFormat(format);
  }
  if (paragraph_ && (paragraph_->lineSpacing > 0 || paragraph_->lineHeightMultiple > 0)) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
      QTextCursor c(block);
      QTextBlockFormat format = block.blockFormat();
      if (paragraph_->lineHeightMultiple > 0)
        format.setLineHeight(paragraph_->lineHeightMultiple * 100, QTextBlockFormat::ProportionalHeight);
      else
        format.setLineHeight(paragraph_->lineSpacing, QTextBlockFormat::LineDistanceHeight);
      c.setBlockFormat(format);
    }
  }
}

}  // namespace lumora
