#include "week/WeeklyProgress.hpp"

#include <algorithm>
#include <cmath>

#include "state/SafeConvert.hpp"
#include "state/content/GameContent.hpp"
#include "week/ActivityFeed.hpp"
#include "week/SummaryFormat.hpp"

namespace lumora {

std::string actingClassName(std::int64_t classId) {
  const TextTable& names = actingClassNames();
  if (classId > static_cast<std::int64_t>(names.size())) return "Acting";
  return names[static_cast<std::size_t>(std::max<std::int64_t>(classId - 1, 0))];
}

void advanceActingClasses(Game& game) {
  const bool anyRunning = std::any_of(game.allActingClassList.begin(), game.allActingClassList.end(),
                                      [](const ActingClass& c) { return c.weeksRemaining >= 1; });
  if (!anyRunning) return;
  GameState& state = game.state;

  for (ActingClass& actingClass : game.allActingClassList) {
    if (actingClass.weeksRemaining < 1) continue;
    actingClass.weeksRemaining -= 1;
    const auto experience = static_cast<double>(actingClass.experience);
    state.experiencePoints += experience;
    game.allWeeklyExperienceList.push_back(Experience{"Acting Classes", experience});
    if (actingClass.weeksRemaining == 0) {
      const char* level = actingClass.difficulty == 2   ? "Advanced"
                          : actingClass.difficulty == 1 ? "Intermediate"
                                                        : "Beginner";
      addFeedLine(state, std::string("You finished your last class of ") + level + " " +
                             actingClassName(actingClass.classId));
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
    if ((film.typeOfFilm != 0 && film.typeOfFilm != 1) || film.weekReleased >= now ||
        !(film.currentPopularity > 0.0)) {
      continue;
    }
    // A damaged rating moves nothing, so no popularity becomes not-a-number.
    if (!random.coinFlip() || !std::isfinite(film.imbdRating)) {
      film.lastWeekPopularity = film.currentPopularity;
      continue;
    }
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
