#include "platform/uikit/LaidOutText.hpp"

#include <fontconfig/fontconfig.h>
#include <unicode/uchar.h>

#include <QDataStream>
#include <QFontMetrics>
#include <QIODevice>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <list>
#include <optional>
#include <unordered_map>
#include <variant>

#include "platform/uikit/Style.hpp"
#include "platform/uikit/SymbolImages.hpp"

namespace lumora {

namespace {

// One kept text: a document, a line or an advance.
using Kept = std::variant<std::shared_ptr<QTextDocument>, std::shared_ptr<QTextLayout>, int>;

struct KeyHash {
  std::size_t operator()(const QByteArray& key) const { return qHash(key); }
};

// The kept texts by key, the most recently used at the front of `order`.
class SharedTexts {
 public:
  template <class T, class Make>
  T get(const QByteArray& key, Make make) {
    const auto found = entries_.find(key);
    if (found != entries_.end()) {
      order_.splice(order_.begin(), order_, found->second.position);
      return std::get<T>(found->second.kept);
    }
    T made = make();
    order_.push_front(key);
    entries_.emplace(key, Entry{Kept(made), order_.begin()});
    if (entries_.size() > kMostSharedTexts) {
      entries_.erase(order_.back());
      order_.pop_back();
    }
    return made;
  }

  std::size_t size() const { return entries_.size(); }
  void clear() {
    entries_.clear();
    order_.clear();
  }

 private:
  struct Entry {
    Kept kept;
    std::list<QByteArray>::iterator position;
  };
  std::list<QByteArray> order_;
  std::unordered_map<QByteArray, Entry, KeyHash> entries_;
};

SharedTexts& sharedTexts() {
  static SharedTexts texts;
  return texts;
}

// The keys of the three kinds never meet: each starts with its own letter.
QByteArray keyOf(char kind, const QByteArray& content, int number) {
  QByteArray key;
  key.reserve(content.size() + 16);
  key.append(kind).append(QByteArray::number(number)).append('|').append(content);
  return key;
}

QByteArray textAndFontKey(const QString& text, const QFont& font) {
  QByteArray key = font.key().toUtf8();
  key.append('|').append(text.toUtf8());
  return key;
}

}  // namespace

bool mayDrawColourEmoji(const QString& text) {
  // Beyond the emoji stretches, the fallback faces draw some signs with an emoji form ("✔") in
  // colour too; ASCII's digits, '#' and '*' never are.
  for (int i = 0; i < text.size(); ++i) {
    const char32_t c = text[i].isHighSurrogate() && i + 1 < text.size()
                           ? QChar::surrogateToUcs4(text[i], text[i + 1])
                           : text[i].unicode();
    if (c >= 0x80 && u_hasBinaryProperty(UChar32(c), UCHAR_EMOJI)) return true;
  }
  return false;
}

void keepShapedGlyphs(QTextDocument& document) {
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    block.layout()->setCacheEnabled(true);
  drawSymbolsIn(document);
}

QByteArray documentKey(const QTextDocument& document) {
  QByteArray key;
  QDataStream out(&key, QIODevice::WriteOnly);
  const QTextOption option = document.defaultTextOption();
  out << document.defaultFont() << int(option.alignment()) << int(option.wrapMode()) << int(option.flags())
      << option.tabStopDistance() << document.documentMargin() << document.rootFrame()->frameFormat();
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    out << block.blockFormat() << block.charFormat();
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
      out << fragment.fragment().text() << fragment.fragment().charFormat();
  }
  return key;
}

void layOutAt(QTextDocument& document, int width) {
  if (document.textWidth() == width) return;
  document.setTextWidth(width);
  document.size();  // laid out now, once
}

std::shared_ptr<QTextDocument> sharedLaidOutDocument(
    const QByteArray& key, int width, const std::function<std::unique_ptr<QTextDocument>()>& make) {
  std::shared_ptr<QTextDocument> document = sharedTexts().get<std::shared_ptr<QTextDocument>>(
      keyOf('d', key, 0), [&] { return std::shared_ptr<QTextDocument>(make()); });
  layOutAt(*document, width);
  return document;
}

std::shared_ptr<QTextLayout> sharedTextLine(const QString& text, const QFont& font) {
  auto make = [&] {
    auto layout = std::make_shared<QTextLayout>(text, font);
    QList<QTextLayout::FormatRange> formats;
    for (const TextSpan& span : emojiSpans(text)) {
      QTextLayout::FormatRange range;
      range.start = span.start;
      range.length = span.length;
      range.format.setFont(emojiFont(font));
      formats.append(range);
    }
    layout->setFormats(formats);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);  // drawn again and again: shaped once (see keepShapedGlyphs)
    layout->beginLayout();
    QTextLine line = layout->createLine();
    if (line.isValid()) line.setLineWidth(1e6);
    layout->endLayout();
    return layout;
  };
  if (!mayDrawColourEmoji(text)) return make();
  return sharedTexts().get<std::shared_ptr<QTextLayout>>(keyOf('l', textAndFontKey(text, font), 0), make);
}

namespace {

// Measuring a colour emoji decodes its picture (most of what a button's width costs), yet every
// picture of the colour face is as wide as any other at one font: a text's width is its other
// runs' and one kept advance per emoji.

char32_t codePointAt(const QString& text, int i) {
  if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
    return QChar::surrogateToUcs4(text[i], text[i + 1]);
  return text[i].unicode();
}

int unitsOf(char32_t c) {
  return c > 0xFFFF ? 2 : 1;
}

// Which faces of a family have a character: every one, none, or some only (which one Qt takes
// then depends on weight and style). Read from the font configuration, so no face is set up.
enum class Coverage { all, none, some };

class FamilyCoverage {
 public:
  explicit FamilyCoverage(const QString& family) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.toUtf8().constData()));
    FcObjectSet* objects = FcObjectSetBuild(FC_CHARSET, nullptr);
    faces_ = FcFontList(nullptr, pattern, objects);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
  }
  ~FamilyCoverage() {
    if (faces_) FcFontSetDestroy(faces_);
  }
  FamilyCoverage(const FamilyCoverage&) = delete;
  FamilyCoverage& operator=(const FamilyCoverage&) = delete;

  Coverage of(char32_t c) const {
    int having = 0, faces = faces_ ? faces_->nfont : 0;
    for (int i = 0; i < faces; ++i) {
      FcCharSet* characters = nullptr;
      if (FcPatternGetCharSet(faces_->fonts[i], FC_CHARSET, 0, &characters) == FcResultMatch &&
          FcCharSetHasChar(characters, FcChar32(c)))
        ++having;
    }
    return having == 0 ? Coverage::none : having == faces ? Coverage::all : Coverage::some;
  }

 private:
  FcFontSet* faces_ = nullptr;
};

// Whether Qt surely draws `c` in `font` from the colour face: the first family of the font's
// list with a face that has it (a family not installed has none) is the colour face. Not when
// that family has it in some faces only: which one Qt takes depends on weight and style, so
// the character is left for Qt to measure.
bool drawnInColour(const QFont& font, char32_t c) {
  static std::unordered_map<QString, std::unique_ptr<FamilyCoverage>> families;
  static const QString colourFace = emojiFont(font).families().value(0);
  for (const QString& family : font.families()) {
    std::unique_ptr<FamilyCoverage>& coverage = families[family];
    if (!coverage) coverage = std::make_unique<FamilyCoverage>(family);
    const Coverage has = coverage->of(c);
    if (has != Coverage::none) return has == Coverage::all && family == colourFace;
  }
  return false;
}

// A colour emoji's advance in `font`, in 64ths of a pixel, measured once from `sample` (one the
// colour face draws) and kept.
qint64 colourEmojiAdvance(const QFont& font, char32_t sample) {
  static std::unordered_map<QByteArray, qint64, KeyHash> advances;
  const QByteArray key = font.key().toUtf8();
  auto found = advances.find(key);
  if (found == advances.end())
    found = advances.emplace(key, qRound64(QFontMetricsF(font).horizontalAdvance(QString::fromUcs4(&sample, 1)) * 64))
                .first;
  return found->second;
}

// QFontMetrics(font).horizontalAdvance(text) with each colour emoji counted, not decoded; none
// when the text holds what a run of its own could not measure alike: a control character (a
// tab's width depends on where it falls), or an emoji joined with what is beside it (a skin
// tone, a flag's pair, a joined sequence, a keycap), which the face may draw as one picture or
// more.
std::optional<int> advanceCountingEmoji(const QFont& font, const QString& text) {
  const QFontMetricsF metrics(font);
  std::optional<qint64> emoji;
  qint64 total = 0;  // in 64ths of a pixel, as Qt adds advances up
  int runStart = 0;
  for (int i = 0; i < text.size();) {
    const char32_t c = codePointAt(text, i);
    if (c < 0x20) return std::nullopt;
    const int next = i + unitsOf(c);
    if (c < 0x80 || !u_hasBinaryProperty(UChar32(c), UCHAR_EMOJI) || !drawnInColour(font, c)) {
      i = next;
      continue;
    }
    int end = next;
    if (end < text.size() && text[end].unicode() == 0xFE0F) ++end;
    const int breaks = u_getIntPropertyValue(UChar32(c), UCHAR_GRAPHEME_CLUSTER_BREAK);
    if (breaks == U_GCB_REGIONAL_INDICATOR || breaks == U_GCB_EXTEND || (i > 0 && text[i - 1].unicode() == 0x200D))
      return std::nullopt;
    if (end < text.size()) {
      const int joins = u_getIntPropertyValue(UChar32(codePointAt(text, end)), UCHAR_GRAPHEME_CLUSTER_BREAK);
      if (joins == U_GCB_EXTEND || joins == U_GCB_ZWJ || joins == U_GCB_SPACING_MARK) return std::nullopt;
    }
    if (!emoji) emoji = colourEmojiAdvance(font, c);
    total += qRound64(metrics.horizontalAdvance(text.mid(runStart, i - runStart)) * 64) + *emoji;
    runStart = i = end;
  }
  if (!emoji) return std::nullopt;
  total += qRound64(metrics.horizontalAdvance(text.mid(runStart)) * 64);
  return int((total + 32) >> 6);
}

}  // namespace

int textAdvance(const QFont& font, const QString& text) {
  if (!mayDrawColourEmoji(text)) return QFontMetrics(font).horizontalAdvance(text);
  return sharedTexts().get<int>(keyOf('a', textAndFontKey(text, font), 0), [&] {
    const std::optional<int> counted = advanceCountingEmoji(font, text);
    return counted ? *counted : QFontMetrics(font).horizontalAdvance(text);
  });
}

std::size_t sharedTextCount() {
  return sharedTexts().size();
}

void forgetSharedTexts() {
  sharedTexts().clear();
}

}  // namespace lumora

