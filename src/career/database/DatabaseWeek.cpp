#include "career/database/DatabaseWeek.hpp"

#include <algorithm>
#include <cmath>

#include "career/database/TelevisionRenewals.hpp"
#include "platform/foundation/Numbers.hpp"

namespace lumora {

void driftFilmPopularity(Game& game) {
  if (game.allFilmList.empty()) return;
  const std::int64_t now = game.state.weekNumberForTracking;
  RandomSource& random = game.random;

  // Most titles of a long career have long stopped drifting: only the ones that may drift are
  // read, and the ones that drift saved.
  const std::vector<std::size_t>& titles = game.running(game.indexes.driftingTitles, now);
  std::vector<std::size_t> drifted;
  drifted.reserve(titles.size());
  for (std::size_t i : titles) {
    Film& film = game.allFilmList[i];
    if ((film.typeOfFilm != 0 && film.typeOfFilm != 1) || film.weekReleased >= now ||
        !(film.currentPopularity > 0.0)) {
      continue;
    }
    // A damaged rating moves nothing, so no popularity becomes not-a-number. A title that holds
    // still two weeks running changes nothing, and is not saved.
    if (!random.coinFlip() || !isFinite(film.imbdRating)) {
      if (film.lastWeekPopularity == film.currentPopularity) continue;
      film.lastWeekPopularity = film.currentPopularity;
      drifted.push_back(i);
      continue;
    }
    drifted.push_back(i);
    const double draw = random.randomDouble(1.0, 13.0);
    const double before = film.currentPopularity;
    if (draw < film.imbdRating) {
      film.currentPopularity = std::min(before + (film.imbdRating - draw) * 0.5, 100.0);
    } else {
      film.currentPopularity = std::max(before - (draw - film.imbdRating) * 0.5, 0.0);
    }
    film.lastWeekPopularity = before;
  }

  game.saveChangedFields(game.allFilmList, std::move(drifted), &Film::currentPopularity,
                         &Film::lastWeekPopularity);
}

void driftBankableRatings(Game& game) {
  if (game.state.weekNumberForTracking % 12 != 0) return;
  for (Bankable& star : game.listOfBankableStars) {
    if (game.random.randomBelow(10) != 1) continue;
    const std::int64_t delta = game.random.randomBelow(11) - 5;
    star.lastWeekRating = star.rating;
    star.rating = std::clamp<std::int64_t>(addSaturating(star.rating, delta), 1, 100);
  }
  game.save(game.listOfBankableStars);
}

namespace database {

WeekSteps weekSteps() {
  using H = WeekHalf;
  using O = WeekOrder;
  return {
      {"bankable stars drift", H::EndWeek, O::BankableStarsDrift,
       [](Game& game, WeekOutcome&) { driftBankableRatings(game); }},
      {"television renewals", H::SummaryLoads, O::TelevisionRenewals,
       [](Game& game, WeekOutcome&) { runTelevisionRenewals(game); }},
      {"film popularity", H::SummaryLoads, O::FilmPopularity,
       [](Game& game, WeekOutcome&) { driftFilmPopularity(game); }},
  };
}

}  // namespace database

}  // namespace lumora
