/*
 * Header for one inline helper that seeds a Game with a fixed career for the database screen
 * tests, filling films, box office, ratings, awards, a quote and an audition in one call. Release
 * weeks in the seed are compared against tracked week 60.
 */
#pragma once

#include "career/database/DatabaseTestRecords.hpp"
#include "state/Game.hpp"

namespace lumora::testing {

// A career of a few years for the database's screens: a released film and its unreleased
// sequel, a two-season series, a commercial, a film in development, their box office and
// viewing, two awards, a quote. Now is tracked week 60 (week 8 of 2026).
inline void seedCareer(Game& game) {
  GameState& s = game.state;
  s.myName = "Alex Reed";
  s.isMale = true;
  s.birthYear = "2005";
  s.weekNumberForTracking = 60;
  s.weekNumber = 8;
  s.yearNumber = 2026;

  Film film = careerFilm(1, "The Last Human");
  film.yearReleased = 2025;
  film.weekReleased = 40;
  film.featuredReviews = {"A bold and brave film that soars."};
  Film sequel = careerFilm(2, "The Last Human 2");
  sequel.parentSeriesId = 1;
  sequel.sequelNumber = 2;
  // Week 70 lies after the tracked now of 60, so the sequel is not yet out; the same holds for
  // Dust Road at 75.
  sequel.weekReleased = 70;
  Film first = careerFilm(3, "The Roommates", kTelevisionSeries);
  first.yearReleased = 2025;
  first.weekReleased = 45;
  first.lengthMinutes = 45;
  first.ageRating = "TV-14";
  first.budget = 12'000'000;
  Film second = careerFilm(4, "The Roommates", kTelevisionSeries);
  second.seasonNumber = 2;
  second.parentSeriesId = 3;
  second.weekReleased = 58;
  second.lengthMinutes = 45;
  second.ageRating = "TV-14";
  // The commercial has no title, age rating or length, which the screens must show without those
  // fields.
  Film ad = careerFilm(5, "", kCommercial);
  ad.ageRating = "";
  ad.lengthMinutes = 0;
  ad.budget = 40'000;
  Film later = careerFilm(6, "Dust Road");
  later.weekReleased = 75;
  game.allFilmList = {film, sequel, first, second, ad, later};

  BoxOffice domestic = boxOfficeRow(1, 0, 60'000'000, 400'000'000, "The Last Human", "Domestic");
  BoxOffice uk = boxOfficeRow(1, 1, 10'000'000, 150'000'000, "The Last Human", "United Kingdom");
  BoxOffice japan = boxOfficeRow(1, 2, 8'000'000, 50'000'000, "The Last Human", "Japan");
  // The shared tracking fields are set on all three rows before they are copied into the list, so
  // this loop must come before the assignment below.
  for (BoxOffice* row : {&domestic, &uk, &japan}) {
    row->weekNumberForTracking = 40;
    row->year = 2025;
    row->weeksTracked = {57, 58, 59};
  }
  domestic.boxOfficeWeeklyEarnings = {5'000'000, 3'000'000, 2'000'000};
  uk.boxOfficeWeeklyEarnings = {1'000'000, 500'000, 250'000};
  japan.boxOfficeWeeklyEarnings = {200'000, 100'000, 50'000};
  game.allBoxOfficeList = {domestic, uk, japan};

  Ratings one = seasonRatings(3, 1, {2'500'000, 2'000'000, 2'200'000}, "The Roommates");
  one.hoursWatched = {1'500'000, 1'200'000, 1'400'000};
  one.weeksTracked = {46, 47, 48};
  // Season two's ratings weeks 58 and 59 follow its release in week 58.
  Ratings two = seasonRatings(4, 2, {2'000'000, 2'600'000}, "The Roommates", 3);
  two.hoursWatched = {1'200'000, 1'500'000};
  two.weeksTracked = {58, 59};
  game.allRatings = {one, two};

  game.allMovieAwards = {award(0, 1, 0, 1, "Alex Reed", 2026, "Actor in a Leading Role", "The Last Human"),
                         award(10, 3, 1, 0, "Alex Reed", 2026, "Outstanding Lead Actor", "The Roommates")};
  s.imbdQuotes = {{1, "[on The Last Human (2025)] I loved every minute."}};

  // Film 3's audition records 8 episodes acted; the other fields keep their defaults.
  Audition episodes;
  episodes.filmId = 3;
  episodes.numberOfEpisodesActed = 8;
  game.allAuditionList = {episodes};
}

}  // namespace lumora::testing
