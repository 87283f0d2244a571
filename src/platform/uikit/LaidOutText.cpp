#include "platform/uikit/LaidOutText.hpp"

#include <unicode/uchar.h>

#include <QDataStream>
#include <QFontMetrics>
#include <QIODevice>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <list>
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

int textAdvance(const QFont& font, const QString& text) {
  auto measure = [&] { return QFontMetrics(font).horizontalAdvance(text); };
  if (!mayDrawColourEmoji(text)) return measure();
  return sharedTexts().get<int>(keyOf('a', textAndFontKey(text, font), 0), measure);
}

std::size_t sharedTextCount() {
  return sharedTexts().size();
}

void forgetSharedTexts() {
  sharedTexts().clear();
}

}  // namespace lumora
