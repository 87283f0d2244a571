/*
 * Tests the showreel rules: the scene value and scene rating rolls, buying a one- or three-scene
 * package, listing eligible footage, and choosing up to three scenes. TestGame's random source is
 * scripted with reals so each draw is fixed and every expected number can be traced by hand. A
 * purchase scores the chosen footage if there is any, else newly produced scenes, then charges the
 * cash, clears the choices and stores the results; a refused purchase leaves state and store as
 * they were.
 */
#include "career/auditions/Showreel.hpp"

#include <gtest/gtest.h>

#include "career/auditions/AuditionContent.hpp"
#include "career/auditions/AuditionTestRecords.hpp"
#include "support/core/TestGame.hpp"

namespace lumora {
namespace {

using testing::actorRole;
using testing::TestGame;

// A role for the given film, wrapped unless another stage is passed, with its performance rating
// set.
Audition footage(std::int64_t filmId, double performance, std::int64_t stage = kStageWrapped) {
  Audition a = actorRole(filmId, stage);
  a.performanceRating = performance;
  return a;
}

// Sets all five talent traits to 100 through member pointers, and experience to 20000.
void fullTalent(GameState& state) {
  for (auto trait : {&GameState::talentTrait1, &GameState::talentTrait2, &GameState::talentTrait3,
                     &GameState::talentTrait4, &GameState::talentTrait5}) {
    state.*trait = 100;
  }
  state.experiencePoints = 20000;
}

TEST(Showreel, SceneValueOfALowFifthTraitIsAlways0Point75) {
  TestGame t;
  // Every roll returns 0.75 before the fifth trait is raised; at 80 the roll scales a scripted
  // draw and is rounded, so 25.00275 compares as 25.0.
  for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(sceneValueRoll(t.state(), t.random), 0.75);
  t.state().talentTrait5 = 80;
  t.random.reals({33.337});
  EXPECT_DOUBLE_EQ(sceneValueRoll(t.state(), t.random), 25.0);  // 0.75 × 33.337 = 25.00275
}

TEST(Showreel, SceneRatingHoldsExperienceAt100) {
  TestGame t;
  GameState& s = t.state();
  s.experiencePoints = 20000;                             // F = 100, not 200
  s.talentTrait1 = 40;                                    // H = 30
  s.talentTrait2 = s.talentTrait3 = s.talentTrait4 = 60;  // G = 60
  // hi = (100 + 60 + 30 + 10) / 4 = 50; lo = 30; a draw of 40 gives (200 + 40) / 5.
  t.random.reals({40.0});
  // The rating is (4 × hi + draw) / 5, and the third argument is the fourth term of hi: 10 here, 0
  // in the second call.
  EXPECT_DOUBLE_EQ(sceneRating(s, t.random, 10.0), 48.0);
  // When hi is below the smallest term, lo becomes hi / 2.
  s.talentTrait1 = 100;                                    // H = 75
  s.talentTrait2 = s.talentTrait3 = s.talentTrait4 = 100;  // G = 100
  // hi = 275 / 4 = 68.75 < 75, so the draw lies in [34.375, 68.75]; a scripted -5 is held at 34.375.
  t.random.reals({-5.0});
  // (4 × 68.75 + 34.375) / 5 = 61.875, rounded to two places as 61.88.
  EXPECT_DOUBLE_EQ(sceneRating(s, t.random, 0.0), 61.88);
}

TEST(Showreel, ChosenFootageMakesTheScoreAndIsSpent) {
  TestGame t;
  fullTalent(t.state());
  t.state().headshotScore = 100;
  t.state().totalCashAvailable = 999;
  t.game.selection.selectedShowreelFootage = {footage(1, 100.9), footage(2, 100.2), footage(3, 100)};
  t.state().newScenesProduced = {55};
  t.state().newSceneDescriptions = {"old"};
  // This draw is the 25 in the score sum below.
  t.random.reals({25.0});

  // The three-scene package costs 999: all of it is spent here, while 998.99 is refused in a later
  // test. Each rating is truncated, so 100.9, 100.2 and 100 add to 300.
  ASSERT_EQ(purchaseShowreelPackage(t.game, 3), ShowreelPurchase::Bought);
  // 300 + 0.5 × 100 + 100 + 25 = 475, the whole scale.
  EXPECT_EQ(t.state().showreelScore, 100);
  EXPECT_DOUBLE_EQ(t.state().existingFootageScore, 300);
  EXPECT_TRUE(t.game.selection.selectedShowreelFootage.empty());
  EXPECT_TRUE(t.state().newScenesProduced.empty());
  EXPECT_TRUE(t.state().newSceneDescriptions.empty());
  EXPECT_DOUBLE_EQ(t.state().totalCashAvailable, 0);
  EXPECT_EQ(t.store->integerForKey("showreelScore"), 100);
  EXPECT_DOUBLE_EQ(t.store->doubleForKey("existingFootageScore"), 300);
  EXPECT_DOUBLE_EQ(t.store->doubleForKey("totalCashAvailable"), 0);
}

TEST(Showreel, TwoChosenScenesInTheThreeScenePackage) {
  TestGame t;
  t.state().totalCashAvailable = 5000;
  t.game.selection.selectedShowreelFootage = {footage(1, 70.8), footage(2, 40.1)};
  t.random.reals({0.0});
  ASSERT_EQ(purchaseShowreelPackage(t.game, 3), ShowreelPurchase::Bought);
  // 70.8 and 40.1 count as 70 and 40.
  EXPECT_DOUBLE_EQ(t.state().existingFootageScore, 110);
  EXPECT_TRUE(t.state().newScenesProduced.empty());
  // (110 + 0 + overall 0 + 0) / 475 × 100 = 23.15...
  EXPECT_EQ(t.state().showreelScore, 23);
}

TEST(Showreel, RefusedPurchasesChangeNothing) {
  TestGame t;
  t.state().totalCashAvailable = 5000;
  t.game.selection.selectedShowreelFootage = {footage(1, 70), footage(2, 40), footage(3, 20)};
  // Packages of 1 and 2 scenes are refused for three chosen scenes, spending nothing and keeping
  // the choices.
  EXPECT_EQ(purchaseShowreelPackage(t.game, 1), ShowreelPurchase::TooManyScenes);
  EXPECT_EQ(purchaseShowreelPackage(t.game, 2), ShowreelPurchase::TooManyScenes);
  EXPECT_DOUBLE_EQ(t.state().totalCashAvailable, 5000);
  EXPECT_EQ(t.game.selection.selectedShowreelFootage.size(), 3u);

  t.state().totalCashAvailable = 998.99;
  EXPECT_EQ(purchaseShowreelPackage(t.game, 3), ShowreelPurchase::NotEnoughCash);
  // The score keeps its starting 5 and no key is written to the store.
  EXPECT_EQ(t.state().showreelScore, 5);
  EXPECT_FALSE(t.store->hasKey("showreelScore"));
}

TEST(Showreel, ProducedScenesWhenNoFootageIsChosen) {
  TestGame t;
  t.state().totalCashAvailable = 499;
  t.state().newScenesProduced = {90, 80};
  t.state().newSceneDescriptions = {"a", "b"};
  // With nothing chosen, the one-scene package costs the whole 499 and replaces the two produced
  // scenes with one new scene, whose description comes from productionScenes and whose value
  // becomes the footage score.
  ASSERT_EQ(purchaseShowreelPackage(t.game, 1), ShowreelPurchase::Bought);
  EXPECT_DOUBLE_EQ(t.state().totalCashAvailable, 0);
  ASSERT_EQ(t.state().newScenesProduced.size(), 1u);
  ASSERT_EQ(t.state().newSceneDescriptions.size(), 1u);
  const TextTable& pool = productionScenes();
  EXPECT_NE(std::find(pool.begin(), pool.end(), t.state().newSceneDescriptions[0]), pool.end());
  EXPECT_DOUBLE_EQ(t.state().existingFootageScore, static_cast<double>(t.state().newScenesProduced[0]));

  // Both lists are stored and read back by a later visit.
  const GameState produced = t.state();
  t.state().newScenesProduced.clear();
  t.state().newSceneDescriptions.clear();
  // Each load must find its stored key and restore the list the purchase saved.
  EXPECT_TRUE(t.game.load(&GameState::newScenesProduced));
  EXPECT_TRUE(t.game.load(&GameState::newSceneDescriptions));
  EXPECT_EQ(t.state().newScenesProduced, produced.newScenesProduced);
  EXPECT_EQ(t.state().newSceneDescriptions, produced.newSceneDescriptions);
}

TEST(Showreel, FootageListsBookedPrincipalRolesBestFirst) {
  TestGame t;
  t.state().myName = "Ava Stone";
  Audition background = footage(1, 90);
  background.isPrincipal = 0;
  Audition invited = footage(2, 95, kStageInvited);
  Audition ownTitle = footage(3, 60);
  ownTitle.isPrincipal = 2;
  Audition ownTitleWithoutMe = footage(4, 99);
  ownTitleWithoutMe.isPrincipal = 2;
  // Only principal roles that are booked or wrapped qualify, so background role 1 and invited role
  // 2 are left out. An own title (isPrincipal 2) counts only if a cast member of that film has the
  // player's current name, so film 3 stays and film 4 goes.
  t.game.allAuditionList = {background,      invited,           footage(5, 50, kStageBooked),
                            ownTitle,        ownTitleWithoutMe, footage(6, 60),
                            footage(7, 80.9)};
  CastMember me;
  me.filmId = 3;
  me.name = "Ava Stone";
  CastMember oldName;
  oldName.filmId = 4;
  oldName.name = "Ava Rock";
  t.game.allCastMembers = {me, oldName};

  std::vector<std::int64_t> ids;
  for (const Audition& a : loadPerformanceFootage(t.game)) ids.push_back(a.filmId);
  // Equal ratings (6 and the own title 3) keep the order the list gives them.
  EXPECT_EQ(ids, (std::vector<std::int64_t>{7, 6, 3, 5}));
  EXPECT_TRUE(hasShowreelFootage(t.game));
  t.game.allAuditionList = {invited};
  // A list holding only an invited role has no footage to show.
  EXPECT_FALSE(hasShowreelFootage(t.game));
}

TEST(Showreel, ChoosingUpToThreeScenes) {
  TestGame t;
  const Audition a = footage(1, 80.9), b = footage(2, 75.2), c = footage(3, 60.0), d = footage(4, 99);
  for (const Audition* f : {&a, &b, &c}) EXPECT_EQ(chooseShowreelFootage(t.game, *f), FootageChoice::Chosen);
  // Ratings count as whole numbers: 80 + 75 + 60 = 215.
  EXPECT_EQ(chosenFootageSum(t.game), 215);
  EXPECT_EQ(chooseShowreelFootage(t.game, d), FootageChoice::LimitReached);
  EXPECT_EQ(chosenFootageSum(t.game), 215);

  unchooseShowreelFootage(t.game, d);  // turned away by the limit: nothing to remove
  EXPECT_EQ(chosenFootageSum(t.game), 215);
  unchooseShowreelFootage(t.game, b);
  EXPECT_EQ(chosenFootageSum(t.game), 140);
  EXPECT_EQ(chooseShowreelFootage(t.game, d), FootageChoice::Chosen);
  // Removing b leaves 80 + 60 = 140, and d then fits: 140 + 99 = 239.
  EXPECT_EQ(chosenFootageSum(t.game), 239);
}

}  // namespace
}  // namespace lumora
