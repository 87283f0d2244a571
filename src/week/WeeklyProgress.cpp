/*
 * Holds two summary-load rules, and each saves what it changed. advanceActingClasses counts every
 * running class down by a week, adds its experience both to the player's total and to the week's
 * experience list, and posts a feed line when a class ends. driftFilmPopularity lets each released
 * film of type 0 or 1 move its popularity at random towards its rating.
 */
#include "week/WeeklyProgress.hpp"

#include <algorithm>
#include <cmath>

#include "career/representation/ActingClasses.hpp"
#include "state/SafeConvert.hpp"
#include "week/ActivityFeed.hpp"
#include "week/SummaryFormat.hpp"

namespace lumora {

namespace {

// The level and the class, each left out when a damaged record names none.
std::string finishedClassWords(const ActingClass& actingClass) {
  const std::string level = actingClassLevelNameFor(actingClass.difficulty);
  const std::string name = actingClassNameFor(actingClass.classId);
  // When either part is empty, the two parts are joined without the space, so a missing part
  // leaves no stray space.
  return level.empty() || name.empty() ? level + name : level + " " + name;
}

}  // namespace

void advanceActingClasses(Game& game) {
  const bool anyRunning = std::any_of(game.allActingClassList.begin(), game.allActingClassList.end(),
                                      [](const ActingClass& c) { return c.weeksRemaining >= 1; });
  // With no running class the function returns before any save.
  if (!anyRunning) return;
  GameState& state = game.state;

  for (ActingClass& actingClass : game.allActingClassList) {
    if (actingClass.weeksRemaining < 1) continue;
    actingClass.weeksRemaining -= 1;
    const auto experience = static_cast<double>(actingClass.experience);
    state.experiencePoints += experience;
    game.allWeeklyExperienceList.push_back(Experience{"Acting Classes", experience});
    // The feed line appears in the step where the count drops from 1 to 0.
    if (actingClass.weeksRemaining == 0) {
      addFeedLine(state, "You finished your last class of " + finishedClassWords(actingClass));
    }
  }

  game.save(game.allActingClassList);
  game.save(game.allWeeklyExperienceList);
  game.save(&GameState::experiencePoints);
}

void driftFilmPopularity(Game& game) {
  if (game.allFilmList.empty()) return;
  const std::int64_t now = game.state.weekNumberForTracking;
  RandomSource& random = game.random;

  for (Film& film : game.allFilmList) {
    // Only types 0 and 1 qualify, and only films released before the current tracking week. A NaN
    // popularity fails the `> 0.0` test, so it is skipped too.
    if ((film.typeOfFilm != 0 && film.typeOfFilm != 1) || film.weekReleased >= now ||
        !(film.currentPopularity > 0.0)) {
      continue;
    }
    // A damaged rating moves nothing, so no popularity becomes not-a-number.
    if (!random.coinFlip() || !std::isfinite(film.imbdRating)) {
      // A lost coin flip still records the current popularity as last week's, so the week-on-week
      // change reads as zero.
      film.lastWeekPopularity = film.currentPopularity;
      continue;
    }
    // With a rating of 8, a draw of 5 adds (8-5)*0.5 = 1.5, and a draw of 11 takes away 1.5. The
    // result is held within 0 to 100.
    const double draw = random.randomDouble(1.0, 13.0);
    const double before = film.currentPopularity;
    if (draw < film.imbdRating) {
      film.currentPopularity = std::min(before + (film.imbdRating - draw) * 0.5, 100.0);
    } else {
      film.currentPopularity = std::max(before - (draw - film.imbdRating) * 0.5, 0.0);
    }
    film.lastWeekPopularity = before;
  }

  game.save(game.allFilmList);
}

}  // namespace lumora
