/*
 * Exercises choosing and launching a studio title. screenplayOptions lists the player's own
 * finished, unlaunched screenplays ahead of five generated catalogue offers.
 * kLaunchStudioTitleAction takes an index into the options last shown, charges the selling price
 * unless the screenplay is the player's own, and records a budget and a Director audition. The
 * options must be shown first, through kScreenplayOptionsAction or selection.shown, because the
 * launch reads that list. Renewal eligibility and the released test are checked as plain
 * functions.
 */
#include "studio/development/LaunchStudioTitle.hpp"

#include <gmock/gmock.h>

#include "studio/development/StudioActions.hpp"
#include "support/core/Given.hpp"
#include "support/core/TestGame.hpp"

namespace lumora::testing {
namespace {

// Each test starts at tracked week 300, week 40 of 2030, with the film counter at 77, and the ids
// and dates expected below follow from these.
class LaunchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state.myName = "Ada Vance";
    state.weekNumberForTracking = 300;
    state.weekNumber = 40;
    state.yearNumber = 2030;
    state.filmId = 77;
  }
  // Appends a screenplay with a fixed quality of 63.8 and returns a reference to the stored copy.
  // A weeksLeft below zero marks it finished and a nonzero result marks it launched, as the next
  // test's cases show.
  Screenplay& addScreenplay(std::int64_t id, const std::string& writer, std::int64_t weeksLeft,
                            std::int64_t result, double price = 0.0) {
    Screenplay s;
    s.id = id;
    s.title = "Own " + std::to_string(id);
    s.plot = "A plot";
    s.genre = "Comedy";
    s.writerName = writer;
    s.weeksLeftToComplete = weeksLeft;
    s.result = result;
    s.sellingPrice = price;
    s.qualityRating = 63.8;
    game.allScreenplays.push_back(s);
    return game.allScreenplays.back();
  }

  TestGame t;
  Game& game = t.game;
  GameState& state = t.game.state;
};

TEST_F(LaunchTest, CataloguePrices) {
  // Each pair of qualities straddles an edge where the per-point rate rises, and the price is
  // quality times that rate. For example, 20 × 10,500 = 210,000 but 21 × 11,000 = 231,000, and 95
  // × 14,500 = 1,377,500 against 96 × 15,000 = 1,440,000.
  const std::pair<std::int64_t, double> cases[] = {
      {10, 100'000.0},   {11, 115'500.0},   {20, 210'000.0},   {21, 231'000.0},
      {50, 600'000.0},   {51, 637'500.0},   {90, 1'260'000.0}, {91, 1'319'500.0},
      {95, 1'377'500.0}, {96, 1'440'000.0}, {99, 1'485'000.0},
  };
  for (const auto& [quality, price] : cases)
    EXPECT_DOUBLE_EQ(catalogueScreenplayPrice(quality), price) << quality;
}

TEST_F(LaunchTest, OwnFinishedScreenplaysFirstThenFiveForSale) {
  // With nothing of the player's stored, only the five generated offers remain.
  EXPECT_EQ(screenplayOptions(game).size(), 5u);
  addScreenplay(1, "Ada Vance", -1, 0);
  addScreenplay(2, "Ada Vance", 0, 0);             // still being written
  addScreenplay(3, "Ada Vance", -1, 1);            // already launched
  addScreenplay(4, "Ada Vance", -1, 0, 80'000.0);  // listed for sale
  addScreenplay(5, "Ada Vance", -3, 0);
  // Screenplays 2 and 3 are dropped as unfinished and launched, while 1, 4 and 5 stay in stored
  // order; a sale price does not exclude 4.
  const std::vector<Screenplay> options = screenplayOptions(game);
  ASSERT_EQ(options.size(), 8u);
  EXPECT_EQ(options[0].id, 1);
  EXPECT_EQ(options[1].id, 4);
  EXPECT_EQ(options[2].id, 5);
  for (std::size_t i = 3; i < 8; ++i) {
    const Screenplay& offered = options[i];
    // Generated offers draw an id from 100,000 to 10,000,000 and a quality of 10 to 99. Each is
    // priced by its truncated quality, finished, dated this year and given a writer name with an
    // inner space.
    EXPECT_GE(offered.id, 100'000);
    EXPECT_LE(offered.id, 10'000'000);
    EXPECT_GE(offered.qualityRating, 10.0);
    EXPECT_LE(offered.qualityRating, 99.0);
    EXPECT_DOUBLE_EQ(offered.sellingPrice, catalogueScreenplayPrice(std::int64_t(offered.qualityRating)));
    EXPECT_EQ(offered.weeksLeftToComplete, -1);
    EXPECT_EQ(offered.yearCreated, 2030);
    EXPECT_THAT(offered.writerName, ::testing::MatchesRegex("[^ ].* .*[^ ]"));
    EXPECT_THAT((std::vector<std::string>{"G", "PG", "PG-13", "R", "NC-17"}),
                ::testing::Contains(offered.ageRating));
  }
  EXPECT_EQ(game.allScreenplays.size(), 5u);  // the offers are never stored
}

TEST_F(LaunchTest, AListedOwnScreenplayIsFreeAndLaunchedForFree) {
  state.totalCashAvailable = 10.0;
  addScreenplay(4, "Ada Vance", -1, 0, 80'000.0);
  // The launch reads the options shown by this action, so index 0 below names screenplay 4, which
  // is free because the player wrote it, despite the 80,000 listing.
  const ActionOutcome shown = runAction(game, kScreenplayOptionsAction);
  const Screenplay& own = given<ScreenplayOptions>(shown).options.front();
  EXPECT_TRUE(screenplayIsFree(state, own));
  EXPECT_EQ(launchConfirmationMessage(state, own), "\nWould you like to purchase \"Own 4\" for free?");
  t.random.ints({3, 5});  // r1, r2
  // Cash of 10 suffices because nothing is charged.
  const ActionOutcome launched = runAction(game, kLaunchStudioTitleAction, "0");
  ASSERT_TRUE(launched.verdict);
  // The launch returns the new film id, the counter plus one (78), and moves the counter on by
  // three to 80.
  EXPECT_EQ(given<std::int64_t>(launched), 78);
  EXPECT_EQ(state.filmId, 80);
  EXPECT_DOUBLE_EQ(state.totalCashAvailable, 10.0);
  // A result of 1 marks the screenplay launched, which keeps it out of later own-screenplay lists.
  EXPECT_EQ(game.allScreenplays[0].result, 1);
  ASSERT_EQ(game.allBudgets.size(), 1u);
  EXPECT_DOUBLE_EQ(game.allBudgets[0].screenplay, 0.0);
  const Audition& title = game.allAuditionList.at(0);
  EXPECT_EQ(title.filmId, 78);
  EXPECT_EQ(title.isPrincipal, 2);
  EXPECT_EQ(title.role, "Director");
  EXPECT_EQ(title.directorName, "Ada Vance");
  // The screenplay's quality of 63.8 is truncated to 63.
  EXPECT_EQ(title.writerRating, 63);
  EXPECT_EQ(title.weekAudition, 305);
  EXPECT_EQ(title.workYear, 2031);  // (300 + 3 + 5 + 6) mod 52 = 2, before week 40
  EXPECT_EQ(title.seasonNumber, 0);
  EXPECT_EQ(title.numberOfEpisodesTotal, 0);
  // A film has no season, no episodes and no parent series.
  EXPECT_EQ(title.parentSeriesFilmId, -1);
  EXPECT_DOUBLE_EQ(title.equityPercentage, 100.0);
  // The new counter and the budgets are also written to the store.
  EXPECT_EQ(t.store->integerForKey("filmId"), 80);
  EXPECT_TRUE(t.store->hasKey("saveAllBudgets"));
}

TEST_F(LaunchTest, ABoughtSeriesIsPaidForAndACashShortfallChangesNothing) {
  Screenplay bought;
  bought.id = 123'456;
  bought.title = "Harbour Lights";
  bought.writerName = "Theo Marsh";
  bought.genre = "Drama";
  bought.typeOfMedia = 1;
  bought.qualityRating = 50;
  bought.sellingPrice = 600'000.0;
  game.selection.shown.show(ScreenplayOptions{{bought}});
  EXPECT_EQ(launchConfirmationMessage(state, bought),
            "\nWould you like to purchase \"Harbour Lights\" for $600,000?");

  // At one dollar short the launch fails without an alert and leaves the counter and auditions
  // untouched.
  state.totalCashAvailable = 599'999.0;
  const ActionOutcome refused = runAction(game, kLaunchStudioTitleAction, "0");
  EXPECT_FALSE(refused.verdict);
  EXPECT_EQ(refused.verdict.title, "");  // no alert
  EXPECT_TRUE(game.allAuditionList.empty());
  EXPECT_EQ(state.filmId, 77);

  // Exactly the price is enough, and the whole amount moves into the budget's screenplay line.
  state.totalCashAvailable = 600'000.0;
  ASSERT_TRUE(runAction(game, kLaunchStudioTitleAction, "0").verdict);
  EXPECT_DOUBLE_EQ(state.totalCashAvailable, 0.0);
  EXPECT_DOUBLE_EQ(game.allBudgets.at(0).screenplay, 600'000.0);
  const Audition& title = game.allAuditionList.at(0);
  EXPECT_EQ(title.typeOfFilm, 1);
  // typeOfMedia 1 becomes a series whose first season has eight episodes.
  EXPECT_EQ(title.seasonNumber, 1);
  EXPECT_EQ(title.numberOfEpisodesTotal, 8);
  EXPECT_EQ(title.writerName, "Theo Marsh");
  EXPECT_EQ(title.genres, std::vector<std::string>{"Drama"});
}

// Builds a studio title (isPrincipal 2) carrying the franchise fields that eligibleRenewals reads.
Audition renewable(std::int64_t filmId, std::int64_t type, std::int64_t season, std::int64_t parent,
                   const std::string& title) {
  Audition a;
  a.filmId = filmId;
  a.isPrincipal = 2;
  a.typeOfFilm = type;
  a.seasonNumber = season;
  a.parentSeriesFilmId = parent;
  a.title = title;
  return a;
}

TEST_F(LaunchTest, TheRenewalList) {
  struct Case {
    const char* what;
    std::vector<Audition> titles;
    std::vector<std::int64_t> offered;
  };
  // Each case expects one offer or none. Among studio titles only the one with the higher filmId
  // is offered, even for two unrelated first films, and a type-2 title or one with isPrincipal 1
  // is left out.
  const Case cases[] = {
      {"two seasons of a series: the higher",
       {renewable(40, 1, 1, -1, "Harbour"), renewable(43, 1, 2, 40, "Harbour")},
       {43}},
      {"a first film and its sequel: the sequel",
       {renewable(50, 0, 0, -1, "Iron"), renewable(53, 0, 2, 50, "Iron Two")},
       {53}},
      {"two first films: the newer",
       {renewable(60, 0, 0, -1, "Dawn"), renewable(66, 0, 0, -1, "Dusk")},
       {66}},
      {"a commercial and an acting role are not studio films or series",
       {renewable(70, 2, 0, -1, "Ad"),
        [] {
          Audition role = renewable(71, 0, 0, -1, "Role");
          role.isPrincipal = 1;
          return role;
        }()},
       {}},
  };
  for (const Case& c : cases) {
    std::vector<std::int64_t> offered;
    for (const Audition& a : eligibleRenewals(c.titles)) offered.push_back(a.filmId);
    EXPECT_EQ(offered, c.offered) << c.what;
  }
}

TEST_F(LaunchTest, ReleasedMeansAReleaseWeekThatHasPassed) {
  Audition a;
  // A title counts as released only when its release week is strictly before the current week, so
  // week 300 itself is not.
  EXPECT_FALSE(isReleasedStudioTitle(a, 300));
  a.weekReleased = 300;
  EXPECT_FALSE(isReleasedStudioTitle(a, 300));
  a.weekReleased = 299;
  EXPECT_TRUE(isReleasedStudioTitle(a, 300));
}

}  // namespace
}  // namespace lumora::testing
