/*
 * Tests for trait training, the experience read-outs and the fame score on the acting tab. Most
 * tests use the SummaryTest fixture's own game, state and random source, while table-driven ones
 * build a fresh TestGame per case. Both kinds script draws with random.ints before calling
 * pressTrait or runAction. Traits are numbered from 1 into the kTalentTraits and kTalentTraitCosts
 * member-pointer tables, and a successful press writes the new level, the new cost and the
 * remaining energy to the store.
 */
#include "career/representation/TraitTraining.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "career/representation/ActingActions.hpp"
#include "platform/foundation/Console.hpp"
#include "support/core/Given.hpp"
#include "week/SummaryTestSupport.hpp"

namespace lumora::testing {
namespace {

class TraitTrainingTest : public SummaryTest {
 protected:
  // Trait numbers start at 1, so trait 1 reads entry 0 of the table; the returned reference lets
  // tests set fields in place.
  std::int64_t& level(int trait) { return state.*kTalentTraits[std::size_t(trait - 1)]; }
  std::int64_t& cost(int trait) { return state.*kTalentTraitCosts[std::size_t(trait - 1)]; }
  // Store keys append the trait number to a stem, as in talentTraitCost5.
  std::string key(const char* stem, int trait) { return stem + std::to_string(trait); }
};

// The step drawn from kEnergyCostMultiples: index 0 adds 1, index 8 adds 2, index 9 adds 3.
TEST_F(TraitTrainingTest, APressSetsTheLevelFromTheCostPaidAndRaisesTheCostByTheDrawnStep) {
  struct Case {
    int trait;
    std::int64_t startCost;
    std::int64_t draw;
    std::int64_t level;  // after the press
    std::int64_t nextCost;
  };
  // Traits 5 and 7 move at twice the step and set the level to half the cost paid: trait 5 at cost
  // 4 with draw 8 reaches level 2 and next costs 4 + 2 × 2 = 8. Trait 1 sets the level to the cost
  // paid: cost 2 with draw 9 gives level 2 and a next cost of 2 + 3 = 5.
  for (const Case& c : {Case{1, 2, 0, 2, 3}, Case{1, 2, 8, 2, 4}, Case{1, 2, 9, 2, 5}, Case{5, 4, 0, 2, 6},
                        Case{5, 4, 8, 2, 8}, Case{5, 4, 9, 2, 10}, Case{7, 2, 0, 1, 4}, Case{7, 2, 8, 1, 6},
                        Case{7, 2, 9, 1, 8}, Case{10, 4, 0, 4, 5}, Case{6, 2, 9, 2, 5}}) {
    TestGame g;
    g.state().isStudioLaunched = 1;
    g.state().totalEnergyAvailable = 10;
    g.state().*kTalentTraitCosts[std::size_t(c.trait - 1)] = c.startCost;
    g.random.ints({c.draw});
    ASSERT_EQ(pressTrait(g.game, c.trait), TraitPress::Trained) << c.trait;
    EXPECT_EQ(g.state().*kTalentTraits[std::size_t(c.trait - 1)], c.level) << c.trait << " draw " << c.draw;
    EXPECT_EQ(g.state().*kTalentTraitCosts[std::size_t(c.trait - 1)], c.nextCost) << c.trait;
    // Energy drops by the cost paid, not by the raised cost.
    EXPECT_EQ(g.state().totalEnergyAvailable, 10 - c.startCost) << c.trait;
    EXPECT_EQ(g.store->integerForKey(key("talentTrait", c.trait)), c.level);
    EXPECT_EQ(g.store->integerForKey(key("talentTraitCost", c.trait)), c.nextCost);
    EXPECT_EQ(g.store->integerForKey("totalEnergyAvailable"), 10 - c.startCost);
  }
}

TEST_F(TraitTrainingTest, ThePressesAfterTheFirstRaiseTheLevelByTheStepDrawnBefore) {
  state.totalEnergyAvailable = 100;
  random.ints({8, 0, 9});
  // Draws 8, 0 and 9 give steps 2, 1 and 3, so costs run 2, 4, 5, 8; each press sets the level to
  // the cost it paid, giving 2, 4 and 5.
  for (std::int64_t expected : {2, 4, 5}) {
    ASSERT_EQ(pressTrait(game, 2), TraitPress::Trained);
    EXPECT_EQ(level(2), expected);
  }
  EXPECT_EQ(cost(2), 8);
  EXPECT_EQ(state.totalEnergyAvailable, 100 - 2 - 4 - 5);
}

TEST_F(TraitTrainingTest, ALevelCanPassAHundredAndThenTrainsNoMore) {
  state.totalEnergyAvailable = 500;
  level(3) = 99;
  cost(3) = 102;
  random.ints({0});
  ASSERT_EQ(pressTrait(game, 3), TraitPress::Trained);
  // Level 99 at cost 102 jumps straight to 102, past 100; the cap only stops a press that starts
  // at 100 or more.
  EXPECT_EQ(level(3), 102);
  EXPECT_EQ(cost(3), 103);
  // Clears the recorded writes so the refused press below can be shown to write nothing.
  written.clear();
  EXPECT_EQ(pressTrait(game, 3), TraitPress::AtCap);
  EXPECT_EQ(level(3), 102);
  // 500 − 102 = 398: the refused press takes no energy.
  EXPECT_EQ(state.totalEnergyAvailable, 398);
  EXPECT_TRUE(written.empty());
}

// The gate order: the studio first, then the energy, then the cap; a refusal changes nothing.
TEST_F(TraitTrainingTest, RefusedPressesChangeAndStoreNothing) {
  struct Case {
    int trait;
    std::int64_t studio;
    std::int64_t energy;
    std::int64_t level;
    TraitPress expected;
  };
  // Trait 1 needs no studio, so it reaches the energy check. Energy is checked before the cap:
  // trait 4 at level 100 reports NotEnoughEnergy with 1 energy and AtCap with 50.
  for (const Case& c :
       {Case{7, 0, 0, 1, TraitPress::StudioNeeded}, Case{10, 0, 50, 1, TraitPress::StudioNeeded},
        Case{1, 0, 1, 1, TraitPress::NotEnoughEnergy}, Case{8, 1, 1, 1, TraitPress::NotEnoughEnergy},
        Case{4, 0, 1, 100, TraitPress::NotEnoughEnergy}, Case{4, 0, 50, 100, TraitPress::AtCap}}) {
    TestGame g;
    g.state().isStudioLaunched = c.studio;
    g.state().totalEnergyAvailable = c.energy;
    g.state().*kTalentTraits[std::size_t(c.trait - 1)] = c.level;
    std::vector<std::string> keys;
    g.game.observeWrites([&](std::string_view k) { keys.emplace_back(k); });
    EXPECT_EQ(pressTrait(g.game, c.trait), c.expected) << c.trait;
    EXPECT_EQ(g.state().*kTalentTraits[std::size_t(c.trait - 1)], c.level);
    EXPECT_EQ(g.state().totalEnergyAvailable, c.energy);
    EXPECT_TRUE(keys.empty()) << c.trait;
  }
}

TEST_F(TraitTrainingTest, EnergyEqualToTheCostTrainsAndOneLessDoesNot) {
  cost(1) = 6;
  state.totalEnergyAvailable = 5;
  // Energy must be at least the cost: 5 is refused at cost 6, while 6 trains and leaves 0.
  EXPECT_EQ(pressTrait(game, 1), TraitPress::NotEnoughEnergy);
  state.totalEnergyAvailable = 6;
  EXPECT_EQ(pressTrait(game, 1), TraitPress::Trained);
  EXPECT_EQ(state.totalEnergyAvailable, 0);
}

TEST_F(TraitTrainingTest, TheActionTellsTheScreenWhatThePressDid) {
  state.totalEnergyAvailable = 3;
  std::vector<std::string> posted;
  const ObserverToken token = t.notifications.addObserver(
      this, "mainNotification", [&](const Notification&) { posted.push_back("main"); });

  // Trait 6 is refused for the missing studio before energy is looked at.
  const ActionOutcome studio = runAction(game, kTrainTraitAction, "6");
  EXPECT_EQ(studio.verdict.title, "🎥 Studio Needed 🎥");
  EXPECT_EQ(studio.verdict.message, "\nOpen a movie studio to start working on these traits.");
  // Trait 1 costs 2 of the 3 energy, so the second press finds 1 left and fails.
  const ActionOutcome trained = runAction(game, kTrainTraitAction, "1");
  ASSERT_TRUE(trained.verdict);
  EXPECT_EQ(given<TraitPress>(trained), TraitPress::Trained);
  const ActionOutcome tired = runAction(game, kTrainTraitAction, "1");
  EXPECT_FALSE(tired.verdict);
  EXPECT_EQ(given<TraitPress>(tired), TraitPress::NotEnoughEnergy);
  // Trait numbers outside 1 to 10, non-numbers and an empty argument are all refused.
  for (const char* bad : {"0", "11", "x", ""})
    EXPECT_FALSE(runAction(game, kTrainTraitAction, bad).verdict) << bad;
  // Only the successful press posts mainNotification.
  EXPECT_EQ(posted.size(), 1u);
}

TEST_F(TraitTrainingTest, ExperienceLevelAndTheCapsTheTabShows) {
  struct Case {
    double points;
    std::int64_t level;
    std::int64_t shownLevel;
    std::int64_t shownPoints;
  };
  // The level counts whole hundreds of points: 199.9 gives 1 and 10,100 gives 101. The tab shows
  // at most level 100 and 10,000 points, and 1e300 saturates at the largest int64.
  for (const Case& c : {Case{0, 0, 0, 0}, Case{199.9, 1, 1, 199}, Case{10'100, 101, 100, 10'000},
                        Case{1e300, std::numeric_limits<std::int64_t>::max(), 100, 10'000}}) {
    EXPECT_EQ(experienceLevel(c.points), c.level) << c.points;
    EXPECT_EQ(shownExperienceLevel(c.points), c.shownLevel) << c.points;
    EXPECT_EQ(shownExperiencePoints(c.points), c.shownPoints) << c.points;
  }
}

TEST_F(TraitTrainingTest, TheTabStoresTheFameLevelOnlyOnceThereIsReleasedWork) {
  ConsoleCapture console;
  state.weekNumberForTracking = 100;
  state.saveFameLevel = 12;
  // No film is released yet, so the score is not stored and saveFameLevel keeps 12.
  ActingTabFame fame = updateFameScore(game);
  EXPECT_FALSE(fame.stored);
  EXPECT_EQ(fame.grade, "D");
  EXPECT_EQ(state.saveFameLevel, 12);
  EXPECT_FALSE(wrote("saveFameLevel"));

  // One released film rated 7.0 with a metascore of 60 and an overall talent of 20:
  // reviews 65, total 85, level 8.
  for (int trait = 1; trait <= 5; ++trait) level(trait) = 20;
  state.experiencePoints = 2'000;
  Film film;
  film.typeOfFilm = 0;
  film.weekReleased = 99;
  film.imbdRating = 7.0;
  film.imbdMetascore = 60;
  game.allFilmList.push_back(film);
  // The film released in week 99, before the current week 100. The level is the total out of 950
  // as a whole percent: 85 / 950 = 8.9%, so 8.
  fame = updateFameScore(game);
  EXPECT_TRUE(fame.stored);
  EXPECT_EQ(fame.level, 8);
  EXPECT_EQ(fame.grade, "D");
  EXPECT_EQ(t.store->integerForKey("saveFameLevel"), 8);
  EXPECT_EQ(console.lines().at(1), "MAIN TAB Fame Score -- 8");
  EXPECT_EQ(console.lines().at(0),
            "85.0 --- OR -- 20 === RA 65.0 -- BO 0.0 --- TV 0.0 -- Charity -- 0.0, Total "
            "Fan -- 0  Fame level 8");
}

TEST_F(TraitTrainingTest, ListPulsesOnTheFirstVisitOnly) {
  // The first visit returns true and stores listPulse 1; later visits return false.
  EXPECT_TRUE(given<bool>(runAction(game, kListPulseAction)));
  EXPECT_EQ(t.store->integerForKey("listPulse"), 1);
  EXPECT_FALSE(given<bool>(runAction(game, kListPulseAction)));
  EXPECT_EQ(state.listPulse, 1);
}

}  // namespace
}  // namespace lumora::testing
