// Long typed text (a name, a biography, a post of 100 KB) is kept whole and costs a screen no
// more than what it shows. How fast such a screen opens is measured by hand (the disabled
// measurement below); the tests only ask that each one opens.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "app/GameStoryboard.hpp"
#include "platform/uikit/Button.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/TextField.hpp"
#include "platform/uikit/TextView.hpp"
#include "state/Game.hpp"
#include "support/ui/LayoutAudit.hpp"
#include "support/ui/UiHarness.hpp"

namespace lumora::testing::long_text {
namespace {

std::string words(std::size_t bytes) {
  std::string text;
  while (text.size() < bytes) text += "long typed words ";
  text.resize(bytes);
  return text;
}

// A label lays out what it can show, however long its text: twice the text, the same layout.
TEST(LongTextTest, ALabelsLayoutIsBoundedByWhatItShows) {
  UiHarness ui;
  for (int lines : {0, 1, 3}) {
    SCOPED_TRACE(lines);
    Label longer(&ui.window()), twice(&ui.window());
    for (Label* label : {&longer, &twice}) {
      label->setNumberOfLines(lines);
      label->resize(300, 40);
    }
    longer.setText(words(100'000));
    twice.setText(words(200'000));
    EXPECT_EQ(longer.text().size(), 100'000u);  // the label still holds all of it
    EXPECT_EQ(longer.heightForWidth(300), twice.heightForWidth(300));
    EXPECT_EQ(longer.sizeHint(), twice.sizeHint());
  }
}

// A button shows one line: however long its title, the same layout, and the title's end (a
// price) still shows.
TEST(LongTextTest, AButtonLaysOutOneLineOfItsTitleAndShowsItsEnd) {
  UiHarness ui;
  Button longer(&ui.window()), twice(&ui.window());
  // Whole repeats of the words, so both titles end alike.
  longer.setTitle("PLAY AS " + words(102'000) + " 75");
  twice.setTitle("PLAY AS " + words(204'000) + " 75");
  EXPECT_EQ(longer.title().size(), 102'011u);
  EXPECT_EQ(longer.sizeHint(), twice.sizeHint());
  EXPECT_TRUE(longer.visibleText().starts_with("PLAY AS long typed"));
  EXPECT_TRUE(longer.visibleText().ends_with(" 75"));
}

// A line too long for its label shows its start and ends with "…" (a long film title in a
// centred header once showed its middle, cut off at both sides); a line that fits, at the
// smallest scale it may shrink to, is drawn whole.
TEST(LongTextTest, ALineTooLongForItsLabelShowsItsStartAndEndsWithAnEllipsis) {
  UiHarness ui;
  const std::string title = "The Last Stand Returns Returns Returns Returns Returns Returns";
  struct Case {
    const char* what;
    Qt::Alignment alignment;
    double minimumScale;  // 0: the label does not shrink
    int width;
    std::string text;
    bool cut;
  };
  const std::vector<Case> cases = {
      {"left", Qt::AlignLeft, 0, 150, title, true},
      {"centred header", Qt::AlignCenter, 0.5, 150, title, true},
      {"right", Qt::AlignRight, 0, 150, title, true},
      {"fits once shrunk", Qt::AlignCenter, 0.2, 390, title, false},  // to a caption's size
      {"fits", Qt::AlignLeft, 0, 390, "The Last Stand", false},
      {"emoji", Qt::AlignLeft, 0, 120, "🎬🍿🎬🍿🎬🍿🎬🍿🎬🍿🎬🍿🎬🍿🎬🍿🎬🍿🎬🍿", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Label label(&ui.window());
    label.setFont(uiFont("Avenir Next Demi Bold", 28));
    label.setAlignment(c.alignment);
    if (c.minimumScale > 0) label.setAdjustsFontSizeToFitWidth(true, c.minimumScale);
    label.resize(c.width, 40);
    label.setText(c.text);
    const std::string drawn = label.drawnText();
    EXPECT_EQ(label.text(), c.text);  // the label still holds all of it
    if (!c.cut) {
      EXPECT_EQ(drawn, c.text);
      continue;
    }
    ASSERT_TRUE(drawn.ends_with("…")) << drawn;
    const std::string kept = drawn.substr(0, drawn.size() - std::string("…").size());
    EXPECT_FALSE(kept.empty());
    EXPECT_TRUE(c.text.starts_with(kept)) << drawn;  // whole characters from the start
    // What is drawn fits the label at the scale it is drawn at.
    Label probe(&ui.window());
    probe.setFont(label.font());
    probe.setText(drawn);
    EXPECT_LE(probe.sizeHint().width() * label.fittingScale(), c.width + 1);
  }
}

TEST(LongTextTest, ATextFieldKeepsEveryCharacterTyped) {
  UiHarness ui;
  TextField field(&ui.window());
  const std::string typed = words(100'000);
  field.typeText(typed);
  EXPECT_EQ(field.textValue(), typed);
}

// A paragraph of 100 KB in the text box: laid out only near what shows, and every edit (a key
// beside where it is cut into blocks, a return, a selection deleted or copied across blocks)
// leaves the text exactly as a plain text box would.
TEST(LongTextTest, ATextViewLaysOutWhatShowsAndEditsALongParagraphExactly) {
  UiHarness ui;
  TextView view(&ui.window());
  view.resize(340, 500);
  const std::string emoji = "\xF0\x9F\x98\x80";  // two UTF-16 units
  std::string pairs;
  for (int i = 0; i < 1'500; ++i) pairs += emoji;
  const std::string text = words(100'000) + "\n\n" + pairs + "\nend\n";
  view.setTextValue(text);
  view.show();
  QApplication::processEvents();
  EXPECT_EQ(view.textValue(), text);
  std::size_t laidOut = 0;
  for (QTextBlock block = view.document()->begin(); block.isValid(); block = block.next())
    if (block.layout() && block.layout()->lineCount() > 0) laidOut += std::size_t(block.length());
  EXPECT_LT(laidOut, 20'000u);

  const QTextBlock first = view.document()->begin();
  const QTextBlock second = first.next();
  ASSERT_TRUE(second.isValid());
  const auto n = std::size_t(first.length() - 1);  // the text the first block shows
  std::u16string expected = QString::fromStdString(text).toStdU16String();
  auto key = [&](int k, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& typed = {}) {
    QKeyEvent press(QEvent::KeyPress, k, mods, typed);
    QApplication::sendEvent(&view, &press);
  };
  auto placeAt = [&](int position, int anchor = -1) {
    QTextCursor cursor(view.document());
    cursor.setPosition(anchor < 0 ? position : anchor);
    if (anchor >= 0) cursor.setPosition(position, QTextCursor::KeepAnchor);
    view.setTextCursor(cursor);
  };
  auto value = [&] { return QString::fromStdString(view.textValue()).toStdU16String(); };

  // Backspace at the start of the second block takes the first block's last character.
  placeAt(second.position());
  key(Qt::Key_Backspace);
  expected.erase(n - 1, 1);
  EXPECT_EQ(value(), expected);
  // Delete at the end of the first block takes the second block's first character.
  placeAt(view.document()->begin().position() + view.document()->begin().length() - 1);
  key(Qt::Key_Delete);
  expected.erase(n - 1, 1);
  EXPECT_EQ(value(), expected);
  // A return typed inside the second block is the player's line break.
  const QTextBlock inSecond = view.document()->begin().next();
  placeAt(inSecond.position() + 3);
  key(Qt::Key_Return, Qt::NoModifier, "\r");
  const std::size_t secondStarts = std::size_t(view.document()->begin().length() - 1);
  expected.insert(secondStarts + 3, 1, u'\n');
  EXPECT_EQ(value(), expected);
  // A selection across several blocks, copied then deleted.
  const QTextBlock from = view.document()->findBlockByNumber(1);
  const QTextBlock to = view.document()->findBlockByNumber(5);
  placeAt(to.position() + 10, from.position() + 2);
  view.copy();
  view.textCursor().removeSelectedText();
  const std::u16string after = value();
  const std::u16string copied = QGuiApplication::clipboard()->text().toStdU16String();
  EXPECT_EQ(after.size() + copied.size(), expected.size());
  EXPECT_EQ(expected.substr(0, secondStarts + 2) + copied + after.substr(secondStarts + 2), expected);
  // The long run of emoji is never cut between the halves of one.
  EXPECT_EQ(view.textValue().substr(view.textValue().size() - pairs.size() - 5), pairs + "\nend\n");
}

// The player's typed texts at 100 KB each: the name, the biography, the studio's name and slogan,
// a post, a child's name and a screenplay's title.
void fillWithHugeTypedTexts(Game& game) {
  const std::string huge = words(100'000);
  game.set(&GameState::myName, huge);
  game.set(&GameState::aboutDescription, huge);
  game.set(&GameState::myStudioName, huge);
  game.set(&GameState::myStudioSlogan, huge);
  Chirp post{};
  post.id = 1;
  post.chirpName = huge;
  post.message = huge;
  post.weekNumberForTracking = game.state.weekNumberForTracking;
  post.yearNumber = game.state.yearNumber;
  game.allChirpList.push_back(post);
  game.save(game.allChirpList);
  Child child{};
  child.id = 1;
  child.name = huge;
  child.typeOfRelationship = 1;
  child.birthYear = game.state.yearNumber;
  game.allChildList.push_back(child);
  game.save(game.allChildList);
  Screenplay screenplay{};
  screenplay.id = 1;
  screenplay.title = huge;
  screenplay.plot = huge;
  screenplay.writerName = huge;
  game.allScreenplays.push_back(screenplay);
  game.save(game.allScreenplays);
}

TEST(LongTextTest, EveryScreenOpensWithHugeTypedTexts) {
  Storyboard board;
  registerGameScreens(board);
  for (const std::string& name : board.screenNames()) {
    SCOPED_TRACE(name);
    UiHarness ui([](Storyboard& b) { registerGameScreens(b); });
    fillWithLongTexts(ui.game());
    fillWithHugeTypedTexts(ui.game());
    ASSERT_NE(ui.show(name), nullptr);
    EXPECT_EQ(ui.game().state.myName.size(), 100'000u);
  }
}

// By hand, in a Release build:
//   QT_QPA_PLATFORM=offscreen ./build/lumora_ui_tests --gtest_also_run_disabled_tests
//       --gtest_filter='LongTextTest.DISABLED_*'
// prints the screens the huge texts slow down most: the time to open each with the long texts
// of the layout audit, then with the huge typed texts too (the target is 16 ms each).
TEST(LongTextTest, DISABLED_MeasureEachScreenOpeningWithHugeTypedTexts) {
  Storyboard board;
  registerGameScreens(board);
  const auto opening = [](const std::string& name, bool huge) {
    UiHarness ui([](Storyboard& b) { registerGameScreens(b); });
    fillWithLongTexts(ui.game());
    if (huge) fillWithHugeTypedTexts(ui.game());
    const auto start = std::chrono::steady_clock::now();
    ui.show(name);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  };
  struct Timing {
    double plain, huge;
    std::string name;
  };
  std::vector<Timing> times;
  const char* only = std::getenv("LUMORA_SCREEN");
  for (const std::string& name : board.screenNames())
    if (!only || name == only)
      for (int i = 0; i < (only ? 20 : 1); ++i)
        times.push_back({opening(name, false), opening(name, true), name});
  std::sort(times.begin(), times.end(),
            [](const Timing& a, const Timing& b) { return a.huge - a.plain > b.huge - b.plain; });
  for (std::size_t i = 0; i < times.size() && i < 15; ++i)
    std::printf("%8.1f ms %8.1f ms  %s\n", times[i].plain, times[i].huge, times[i].name.c_str());
}

}  // namespace
}  // namespace lumora::testing::long_text
