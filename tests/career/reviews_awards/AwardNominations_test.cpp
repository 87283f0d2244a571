/*
 * Tests nominateFilmAwards and nominateTVAwards by scripting every random draw. Each show acts
 * only in its own week, looks at last year's films of its type in metascore order, rolls once per
 * film and category, and appends Award records to allMovieAwards before saving them under
 * "saveAllMovieAwards" along with the "awardId" counter. The fixture fixes 2026, week 3 and the
 * player's name. Tests queue ints and flips in the exact order the code consumes them, and
 * pendingInts() reaching 0 proves that order. Any change to the draw order shifts every later
 * draw.
 */
#include "career/reviews_awards/AwardNominations.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/RecordCodec.hpp"
#include "state/content/GameContent.hpp"
#include "support/core/TestGame.hpp"
#include "week/WeekTestRecords.hpp"

namespace lumora {
namespace {

using testing::nightShiftRole;
using testing::releasedFilm;
using testing::TestGame;
using Names = std::vector<std::string>;

// A film of 2025 with the given metascore and role, for the shows of 2026.
Film lastYearsFilm(std::int64_t filmId, std::int64_t metascore, const std::string& role,
                   std::int64_t type = kFeatureFilm) {
  // Starts from the nightShiftRole audition and overrides id, title, role and type; series get
  // season 2 and other types -1, and the release year is forced to 2025 so the film counts for the
  // 2026 shows.
  Audition audition = nightShiftRole();
  audition.filmId = filmId;
  audition.title = "Film " + std::to_string(filmId);
  audition.role = role;
  audition.typeOfFilm = type;
  audition.seasonNumber = type == kTelevisionSeries ? 2 : -1;
  Film film = releasedFilm(audition, 8.0, metascore, 50);
  film.yearReleased = 2025;
  return film;
}

class AwardNominationsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t.state().yearNumber = 2026;
    t.state().weekNumber = 3;
    t.state().myName = "Ada Stone";
  }

  // Three rivals: a female first name, a surname, (for a male player) a male first name, a title.
  void scriptRivals(bool male) {
    // Each of three rivals takes ints i and i+1 (female first name index and surname index), then
    // i+2 (male first name) only for a male player, then i+3 (title index). rivalNames and
    // rivalTitles rebuild the same names from those indexes.
    for (std::int64_t i = 0; i < 3; ++i) {
      t.random.ints({i, i + 1});
      if (male) t.random.ints({i + 2});
      t.random.ints({i + 3});
    }
  }
  Names rivalNames(bool male) const {
    Names names;
    for (std::size_t i = 0; i < 3; ++i) {
      const std::string& first = male ? largeMaleFirstNamePool()[i + 2] : largeFemaleFirstNamePool()[i];
      names.push_back(first + " " + commonSurnames()[i + 1]);
    }
    return names;
  }
  static Names rivalTitles() {
    return {rivalFilmTitlePool()[3], rivalFilmTitlePool()[4], rivalFilmTitlePool()[5]};
  }

  TestGame t;
};

TEST_F(AwardNominationsTest, AYearWithoutCandidatesStoresTheListUnchanged) {
  // A metascore of 84, a release in the current year and a series all fail the film show's filter
  // before any roll. The list is still saved, and awardId stays 0 because no film took a step.
  Film tooLow = lastYearsFilm(7, 84, "Lead");
  Film thisYear = lastYearsFilm(8, 95, "Lead");
  thisYear.yearReleased = 2026;
  Film series = lastYearsFilm(9, 95, "Lead", kTelevisionSeries);
  t.game.allFilmList = {tooLow, thisYear, series};
  nominateFilmAwards(t.game);
  EXPECT_TRUE(t.game.allMovieAwards.empty());
  ASSERT_TRUE(t.store->hasKey("saveAllMovieAwards"));
  EXPECT_EQ(t.state().awardId, 0);
}

TEST_F(AwardNominationsTest, EachShowActsOnlyInItsOwnWeek) {
  t.game.allFilmList = {lastYearsFilm(7, 100, "Lead")};
  // Weeks other than 3 for film and other than 7 for TV must leave both the list and the store
  // untouched.
  for (std::int64_t week : {2, 4, 7}) {
    t.state().weekNumber = week;
    nominateFilmAwards(t.game);
  }
  for (std::int64_t week : {3, 6, 8}) {
    t.state().weekNumber = week;
    nominateTVAwards(t.game);
  }
  EXPECT_TRUE(t.game.allMovieAwards.empty());
  EXPECT_FALSE(t.store->hasKey("saveAllMovieAwards"));
}

TEST_F(AwardNominationsTest, TheFilmShowNominatesRollsWinnersAndInventsRivals) {
  t.game.allFilmList = {lastYearsFilm(7, 90, "Lead")};
  // Category 0 (male lead): roll 10 < 90, the rivals; 1 (male support): roll fails; 2 and 3 are
  // the other sex's; 4 and 5: rolls 0; 6: roll 120 fails.
  t.random.ints({10});
  scriptRivals(true);
  // After the rivals: category 1 rolls 120 and fails, 4 and 5 roll 0, and 6 rolls 120. The flips
  // then make the lead a winner, directing not, and best picture a winner.
  t.random.ints({120, 0, 0, 120});
  t.random.flips({true, false, true});
  nominateFilmAwards(t.game);

  // Tracing the counter through categories 0 to 6: the step for category 0 plus the first extra
  // gives id 2; categories 1 to 3 reach 6; category 4 gives 8 after its extra; category 5 gives
  // 11; category 6 ends at 13.
  const Award lead{
      2,    0,           7, kFeatureFilm,     "Film 7",     0, "Actor in a Leading Role", "Cademy Awards",
      2026, "Ada Stone", 1, rivalNames(true), rivalTitles()};
  const Award directing{8, 4,  7, kFeatureFilm, "Film 7", 0, "Directing", "Cademy Awards", 2026, "Dee Rector",
                        0, {}, {}};
  const Award picture{
      11, 5, 7, kFeatureFilm, "Film 7", 0, "Best Picture", "Cademy Awards", 2026, "Dee Rector", 1, {}, {}};
  EXPECT_EQ(t.game.allMovieAwards, (std::vector<Award>{lead, directing, picture}));
  // One step per film and category, two more per nomination.
  EXPECT_EQ(t.state().awardId, 13);
  EXPECT_EQ(t.random.pendingInts(), 0u);
  // The saved data must decode back to exactly the in-memory list.
  auto stored = decodeRecordList<Award>(*t.store->dataForKey("saveAllMovieAwards"));
  ASSERT_TRUE(stored);
  EXPECT_EQ(*stored, t.game.allMovieAwards);
  EXPECT_EQ(t.store->integerForKey("awardId"), 13);
}

TEST_F(AwardNominationsTest, TheWriterIsNominatedForWriting) {
  t.state().isMale = false;
  // "Background" matches no acting category, yet female categories 2 and 3 still take a roll; the
  // single flip goes to the writing nomination, whose nominee comes from the film's writer.
  t.game.allFilmList = {lastYearsFilm(7, 90, "Background")};
  // Categories 2 and 3 (female): rolls fail; 4 and 5 fail; 6 succeeds.
  t.random.ints({120, 120, 120, 120, 0});
  t.random.flips({false});
  nominateFilmAwards(t.game);
  ASSERT_EQ(t.game.allMovieAwards.size(), 1u);
  EXPECT_EQ(t.game.allMovieAwards[0].awardOptionId, 6);
  EXPECT_EQ(t.game.allMovieAwards[0].nameOfAward, "Writing (Original Screenplay)");
  EXPECT_EQ(t.game.allMovieAwards[0].name, "Ray Iter");
}

TEST_F(AwardNominationsTest, TheHigherScoreIsTriedFirstForTheOneLeadNomination) {
  // Listed lower first; the 95 is tried first, misses its roll, and the 90 is nominated.
  t.game.allFilmList = {lastYearsFilm(7, 90, "Lead"), lastYearsFilm(8, 95, "Lead")};
  // Film 8 (95) is tried before film 7 (90) despite its list position. For a male player only
  // categories 0, 1, 4, 5 and 6 draw, which makes five rolls.
  t.random.ints({120, 120, 120, 120, 120});  // film 8: categories 0, 1, 4, 5, 6 miss
  t.random.ints({0});                        // film 7: category 0
  scriptRivals(true);
  t.random.ints({120, 120, 120, 120});
  nominateFilmAwards(t.game);
  ASSERT_EQ(t.game.allMovieAwards.size(), 1u);
  EXPECT_EQ(t.game.allMovieAwards[0].filmId, 7);
  EXPECT_EQ(t.game.allMovieAwards[0].awardOptionId, 0);
}

TEST_F(AwardNominationsTest, AtMostOneLeadAndOneSupportingNominationAYear) {
  t.state().isMale = false;
  // "Lead Support" contains both words, so film 7 can fill both female acting slots, 2 and 3.
  // Films 8 and 9 roll successfully but find the slots taken, so only film 7's rivals are
  // scripted. The check encodes each nomination as film id × 10 + category, giving 72 and 73.
  t.game.allFilmList = {lastYearsFilm(7, 99, "Lead Support"), lastYearsFilm(8, 98, "Lead"),
                        lastYearsFilm(9, 97, "Support")};
  // Every roll succeeds: film 7 takes the lead (tried first) and, next category, the support.
  for (int film = 0; film < 3; ++film) {
    for (int category = 0; category < 5; ++category) {
      t.random.ints({0});
      const bool nominated = film == 0 && category < 2;
      if (nominated) scriptRivals(false);
    }
  }
  nominateFilmAwards(t.game);
  std::vector<std::int64_t> acting;
  for (const Award& award : t.game.allMovieAwards) {
    if (award.awardOptionId < 4) acting.push_back(award.filmId * 10 + award.awardOptionId);
  }
  EXPECT_EQ(acting, (std::vector<std::int64_t>{72, 73}));
  EXPECT_EQ(t.game.allMovieAwards[0].otherNomineeNames, rivalNames(false));
  EXPECT_EQ(t.random.pendingInts(), 0u);
}

TEST_F(AwardNominationsTest, TheCoinIsFlippedEvenWhenTheRoleDoesNotMatch) {
  t.game.allFilmList = {lastYearsFilm(7, 99, "Cameo")};
  // Categories 0, 1 and 4 roll 0, and 5 and 6 roll 120. "Cameo" matches neither acting category,
  // but each still uses a coin.
  t.random.ints({0, 0, 0, 120, 120});
  // Categories 0 and 1 take a coin each though nobody is nominated; Directing gets the third.
  t.random.flips({true, true, false});
  nominateFilmAwards(t.game);
  ASSERT_EQ(t.game.allMovieAwards.size(), 1u);
  EXPECT_EQ(t.game.allMovieAwards[0].awardOptionId, 4);
  EXPECT_EQ(t.game.allMovieAwards[0].isWinner, 0);
}

TEST_F(AwardNominationsTest, ACategoryHasOneWinnerAYear) {
  const struct {
    // Both films roll 0 only for directing (category 4). If the first coin wins, the second film
    // loses whatever its coin says; two false coins leave the category without a winner.
    std::vector<bool> coins;  // Directing of the first film, then of the second
    std::int64_t firstWins, secondWins;
  } cases[] = {{{true, true}, 1, 0}, {{false, true}, 0, 1}, {{false, false}, 0, 0}};
  for (const auto& c : cases) {
    TestGame fresh;
    fresh.state().yearNumber = 2026;
    fresh.state().weekNumber = 3;
    fresh.state().isMale = false;
    fresh.game.allFilmList = {lastYearsFilm(7, 99, "Cameo"), lastYearsFilm(8, 98, "Cameo")};
    for (int film = 0; film < 2; ++film) fresh.random.ints({120, 120, 0, 120, 120});
    fresh.random.flips({c.coins[0], c.coins[1]});
    nominateFilmAwards(fresh.game);
    ASSERT_EQ(fresh.game.allMovieAwards.size(), 2u);
    EXPECT_EQ(fresh.game.allMovieAwards[0].isWinner, c.firstWins);
    EXPECT_EQ(fresh.game.allMovieAwards[1].isWinner, c.secondWins);
  }
}

TEST_F(AwardNominationsTest, TheTelevisionShowWantsDramaAndSeriesWordsForItsRoles) {
  t.state().weekNumber = 7;
  // Comedy fails on genre and the feature on type before any roll, so no ints are queued for them.
  // Film 9 (100) is tried first, then 7 (99), then 8 (98). For a male player each tried film draws
  // for categories 7, 8, 9, 10 and 12.
  Film regular = lastYearsFilm(7, 99, "Series Regular", kTelevisionSeries);
  Film recurring = lastYearsFilm(8, 98, "Recurring", kTelevisionSeries);
  Film lead = lastYearsFilm(9, 100, "Lead", kTelevisionSeries);
  Film comedy = lastYearsFilm(10, 100, "Series Regular", kTelevisionSeries);
  comedy.genres = {"Comedy"};
  Film feature = lastYearsFilm(11, 100, "Lead");
  t.game.allFilmList = {regular, recurring, lead, comedy, feature};
  // Per film: categories 7, 8, 9 (rolls fail here), 10 (lead actor), 12 (supporting actor).
  t.random.ints({120, 120, 120, 0, 0});  // film 9 first: "Lead" alone matches neither
  t.random.ints({120, 120, 120, 0});     // film 7: the lead
  scriptRivals(true);
  t.random.ints({0});                    // its supporting roll succeeds without a match
  t.random.ints({120, 120, 120, 0, 0});  // film 8: the lead is taken; the support
  scriptRivals(true);
  nominateTVAwards(t.game);
  // Only the two acting nominations are recorded; the season number and the "Emme Awards" show
  // name come through onto the record.
  ASSERT_EQ(t.game.allMovieAwards.size(), 2u);
  const Award& first = t.game.allMovieAwards[0];
  EXPECT_EQ(first.filmId, 7);
  EXPECT_EQ(first.awardOptionId, 10);
  EXPECT_EQ(first.nameOfAward, "Outstanding Lead Actor In A Drama Series");
  EXPECT_EQ(first.awardShow, "Emme Awards");
  EXPECT_EQ(first.filmType, kTelevisionSeries);
  EXPECT_EQ(first.seasonNumber, 2);
  EXPECT_EQ(t.game.allMovieAwards[1].filmId, 8);
  EXPECT_EQ(t.game.allMovieAwards[1].awardOptionId, 12);
  EXPECT_EQ(t.random.pendingInts(), 0u);
}

TEST_F(AwardNominationsTest, TheSeriesWriterAndDirectorAreNamed) {
  t.state().weekNumber = 7;
  t.state().isMale = false;
  t.game.allFilmList = {lastYearsFilm(7, 99, "Guest", kTelevisionSeries)};
  // Categories 7, 8 and 9 roll 0, and 11 and 13 fail. The first two nominate the director and the
  // third, the writing category, nominates the writer.
  t.random.ints({0, 0, 0, 120, 120});
  nominateTVAwards(t.game);
  Names names;
  for (const Award& award : t.game.allMovieAwards) names.push_back(award.name);
  EXPECT_EQ(names, (Names{"Dee Rector", "Dee Rector", "Ray Iter"}));
  EXPECT_EQ(t.game.allMovieAwards[2].nameOfAward, "Outstanding Writing For A Drama Series");
}

TEST(SortFilmsByMetascore, HighestFirstAndStable) {
  // Descending by metascore; the two 70s keep their input order (0 before 2), which shows the sort
  // is stable.
  std::vector<Film> films(4);
  const std::int64_t scores[] = {70, 90, 70, 95};
  for (std::size_t i = 0; i < films.size(); ++i) {
    films[i].filmId = static_cast<std::int64_t>(i);
    films[i].imbdMetascore = scores[i];
  }
  sortFilmsByMetascore(films);
  std::vector<std::int64_t> ids;
  for (const Film& f : films) ids.push_back(f.filmId);
  EXPECT_EQ(ids, (std::vector<std::int64_t>{3, 1, 0, 2}));
}

}  // namespace
}  // namespace lumora
