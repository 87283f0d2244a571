/*
 * Turns a wrapped title's release into its scores and public figures, then moves it forward week
 * by week. releaseTitle draws critic and audience figures through scoreRelease, writes them to the
 * title's film, and opens a feature at the box office or a season on television. trackRunningTitle
 * then adds each later week's cinema take or viewers, chosen by how many weeks the title has been
 * out. Every step records what it touched in the shared WeekRun, such as changed rows, the lowest
 * changed box office position and the domestic post text. postBoxOfficeChirp publishes that
 * collected text once at the end.
 */
#include "career/auditions/Releases.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <tuple>
#include <utility>

#include "career/auditions/FansFromTitles.hpp"
#include "money/BoxOfficePayouts.hpp"
#include "platform/foundation/Console.hpp"
#include "platform/foundation/Numbers.hpp"
#include "state/DoubleDescription.hpp"
#include "state/content/GameContent.hpp"
#include "text/NumberText.hpp"

namespace lumora {

namespace {

// Gives the first film indexed under the id; callers return early when it is null.
Film* firstFilmWithId(Game& game, std::int64_t filmId) {
  return game.firstIndexed(game.indexes.filmById, filmId);
}

struct ReleaseScores {
  double rating = 0.0;
  std::int64_t metascore = 0;
  std::string review;
  std::int64_t ratingVotes = 0;
  std::int64_t criticVotes = 0;
};

struct Votes {
  std::int64_t ratingBase, ratingSpread, criticBase, criticSpread;  // base + rand(spread)
};

// An empty pool gives an empty review, because a null from randomElement becomes an empty string.
std::string drawReviewLine(RandomSource& random, const std::vector<std::string>& pool) {
  const std::string* line = random.randomElement(pool);
  return line ? *line : std::string();
}

std::pair<std::int64_t, std::int64_t> drawVotes(RandomSource& random, const Votes& votes) {
  // Votes are base plus a draw below spread, so {25, 4976} gives 25 plus a value below 4976.
  const std::int64_t ratingVotes = votes.ratingBase + random.randomBelow(votes.ratingSpread);
  const std::int64_t criticVotes = votes.criticBase + random.randomBelow(votes.criticSpread);
  return {ratingVotes, criticVotes};
}

// Rating, metascore, review and votes from the title's quality (its director's rating).
ReleaseScores scoreRelease(RandomSource& random, std::int64_t quality, std::int64_t typeOfFilm) {
  // quality / 10 is an integer division done before the conversion, so quality 45 gives d = 4.0,
  // and anything below 10 takes the floor of 1.0. A quality of 5 or less counts as 10 for the
  // metascore ceiling and for the band choice.
  const double d = std::max(1.0, static_cast<double>(quality / 10));
  const std::int64_t q = quality > 5 ? quality : 10;
  ReleaseScores scores;
  // These first draws stand only when quality is above 150. No band replaces them there, no review
  // pool is set and no votes are drawn.
  scores.rating = random.randomDouble(1.0, d);
  scores.metascore = random.randomInRange(5, q);

  // Small titles (student films and shorts) draw fewer votes; commercials get none.
  const bool seriesOrFeature = typeOfFilm == kFeatureFilm || typeOfFilm == kTelevisionSeries;
  const Votes smallVotes{1, 10, 1, 5};
  Votes votes{};
  const std::vector<std::string>* pool = nullptr;
  // Quality 20 gives d = 2, so the rating falls from 1.0 to 2.0 and the metascore from 5 to 20.
  if (q <= 30) {
    scores.rating = random.randomDouble(1.0, d);
    scores.metascore = random.randomInRange(5, q);
    pool = &releaseReviewsPoor();
    votes = seriesOrFeature ? Votes{25, 4976, 1, 25} : smallVotes;
  } else if (q <= 71) {
    scores.rating = random.randomDouble(2.0, d);
    scores.metascore = random.randomInRange(20, q);
    pool = &releaseReviewsMixed();
    votes = seriesOrFeature ? Votes{1000, 99001, 5, 46} : smallVotes;
  } else if (q <= 150) {
    // Quality 120 gives d = 12, so the rating falls from 3.0 to 15.0 and the metascore from 40 to
    // 140; the clamps at the end pull any overflow back.
    scores.rating = random.randomDouble(3.0, d + 3.0);
    scores.metascore = random.randomInRange(40, q + 20);
    pool = &releaseReviewsGood();
    if (seriesOrFeature) {
      votes = {1000, 1999001, 5, 96};
    } else if (typeOfFilm == kShortFilm) {
      votes = {10, 991, 5, 96};
    } else {
      // Student films land here. Commercials do too, but they draw no votes below.
      votes = {5, 996, 5, 21};
    }
  }
  if (pool) {
    scores.review = drawReviewLine(random, *pool);
    // Commercials keep zero votes but still get a review line.
    if (typeOfFilm != kCommercial) {
      std::tie(scores.ratingVotes, scores.criticVotes) = drawVotes(random, votes);
    }
  }
  // Overflow is redrawn, not capped. A rating of 10.0 or more becomes a fresh draw from 8.0 to
  // 10.0, and a metascore of 100 or more becomes 90 plus a draw below 11.
  if (scores.rating >= 10.0) scores.rating = random.randomDouble(8.0, 10.0);
  if (scores.metascore >= 100) scores.metascore = 90 + random.randomBelow(11);
  return scores;
}

void openAtTheBoxOffice(Game& game, Audition& audition, double score, WeekRun& run) {
  GameState& state = game.state;
  // Hype is 3 raised to hypeRating/100, so 0 gives 1 and 100 gives 3. With budget 1,000,000, share
  // 0.05 and weight 0.5, a title at 100 hype opens at 75,000 in that territory.
  const double hype = std::pow(3.0, audition.hypeRating / 100.0);
  const double share = game.random.randomDouble(0.03, 0.11);
  for (const Country& country : boxOfficeCountries()) {
    const double weight = country.percentage + game.random.randomDouble(-0.02, 0.04);
    const double opening = finiteOrZero(hype * audition.budget * share * weight);
    // A row needs a positive weight. Abroad it also needs an opening above 5000, while the
    // domestic territory (id 0) is kept at any opening.
    if (!(weight > 0 && (opening > 5000 || country.id == 0))) continue;
    BoxOffice row{};
    row.filmId = audition.filmId;
    row.countryId = country.id;
    row.countryName = country.name;
    row.title = audition.title;
    row.year = state.yearNumber;
    row.weekNumberForTracking = state.weekNumberForTracking;
    row.openingWeekend = opening;
    row.totalGross = opening;
    row.numOfTheatres = -1;
    // The new row's index equals the list's size before the push, and WeekRun keeps the lowest
    // such index.
    run.boxOfficeFirstChanged = std::min(run.boxOfficeFirstChanged, game.allBoxOfficeList.size());
    game.allBoxOfficeList.push_back(std::move(row));
    run.boxOfficeChanged = true;
    if (country.id == 0) {
      // Each domestic figure advances chirpId, which postBoxOfficeChirp uses as its post's id.
      state.chirpId += 1;
      run.boxOfficePostText += " #" + audition.title + " " + truncatedCurrencyText(opening);
      run.boxOfficePostPending = true;
    }
  }
  // Hype scales by score/75: a score of 75 keeps it, and a score of 90 raises it by a fifth.
  audition.hypeRating = finiteOrZero(audition.hypeRating * score / 75.0);
}

void premiereOnTelevision(Game& game, const Audition& audition, WeekRun& run) {
  const GameState& state = game.state;
  const double views = finiteOrZero(std::pow(3.0, audition.hypeRating / 100.0) * audition.budget *
                                    game.random.randomDouble(0.05, 0.1));
  const std::int64_t hours = toInt64Saturating(views * game.random.randomDouble(0.75, 1.25));
  // No row is added when views are not positive, though the hours draw has already been taken.
  if (!(views > 0)) return;
  Ratings row{};
  row.filmId = audition.filmId;
  row.parentSeriesId = audition.parentSeriesFilmId;
  row.seasonNumber = audition.seasonNumber;
  row.title = audition.title;
  row.year = state.yearNumber;
  row.weekNumberForTracking = state.weekNumberForTracking;
  // Each per-week list starts with the premiere as entry 0, which trackTelevisionWeek reads in the
  // first week after release.
  row.premiereViews = {views};
  row.hoursWatched = {hours};
  row.weeksTracked = {state.weekNumberForTracking};
  game.allRatings.push_back(std::move(row));
  run.ratingsChanged = true;
  consolePrint("Premiere Viewers -- " + doubleDescription(views) + " -- " + audition.title);
}

double filmScore(const Film& film) {
  // Puts the 0–10 rating on the metascore's 0–100 scale and averages the two: a rating of 7.2 with
  // a metascore of 64 gives (72 + 64) / 2 = 68.
  return (film.imbdRating * 10.0 + static_cast<double>(film.imbdMetascore)) * 0.5;
}

void trackCinemaWeek(Game& game, const Audition& audition, std::int64_t weeksOut, double multiplier,
                     WeekRun& run) {
  GameState& state = game.state;
  const Film* found = firstFilmWithId(game, audition.filmId);
  if (!found) return;
  const Film& film = *found;
  // weekFactor falls by 0.1 a week, from 0.6 in the first week out to 0.0 in the seventh.
  const double weekFactor = static_cast<double>(7 - weeksOut) / 10.0;
  if (audition.isPrincipal == 1) {
    state.fansGainedThisWeek = addSaturating(
        state.fansGainedThisWeek,
        titleFanGain(game, toInt64Saturating(audition.budget), multiplier, filmScore(film), weekFactor));
  }
  // In week 3 at popularity 100, (0.4 + 2 - 1) / 2 = 0.7, so each territory takes 70 percent of
  // its opening.
  const double takeFactor = (weekFactor + std::pow(2.0, film.currentPopularity / 100.0) - 1.0) * 0.5;
  double gross = 0.0;
  // The film's own territories, in list order, found by its index rather than a pass over every
  // title's box office.
  for (std::size_t i : game.indexed(game.indexes.boxOfficeByFilm, film.filmId)) {
    BoxOffice& row = game.allBoxOfficeList[i];
    run.boxOfficeFirstChanged = std::min(run.boxOfficeFirstChanged, i);
    const double take = finiteOrZero(takeFactor * row.openingWeekend);
    row.boxOfficeWeeklyEarnings.push_back(take);
    row.weeksTracked.push_back(state.weekNumberForTracking);
    row.totalGross = finiteOrZero(row.totalGross + take);
    if (row.countryId == 0) {
      state.chirpId += 1;
      run.boxOfficePostText += " " + film.title + " " + truncatedCurrencyText(take);
      run.boxOfficePostPending = true;
    }
    run.boxOfficeChanged = true;
    gross += row.totalGross;
  }
  // Only the seventh week, the last one trackRunningTitle sends here, pays the shares. It pays on
  // the summed running totals of every territory.
  if (weeksOut == 7) {
    const BoxOfficePayoutsAdded added = payBoxOfficeShares(game, film, gross);
    run.equityPayoutsAdded = run.equityPayoutsAdded || added.equity;
    run.royaltyPayoutsAdded = run.royaltyPayoutsAdded || added.royalty;
  }
}

// How well a season holds its audience from one week to the next, by its score, in five
// bands; a score between two bands counts in the lower one. Outside them all it holds at 1.0.
double holdFactor(RandomSource& random, double s) {
  // NaN fails s >= 0.0, so a NaN score holds at 1.0 as well.
  if (!(s >= 0.0) || s > 250.0) return 1.0;
  if (s < 3.001) return random.randomDouble(0.5, 0.8);
  if (s < 5.001) return random.randomDouble(0.6, 0.85);
  if (s < 7.001) return random.randomDouble(0.7, 0.9);
  if (s < 9.001) return random.randomDouble(0.8, 1.0);
  return random.randomDouble(0.8, 1.1);
}

void trackTelevisionWeek(Game& game, const Audition& audition, std::int64_t weeksOut, double multiplier,
                         WeekRun& run) {
  GameState& state = game.state;
  const Film* film = firstFilmWithId(game, audition.filmId);
  if (!film) return;
  if (audition.isPrincipal == 1) {
    state.fansGainedThisWeek = addSaturating(
        state.fansGainedThisWeek,
        titleFanGain(game, toInt64Saturating(audition.budget), multiplier, filmScore(*film), 1.0));
  }
  Ratings* row = game.firstIndexed(game.indexes.ratingsByFilm, film->filmId);
  if (row == nullptr) return;
  // The season's score on a 0–10 scale: rating 7 and metascore 60 give (7 + 6) / 2 = 6.5, which
  // holds at 0.7 to 0.9.
  const double s = (film->imbdRating + static_cast<double>(film->imbdMetascore) / 10.0) * 0.5;
  const double factor = holdFactor(game.random, s);
  run.ratingsChanged = true;
  // The position is recorded before the length check, so a skipped week still marks the row
  // changed.
  run.ratingsChangedAt.push_back(static_cast<std::size_t>(row - game.allRatings.data()));
  // Week n reads entry n - 1, so the lists need one entry for each earlier week.
  const std::size_t previous = static_cast<std::size_t>(weeksOut - 1);
  if (row->premiereViews.size() <= previous) return;  // a short list skips the week
  // At popularity 0 the multiplier is just the hold factor, so 100,000 viewers held at 0.8 become
  // 80,000.
  const double views = finiteOrZero((std::pow(1.25, film->currentPopularity / 100.0) - 1.0 + factor) *
                                    row->premiereViews[previous]);
  const std::int64_t hours = toInt64Saturating(views * game.random.randomDouble(0.75, 1.25));
  row->premiereViews.push_back(views);
  row->hoursWatched.push_back(hours);
  row->weeksTracked.push_back(state.weekNumberForTracking);
}

// Text made only of blanks gives an empty string.
std::string trimmedBlanks(const std::string& text) {
  constexpr const char* kBlanks = " \t\n\r";
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(kBlanks);
  return text.substr(first, last - first + 1);
}

}  // namespace

void releaseTitle(Game& game, Audition& audition, WeekRun& run) {
  GameState& state = game.state;
  // The director's rating is the quality that chooses the scoring band.
  const ReleaseScores scores = scoreRelease(game.random, audition.directorRating, audition.typeOfFilm);
  // The same 0–100 blend as filmScore, taken from the fresh draws.
  const double score = (scores.rating * 10.0 + static_cast<double>(scores.metascore)) * 0.5;

  if (audition.isPrincipal == 1) {
    state.fansGainedThisWeek = addSaturating(
        state.fansGainedThisWeek,
        titleFanGain(game, toInt64Saturating(audition.budget), fanMultiplier(state.totalFans), score, 1.0));
  }
  if (Film* film = firstFilmWithId(game, audition.filmId)) {
    run.filmsChanged.push_back(static_cast<std::size_t>(film - game.allFilmList.data()));
    film->imbdRating = scores.rating;
    film->numImbdRatings = scores.ratingVotes;
    film->imbdMetascore = scores.metascore;
    film->numMetascoreRatings = scores.criticVotes;
    film->featuredReviews = {scores.review};
    // Last week's popularity is kept before the score scales the current one by the same score/75
    // rule as hype.
    film->lastWeekPopularity = film->currentPopularity;
    film->currentPopularity = finiteOrZero(film->currentPopularity * score / 75.0);
  }
  if (audition.typeOfFilm == kFeatureFilm) {
    openAtTheBoxOffice(game, audition, score, run);
  } else if (audition.typeOfFilm == kTelevisionSeries) {
    premiereOnTelevision(game, audition, run);
  }
}

void trackRunningTitle(Game& game, const Audition& audition, WeekRun& run) {
  const GameState& state = game.state;
  const double multiplier = fanMultiplier(state.totalFans);
  // Titles released this week or later are left alone; work in the release week belongs to
  // releaseTitle.
  if (audition.weekReleased >= state.weekNumberForTracking) return;
  const std::int64_t weeksOut = subtractSaturating(state.weekNumberForTracking, audition.weekReleased);
  // Features run weeks 1 to 7. A season runs while weeks out is below its episode count, so 8
  // episodes are tracked in weeks 1 to 7.
  if (audition.typeOfFilm == kFeatureFilm && weeksOut < 8) {
    trackCinemaWeek(game, audition, weeksOut, multiplier, run);
  } else if (audition.typeOfFilm == kTelevisionSeries && weeksOut < audition.numberOfEpisodesTotal) {
    trackTelevisionWeek(game, audition, weeksOut, multiplier, run);
  }
}

void postBoxOfficeChirp(Game& game, const WeekRun& run) {
  const GameState& state = game.state;
  RandomSource& random = game.random;
  // Likes range from 5 (0.05 × 100) to 2000 (0.2 × 10000); comments and shares are each 10 to 50
  // percent of likes.
  const double likes = random.randomDouble(0.05, 0.2) * random.randomDouble(100, 10000);
  const double comments = random.randomDouble(0.1, 0.5) * likes;
  const double shares = random.randomDouble(0.1, 0.5) * likes;
  Chirp post{};
  post.id = state.chirpId;
  post.artistId = 1;
  post.chirpName = "Box Office Gogo";
  // Each figure is appended with a leading space, which the trim removes.
  post.message = trimmedBlanks(run.boxOfficePostText);
  post.isPinned = 0;
  post.weekNumberForTracking = state.weekNumberForTracking;
  post.yearNumber = state.yearNumber;
  post.commentCount = toInt64Saturating(comments);
  post.reChirpCount = toInt64Saturating(shares);
  post.likeCount = toInt64Saturating(likes);
  post.news = 1;
  post.imageString = "boxOfficeGojo.png";
  post.typeOfAccount = 1;
  post.filmId = 0;
  post.timestamp.secondsSinceReferenceDate = game.clock.now() - kReferenceDateOffset;
  game.allChirpList.push_back(std::move(post));
  game.saveFrom(game.allChirpList, game.allChirpList.size() - 1);  // appended
  // The counter is read back at launch, so post ids stay unique across launches.
  game.save(&GameState::chirpId);
}

}  // namespace lumora
