/*
 * Tests how a studio title's production page is scored and which boost it offers. productionScores
 * reads the game's cast members, studio locations, budgets and studio equipment for the selected
 * film id. productionScoreText and productionScoreBand format a score. productionBoostOffer
 * chooses the button from the title's funnel stage and the week. applyProductionBoost acts on the
 * selected title: it either spends energy and saves the audition list, or reports which marketing
 * plan screen to open.
 */
#include "studio/production/ProductionDetail.hpp"

#include <gmock/gmock.h>

#include <cmath>

#include "studio/production/CastReplies.hpp"
#include "support/core/TestGame.hpp"

namespace lumora::testing {
namespace {

// Builds a directed title for film 40 whose audition, work and release weeks (110, 120 and 130)
// lie after the fixture's week 100, so the cases can step the week across each limit.
Audition studioTitle(std::int64_t stage) {
  Audition title;
  title.filmId = 40;
  title.isPrincipal = 2;
  title.role = "Director";
  title.typeOfFilm = 0;
  title.funnelStage = stage;
  title.weekAudition = 110;
  title.weekToWork = 120;
  title.weekReleased = 130;
  return title;
}

class ProductionDetailTest : public ::testing::Test {
 protected:
  TestGame t;
  Game& game = t.game;
  void SetUp() override {
    game.selection.selectedStudioFilmId = 40;
    game.state.weekNumberForTracking = 100;
  }
  // Adds one cast row for film 40 with the given rating, one of the CastReplies response codes,
  // and an isLead flag.
  void cast(double rating, std::int64_t response, std::int64_t lead = 0) {
    CastMember m;
    m.filmId = 40;
    m.rating = rating;
    m.isLead = lead;
    m.typeOfResponse = response;
    game.allCastMembers.push_back(m);
  }
};

TEST_F(ProductionDetailTest, CastAndLocationScoresCountTheConstantOnce) {
  const Audition title = studioTitle(2);
  // With no accepted cast, the score is the constant 10 alone.
  EXPECT_DOUBLE_EQ(productionScores(game, title).castAndCrew, 10);
  cast(90, kCastWaiting);
  EXPECT_DOUBLE_EQ(productionScores(game, title).castAndCrew, 10);  // nobody has accepted yet
  for (int i = 0; i < 3; ++i) cast(60, kCastAccepted);
  // The constant 10 is added once and the sum is divided by the three members; each accepted
  // member adds its rating of 60 plus 1.05 to the power 6.
  EXPECT_DOUBLE_EQ(productionScores(game, title).castAndCrew, (10 + 3 * (60 + std::pow(1.05, 6))) / 3);
  game.allCastMembers.clear();
  cast(60, kCastAccepted, 1);
  // A lead at the same rating contributes 1.05 to the power 7 instead of 6.
  EXPECT_DOUBLE_EQ(productionScores(game, title).castAndCrew, 10 + 60 + std::pow(1.05, 7));

  EXPECT_DOUBLE_EQ(productionScores(game, title).locations, 10);
  StudioLocation a;
  a.filmId = 40;
  a.rating = 50;
  a.genreMatches = 1;
  StudioLocation b = a;
  b.rating = 30;
  b.genreMatches = 0;
  StudioLocation other = a;
  other.filmId = 41;
  game.allStudioLocations = {a, b, other};
  // Only film 40's two places count: 10 + (50 + 7 for its one genre match) + 30, with the total
  // divided by the two places.
  EXPECT_DOUBLE_EQ(productionScores(game, title).locations, (10 + 50 + 7 + 30) / 2.0);
}

TEST_F(ProductionDetailTest, EquipmentAndEditingScores) {
  Audition title = studioTitle(2);
  title.budget = 10'000'000;
  title.writerRating = 61;
  title.directorRating = 44;
  // Five studio upgrades at 20 each give an equipment score of 100.
  game.state.studioCamera = game.state.studioCostume = game.state.studioLighting = 20;
  game.state.studioSoundStage = game.state.studioSpecialEffects = 20;
  // Editing is empty while no budget row exists for the film.
  EXPECT_FALSE(productionScores(game, title).editing);
  Budget budget;
  budget.filmId = 40;
  budget.editing = 1'500'000;
  game.allBudgets = {budget};
  const ProductionScores scores = productionScores(game, title);
  EXPECT_DOUBLE_EQ(scores.equipment, 100);
  // 1,500,000 for editing on a 10,000,000 title scores 60.
  EXPECT_DOUBLE_EQ(*scores.editing, 60);
  EXPECT_DOUBLE_EQ(scores.screenplay, 61);
  EXPECT_DOUBLE_EQ(scores.directing, 44);
  // A title with no budget scores 0, not a division by zero.
  title.budget = 0;
  EXPECT_DOUBLE_EQ(*productionScores(game, title).editing, 0);
}

TEST(ProductionScore, TextIsRoundedAndTheBandFollowsTheWholePart) {
  struct Case {
    double score;
    const char* text;
    ScoreBand band;
  };
  // The text rounds, so 79.6 shows 80 and 1234 shows 1,234. The band uses the whole part, so 49.99
  // reads 50 yet stays Fair, and 24.9 stays Low.
  const std::vector<Case> cases{{79.6, "80", ScoreBand::Good},   {24.9, "25", ScoreBand::Low},
                                {25, "25", ScoreBand::Fair},     {49.99, "50", ScoreBand::Fair},
                                {80, "80", ScoreBand::High},     {0, "0", ScoreBand::Low},
                                {1234, "1,234", ScoreBand::High}};
  for (const Case& c : cases) {
    EXPECT_EQ(productionScoreText(c.score), c.text) << c.score;
    EXPECT_EQ(productionScoreBand(c.score), c.band) << c.score;
  }
}

TEST_F(ProductionDetailTest, TheBoostOfEachStage) {
  struct Case {
    std::int64_t stage, typeOfFilm, count, promoted;
    double rating;
    std::int64_t week;
    BoostKind kind;
    const char* caption;
    bool barShown;
    std::int64_t cost;
  };
  // Stage 1 offers a 4-energy rehearsal until nine boosts are used or the week passes the audition
  // week of 110. Stage 2 offers the filming bonus at a price set by its count until nine boosts or
  // a rating of 100. Stage 3 offers a plan while the title is unpromoted and before the release
  // week of 130.
  const std::vector<Case> cases{
      {1, 0, 0, 0, 0, 100, BoostKind::Rehearsal, "REHEARSE AUDITION", true, 4},
      {1, 0, 9, 0, 0, 100, BoostKind::None, "AUDITION", false, 0},
      {1, 0, 0, 0, 0, 111, BoostKind::None, "AUDITION", false, 0},
      {2, 0, 8, 0, 0, 120, BoostKind::FilmingBonus, "FILMING BONUS", true, 16},
      {2, 0, 9, 0, 0, 100, BoostKind::None, "FILMING BONUS", false, 0},
      {2, 0, 0, 0, 100, 100, BoostKind::None, "FILMING BONUS", false, 0},
      {3, 0, 0, 0, 0, 129, BoostKind::Marketing, "BUZZ", true, 0},
      {3, 1, 0, 0, 0, 129, BoostKind::Marketing, "BUZZ", true, 0},
      {3, 0, 0, 1, 0, 100, BoostKind::None, "BUZZ", true, 0},
      {3, 0, 0, 0, 0, 130, BoostKind::None, "BUZZ", true, 0},
      {3, 2, 0, 0, 0, 100, BoostKind::None, "", false, 0},  // a commercial: neither button nor bar
      {0, 0, 0, 0, 0, 100, BoostKind::None, "", false, 0},
  };
  for (const Case& c : cases) {
    Audition title = studioTitle(c.stage);
    title.typeOfFilm = c.typeOfFilm;
    title.rehearsalBoostCount = title.performanceBoostCount = c.count;
    title.rehearsalRating = title.performanceRating = c.rating;
    title.promoteHypeCount = c.promoted;
    const ProductionBoostOffer offer = productionBoostOffer(title, c.week);
    SCOPED_TRACE(::testing::Message() << c.stage << " " << c.count << " week " << c.week);
    EXPECT_EQ(offer.kind, c.kind);
    EXPECT_EQ(offer.caption, c.caption);
    EXPECT_EQ(offer.barShown, c.barShown);
    EXPECT_EQ(offer.energyCost, c.cost);
  }
}

TEST_F(ProductionDetailTest, FilmingBonusesCostMoreEachTimeUpToNine) {
  // A stage 2 title at week 100 with 200 energy, enough for all nine bonuses.
  game.allAuditionList = {studioTitle(2)};
  game.state.totalEnergyAvailable = 200;
  EXPECT_EQ(productionBoostOffer(game.allAuditionList[0], 100).buttonTitle, "4   +0.5");
  std::vector<std::int64_t> paid;
  for (int i = 0; i < 9; ++i) {
    const std::int64_t before = game.state.totalEnergyAvailable;
    ASSERT_EQ(applyProductionBoost(game), ProductionBoostResult::Boosted);
    paid.push_back(before - game.state.totalEnergyAvailable);
  }
  // Prices step up by 2 and 1 in turn from 4 to 16, 92 in all. Each bonus adds 1.5 performance,
  // which makes 13.5 after nine.
  EXPECT_THAT(paid, ::testing::ElementsAre(4, 6, 7, 9, 10, 12, 13, 15, 16));
  EXPECT_DOUBLE_EQ(game.allAuditionList[0].performanceRating, 13.5);
  EXPECT_EQ(applyProductionBoost(game), ProductionBoostResult::Refused);
  const ProductionBoostOffer after = productionBoostOffer(game.allAuditionList[0], 100);
  EXPECT_EQ(after.kind, BoostKind::None);
  EXPECT_EQ(after.caption, "FILMING BONUS");
  // The energy left is saved to the store as well as held in the game state.
  EXPECT_EQ(t.store->integerForKey("totalEnergyAvailable"), 200 - 92);
}

TEST_F(ProductionDetailTest, TooLittleEnergyOrAMarketedTitleIsRefused) {
  game.allAuditionList = {studioTitle(1)};
  game.state.totalEnergyAvailable = 3;
  // Three energy is short of the 4-energy rehearsal, so nothing changes and the audition list is
  // not saved.
  EXPECT_EQ(applyProductionBoost(game), ProductionBoostResult::Refused);
  EXPECT_EQ(game.allAuditionList[0].rehearsalBoostCount, 0);
  EXPECT_FALSE(t.store->hasKey("saveAllAuditionList"));
  game.state.totalEnergyAvailable = 4;
  EXPECT_EQ(applyProductionBoost(game), ProductionBoostResult::Boosted);
  EXPECT_DOUBLE_EQ(game.allAuditionList[0].rehearsalRating, 1.5);

  game.allAuditionList = {studioTitle(3), studioTitle(3)};
  game.allAuditionList[0].filmId = 39;
  // The selected film id 40 picks the second title, and its index is stored for the plan screen.
  EXPECT_EQ(applyProductionBoost(game), ProductionBoostResult::OpenCinemaPlan);
  EXPECT_EQ(game.selection.selectedAuditionIndex, 1);
  game.allAuditionList[1].typeOfFilm = 1;
  EXPECT_EQ(applyProductionBoost(game), ProductionBoostResult::OpenTelevisionPlan);
  game.allAuditionList[1].promoteHypeCount = 1;
  // A title already promoted once gets no second plan.
  EXPECT_EQ(applyProductionBoost(game), ProductionBoostResult::Refused);
  // Once released, its page offers no plan, and the tap opens none.
  game.allAuditionList[1].promoteHypeCount = 0;
  game.state.weekNumberForTracking = game.allAuditionList[1].weekReleased;
  EXPECT_FALSE(opensMarketingPlan(game.allAuditionList[1], game.state.weekNumberForTracking));
  EXPECT_EQ(applyProductionBoost(game), ProductionBoostResult::Refused);
}

}  // namespace
}  // namespace lumora::testing
