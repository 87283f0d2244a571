// Texts are laid out once per content and shared, laid out again at each width asked: a shared
// layout must be the one the text would get on its own at that width, and any change of text or
// look must get a layout of its own.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QTextDocument>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/uikit/AttributedString.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/LaidOutText.hpp"
#include "platform/uikit/Style.hpp"
#include "support/ui/UiHarness.hpp"

namespace lumora::testing::laid_out_text {
namespace {

// A document filled as a label of `lines` fills it, laid out on its own at `width`.
std::unique_ptr<QTextDocument> onItsOwn(const Label& label, const std::string& text, int lines, int width) {
  // Builds a fresh document outside the shared cache, to serve as the reference every label
  // measurement has to match.
  auto document = std::make_unique<QTextDocument>();
  AttributedString(text).fillDocument(*document, label.font(), label.textColor(), Qt::AlignLeft);
  QTextOption option = document->defaultTextOption();
  // With one line there is no wrapping and the width is -1, so the document takes its natural
  // width; otherwise it wraps at word boundaries, or anywhere inside a word too long to fit, at
  // the given width.
  option.setWrapMode(lines == 1 ? QTextOption::NoWrap : QTextOption::WrapAtWordBoundaryOrAnywhere);
  document->setDefaultTextOption(option);
  document->setTextWidth(lines == 1 ? -1 : width);
  return document;
}

TEST(LaidOutTextTest, ALabelMeasuresAsItsTextLaidOutOnItsOwn) {
  UiHarness ui;
  // Clears the shared layouts so that reuse and counts start from nothing.
  forgetSharedTexts();
  struct Case {
    std::string text;
    int lines;
    int width;
  };
  // A line count of 1 is measured with sizeHint; any other count, including 0 for unlimited, is
  // measured with heightForWidth.
  const std::vector<Case> cases{
      {"⚡️", 1, 100},
      {"💰 Money", 1, 100},
      {"$13,725,921   +13⚡ 10 Bedrooms • 12 Bathrooms • 5,088 Sq Ft.", 0, 120},
      {"[on Ashfall (2035)] It was the role of a lifetime 🎬\nI loved every minute.\n", 0, 300},
      {"Sim Actor ✔ @simactor • 348d Week 30 on set.", 0, 40},
      {"👩🏽‍🚀 🇫🇷 1️⃣ 🧑‍🤝‍🧑", 2, 60},
      // Without emoji, shared all the same.
      {"$2,000,000 BUDGET", 1, 100},
      {"Plain words that wrap at a narrow width, and a long word: Supercalifragilistic", 0, 80},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text + " at " + std::to_string(c.width));
    // Twice, so that the second label reads the layout the first one left.
    for (int round = 0; round < 2; ++round) {
      Label label(&ui.window());
      label.setNumberOfLines(c.lines);
      label.setText(c.text);
      const auto alone = onItsOwn(label, c.text, c.lines, c.width);
      if (c.lines == 1) {
        // Both sizes are the document's, rounded up to whole pixels.
        EXPECT_EQ(label.sizeHint().width(), int(std::ceil(alone->idealWidth())));
        EXPECT_EQ(label.sizeHint().height(), int(std::ceil(alone->size().height())));
      } else {
        EXPECT_EQ(label.heightForWidth(c.width), int(std::ceil(alone->size().height())));
      }
    }
  }
  // After two rounds over every case, at least one shared layout is still held.
  EXPECT_GT(sharedTextCount(), 0u) << "the texts are shared";
}

// A label draws the same pixels whether its text was first laid out at other widths (by
// another label of the same text, measured by a layout) or only at its own.
TEST(LaidOutTextTest, ATextLaidOutAtOtherWidthsFirstDrawsAsOneLaidOutAtItsOwn) {
  UiHarness ui;
  struct Case {
    std::string text;
    int lines;
    Qt::Alignment alignment;
  };
  const std::vector<Case> cases{
      {"Plain words that wrap at a narrow width, and a long word: Supercalifragilistic", 0, Qt::AlignLeft},
      {"[on Ashfall (2035)] It was the role of a lifetime 🎬\nI loved every minute.", 0, Qt::AlignHCenter},
      {"$13,725,921   +13⚡ 10 Bedrooms • 12 Bathrooms", 3, Qt::AlignRight},
      {"💰 Not Enough Cash 💰", 1, Qt::AlignHCenter},
  };
  const QSize size(150, 120);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Builds a label, runs the optional step before sizing it, then returns its height at 150 wide
    // together with its drawn image.
    const auto drawn = [&](const std::function<void(Label&)>& before) {
      Label label(&ui.window());
      label.setNumberOfLines(c.lines);
      label.setAlignment(c.alignment);
      label.setText(c.text);
      if (before) before(label);
      label.resize(size);
      return std::make_pair(label.heightForWidth(size.width()), label.grab().toImage());
    };
    // Cleared before each drawing, so the alone case finds no shared layout from earlier cases.
    forgetSharedTexts();
    const auto alone = drawn(nullptr);
    forgetSharedTexts();
    Label other(&ui.window());
    other.setNumberOfLines(c.lines);
    other.setAlignment(c.alignment);
    other.setText(c.text);
    const auto afterOthers = drawn([&](Label& label) {
      // Another label of the same text lays it out at 40, 600, 100 and its natural width, and the
      // drawn label at 70, all before the drawing at 150.
      for (int width : {40, 600, 100}) other.heightForWidth(width);
      other.sizeHint();
      label.heightForWidth(70);
    });
    EXPECT_EQ(afterOthers.first, alone.first);
    // QImage == compares the two images pixel by pixel.
    EXPECT_TRUE(afterOthers.second == alone.second) << "the same pixels";
  }
}

TEST(LaidOutTextTest, ANewTextLookOrWidthGetsItsOwnLayout) {
  UiHarness ui;
  forgetSharedTexts();
  Label label(&ui.window());
  label.setNumberOfLines(0);
  label.setText("🎬 One take");
  const int oneLine = label.heightForWidth(300);
  // A width of 40 is too narrow for "🎬 One take" to stay on one line, so the height grows.
  const int narrow = label.heightForWidth(40);
  EXPECT_GT(narrow, oneLine) << "a narrower width wraps the same text";

  label.setText("🎬 One take, then another, then a third and a fourth until the light goes");
  EXPECT_GT(label.heightForWidth(300), oneLine) << "the new text, not the one laid out before";
  // A new font size must not reuse the layout of the same text at the old size.
  label.setFontName("Avenir Next Medium", 34);
  const int larger = label.heightForWidth(300);
  label.setFontName("Avenir Next Medium", 17);
  EXPECT_GT(larger, label.heightForWidth(300)) << "the new font, not the layout shared before";

  // A second label of the same text and look takes the same layout without making another.
  const std::size_t kept = sharedTextCount();
  Label same(&ui.window());
  same.setNumberOfLines(0);
  same.setText(label.text());
  EXPECT_EQ(same.heightForWidth(300), label.heightForWidth(300));
  // The same text, look and width reuse the existing entry instead of adding one.
  EXPECT_EQ(sharedTextCount(), kept);
}

TEST(LaidOutTextTest, TheKeyOfADocumentTellsApartWhatChangesItsLayout) {
  UiHarness ui;
  // keyOf fills a document the same way a label does, sets its wrap mode and returns documentKey
  // for it.
  auto keyOf = [](const std::string& text, const QFont& font, const QColor& colour, Qt::Alignment alignment,
                  QTextOption::WrapMode wrap) {
    QTextDocument document;
    AttributedString(text).fillDocument(document, font, colour, alignment);
    QTextOption option = document.defaultTextOption();
    option.setWrapMode(wrap);
    document.setDefaultTextOption(option);
    return documentKey(document);
  };
  const QFont font = uiFont("Avenir Next Medium", 17);
  const auto wrap = QTextOption::WrapAtWordBoundaryOrAnywhere;
  const QByteArray base = keyOf("⚡️ 5 energy", font, Qt::white, Qt::AlignLeft, wrap);
  // Identical inputs give identical keys, so the key can serve as a cache key.
  EXPECT_EQ(keyOf("⚡️ 5 energy", font, Qt::white, Qt::AlignLeft, wrap), base);
  struct Case {
    const char* what;
    QByteArray key;
  };
  const std::vector<Case> cases{
      {"text", keyOf("⚡️ 6 energy", font, Qt::white, Qt::AlignLeft, wrap)},
      {"font size",
       keyOf("⚡️ 5 energy", uiFont("Avenir Next Medium", 18), Qt::white, Qt::AlignLeft, wrap)},
      {"weight", keyOf("⚡️ 5 energy", uiFont("Avenir Next Bold", 17), Qt::white, Qt::AlignLeft, wrap)},
      {"colour", keyOf("⚡️ 5 energy", font, Qt::black, Qt::AlignLeft, wrap)},
      {"alignment", keyOf("⚡️ 5 energy", font, Qt::white, Qt::AlignRight, wrap)},
      {"wrap", keyOf("⚡️ 5 energy", font, Qt::white, Qt::AlignLeft, QTextOption::NoWrap)},
  };
  // Each case changes exactly one input from base, and every one of them must change the key.
  for (const Case& c : cases) EXPECT_NE(c.key, base) << c.what;
}

TEST(LaidOutTextTest, LabelsWhoseTextsDifferInAnyAttributeShareNoLayout) {
  UiHarness ui;
  forgetSharedTexts();
  // Builds two runs with the same attributes, plus an optional paragraph style, so only the
  // attributes and style differ between variants.
  auto text = [](TextAttributes attributes, std::optional<ParagraphStyle> paragraph = std::nullopt) {
    AttributedString s("🎬 Studio Earnings: ", attributes);
    s.append("$9.8M", attributes);
    if (paragraph) s.setParagraphStyle(*paragraph);
    return s;
  };
  TextAttributes base{"Avenir Next Demi Bold", 13, Color{0.5, 0.5, 0.5, 1}, 0, false, false};
  std::vector<AttributedString> variants{text(base)};
  for (auto change : std::vector<std::function<void(TextAttributes&)>>{
           [](TextAttributes& a) { a.fontName = "Avenir Next Medium"; },
           [](TextAttributes& a) { a.fontSize = 14; },
           [](TextAttributes& a) {
             a.color = Color{0.5, 0.5, 0.6, 1};
           },
           [](TextAttributes& a) { a.color.reset(); },
           [](TextAttributes& a) { a.kern = 1; },
           [](TextAttributes& a) { a.underline = true; },
           [](TextAttributes& a) { a.strikethrough = true; },
       }) {
    TextAttributes changed = base;
    change(changed);
    variants.push_back(text(changed));
  }
  // Each of the three paragraph styles differs from the default in a single value.
  variants.push_back(text(base, ParagraphStyle{Qt::AlignRight, 0, 0}));
  variants.push_back(text(base, ParagraphStyle{Qt::AlignLeft, 4, 0}));
  variants.push_back(text(base, ParagraphStyle{Qt::AlignLeft, 0, 1.5}));
  // Appending a symbol changes the text's content, not just its attributes.
  variants.push_back(AttributedString(text(base)).appendSymbol("star.fill"));
  for (std::size_t i = 0; i < variants.size(); ++i) {
    Label label(&ui.window());
    label.setNumberOfLines(0);
    label.setAttributedText(variants[i]);
    label.heightForWidth(300);
    // Each variant adds exactly one shared layout, so none of them reuses an earlier one.
    EXPECT_EQ(sharedTextCount(), i + 1) << "variant " << i << " has a layout of its own";
  }
  // The label's own settings count too.
  Label coloured(&ui.window());
  coloured.setNumberOfLines(0);
  coloured.setText("🎬 Studio");
  coloured.heightForWidth(300);
  const std::size_t kept = sharedTextCount();
  // Text colour, alignment and line count each belong to the label rather than to the text, yet
  // each change still adds one layout.
  coloured.setTextColor(QColor(Qt::red));
  coloured.heightForWidth(300);
  coloured.setAlignment(Qt::AlignRight);
  coloured.heightForWidth(300);
  coloured.setNumberOfLines(2);
  coloured.heightForWidth(300);
  EXPECT_EQ(sharedTextCount(), kept + 3);
}

TEST(LaidOutTextTest, TheLeastRecentlyUsedTextGoesFirst) {
  UiHarness ui;
  forgetSharedTexts();
  int made = 0;
  auto get = [&made](int n) {
    // The key is the number itself, the width is -1, and the maker runs only when the key is
    // missing, so made counts the misses.
    return sharedLaidOutDocument(QByteArray::number(n), -1, [&made, n] {
      ++made;
      auto document = std::make_unique<QTextDocument>();
      document->setPlainText(QString::number(n));
      return document;
    });
  };
  const auto first = get(0);
  const int count = int(kMostSharedTexts);
  // Fills the cache up to kMostSharedTexts entries with no evictions.
  for (int n = 1; n < count; ++n) get(n);
  EXPECT_EQ(made, count);
  // A hit returns the same document without calling the maker, and moves text 0 to the most
  // recently used end.
  EXPECT_EQ(get(0), first) << "kept, and now the most recently used";
  get(count);  // one more than are kept: text 1, the least recently used, goes
  EXPECT_EQ(sharedTextCount(), kMostSharedTexts);
  // The new text was made; nothing else was remade.
  EXPECT_EQ(made, count + 1);
  get(0);
  get(2);
  // Texts 0 and 2 were kept, so no maker ran.
  EXPECT_EQ(made, count + 1);
  get(1);
  EXPECT_EQ(made, count + 2) << "text 1 was made again";
  EXPECT_EQ(get(5)->toPlainText(), "5") << "each key keeps its own document";
}

TEST(LaidOutTextTest, TextsThatMayDrawColourEmoji) {
  struct Case {
    const char* text;
    bool colour;
  };
  // Emoji with or without a variation selector, a check mark and a flag all count; empty text,
  // plain words, "#", "*", digits, accented letters and ★ do not.
  const std::vector<Case> cases{
      {"", false},      {"Plain words", false}, {"#1 * 2, café ★", false},
      {"⚡️", true}, {"Costs 🎬 now", true},  {"✔ verified", true},
      {"🇫🇷", true},
  };
  for (const Case& c : cases) EXPECT_EQ(mayDrawColourEmoji(QString::fromUtf8(c.text)), c.colour) << c.text;
}

TEST(LaidOutTextTest, ATextsAdvanceIsQtsWithEveryEmojiInIt) {
  UiHarness ui;
  const std::vector<std::string> texts{
      "Auditions",
      "🎬",
      "🎬 Auditions 🏠",
      "A🎬V 🎭🎭 Wé",
      "💰 Not Enough Cash 💰",
      "⚡️ Energy ✔ ☀️ ❤ ❤️",
      "🎬️ Film️",
      "✍️ Screenplays ✍🏽 🔎 SEARCH · ⚡️5",
      "👩🏽‍🚀 Space 🇫🇷 France",
      "1️⃣ 🧑‍🤝‍🧑 🏳️‍🌈 🏴󠁧󠁢󠁳󠁣󠁴󠁿",
      "Ян 王小明 مرحبا 🎉 שלום Γειά 🎤",
      "\t🎬 Tab",
  };
  // The fonts cover a fractional size, a bold face and an italic one.
  const std::vector<QFont> fonts{uiFont("Avenir Next Demi Bold", 15), uiFont("Avenir Next", 12.4),
                                 uiFont(boldFontName(), 28), uiFont("Avenir Next Medium Italic", 17)};
  for (const QFont& font : fonts) {
    for (const std::string& text : texts) {
      SCOPED_TRACE(text + " in " + font.key().toStdString());
      // Each measurement starts with no shared layouts left over from the previous font or text.
      forgetSharedTexts();
      const QString q = QString::fromStdString(text);
      // textAdvance must match Qt's own horizontal advance for the whole string, including emoji
      // sequences, flags, mixed scripts and a leading tab.
      EXPECT_EQ(textAdvance(font, q), QFontMetrics(font).horizontalAdvance(q));
    }
  }
}

}  // namespace
}  // namespace lumora::testing::laid_out_text
