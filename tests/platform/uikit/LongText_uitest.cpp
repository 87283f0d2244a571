// Long typed text (a name, a biography, a post of 100 KB) is kept whole and costs a screen no
// more than what it shows. How fast such a screen opens is measured by hand (the disabled
// measurement below); the tests only ask that each one opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "app/GameStoryboard.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/TextField.hpp"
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

TEST(LongTextTest, ATextFieldKeepsEveryCharacterTyped) {
  UiHarness ui;
  TextField field(&ui.window());
  const std::string typed = words(100'000);
  field.typeText(typed);
  EXPECT_EQ(field.textValue(), typed);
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
