#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "career/reviews_awards/ReviewsAwardsContent.hpp"
#include "state/Game.hpp"

// The achievements: recomputed from the career whenever the achievements screen loads. Each check
// returns the ids the state proves (the achievements it skips once their highest tier is
// completed); recording them only ever adds to AllCompletedAchievements.

namespace lumora {

using AchievementIds = std::vector<std::int64_t>;

// The showreel's rating tiers and the acting classes taken at the advanced level.
AchievementIds checkGeneralAchievements(const Game& game);
// The released feature films' box office and the kinds of role ever submitted to.
AchievementIds checkFilmAchievements(const Game& game);
// The player's nominations and wins at both award shows.
AchievementIds checkAwardAchievements(const Game& game);
// The released series: the kinds of role and the highest season.
AchievementIds checkTelevisionAchievements(const Game& game);

// Runs the four checks in order and appends each newly proven id to AllCompletedAchievements,
// which it writes. Ids already there stay, whatever the state now proves; an id that names no
// achievement (a damaged save) is dropped.
void recordCompletedAchievements(Game& game);

bool isAchievementCompleted(const Game& game, std::int64_t id);
// "Achieved 3 of 61".
std::string achievedCountText(const Game& game);
// The row's description, then for a general achievement with a number its figure and "+".
std::string achievementDescriptionText(const Achievement& row);

}  // namespace lumora
