/*
 * Tests the achievement catalogue and the checks that turn game state into completed achievement
 * ids. The fixture builds films, box-office rows and award records into a TestGame set at week
 * 500. Tests call the check for each group (general, film, television, awards), or run the
 * achievements action, which keeps AllCompletedAchievements in state and in the key-value store.
 * In the showreel and box-office ladders the higher tiers come first, and a ladder whose top id is
 * already completed is skipped. The last test reopens the store file to show that completions
 * outlive a relaunch and a restart.
 */
#include "career/reviews_awards/Achievements.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "actions/Action.hpp"
#include "career/reviews_awards/AwardsActions.hpp"
#include "platform/foundation/Console.hpp"
#include "platform/foundation/Formatting.hpp"
#include "state/LifeResets.hpp"
#include "state/SavedGame.hpp"
#include "support/core/TempDirectory.hpp"
#include "support/core/TestGame.hpp"

namespace lumora {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::TestGame;
using ::testing::UnorderedElementsAreArray;
using Ids = std::vector<std::int64_t>;

// Current week. addTitle's default release ten weeks earlier counts as released, while a release
// week equal to kNow does not.
constexpr std::int64_t kNow = 500;

class AchievementsTest : public ::testing::Test {
 protected:
  AchievementsTest() {
    t.state().weekNumberForTracking = kNow;
    t.state().myName = "Sam Lee";
  }

  // Adds a titled film, released by default ten weeks before kNow, and returns the stored element
  // so a test can adjust its fields.
  Film& addTitle(std::int64_t filmId, std::int64_t type, std::int64_t weekReleased = kNow - 10) {
    Film film{};
    film.filmId = filmId;
    film.typeOfFilm = type;
    film.title = "Title " + std::to_string(filmId);
    film.weekReleased = weekReleased;
    t.game.allFilmList.push_back(film);
    return t.game.allFilmList.back();
  }
  // One row per film and country. Country 0 carries the domestic opening the opening ladder reads,
  // and the worldwide total adds up totalGross over the rows (9M + 3M = 12M in BoxOfficeLadders).
  void addBoxOffice(std::int64_t filmId, std::int64_t countryId, double opening, double gross) {
    BoxOffice row{};
    row.filmId = filmId;
    row.countryId = countryId;
    row.openingWeekend = opening;
    row.totalGross = gross;
    t.game.allBoxOfficeList.push_back(row);
  }
  // A record of the player's (or of `name`) at the film (type 0) or television (1) show.
  void addAward(std::int64_t filmId, std::int64_t type, const std::string& category, bool won,
                const std::string& name = "Sam Lee", const std::string& title = {}) {
    Award award{};
    // Ids follow insertion order from 1, and award order is what decides the first winner in a
    // tie.
    award.id = static_cast<std::int64_t>(t.game.allMovieAwards.size()) + 1;
    award.filmId = filmId;
    award.filmType = type;
    award.filmTitle = title.empty() ? "Title " + std::to_string(filmId) : title;
    award.nameOfAward = category;
    award.name = name;
    award.isWinner = won ? 1 : 0;
    t.game.allMovieAwards.push_back(award);
  }
  // Runs the full achievements action, which records new ids, and reads back the stored list.
  Ids completedAfterVisit() {
    runAction(t.game, kAchievementsAction);
    return t.state().AllCompletedAchievements;
  }

  TestGame t;
  ConsoleCapture traces;  // the checks' trace lines stay out of the test's output
};

TEST_F(AchievementsTest, TheTableHoldsSixtyOneRowsInTheirBlocks) {
  const auto& table = achievementTable();
  ASSERT_EQ(table.size(), 61u);
  Ids ids;
  std::set<std::string> titles;
  for (const Achievement& row : table) {
    ids.push_back(row.id);
    titles.insert(row.title);
    EXPECT_FALSE(row.title.empty() || row.description.empty() || row.emoji.empty()) << row.id;
    // Expected kind from the id range: up to 5 is general, 100–124 film, 150–157 awards, 200–214
    // TV and 250 onward awards again. The category name is indexed by that kind.
    const std::int64_t kind = row.id <= 5 ? 0 : row.id <= 124 ? 1 : row.id <= 157 ? 3 : row.id <= 214 ? 2 : 3;
    const char* category[] = {"General", "Film", "TV", "Awards"};
    EXPECT_EQ(row.kind, kind) << row.id;
    EXPECT_EQ(row.category, category[kind]) << row.id;
  }
  Ids expected;
  // The seven blocks hold 5 + 4 + 12 + 5 + 8 + 15 + 12 = 61 ids in ascending order, with gaps at
  // 104 and 117–119.
  for (auto [first, last] :
       {std::pair{1, 5}, {100, 103}, {105, 116}, {120, 124}, {150, 157}, {200, 214}, {250, 261}})
    for (std::int64_t id = first; id <= last; ++id) expected.push_back(id);
  EXPECT_EQ(ids, expected);
  EXPECT_EQ(titles.size(), 60u) << "only \"Primetime\" is used twice";
}

TEST_F(AchievementsTest, RowsHoldTheirTitlesEmojiDescriptionsAndThresholds) {
  struct Row {
    std::int64_t id;
    const char* title;
    const char* emoji;
    const char* description;
    std::int64_t threshold;
  };
  // Threshold is a rating (id 3), a money amount (110, 116), a country count (122) or a season
  // number (203, 214), and 0 on rows whose description carries no figure.
  const Row rows[] = {
      {1, "Showreel", "📼", "Create your first showreel", 0},
      {3, "Scene Reel", "📼", "Create a showreel with a minimum rating of", 60},
      {5, "Drama Queen", "👑", "Complete every acting class and difficulty level", 0},
      {100, "Film Major", "👩‍🎓", "Land an unpaid role in a student film", 0},
      {105, "Floppy", "🩴", "Have a lead role that underperformed its budget (Film)", 0},
      {110, "Infinity War", "♾️", "Have a domestic opening weekend of 250M+", 250'000'000},
      {116, "Avatar", "👤", "Have a film gross 2B+ at the box office", 2'000'000'000},
      {122, "Global", "🌎", "Have a film gross 500K+ in at least 30 countries", 30},
      {157, "LOTR", "🌋", "Win an Oskar in every category", 0},
      {201, "Primetime", "👯‍♀️", "Land a recurring role in a TV-Series", 0},
      {203, "The OA", "\u20e4", "Have a TV-Series renewed for Season 2", 2},
      {214, "Law & Order", "👩🏻‍⚖️", "Have a TV-Series renewed for Season 25", 25},
      {251, "Primetime", "🎉", "Become an Emme winner", 0},
      {261, "SNL", "🤣", "Win 87 Emmes over the entire run of a series.", 0},
  };
  for (const Row& expected : rows) {
    const auto& table = achievementTable();
    auto it =
        std::find_if(table.begin(), table.end(), [&](const Achievement& a) { return a.id == expected.id; });
    ASSERT_NE(it, table.end()) << expected.id;
    EXPECT_EQ(it->title, expected.title) << expected.id;
    EXPECT_EQ(it->emoji, expected.emoji) << expected.id;
    EXPECT_EQ(it->description, expected.description) << expected.id;
    EXPECT_EQ(it->threshold, expected.threshold) << expected.id;
  }
}

TEST_F(AchievementsTest, AGeneralRowWithANumberShowsItsFigure) {
  setCurrentLocale("en_US");
  const auto& table = achievementTable();
  // table[1] is id 2, whose threshold of 30 is appended with "+". A row without a number still
  // gets the trailing space.
  EXPECT_EQ(achievementDescriptionText(table[1]), "Create a showreel with a minimum rating of 30+");
  EXPECT_EQ(achievementDescriptionText(table[0]), "Create your first showreel ");
  // Only general rows show their number.
  EXPECT_EQ(achievementDescriptionText(table[20]), table[20].description + " ");
  setCurrentLocale("");
}

TEST_F(AchievementsTest, ANewPlayerHasNothingAchieved) {
  EXPECT_THAT(completedAfterVisit(), IsEmpty());
  EXPECT_EQ(achievedCountText(t.game), "Achieved 0 of 61");
  // The completed list is written to the store even when it is empty.
  EXPECT_EQ(t.store->valueForKey("AllCompletedAchievements").has_value(), true);
}

TEST_F(AchievementsTest, TheShowreelTiers) {
  struct Case {
    std::int64_t score;
    Ids ids;
  };
  // Scores at and just below each boundary: 5 earns nothing, 6 earns id 1, 30 adds id 2, 60 adds
  // id 3 and 95 adds id 4, with the highest tier listed first.
  const Case cases[] = {{5, {}}, {6, {1}}, {29, {1}}, {30, {2, 1}}, {60, {3, 2, 1}}, {95, {4, 3, 2, 1}}};
  for (const Case& c : cases) {
    t.state().showreelScore = c.score;
    EXPECT_EQ(checkGeneralAchievements(t.game), c.ids) << c.score;
  }
}

TEST_F(AchievementsTest, FifteenAdvancedClassesCompleteEveryClass) {
  ActingClass advanced{};
  advanced.difficulty = 2;
  ActingClass intermediate{};
  intermediate.difficulty = 1;
  // Fourteen advanced classes and one intermediate class fall short. The fifteenth advanced class
  // completes id 5, so an intermediate class does not stand in for an advanced one.
  t.game.allActingClassList.assign(14, advanced);
  t.game.allActingClassList.push_back(intermediate);
  EXPECT_THAT(checkGeneralAchievements(t.game), IsEmpty());
  t.game.allActingClassList.push_back(advanced);  // unfinished classes count too
  EXPECT_THAT(checkGeneralAchievements(t.game), ElementsAre(5));
}

TEST_F(AchievementsTest, EverySubmissionCountsForTheRoleAchievements) {
  struct Case {
    std::int64_t type;
    std::int64_t principal;
    double payment;
    Ids ids;
  };
  // Each role achievement keys on film type, principal flag and payment: an unpaid background
  // student film gives 100, a paid principal commercial 101, a background feature 102 and a paid
  // principal feature 103. A principal student part, a background commercial and an unpaid
  // principal feature earn none.
  const Case cases[] = {
      {kStudentFilm, 0, 0.0, {100}}, {kStudentFilm, 1, 50.0, {}},     {kCommercial, 1, 500.0, {101}},
      {kCommercial, 0, 500.0, {}},   {kFeatureFilm, 0, 100.0, {102}}, {kFeatureFilm, 1, 1000.0, {103}},
      {kFeatureFilm, 1, 0.0, {}},
  };
  for (const Case& c : cases) {
    Audition submission{};
    submission.typeOfFilm = c.type;
    submission.isPrincipal = c.principal;
    submission.payment = c.payment;
    submission.funnelStage = kStageSubmitted;  // never answered
    t.game.allAuditionList = {submission};
    EXPECT_EQ(checkFilmAchievements(t.game), c.ids) << c.type << " " << c.principal << " " << c.payment;
  }
}

TEST_F(AchievementsTest, BoxOfficeLadders) {
  // 12M worldwide with a 9M domestic opening: a gross tier but no opening tier.
  addTitle(1, kFeatureFilm);
  // Country 0 opens at 9M, below the first opening tier, while the 12M total reaches 111 only.
  addBoxOffice(1, 0, 9'000'000, 9'000'000);
  addBoxOffice(1, 3, 1'000'000, 3'000'000);
  EXPECT_EQ(checkFilmAchievements(t.game), (Ids{111}));

  // A bigger film: 120M opening, 2.1B gross, 31 countries of 500K or more.
  addTitle(2, kFeatureFilm);
  addBoxOffice(2, 0, 120'000'000, 1'600'000'000);
  // The worldwide total is 1.6B + 470M + 29 × 500K + 499,999 = 2,084,999,999, past 2B for 116.
  // Country 31 falls 1 short of 500K, so 31 countries (0 to 30) qualify for 120–122, and the 120M
  // opening gives 106–109. The 111 earned by both films appears once.
  for (std::int64_t c = 1; c <= 30; ++c) addBoxOffice(2, c, 1'000'000, c == 1 ? 470'000'000 : 500'000);
  addBoxOffice(2, 31, 1'000, 499'999);
  EXPECT_EQ(checkFilmAchievements(t.game),
            (Ids{109, 108, 107, 106, 116, 115, 114, 113, 112, 111, 122, 121, 120}));

  // Unreleased films and series do not count.
  t.game.allFilmList[1].weekReleased = kNow;
  t.game.allFilmList[0].typeOfFilm = kTelevisionSeries;
  EXPECT_THAT(checkFilmAchievements(t.game), IsEmpty());
}

TEST_F(AchievementsTest, ALadderWhoseTopIsCompletedIsNotClimbedAgain) {
  // With 116, the gross ladder's top, already done, the 60M gross earns nothing. The 12M opening
  // still earns 106 from the separate opening ladder.
  t.state().AllCompletedAchievements = {116};
  addTitle(1, kFeatureFilm);
  addBoxOffice(1, 0, 12'000'000, 60'000'000);
  EXPECT_EQ(checkFilmAchievements(t.game), (Ids{106}));
}

TEST_F(AchievementsTest, APrincipalFilmBelowItsBudgetIsAFlop) {
  // With no box-office rows the gross is 0, below the budget of 1, so the principal film counts as
  // a flop (105).
  Film& noRows = addTitle(1, kFeatureFilm);
  noRows.isPrincipal = 1;
  noRows.budget = 1;
  EXPECT_EQ(checkFilmAchievements(t.game), (Ids{105}));
  noRows.isPrincipal = 0;  // background roles never flop
  EXPECT_THAT(checkFilmAchievements(t.game), IsEmpty());
  Film& earned = addTitle(2, kFeatureFilm);
  earned.isPrincipal = 1;
  earned.budget = 5'000'000;
  // A gross equal to the 5M budget is not below it, and 5M reaches no gross tier.
  addBoxOffice(2, 0, 1'000'000, 5'000'000);
  EXPECT_THAT(checkFilmAchievements(t.game), IsEmpty());
}

TEST_F(AchievementsTest, TheFilmShowsWins) {
  // Another person's record on the same film earns nothing; only records under the player's name
  // count.
  addAward(1, 0, "Actor in a Leading Role", false, "Someone Else");
  EXPECT_THAT(checkAwardAchievements(t.game), IsEmpty());
  addAward(1, 0, "Actor in a Leading Role", true);
  addAward(2, 0, "Actor in a Supporting Role", true);
  // Two wins give 150–153, a third adds 155, and five add 154 and 156.
  EXPECT_EQ(checkAwardAchievements(t.game), (Ids{150, 151, 152, 153}));
  addAward(3, 0, "Actor in a Leading Role", true);
  EXPECT_EQ(checkAwardAchievements(t.game), (Ids{150, 151, 152, 153, 155}));
  addAward(4, 0, "Actor in a Leading Role", true);
  addAward(5, 0, "Actor in a Leading Role", true);
  EXPECT_EQ(checkAwardAchievements(t.game), (Ids{150, 151, 152, 153, 154, 155, 156}));
}

TEST_F(AchievementsTest, EveryCategoryCountsAllRecordsOfTheTopFilmAndATieGoesToTheFirstWinner) {
  // Films 1 and 2 have one win each; film 1 won first and holds four records of any show.
  addAward(1, 0, "Actor in a Leading Role", true);
  addAward(2, 0, "Actor in a Supporting Role", true);
  addAward(1, 0, "Directing", false, "Dee Rector");
  addAward(1, 0, "Best Picture", true, "Dee Rector");
  addAward(1, 1, "Outstanding Drama Series", false, "Dee Rector");
  EXPECT_THAT(checkAwardAchievements(t.game), ::testing::Contains(157));
  std::swap(t.game.allMovieAwards[0], t.game.allMovieAwards[1]);  // now film 2 won first
  EXPECT_THAT(checkAwardAchievements(t.game), ::testing::Not(::testing::Contains(157)));
}

TEST_F(AchievementsTest, TheTelevisionShowsWinsAndSeriesRuns) {
  // A single television nomination of the player earns 250.
  addAward(1, 1, "Outstanding Supporting Actor In A Drama Series", false);
  EXPECT_EQ(checkAwardAchievements(t.game), (Ids{250}));
  // One win and ten records of the title, nominations of others too.
  addAward(1, 1, "Outstanding Supporting Actor In A Drama Series", true);
  // With the win, title 1 holds ten records, counting another person's eight drama-series
  // nominations, which adds 251, 252, 257 and 256.
  for (int i = 0; i < 8; ++i) addAward(1, 1, "Outstanding Drama Series", false, "Dee Rector");
  EXPECT_EQ(checkAwardAchievements(t.game), (Ids{250, 251, 252, 257, 256}));
  // Two records of a lead winner's title; four give both.
  addAward(9, 1, "Outstanding Lead Actor In A Drama Series", true, "Sam Lee", "Lead Show");
  addAward(9, 1, "Outstanding Lead Actor In A Drama Series", false, "Sam Lee", "Lead Show");
  EXPECT_EQ(checkAwardAchievements(t.game), (Ids{250, 251, 252, 253, 254, 257, 256}));
  addAward(9, 1, "Outstanding Drama Series", false, "Dee Rector", "Lead Show");
  addAward(9, 1, "Outstanding Drama Series", false, "Dee Rector", "Lead Show");
  EXPECT_EQ(checkAwardAchievements(t.game), (Ids{250, 251, 252, 253, 255, 254, 257, 256}));
}

TEST_F(AchievementsTest, SeriesRoleAndSeasonAchievements) {
  struct Case {
    std::int64_t season;
    Ids ids;
  };
  Film& series = addTitle(1, kTelevisionSeries);
  // A recurring role in a seven-episode series earns only 201.
  series.role = "Recurring";
  series.numberOfEpisodes = 7;
  EXPECT_EQ(checkTelevisionAchievements(t.game), (Ids{201}));
  const Case cases[] = {{13, {200, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211, 212, 213}},
                        {25, {200, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211, 212, 213, 214}}};
  for (const Case& c : cases) {
    // Switching to a stunt double with eight episodes replaces 201 by 200. The season number
    // drives the renewal ladder: season 13 reaches 202–213 and season 25 adds 214.
    t.game.allFilmList[0].role = "Stunt Double";
    t.game.allFilmList[0].numberOfEpisodes = 8;
    t.game.allFilmList[0].seasonNumber = c.season;
    EXPECT_EQ(checkTelevisionAchievements(t.game), c.ids) << c.season;
  }
  t.game.allFilmList[0].weekReleased = kNow;  // not released yet
  EXPECT_THAT(checkTelevisionAchievements(t.game), IsEmpty());
}

TEST_F(AchievementsTest, CompletionsAreKeptUnknownIdsDroppedAndNothingTwice) {
  // The unknown 999 and the repeated 203 are dropped, and the rest keep their order. Because 4,
  // the showreel ladder's top, is held, a score of 35 adds none of 1–3.
  t.state().AllCompletedAchievements = {203, 999, 203, 4};
  t.state().showreelScore = 35;
  EXPECT_EQ(completedAfterVisit(), (Ids{203, 4}));
  t.state().showreelScore = 95;
  addTitle(1, kTelevisionSeries).seasonNumber = 2;
  // A score of 95 and a season-2 series point at 4 and 203, which are already held, so nothing is
  // added twice.
  EXPECT_EQ(completedAfterVisit(), (Ids{203, 4}));
  EXPECT_EQ(achievedCountText(t.game), "Achieved 2 of 61");
}

TEST_F(AchievementsTest, CompletionsSurviveARelaunchAndARestart) {
  test::TempDirectory dir;
  {
    // Both TestGames open the same sqlite file, so the ids the first one records are read back by
    // the second after loadSavedGame.
    TestGame first(KeyValueStore::open(dir / "save.sqlite"));
    first.state().showreelScore = 40;
    runAction(first.game, kAchievementsAction);
    ASSERT_EQ(first.state().AllCompletedAchievements, (Ids{2, 1}));
  }
  TestGame next(KeyValueStore::open(dir / "save.sqlite"));
  loadSavedGame(next.game);
  EXPECT_EQ(achievedCountText(next.game), "Achieved 2 of 61");
  // A new life starts with a new showreel; the completions stay.
  restartGame(next.game, nullptr);
  ASSERT_EQ(next.state().showreelScore, 5);
  runAction(next.game, kAchievementsAction);
  EXPECT_EQ(next.state().AllCompletedAchievements, (Ids{2, 1}));
}

}  // namespace
}  // namespace lumora
