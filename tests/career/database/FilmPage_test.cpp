/*
 * Covers the title page: the description with its franchise line, the header details, the budget
 * and gross or viewing figures, the player's own rating of a title, and the cast list. The fixture
 * fixes the locale, player name and week 20. figures() joins every caption, value and closing note
 * of the figures block into one string, so a whole block can be compared at once.
 */
#include "career/database/FilmPage.hpp"

#include <gtest/gtest.h>

#include "career/database/DatabaseTestRecords.hpp"
#include "career/database/FilmCastList.hpp"
#include "support/core/TestGame.hpp"

namespace lumora::testing {
namespace {

class FilmPageTest : public ::testing::Test {
 protected:
  FilmPageTest() {
    setCurrentLocale("en_US");
    game.state.myName = "Alex Reed";
    game.state.weekNumberForTracking = 20;
  }
  ~FilmPageTest() override { setCurrentLocale(""); }

  std::string figures(const Film& film) {
    std::string text;
    const FilmFiguresBlock block = filmFiguresBlock(game, film);
    for (const FigureLine& line : block.lines) text += line.caption + line.value;
    return text + block.closingNote;
  }

  TestGame t;
  Game& game = t.game;
};

TEST_F(FilmPageTest, FranchiseLineOfSequels) {
  Film parent = careerFilm(1, "Night Run");
  Film sequel = careerFilm(2, "Night Run 2");
  sequel.parentSeriesId = 1;
  sequel.movieDescription = "Back again.";
  const std::vector<Film> films = {parent, sequel};
  const std::pair<std::int64_t, const char*> ordinals[] = {{2, "2nd"}, {12, "12th"}, {21, "21st"}};
  for (const auto& [number, ordinal] : ordinals) {
    // The ordinal comes from sequelNumber, and the franchise name comes from the film whose id is
    // the sequel's parentSeriesId.
    sequel.sequelNumber = number;
    EXPECT_EQ(filmDescriptionText(sequel, films),
              std::string("Back again.\n\n") + ordinal + " movie in the Night Run franchise.");
  }
  sequel.parentSeriesId = 77;
  // A parent id with no matching film leaves the franchise name empty but keeps the line.
  EXPECT_EQ(filmDescriptionText(sequel, films), "Back again.\n\n21st movie in the  franchise.");
  sequel.sequelNumber = 0;
  // Sequel number 0 drops the franchise line entirely.
  EXPECT_EQ(filmDescriptionText(sequel, films), "Back again.");
  Film season = careerFilm(3, "Show", kTelevisionSeries);
  season.sequelNumber = 2;
  season.parentSeriesId = 1;
  // A television series gets no franchise line even with a sequel number and a parent, and keeps
  // the default description.
  EXPECT_EQ(filmDescriptionText(season, films), "A story.");
}

TEST_F(FilmPageTest, HeaderGenreAndReview) {
  Film film = careerFilm(1, "The Last Human");
  EXPECT_EQ(filmHeaderDetailText(film), "2026  PG-13  2h 5m");
  EXPECT_EQ(firstGenre(film), "Drama");
  film.genres.clear();  // a damaged record: the genre button is hidden, nothing breaks
  EXPECT_EQ(firstGenre(film), "");
  EXPECT_EQ(featuredReview(film), "");
  film.featuredReviews = {"First review here", "Second"};
  EXPECT_EQ(featuredReview(film), "First review here");
}

TEST_F(FilmPageTest, FilmFiguresFromTheBoxOfficeRows) {
  Film film = careerFilm(1, "The Last Human");
  game.allBoxOfficeList = {boxOfficeRow(1, 0, 1'000'000, 3'000'000), boxOfficeRow(2, 0, 9e9, 9e9),
                           boxOfficeRow(1, 1, 2'000'000, 2'500'000), boxOfficeRow(1, 2, 500'000, 700'000)};
  // Only film 1's rows count. Worldwide gross sums them, 3,000,000 + 2,500,000 + 700,000 =
  // 6,200,000, and film 2's row is ignored.
  EXPECT_EQ(figures(film),
            "Budget: $2,500,000\nOpening Weekend:  $2,000,000 (US)\nGross:  $3,000,000 (US)\n"
            "Worldwide Gross:  $6,200,000\n");
  EXPECT_EQ(figuresDestination(film.typeOfFilm), FiguresDestination::BoxOffice);

  film.weekReleased = 21;  // not out yet
  // Release week 21 is after the current week 20, so every figure reads $0 while the budget stays.
  EXPECT_EQ(figures(film),
            "Budget: $2,500,000\nOpening Weekend:  $0 (US)\nGross:  $0 (US)\nWorldwide Gross:  $0\n");

  Film ad = careerFilm(3, "", kCommercial);
  ad.budget = 40'000;
  // A commercial shows zero figures and adds a note that it had no theatrical release.
  EXPECT_EQ(figures(ad),
            "Budget: $40,000\nOpening Weekend:  $0 (US)\nGross:  $0 (US)\nWorldwide Gross:  $0\n"
            "This film did not have a theatrical release.");
  EXPECT_EQ(figuresDestination(kCommercial), FiguresDestination::NoTheatricalRelease);
  EXPECT_EQ(figuresDestination(kStudentFilm), FiguresDestination::NoTheatricalRelease);
}

TEST_F(FilmPageTest, SeriesFiguresFromTheFirstRatingsRecord) {
  Film season = careerFilm(5, "Roommates", kTelevisionSeries);
  season.budget = 12'000'000;
  Ratings ratings = seasonRatings(5, 1, {2'500'000});
  ratings.hoursWatched = {1'500'000};
  game.allRatings = {ratings};
  // The premiere week: premiere and total viewers agree.
  EXPECT_EQ(figures(season),
            "Budget: $12,000,000\nPremiere:  2.5M viewers\nHours Viewed:  1,500,000 hours\nTotal Viewers:  "
            "2.5M viewers\n");
  EXPECT_EQ(figuresDestination(kTelevisionSeries), FiguresDestination::EpisodeRatings);

  game.allRatings[0].premiereViews = {2'000'000, 3'250'000, 2'900'000};
  game.allRatings[0].hoursWatched = {1'000, 2'000, 500};
  // Premiere takes the first entry, 2,000,000. Total viewers here is 3,250,000, the largest of the
  // three entries, and hours sum to 1,000 + 2,000 + 500 = 3,500.
  const ViewingFigures viewing = viewingFigures(game, season);
  EXPECT_EQ(viewing.premiereViewers, 2'000'000);
  EXPECT_EQ(viewing.totalViewers, 3'250'000);
  EXPECT_EQ(viewing.hoursViewed, 3'500);

  // A record without premiere entries (hours only) shows no viewers rather than failing.
  game.allRatings[0].premiereViews.clear();
  EXPECT_EQ(
      figures(season),
      "Budget: $12,000,000\nPremiere:  0 viewers\nHours Viewed:  3,500 hours\nTotal Viewers:  0 viewers\n");
  game.allRatings.clear();
  // With no ratings record for the season, the hours are 0.
  EXPECT_EQ(viewingFigures(game, season).hoursViewed, 0);
}

TEST_F(FilmPageTest, RatingTheTitleWritesTheFirstMatchAndStoresTheList) {
  game.allFilmList = {careerFilm(1, "A"), careerFilm(1, "Twin"), careerFilm(2, "B")};
  rateTitle(game, 1, 3);
  // Two titles share id 1, and only the first gets the rating.
  EXPECT_EQ(game.allFilmList[0].myRating, 3.0);
  EXPECT_EQ(game.allFilmList[1].myRating, 0.0);
  rateTitle(game, 1, 9);
  EXPECT_EQ(game.allFilmList[0].myRating, 9.0);
  EXPECT_EQ(myFilmRatingOf(game.allFilmList[0]), 9);
  // Rating saves the whole film list under "saveAllFilmList".
  EXPECT_TRUE(t.store->hasKey("saveAllFilmList"));
  rateTitle(game, 42, 5);  // no such title: the list is stored unchanged
  EXPECT_EQ(game.allFilmList[2].myRating, 0.0);
}

TEST_F(FilmPageTest, CastListOfActedAndStudioTitles) {
  Film film = careerFilm(1, "The Last Human");
  std::vector<CastMember> offers(3);
  offers[0].filmId = 1;
  offers[0].name = "Zoe Star";
  offers[0].isLead = 1;
  offers[1].filmId = 2;
  offers[1].name = "Elsewhere";
  offers[2].filmId = 1;
  offers[2].name = "Alex Reed";
  offers[2].isLead = 0;

  // When the player acted, the cast is the player with the film's role and character, then
  // director and writer; the offers are not used.
  EXPECT_EQ(composeCastList(film, "Alex Reed", offers),
            (std::vector<Cast>{
                {"Alex Reed", "Lead", "Rosa"}, {"Dana Hill", "Director", ""}, {"Sam Ortiz", "Writer", ""}}));
  film.didAct = 0;
  const std::vector<Cast> studio = composeCastList(film, "Alex Reed", offers);
  // For a studio title the player did not act in, director and writer come first. The offers for
  // this film follow in order, as Lead when isLead and Support otherwise, without a character, and
  // film 2's offer is skipped.
  EXPECT_EQ(studio, (std::vector<Cast>{{"Dana Hill", "Director", ""},
                                       {"Sam Ortiz", "Writer", ""},
                                       {"Zoe Star", "Lead", ""},
                                       {"Alex Reed", "Support", ""}}));
  // Without offers, only director and writer remain.
  EXPECT_EQ(composeCastList(film, "Alex Reed", {}).size(), 2u);

  EXPECT_EQ(castSecondLine({"Alex Reed", "Lead", "Rosa"}, "Alex Reed"), "\nLead • Rosa");
  EXPECT_EQ(castSecondLine({"Alex Reed", "Lead", ""}, "Alex Reed"), "\nLead");
  // Role and character are joined by a bullet. With no character, the player's line has only the
  // role, while other people keep a trailing blank.
  EXPECT_EQ(castSecondLine({"Dana Hill", "Director", ""}, "Alex Reed"), "\nDirector ");

  std::vector<Bankable> stars(1);
  stars[0].name = "Dana Hill";
  // A name found among the bankable stars gives that name lowercased without blanks plus ".png";
  // anyone else gets the generic icon.
  EXPECT_EQ(castPictureName({"Dana Hill", "Director", ""}, stars), "danahill.png");
  EXPECT_EQ(castPictureName({"Sam Ortiz", "Writer", ""}, stars), "castIcon.png");
}

}  // namespace
}  // namespace lumora::testing
