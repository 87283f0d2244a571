#include "career/database/TelevisionRenewals.hpp"

#include <algorithm>
#include <cmath>

#include "career/roles/BookingDraws.hpp"
#include "platform/foundation/Numbers.hpp"
#include "state/TalentScore.hpp"
#include "week/ActivityFeed.hpp"

namespace lumora {

namespace {

constexpr double kBudgetCap = 3'000'000'000.0;

// The season's score decides the pay and royalty raises, in five bands; a score between two
// bands counts in the lower one. Returns the band, 0 to 4, or -1 outside them all.
int scoreBand(double s) {
  if (!(s >= 0.0) || s > 250.0) return -1;
  if (s < 3.01) return 0;
  if (s < 5.01) return 1;
  if (s < 7.01) return 2;
  if (s < 8.501) return 3;
  return 4;
}

double payFactor(Game& game, double s) {
  static constexpr double kLow[] = {1.0, 1.1, 1.25, 1.5, 1.75};
  static constexpr double kHigh[] = {1.1, 1.25, 1.75, 2.0, 2.25};
  const int band = scoreBand(s);
  if (band < 0) return 1.1;
  return game.random.randomDouble(kLow[band], kHigh[band]);
}

double royaltyFactor(Game& game, double s) {
  static constexpr double kLow[] = {1.0, 1.02, 1.04, 1.06, 1.08};
  static constexpr double kHigh[] = {1.02, 1.04, 1.06, 1.08, 1.12};
  const int band = scoreBand(s);
  if (band < 0) return 1.1;
  return game.random.randomDouble(kLow[band], kHigh[band]);
}

Audition nextSeason(Game& game, const Audition& season, const Film& film) {
  GameState& state = game.state;
  RandomSource& random = game.random;
  const double rating = film.imbdRating;

  const RoleSchedule schedule = drawRoleSchedule(game);
  const RoleRatings ratings = drawRoleRatings(game);
  const std::int64_t episodes = 8 + 2 * random.randomBelow(3);
  const std::int64_t talent = overallTalentScore(state);
  std::int64_t director = talent + random.randomBelow(31) - 15;
  director += directorRatingAdjustment(random.randomBelow(101));
  director = floorCreditRating(game, director);
  const double score = (rating + static_cast<double>(film.imbdMetascore / 10)) * 0.5;
  const double pay = payFactor(game, score);
  const double royalty = season.royalty > 0.0 ? royaltyFactor(game, score) : 1.0;
  const double hype = drawHype(game, director, talent);

  Audition next = season;  // title, role, terms source, credits and the season's length carry over
  next.budget = std::min(pay * season.budget, kBudgetCap);
  next.payment = (random.randomDouble(0.0, 1.0) + 0.5 + pay) * 0.5 * season.payment;
  next.royalty = season.royalty > 0.0 ? royalty * season.royalty : season.royalty;

  state.filmId += 1;
  next.filmId = state.filmId;
  next.numberOfEpisodesActed = std::min(season.numberOfEpisodesTotal, episodes);
  next.parentSeriesFilmId = season.seasonNumber > 1 ? season.parentSeriesFilmId : season.filmId;
  next.isContinued = 0;
  next.seasonNumber = season.seasonNumber + 1;
  next.funnelStage = 2;
  next.funnelStageSent = 0;
  next.auditionDifficulty = 0.0;
  startNewRole(next, state, schedule, ratings, hype);
  return next;
}

}  // namespace

std::string seasonOrdinalSuffix(std::int64_t n) {
  if (n == 1 || n == 21) return "st";
  if (n == 2 || n == 22) return "nd";
  if (n == 3 || n == 23) return "rd";
  if ((n >= 4 && n <= 20) || (n >= 24 && n <= 30)) return "th";
  return "";
}

void runTelevisionRenewals(Game& game) {
  GameState& state = game.state;
  state.filmId += 1;

  // The seasons decided, and the next seasons appended from `before` on: all the save compares,
  // however long the career's list of roles.
  std::vector<std::size_t> decided;
  const std::size_t before = game.allAuditionList.size();
  // A season still to decide is under way; the renewals append the next seasons as they go.
  const std::vector<std::size_t> seasons =
      game.running(game.indexes.rolesUnderWay, state.weekNumberForTracking);
  for (std::size_t i : seasons) {
    Audition& season = game.allAuditionList[i];
    if (season.funnelStage < 3 || season.isContinued != 0 || season.typeOfFilm != 1) continue;
    if (season.isPrincipal != 1) {
      season.isContinued = -1;
      decided.push_back(i);
      continue;
    }
    if (subtractSaturating(state.weekNumberForTracking, season.weekReleased) < kRenewalWaitWeeks) continue;

    const Film* film = game.firstIndexed(game.indexes.filmById, season.filmId);
    if (film == nullptr) {
      season.isContinued = -1;
      decided.push_back(i);
      continue;
    }

    // A rating up to 4.01 (and one that is not a number) ends the series; above it the series
    // is renewed when the rating beats a draw of 1 to 12, so every season is decided.
    const double rating = film->imbdRating;
    const bool renewed = rating >= 4.01 && rating > static_cast<double>(1 + game.random.randomBelow(12));
    decided.push_back(i);
    if (!renewed) {
      season.isContinued = -1;
      addFeedLine(state, season.title + " was not renewed for another season.");
      continue;
    }

    season.isContinued = 1;
    const Audition next = nextSeason(game, season, *film);
    const std::string line = season.title + " was renewed for a " + std::to_string(next.seasonNumber) +
                             seasonOrdinalSuffix(next.seasonNumber) + " season.";
    game.allAuditionList.push_back(next);  // may move the list: `season` is not used after this
    addFeedLine(state, line);
  }

  // Closures are stored too, so a cancelled season stays cancelled after a relaunch.
  if (!decided.empty()) game.saveChanged(game.allAuditionList, std::move(decided), before);
  game.save(&GameState::filmId);
}

}  // namespace lumora
