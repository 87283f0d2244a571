#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "state/Game.hpp"

// The showreel: a package of one to three scenes, edited from chosen footage or produced and
// rated afresh, sets showreelScore from that footage, the headshot and the actor's talent.
// The footage choice itself (up to three booked or filmed principal roles) lives in
// game.selection.selectedShowreelFootage until the next purchase spends it.

namespace lumora {

inline constexpr std::array<double, 3> kSceneCosts{499.0, 699.0, 999.0};
inline constexpr std::size_t kMaxShowreelFootage = 3;
inline constexpr double kShowreelScoreScale = 475.0;  // the most the score's sum can reach

// The scenes produced by the last purchase are GameState::newScenesProduced and
// newSceneDescriptions (a restart keeps them); the showreel screen reads them back.

// The value of a produced scene: 0.75 × a draw from 1 to talentTrait5, to 2 decimals.
double sceneValueRoll(const GameState& state, RandomSource& random);
// A scene's rating from its value, to 2 decimals: like a new booking's rehearsal rating, with
// the experience term held at 100.
double sceneRating(const GameState& state, RandomSource& random, double x);

// The new score, spending the chosen footage (the sum of its whole performance ratings) or, when
// none is chosen, producing `howManyScenes` rated scenes into newScenesProduced and
// newSceneDescriptions. Stores the footage score and the two scene keys.
std::int64_t computeShowreelScore(Game& game, int howManyScenes);

enum class ShowreelPurchase { Bought, NotEnoughCash, TooManyScenes };

// Buys the package of 1, 2 or 3 scenes: refused for too little cash, or when more footage is
// chosen than the package holds; otherwise pays, sets and stores showreelScore.
ShowreelPurchase purchaseShowreelPackage(Game& game, int howManyScenes);

// The actor has footage once any title is booked or wrapped.
bool hasShowreelFootage(const Game& game);

// ---- the footage choice ------------------------------------------------------------------

// The footage the actor may choose, best performance first: booked or wrapped principal roles,
// and the player's own studio titles the actor is cast in under the current name.
std::vector<Audition> loadPerformanceFootage(const Game& game);

enum class FootageChoice { Chosen, LimitReached };
// Adds `footage` to the choice unless three are chosen already.
FootageChoice chooseShowreelFootage(Game& game, const Audition& footage);
// Removes the first chosen record with `footage`'s filmId; nothing when none is chosen.
void unchooseShowreelFootage(Game& game, const Audition& footage);
// The sum of the chosen records' whole performance ratings.
std::int64_t chosenFootageSum(const Game& game);

}  // namespace lumora
