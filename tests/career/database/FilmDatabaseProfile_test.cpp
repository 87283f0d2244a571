/*
 * Covers the actor profile page: which credits are listed and in what order, the roles line, the
 * biography with its saved override, the quotes, and each credit row's kind, status and detail
 * text. The fixture fixes the locale, the player's name and week 20, so week differences and
 * formatted numbers are predictable. It restores the default locale afterwards so later tests are
 * not affected.
 */
#include "career/database/FilmDatabaseProfile.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "career/database/DatabaseTestRecords.hpp"
#include "platform/foundation/Formatting.hpp"
#include "support/core/TestGame.hpp"

namespace lumora::testing {
namespace {

class FilmDatabaseProfileTest : public ::testing::Test {
 protected:
  FilmDatabaseProfileTest() {
    setCurrentLocale("en_US");
    game.state.myName = "Alex Reed";
    game.state.weekNumberForTracking = 20;
  }
  ~FilmDatabaseProfileTest() override { setCurrentLocale(""); }

  TestGame t;
  Game& game = t.game;
};

TEST_F(FilmDatabaseProfileTest, CreditsLeaveOutCommercialsNewestFirst) {
  Film ad = careerFilm(3, "", kCommercial);
  ad.weekReleased = 30;
  Film a = careerFilm(1, "A");
  a.weekReleased = 5;
  Film b = careerFilm(2, "B");
  b.weekReleased = 9;
  Film c = careerFilm(4, "C");
  c.weekReleased = 5;
  const std::vector<Film> films = {a, ad, b, c};
  std::vector<std::string> titles;
  for (const Film& f : screenCredits(films)) titles.push_back(f.title);
  // Commercials are left out and the rest run from latest release week down; A and C share week 5
  // and keep their list order.
  EXPECT_EQ(titles, (std::vector<std::string>{"B", "A", "C"}));
  ASSERT_EQ(commercialCredits(films).size(), 1u);
  EXPECT_EQ(commercialCredits(films).front().filmId, 3);
}

TEST_F(FilmDatabaseProfileTest, RolesLineLooksAtEveryKindOfTitle) {
  game.state.isMale = false;
  // With no titles, a female player is listed only as Actress.
  EXPECT_EQ(profileRolesLine(game), "Actress");
  Film investment = careerFilm(1, "", kCommercial);
  investment.didAct = 0;
  game.allFilmList = {investment};
  game.state.isMale = true;
  game.state.isStudioLaunched = 1;
  // A commercial the player did not act in adds Investor, and a launched studio adds Director. The
  // Actor entry stays, and entries are tab-separated.
  EXPECT_EQ(profileRolesLine(game), "Actor\tInvestor\tDirector");
}

TEST_F(FilmDatabaseProfileTest, BiographiesAndTheirDefaultSentences) {
  game.state.birthYear = "2005";
  EXPECT_EQ(profileBiographyText(game.state),
            "Alex Reed was born in 2005 and was always interested in acting. ");
  EXPECT_EQ(miniBiographyText(game.state), "Alex Reed was born in 2005 and was always interested in acting.");

  // An empty text is refused and nothing is stored. Whitespace alone is accepted and kept as is
  // under "aboutDescription".
  EXPECT_FALSE(saveBiographyText(game, ""));
  EXPECT_FALSE(t.store->valueForKey("aboutDescription").has_value());
  EXPECT_TRUE(saveBiographyText(game, "  \n "));
  EXPECT_EQ(profileBiographyText(game.state), "  \n ");
  EXPECT_EQ(t.store->stringForKey("aboutDescription"), "  \n ");
  EXPECT_TRUE(saveBiographyText(game, "Line one\nLine two 🎬"));
  // A later empty save is refused too, and the saved text remains.
  EXPECT_FALSE(saveBiographyText(game, ""));
  EXPECT_EQ(miniBiographyText(game.state), "Line one\nLine two 🎬");
}

TEST_F(FilmDatabaseProfileTest, QuotesDrawOnceOrSayThereAreNone) {
  std::map<std::int64_t, std::string> quotes;
  EXPECT_EQ(anyQuote(quotes, t.random), "No quotes to display...");
  quotes = {{3, "three"}, {7, "seven"}, {9, "nine"}};
  // The draw indexes the map in key order, so 1 picks the second entry, key 7.
  t.random.ints({1});
  EXPECT_EQ(anyQuote(quotes, t.random), "seven");
  EXPECT_EQ(quoteForTitle(quotes, 9, t.random), "nine");
  t.random.ints({2});
  // Key 9 exists and is returned without a draw. Key 4 does not, so a draw of 2 picks the third
  // entry, and no scripted draws remain afterwards.
  EXPECT_EQ(quoteForTitle(quotes, 4, t.random), "nine");
  EXPECT_EQ(t.random.pendingInts(), 0u);

  quotes = {{1, "  [on X (2026)] Hello there\n"}, {2, "Second"}};
  // Leading blanks are trimmed and each quote ends in a single newline.
  EXPECT_EQ(quoteLines(quotes), (std::vector<std::string>{"[on X (2026)] Hello there\n", "Second\n"}));
  EXPECT_EQ(quoteCountText(0), "0 Quotes");
  EXPECT_EQ(quoteCountText(1), "1 Quotes");
}

TEST_F(FilmDatabaseProfileTest, CreditRowStatusByWeeksToRelease) {
  Film film = careerFilm(1, "The Last Human");
  film.weekReleased = 31;  // 11 weeks ahead
  FilmCreditRow row = filmCreditRow(game, film);
  EXPECT_EQ(row.kindLine, "\nFeature Film");
  // More than 10 weeks ahead reads In Development; exactly 10 ahead already reads Post-production.
  EXPECT_EQ(row.status, CreditStatus::InDevelopment);
  EXPECT_EQ(row.statusText, "In Development");
  film.weekReleased = 30;
  EXPECT_EQ(filmCreditRow(game, film).statusText, "Post-production");
  // A damaged release week at either end of the range reads as the furthest ahead or behind.
  film.weekReleased = std::numeric_limits<std::int64_t>::max();
  EXPECT_EQ(filmCreditRow(game, film).status, CreditStatus::InDevelopment);
  film.weekReleased = std::numeric_limits<std::int64_t>::min();
  EXPECT_EQ(filmCreditRow(game, film).status, CreditStatus::Released);
  film.weekReleased = 20;
  row = filmCreditRow(game, film);
  EXPECT_EQ(row.status, CreditStatus::Released);
  // A released row shows the rating and release year. The detail line gives age rating and
  // runtime, then the character after a newline.
  EXPECT_EQ(row.statusText, " 7.5  2026");
  EXPECT_EQ(row.episodesText, "");
  EXPECT_EQ(row.detailText, "  PG-13  2h 5m\nRosa");

  const std::pair<std::int64_t, const char*> kinds[] = {
      {kCommercial, "\nCommercial"}, {kStudentFilm, "\nStudent Film"}, {kShortFilm, "\nShort Film"}, {7, ""}};
  for (const auto& [kind, line] : kinds) {
    film.typeOfFilm = kind;
    EXPECT_EQ(filmCreditRow(game, film).kindLine, line) << kind;
  }
}

TEST_F(FilmDatabaseProfileTest, SeriesCreditRowsCountSeasonsAndEpisodes) {
  Film first = careerFilm(1, "Roommates", kTelevisionSeries);
  first.yearReleased = 2025;
  Film second = careerFilm(2, "Roommates", kTelevisionSeries);
  second.seasonNumber = 2;
  second.parentSeriesId = 1;
  second.yearReleased = 2031;  // years of later seasons do not matter
  Film third = careerFilm(3, "Roommates", kTelevisionSeries);
  third.seasonNumber = 3;
  third.parentSeriesId = 1;
  third.yearReleased = 2027;
  game.allFilmList = {first, second, third};

  FilmCreditRow row = filmCreditRow(game, first);
  EXPECT_EQ(row.kindLine, "\nTV Series (2025 - 2027)");
  // The first season spans from its own year to the year of season 3, listed last and numbered
  // highest, not season 2's later 2031. 14 matches the length of " (2025 - 2027)".
  EXPECT_EQ(row.kindLineSize, 14);
  EXPECT_EQ(filmCreditRow(game, third).kindLine, "\nTV Series (2027) Season 3");
  game.allFilmList = {first};
  EXPECT_EQ(filmCreditRow(game, first).kindLine, "\nTV Series (2025) Season 1");

  Audition a;
  a.filmId = 1;
  a.numberOfEpisodesActed = 6;
  Audition b = a;
  b.numberOfEpisodesActed = 4;
  Audition other = a;
  other.filmId = 2;
  game.allAuditionList = {a, other, b};
  // Episodes acted are summed over the auditions of film 1 only: 6 + 4 = 10.
  EXPECT_EQ(filmCreditRow(game, first).episodesText, " 10eps");
  game.allAuditionList = {other};
  EXPECT_EQ(filmCreditRow(game, first).episodesText, "");
}

}  // namespace
}  // namespace lumora::testing
