/*
 * Checks the talk-show promotion: the hype drawn from the fan count, the hype label, the order of
 * draws when a show is set up, and the actions that put a show on air, answer it or skip it. The
 * fixture selects a promotable role and sets a manager boost. onAir scripts the draws so each show
 * carries a known hype. storedRole reloads the audition list through a fresh Game on the same
 * store, so each hype and count check also proves the change was saved.
 */
#include "career/reviews_awards/TalkShow.hpp"

#include <gtest/gtest.h>

#include "../database/DatabaseTestRecords.hpp"
#include "career/reviews_awards/ReviewActions.hpp"
#include "career/reviews_awards/ReviewsAwardsContent.hpp"
#include "platform/foundation/TextTransforms.hpp"
#include "support/core/TestGame.hpp"

namespace lumora::testing {
namespace {

TEST(TalkShowHype, DrawsByTheFansTier) {
  struct Case {
    std::int64_t fans;
    std::int64_t lowest;
    std::int64_t highest;
  };
  // Each fan count is tried with the lowest draw and a clamped highest draw, giving the tier's
  // range. Fewer than 1,000 fans draw 1 to 5, and 100,000 fans draw 7 to 13. From 10,000,000,000
  // fans no tier applies, and the hype is 0.
  const Case cases[] = {{0, 1, 5},
                        {999, 1, 5},
                        {1'000, 3, 7},
                        {99'999, 5, 9},
                        {100'000, 7, 13},
                        {1'000'000, 12, 18},
                        {10'000'000, 16, 30},
                        {9'999'999'999, 20, 35},
                        {10'000'000'000, 0, 0}};
  for (const Case& c : cases) {
    // Fresh scripted sources for each case, so no draw is used up by an earlier case.
    ScriptedRandom low, high;
    low.ints({0});
    high.ints({1'000});  // clamped to the top of the draw
    EXPECT_EQ(drawPromotionHype(c.fans, low), c.lowest) << c.fans;
    EXPECT_EQ(drawPromotionHype(c.fans, high), c.highest) << c.fans;
  }
}

TEST(TalkShowHype, LabelTruncatesTheBoost) {
  // The boost is truncated to a whole number and appended only when positive. So 2.5 shows as +2,
  // while a boost of 0 or -1 leaves the label with the hype alone.
  EXPECT_EQ(hypeAmountText(0, 0.0), "+0 HYPE");
  EXPECT_EQ(hypeAmountText(12, -1.0), "+12 HYPE");
  EXPECT_EQ(hypeAmountText(7, 2.5), "+7 HYPE +2 BOOST");
  EXPECT_EQ(hypeAmountText(12, 5.0), "+12 HYPE +5 BOOST");
}

TEST(TalkShow, DrawsFormatHostQuestionThenHype) {
  TestGame t;
  t.state().totalFans = 5'000;
  // Draws are used in order: format 1, host index 0, question index 50, then hype draw 2. At 5,000
  // fans the tier starts at 3, so the hype is 3 + 2 = 5.
  t.random.ints({1, 0, 50, 2});
  const TalkShow show = setUpTalkShow(t.game);
  EXPECT_EQ(show.showName, "THE " + uppercasedText(talkShowHostNames()[0]) + " SHOW");
  EXPECT_EQ(show.question, interviewQuestions()[50]);
  EXPECT_EQ(show.totalHype, 5);
  // Format 0 gives the late-night name, here with the host at index 11.
  t.random.ints({0, 11, 0, 0});
  EXPECT_EQ(setUpTalkShow(t.game).showName, "LATE NIGHT WITH " + uppercasedText(talkShowHostNames()[11]));
  EXPECT_EQ(interviewQuestions()[0], "What drew you to this project?");
}

class TalkShowActionsTest : public ::testing::Test {
 protected:
  TalkShowActionsTest() {
    Audition other;
    other.filmId = 3;
    Audition role;
    role.filmId = 8;
    role.funnelStage = 3;
    role.hypeRating = 10.0;
    // The role under test sits at index 1 behind another audition, so the selected index really
    // matters. The list is saved so that storedRole has records to reload.
    t.game.allAuditionList = {other, role};
    t.game.save(t.game.allAuditionList);
    t.game.allFilmList = {careerFilm(8, "Night Shift")};
    t.game.selection.selectedAuditionIndex = 1;
    t.game.selection.promotionFilmId = 8;
    // The 2.5 boost is added in full to the role's hype when the show ends, even though the label
    // truncates it.
    t.state().managerPromotionBoost = 2.5;
    // posted counts every mainNotification delivered to this fixture.
    observer =
        t.notifications.addObserver(this, "mainNotification", [this](const Notification&) { ++posted; });
  }

  // Puts a show with `hype` (1 to 13) on air, as the screen's load does.
  void onAir(std::int64_t hype) {
    // Zero fans give the 1 to 5 tier, and 100,000 fans the 7 to 13 tier. The last scripted draw is
    // the offset from that tier's floor, so hype 7 draws 0. The first three zeros pick the format,
    // host and question.
    t.state().totalFans = hype <= 5 ? 0 : 100'000;
    t.random.ints({0, 0, 0, hype <= 5 ? hype - 1 : hype - 7});
    ASSERT_TRUE(runAction(t.game, kTalkShowAction).verdict);
  }

  // The promoted role as a later launch reads it back.
  Audition storedRole() {
    // A second Game on the same store, notifications, random source and clock sees only what was
    // persisted.
    Game reloaded(*t.store, t.notifications, t.random, t.clock);
    reloaded.loadRecordLists();
    return reloaded.allAuditionList.at(1);
  }

  TestGame t;
  ObserverToken observer;
  int posted = 0;
};

TEST_F(TalkShowActionsTest, AnsweringAddsHypeAndBoostOnceAndKeepsTheQuote) {
  onAir(5);
  const ActionOutcome answered = runAction(t.game, kAnswerTalkShowAction, "I loved every minute");
  ASSERT_TRUE(answered.verdict);
  EXPECT_EQ(posted, 1);
  // 10 starting hype + 5 drawn + 2.5 boost = 17.5.
  EXPECT_DOUBLE_EQ(storedRole().hypeRating, 17.5);
  EXPECT_EQ(storedRole().promoteHypeCount, 1);
  EXPECT_EQ(t.state().imbdQuotes.at(8), "[on Night Shift (2026)] I loved every minute");
  // Clearing memory and loading the key again proves the quote was written to the store.
  t.state().imbdQuotes.clear();
  t.game.load(&GameState::imbdQuotes);
  EXPECT_EQ(t.state().imbdQuotes.at(8), "[on Night Shift (2026)] I loved every minute");
  // Once off the show there is no second helping.
  EXPECT_FALSE(runAction(t.game, kSkipTalkShowAction).verdict);
  EXPECT_DOUBLE_EQ(storedRole().hypeRating, 17.5);
}

TEST_F(TalkShowActionsTest, BoostAndHypeAddWholeWhileTheLabelTruncates) {
  onAir(7);
  EXPECT_EQ(t.game.selection.shown.find<TalkShow>()->hypeText, "+7 HYPE +2 BOOST");
  // Skipping still adds hype and boost, 10 + 7 + 2.5 = 19.5, though the label showed +2. Skipping
  // writes no quote.
  runAction(t.game, kSkipTalkShowAction);
  EXPECT_DOUBLE_EQ(storedRole().hypeRating, 19.5);
  EXPECT_TRUE(t.state().imbdQuotes.empty());
}

TEST_F(TalkShowActionsTest, AnswersAreKeptAsTypedAndReplaceTheFilmsQuote) {
  const std::string pasted = "Line one\nline two 🎬 — “quoted”";
  onAir(1);
  runAction(t.game, kAnswerTalkShowAction, "First answer");
  // Resetting the count lets the same role go on air a second time in this test.
  t.game.allAuditionList[1].promoteHypeCount = 0;
  onAir(1);
  runAction(t.game, kAnswerTalkShowAction, pasted);
  // The second answer overwrites the entry for film 8 rather than adding one. The answer keeps its
  // newline, emoji and curly quotes as typed.
  EXPECT_EQ(t.state().imbdQuotes.size(), 1u);
  EXPECT_EQ(t.state().imbdQuotes.at(8), "[on Night Shift (2026)] " + pasted);
}

TEST_F(TalkShowActionsTest, AnEmptyAnswerKeepsNoQuoteAndAMissingFilmKeepsTheAnswerAlone) {
  onAir(2);
  runAction(t.game, kAnswerTalkShowAction, "");
  EXPECT_TRUE(t.state().imbdQuotes.empty());
  // An empty answer still adds 2 + 2.5 to the starting 10.
  EXPECT_DOUBLE_EQ(storedRole().hypeRating, 14.5);
  // With no film for id 8, the quote gets no bracketed title prefix.
  t.game.allFilmList.clear();
  onAir(2);
  runAction(t.game, kAnswerTalkShowAction, "Just me");
  EXPECT_EQ(t.state().imbdQuotes.at(8), "Just me");
}

TEST_F(TalkShowActionsTest, ARoleIndexOutsideTheListChangesNothing) {
  // Index 2 is one past the end and -1 is before the start. The show still goes on air, but
  // answering is refused.
  for (std::int64_t index : {std::int64_t{2}, std::int64_t{-1}}) {
    t.game.selection.selectedAuditionIndex = index;
    onAir(5);
    EXPECT_FALSE(runAction(t.game, kAnswerTalkShowAction, "Hello").verdict) << index;
    EXPECT_EQ(posted, 0);
    EXPECT_TRUE(t.state().imbdQuotes.empty());
    // storedRole reads index 1, the saved role, which keeps its initial hype and count.
    EXPECT_DOUBLE_EQ(storedRole().hypeRating, 10.0);
    EXPECT_EQ(storedRole().promoteHypeCount, 0);
  }
}

TEST_F(TalkShowActionsTest, LeavingIsRefusedWithNoShowOnAir) {
  // Without a prior kTalkShowAction, neither leaving action succeeds, and the in-memory count is
  // untouched.
  EXPECT_FALSE(runAction(t.game, kSkipTalkShowAction).verdict);
  EXPECT_FALSE(runAction(t.game, kAnswerTalkShowAction, "Hi").verdict);
  EXPECT_EQ(t.game.allAuditionList[1].promoteHypeCount, 0);
}

}  // namespace
}  // namespace lumora::testing
