/*
 * Tests writing a new screenplay. The weeks estimate and its colour come from the writing trait,
 * alongside the genre list and the age rating per segment. A draft is encoded into an action
 * choice string and decoded back unchanged. The write action needs 20 energy but spends none, and
 * checks the title before the plot. It stores the screenplay with the next id, a drawn weeks count
 * and a quality roll, then saves. The fixture gives 20 energy, traits 40 and 60, 2,000 experience,
 * a year and a writer name.
 */
#include "studio/development/ScreenplayWriting.hpp"

#include <gtest/gtest.h>

#include "actions/Action.hpp"
#include "studio/development/ScreenplayActions.hpp"
#include "week/SummaryTestSupport.hpp"

namespace lumora::testing {
namespace {

class ScreenplayWritingTest : public SummaryTest {
 protected:
  void SetUp() override {
    SummaryTest::SetUp();
    state.totalEnergyAvailable = 20;
    state.talentTrait4 = 40;
    state.talentTrait9 = 60;
    state.experiencePoints = 2'000.0;
    state.yearNumber = 2031;
    state.myName = "Ada Quill";
  }

  // Builds a draft with only title and plot set; the other fields keep their defaults.
  static ScreenplayDraft draft(std::string title, std::string plot) {
    ScreenplayDraft d;
    d.title = std::move(title);
    d.plot = std::move(plot);
    return d;
  }

  // Every write goes through the choice string, so encoding and decoding are exercised as well as
  // the rule.
  ActionOutcome write(const ScreenplayDraft& d) {
    return runAction(game, kWriteScreenplayAction, draftChoice(d));
  }
};

TEST_F(ScreenplayWritingTest, WeeksLabelAndItsColourFollowTheWritingTrait) {
  const Color green{0.43, 0.72, 0.23, 1}, yellow{0.89, 0.76, 0.2, 1}, red{0.87, 0.38, 0.38, 1};
  struct Case {
    std::int64_t trait;
    const char* text;
    Color color;
  };
  // In these cases, two trait points lower the range by one week, and the range always spans ten
  // weeks. The colour is red up to 41, yellow from 42 to 91, and green from 92.
  for (const Case& c : {Case{1, "75 - 65 WEEKS", red}, Case{41, "55 - 45 WEEKS", red},
                        Case{42, "54 - 44 WEEKS", yellow}, Case{91, "30 - 20 WEEKS", yellow},
                        Case{92, "29 - 19 WEEKS", green}, Case{100, "25 - 15 WEEKS", green}}) {
    const WritingWeeksEstimate estimate = writingWeeksEstimate(c.trait);
    EXPECT_EQ(estimate.text, c.text) << c.trait;
    EXPECT_EQ(estimate.color, c.color) << c.trait;
  }
}

TEST_F(ScreenplayWritingTest, GenresSortedAndAgeRatingsBySegment) {
  const std::vector<std::string>& genres = screenplayGenres();
  // The 21 genres are sorted, so index 14 is fixed by alphabetical order.
  ASSERT_EQ(genres.size(), 21u);
  EXPECT_TRUE(std::is_sorted(genres.begin(), genres.end()));
  EXPECT_EQ(genres.front(), "Action");
  EXPECT_EQ(genres[14], "Romantic Comedy");
  // Segments outside the known range give nullopt, not an empty rating.
  EXPECT_EQ(ageRatingForSegment(2), "PG-13");
  EXPECT_EQ(ageRatingForSegment(4), "NC-17");
  EXPECT_EQ(ageRatingForSegment(5), std::nullopt);
  EXPECT_EQ(ageRatingForSegment(-1), std::nullopt);
}

TEST_F(ScreenplayWritingTest, DraftsOfAnyTextSurviveTheChoice) {
  // The round trip keeps blanks, newlines, bars, digits, emoji and empty strings exactly as typed.
  for (const auto& [title, plot] : std::vector<std::pair<std::string, std::string>>{
           {"   ", kPlotPlaceholder},
           {"Line|Bar 12\nTwo", "A plot\nwith 🎬 lines | and bars|3\n"},
           {"", ""},
           {"🎭", "x"}}) {
    ScreenplayDraft d = draft(title, plot);
    d.genre = "Romantic Comedy";
    d.ageRating = "PG-13";
    d.typeOfMedia = 1;
    const std::optional<ScreenplayDraft> back = draftFromChoice(draftChoice(d));
    ASSERT_TRUE(back.has_value()) << title;
    EXPECT_EQ(back->title, title);
    EXPECT_EQ(back->plot, plot);
    EXPECT_EQ(back->genre, "Romantic Comedy");
    EXPECT_EQ(back->ageRating, "PG-13");
    EXPECT_EQ(back->typeOfMedia, 1);
  }
  // Each malformed choice yields nullopt rather than a partly filled draft.
  for (const char* bad :
       {"", "0 G Drama|5", "2 G Drama|0\n", "0 G Drama|9\nshort", "0 G Drama|x\nab", "0 G\nab"})
    EXPECT_FALSE(draftFromChoice(bad).has_value()) << bad;
}

TEST_F(ScreenplayWritingTest, WritingNeedsTwentyEnergyTakesNoneAndStoresTheScreenplay) {
  // At 19 energy the write is refused with an alert, and nothing is stored.
  state.totalEnergyAvailable = 19;
  ActionOutcome refused = write(draft("Night Train", "A plot."));
  EXPECT_EQ(refused.verdict.title, "⚡️ Not Enough Energy ⚡️");
  EXPECT_EQ(refused.verdict.message, "\nYou do not have enough energy to work on this screenplay.");
  EXPECT_TRUE(game.allScreenplays.empty());

  state.totalEnergyAvailable = 20;
  ScreenplayDraft d = draft("Night Train", "A plot.");
  d.genre = "Western";
  d.ageRating = "R";
  d.typeOfMedia = 1;
  random.ints({7, 5});  // weeks 7 - 30 + 65; quality 0 + (40 + 60 + 20 + 20) / 4
  ASSERT_TRUE(write(d).verdict);
  // Energy is required but not spent, so it stays at 20.
  EXPECT_EQ(state.totalEnergyAvailable, 20);
  ASSERT_EQ(game.allScreenplays.size(), 1u);
  const Screenplay& s = game.allScreenplays[0];
  // The id counter starts at 0 and the first screenplay takes 1. The counter is stored under
  // screenplayId, and the new draft starts unboosted, unsold and unpriced.
  EXPECT_EQ(s.id, 1);
  EXPECT_EQ(s.title, "Night Train");
  EXPECT_EQ(s.plot, "A plot.");
  EXPECT_EQ(s.genre, "Western");
  EXPECT_EQ(s.ageRating, "R");
  EXPECT_EQ(s.typeOfMedia, 1);
  EXPECT_EQ(s.yearCreated, 2031);
  EXPECT_EQ(s.writerName, "Ada Quill");
  EXPECT_EQ(s.weeksLeftToComplete, 42);
  EXPECT_DOUBLE_EQ(s.qualityRating, 35.0);
  EXPECT_EQ(s.creativityBoost, 0);
  EXPECT_EQ(s.result, 0);
  EXPECT_DOUBLE_EQ(s.sellingPrice, 0.0);
  EXPECT_DOUBLE_EQ(s.chanceOfSale, 0.0);
  EXPECT_EQ(t.store->integerForKey("screenplayId"), 1);
  EXPECT_TRUE(wrote("saveAllScreenplays"));
}

TEST_F(ScreenplayWritingTest, TwoScreenplaysTakeConsecutiveIdsInOrder) {
  // The counter holds the last id used, so starting at 4 the next writes take 5 and 6 and leave it
  // at 6.
  state.screenplayId = 4;
  ASSERT_TRUE(write(draft("First", "p")).verdict);
  ASSERT_TRUE(write(draft("Second", "p")).verdict);
  ASSERT_EQ(game.allScreenplays.size(), 2u);
  EXPECT_EQ(game.allScreenplays[0].id, 5);
  EXPECT_EQ(game.allScreenplays[0].title, "First");
  EXPECT_EQ(game.allScreenplays[1].id, 6);
  EXPECT_EQ(state.screenplayId, 6);
}

TEST_F(ScreenplayWritingTest, MissingTitleComesFirstAndSpacesOrThePlaceholderAreAccepted) {
  struct Case {
    const char* title;
    const char* plot;
    const char* alert;  // "" when written
  };
  // Title is checked first, so a draft missing both gets the title alert. A spaces-only title and
  // the placeholder plot count as present.
  for (const Case& c : {Case{"", "", "🎭 Title Missing 🎭"}, Case{"", "plot", "🎭 Title Missing 🎭"},
                        Case{"T", "", "🎭 Plot Missing 🎭"}, Case{"   ", kPlotPlaceholder, ""}}) {
    // Cleared each round so the size check counts only this case's write.
    game.allScreenplays.clear();
    const ActionOutcome outcome = write(draft(c.title, c.plot));
    EXPECT_EQ(outcome.verdict.title, c.alert) << c.title << "/" << c.plot;
    EXPECT_EQ(game.allScreenplays.size(), *c.alert ? 0u : 1u);
  }
  EXPECT_EQ(game.allScreenplays[0].title, "   ");
  EXPECT_EQ(game.allScreenplays[0].plot, kPlotPlaceholder);
  EXPECT_EQ(write(draft("", "")).verdict.message,
            "\nWrite a title for your new screenplay. This will also be the title of the movie.");
}

}  // namespace
}  // namespace lumora::testing
