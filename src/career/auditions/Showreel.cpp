/*
 * Scores the actor's showreel from footage chosen out of past roles or, when none is chosen, from
 * freshly produced scenes rated by the actor's traits and experience. Footage is picked through
 * loadPerformanceFootage and chooseShowreelFootage into game.selection.selectedShowreelFootage.
 * purchaseShowreelPackage checks cash and the size of the choice, clears the last purchase's
 * scenes, pays, and calls computeShowreelScore. That call spends the choice, stores the footage
 * score and scenes, and blends footage, half the headshot score, overall talent and a small random
 * term against kShowreelScoreScale.
 */
#include "career/auditions/Showreel.hpp"

#include <algorithm>
#include <cmath>

#include "career/auditions/AuditionContent.hpp"
#include "career/auditions/AuditionSorts.hpp"
#include "platform/foundation/Numbers.hpp"
#include "state/TalentScore.hpp"

namespace lumora {

namespace {

// 3.14159 becomes 3.14.
double roundedToCents(double value) {
  return std::round(value * 100.0) / 100.0;
}

std::int64_t wholeRating(double rating) {
  return toInt64Saturating(rating);
}

}  // namespace

double sceneValueRoll(const GameState& state, RandomSource& random) {
  return roundedToCents(0.75 * random.randomDouble(1.0, static_cast<double>(state.talentTrait5)));
}

double sceneRating(const GameState& state, RandomSource& random, double x) {
  // Experience counts one point for every 100, capped at 100.
  const double f = std::min(state.experiencePoints / 100.0, 100.0);
  const double g = static_cast<double>(state.talentTrait2 + state.talentTrait3 + state.talentTrait4) / 3.0;
  const double h = 0.75 * static_cast<double>(state.talentTrait1);
  const double hi = (f + g + h + x) / 4.0;
  double lo = std::min({f, g, h});
  // When the four-term average lies below the smallest term, the draw's floor drops to half that
  // average so the range stays ordered.
  if (hi < lo) lo = hi / 2.0;
  const double u = random.randomDouble(lo, hi);
  // With f 20, g 40, h 30 and x 10, hi is 25 and lo is 20; a draw of 22 gives (100 + 22) / 5 =
  // 24.4.
  return roundedToCents((f + g + h + x + u) / 5.0);
}

std::int64_t computeShowreelScore(Game& game, int howManyScenes) {
  GameState& state = game.state;
  std::vector<Audition>& chosen = game.selection.selectedShowreelFootage;
  std::int64_t footage = 0;
  if (!chosen.empty()) {
    for (const Audition& a : chosen) footage = addSaturating(footage, wholeRating(a.performanceRating));
  } else {
    const TextTable& descriptions = productionScenes();
    for (int i = 0; i < howManyScenes; ++i) {
      const double x = sceneValueRoll(game.state, game.random);
      const std::int64_t rating = wholeRating(sceneRating(game.state, game.random, x));
      state.newScenesProduced.push_back(rating);
      footage += rating;
      state.newSceneDescriptions.push_back(*game.random.randomElement(descriptions));
    }
  }
  // Every purchase spends the choice, including one that produced scenes instead.
  chosen.clear();

  state.existingFootageScore = static_cast<double>(footage);
  game.save(&GameState::existingFootageScore, &GameState::newScenesProduced,
            &GameState::newSceneDescriptions);

  const double sum = static_cast<double>(footage) + 0.5 * state.headshotScore +
                     static_cast<double>(overallTalentScore(state)) + game.random.randomDouble(0.0, 25.0);
  // Footage 150, headshot 60 (which counts 30), talent 200 and a draw of 10 sum to 390, and 390 /
  // 475 × 100 is about 82.
  return toInt64Saturating(sum / kShowreelScoreScale * 100.0);
}

ShowreelPurchase purchaseShowreelPackage(Game& game, int howManyScenes) {
  const double price = kSceneCosts.at(static_cast<std::size_t>(howManyScenes - 1));
  GameState& state = game.state;
  // Both refusals come before the scene lists are cleared, so a refused purchase keeps the last
  // scenes and the cash.
  if (state.totalCashAvailable < price) return ShowreelPurchase::NotEnoughCash;
  if (game.selection.selectedShowreelFootage.size() > static_cast<std::size_t>(howManyScenes)) {
    return ShowreelPurchase::TooManyScenes;
  }
  state.newScenesProduced.clear();
  state.newSceneDescriptions.clear();
  state.totalCashAvailable -= price;
  state.showreelScore = computeShowreelScore(game, howManyScenes);
  game.save(&GameState::totalCashAvailable, &GameState::showreelScore);
  return ShowreelPurchase::Bought;
}

bool hasShowreelFootage(const Game& game) {
  return std::any_of(game.allAuditionList.begin(), game.allAuditionList.end(),
                     [](const Audition& a) { return a.funnelStage > kStageInvited; });
}

std::vector<Audition> loadPerformanceFootage(const Game& game) {
  std::vector<Audition> footage;
  for (const Audition& a : game.allAuditionList) {
    if (a.funnelStage > kStageInvited && a.isPrincipal == 1) footage.push_back(a);
  }
  sortAuditionsByPerformanceRating(footage);
  const std::string& myName = game.state.myName;
  for (const Audition& a : game.allAuditionList) {
    // The second pass adds titles with isPrincipal 2 only when a cast member of that film carries
    // the actor's current name.
    if (a.funnelStage <= kStageInvited || a.isPrincipal != 2) continue;
    const bool castAsMe =
        std::any_of(game.allCastMembers.begin(), game.allCastMembers.end(),
                    [&](const CastMember& c) { return c.filmId == a.filmId && c.name == myName; });
    if (castAsMe) footage.push_back(a);
  }
  sortAuditionsByPerformanceRating(footage);
  return footage;
}

FootageChoice chooseShowreelFootage(Game& game, const Audition& footage) {
  std::vector<Audition>& chosen = game.selection.selectedShowreelFootage;
  if (chosen.size() >= kMaxShowreelFootage) return FootageChoice::LimitReached;
  chosen.push_back(footage);
  return FootageChoice::Chosen;
}

void unchooseShowreelFootage(Game& game, const Audition& footage) {
  std::vector<Audition>& chosen = game.selection.selectedShowreelFootage;
  auto it = std::find_if(chosen.begin(), chosen.end(),
                         [&](const Audition& a) { return a.filmId == footage.filmId; });
  // Only the first match by filmId is removed.
  if (it != chosen.end()) chosen.erase(it);
}

std::int64_t chosenFootageSum(const Game& game) {
  std::int64_t sum = 0;
  for (const Audition& a : game.selection.selectedShowreelFootage)
    sum = addSaturating(sum, wholeRating(a.performanceRating));
  return sum;
}

}  // namespace lumora
