/*
 * Tests the weekly booking a signed talent agent makes, with every random draw scripted in order:
 * first the idea, part and terms, then schedule, stage, credits, names and hype. One booking
 * appends an audition record and advances state.filmId. It also writes an activity line whose
 * wording follows the funnel stage the role reached, and saves the list and the film id.
 */
#include "career/representation/AgentBookings.hpp"

#include <gmock/gmock.h>

#include "platform/foundation/Console.hpp"
#include "state/content/GameContent.hpp"
#include "week/SummaryTestSupport.hpp"

namespace lumora::testing {
namespace {

using ::testing::ElementsAre;

// Collects pointers into the catalogue for ideas of one type, in catalogue order; the tests
// compare a role's title with the entry at the index they scripted.
std::vector<const Movie*> ideasOfType(std::int64_t type) {
  std::vector<const Movie*> ideas;
  for (const Movie& movie : movieIdeaCatalogue()) {
    if (movie.type == type) ideas.push_back(&movie);
  }
  return ideas;
}

class AgentBookingsTest : public WeekEightSummaryTest {
 protected:
  // Appends a signed agent with id 77 and a weekToSendAudition of 4; the returned reference lasts
  // only until the next push_back.
  TalentAgent& signAgent(std::int64_t type, std::int64_t maxBudget, std::int64_t rating) {
    TalentAgent agent;
    agent.id = 77;
    agent.name = "Ava Stone";
    agent.typeOfAgent = type;
    agent.maxBudget = maxBudget;
    agent.rating = rating;
    agent.weekToSendAudition = 4;
    agent.isSigned = 1;
    game.allTalentAgents.push_back(agent);
    return game.allTalentAgents.back();
  }

  // Queues each value as its own int draw, in order.
  void script(const std::vector<std::int64_t>& values) {
    for (std::int64_t v : values) random.ints({v});
  }

  // The draws after the terms: schedule, stage, credits, names and hype. A new actor's
  // director and writer rate 0, the director +2.
  void scriptRest(std::vector<std::int64_t> schedule, std::vector<std::int64_t> stage) {
    script(schedule);
    script(stage);
    script({15, 15, 0});
    script({0, 0, 1, 1, 0, 2});
    script({1});
  }

  void scriptRatings() { random.reals({1.0, 0.5, 0.75}); }
};

TEST_F(AgentBookingsTest, ACommercialBookedByTheAgent) {
  signAgent(2, 300'000, 50);
  // idea, part, series toss, budget, pay, season length
  script({0, 2, 0, 100, 3, 2});
  random.reals({0.015});
  scriptRatings();
  scriptRest({3, 0, 1}, {9, 5});
  ConsoleCapture console;
  // The schedule draws {3, 0, 1} give submission week 60, audition 65, shoot 69 and release 78.
  runAgentBooking(game);

  ASSERT_EQ(game.allAuditionList.size(), 1u);
  const Audition& role = game.allAuditionList[0];
  const Movie& idea = *ideasOfType(2)[0];
  EXPECT_EQ(role.filmId, 1);
  EXPECT_EQ(state.filmId, 1);
  EXPECT_EQ(role.typeOfFilm, 2);
  EXPECT_EQ(role.isPrincipal, 1);
  EXPECT_EQ(role.isUnion, 1);
  EXPECT_EQ(role.title, idea.title);
  EXPECT_EQ(role.description, idea.plot);
  EXPECT_THAT(role.genres, ElementsAre(idea.genre));
  EXPECT_EQ(role.role, "Lead");
  EXPECT_EQ(role.characterName, maleFirstNames()[0] + " " + commonSurnames()[2]);
  EXPECT_EQ(role.directorName, commonFirstNames()[0] + " " + commonSurnames()[0]);
  EXPECT_EQ(role.writerName, commonFirstNames()[1] + " " + commonSurnames()[1]);
  EXPECT_EQ(role.directorRating, 2);
  EXPECT_EQ(role.writerRating, 0);
  EXPECT_EQ(role.numberOfEpisodesActed, 0);
  EXPECT_EQ(role.numberOfEpisodesTotal, 10);
  EXPECT_EQ(role.parentSeriesFilmId, -1);
  EXPECT_EQ(role.isContinued, -1);
  EXPECT_EQ(role.seasonNumber, -1);
  EXPECT_EQ(role.submittedYear, 2026);
  EXPECT_EQ(role.workYear, 2026);
  EXPECT_EQ(role.weekSubmitted, 60);
  EXPECT_EQ(role.weekAudition, 65);
  EXPECT_EQ(role.weekToWork, 69);
  EXPECT_EQ(role.weekReleased, 78);
  EXPECT_DOUBLE_EQ(role.budget, 250'100.0);
  EXPECT_DOUBLE_EQ(role.payment, 2'805.0);
  EXPECT_DOUBLE_EQ(role.residual, 0.015);
  EXPECT_DOUBLE_EQ(role.buyout, 0.0);
  EXPECT_EQ(role.source, "Ava Stone");
  EXPECT_EQ(role.sourceId, 77);
  EXPECT_EQ(role.funnelStage, 2);
  EXPECT_EQ(role.funnelStageSent, 2);
  EXPECT_TRUE(role.isActive);
  EXPECT_DOUBLE_EQ(role.rehearsalRating, 0.6);
  EXPECT_DOUBLE_EQ(role.performanceRating, 0.45);
  EXPECT_DOUBLE_EQ(role.hypeRating, 1.0);
  // The console line prints this 75.5 difficulty as 75.
  EXPECT_DOUBLE_EQ(role.auditionDifficulty, 75.5);
  EXPECT_EQ(role.didAct, 1);

  EXPECT_THAT(state.myActivityFeed,
              ElementsAre("Your agent booked you a role for a commercial in 9 week(s)"));
  EXPECT_THAT(console.lines(), ElementsAre("Current Film After Save Id -- 1", "Hype -- 1.0",
                                           "Audition Difficulty Agent -- 75"));
  EXPECT_TRUE(t.store->hasKey("saveAllAuditionList"));
  EXPECT_EQ(t.store->integerForKey("filmId"), 1);
}

TEST_F(AgentBookingsTest, TheAgentsRatingDecidesHowFarTheRoleGets) {
  struct Case {
    std::int64_t rating;
    std::vector<std::int64_t> stageDraws;
    std::int64_t stage;
    const char* line;
  };
  // At rating 50, stage draws 9 and 5 book the role, 9 and 20 stop at the audition, and 49 alone
  // stops at the showreel. At rating 20, draws 9 and 0 still only reach the audition.
  const std::vector<Case> cases{
      {50, {9, 5}, 2, "Your agent booked you a role for a commercial in 9 week(s)"},
      {50, {9, 20}, 1, "Your agent lined up an audition for a commercial in 5 week(s)"},
      {50, {49}, 0, "Your agent submitted your showreel for a commercial."},
      {20, {9, 0}, 1, "Your agent lined up an audition for a commercial in 5 week(s)"},
  };
  for (const Case& c : cases) {
    game.allTalentAgents.clear();
    game.allAuditionList.clear();
    state.myActivityFeed.clear();
    signAgent(2, 300'000, c.rating);
    // Six zeros cover the idea and terms. Each case must use up all its draws, so the
    // showreel-only case consumes one stage draw and the others consume two.
    script({0, 0, 0, 0, 0, 0});
    scriptRest({3, 0, 1}, c.stageDraws);
    runAgentBooking(game);
    ASSERT_EQ(game.allAuditionList.size(), 1u);
    EXPECT_EQ(game.allAuditionList[0].funnelStage, c.stage) << c.rating;
    EXPECT_THAT(state.myActivityFeed, ElementsAre(c.line));
    EXPECT_EQ(random.pendingInts(), 0u) << c.rating;
  }
}

TEST_F(AgentBookingsTest, AFilmAgentWithASmallCeiling) {
  signAgent(0, 1'000'000, 50);
  script({5, 0, 0, 1, 2, 0});  // budget 1,000,001; pay 3 x 2,441
  scriptRest({0, 0, 0}, {49});
  runAgentBooking(game);
  const Audition& role = game.allAuditionList.at(0);
  EXPECT_DOUBLE_EQ(role.budget, 1'000'001.0);
  // The pay draws give 3 × 2,441 = 7,323.
  EXPECT_DOUBLE_EQ(role.payment, 7'323.0);
  EXPECT_EQ(role.title, ideasOfType(0)[5]->title);
  EXPECT_EQ(role.role, "Support");
  // For this agent the line names the film's own title, where the commercial cases say "a
  // commercial".
  EXPECT_THAT(state.myActivityFeed,
              ElementsAre("Your agent submitted your showreel for " + role.title + "."));
}

TEST_F(AgentBookingsTest, ASeriesWithABigBudgetPaysOneEpisodeTimesAFactor) {
  signAgent(1, 12'000'000, 50);
  state.isMale = false;
  // idea, part, series toss 1, episodes 10, budget 12,000,000, episode pay 2,784, TV part, season
  script({0, 0, 1, 1, 11'000'000, 0, 1, 0});
  // The real 2.0 multiplies the episode pay, so 2,784 × 2 = 5,568.
  random.reals({2.0, 0.012});
  scriptRatings();
  scriptRest({0, 0, 0}, {49});
  runAgentBooking(game);
  const Audition& role = game.allAuditionList.at(0);
  EXPECT_DOUBLE_EQ(role.budget, 12'000'000.0);
  EXPECT_DOUBLE_EQ(role.payment, 5'568.0);
  EXPECT_EQ(role.numberOfEpisodesActed, 10);
  EXPECT_EQ(role.numberOfEpisodesTotal, 10);
  EXPECT_EQ(role.role, "Series Regular");
  EXPECT_EQ(role.isContinued, 0);
  EXPECT_EQ(role.seasonNumber, 1);
  // With isMale false, the character's first name comes from the female list.
  EXPECT_EQ(role.characterName, femaleFirstNames()[0] + " " + commonSurnames()[2]);
}

TEST_F(AgentBookingsTest, AShootInTheLastWeekOfTheYearBelongsToThatYear) {
  state.weekNumber = 40;
  state.weekNumberForTracking = 92;  // week 40 of the second year
  signAgent(2, 300'000, 50);
  script({0, 0, 0, 0, 0, 0});
  scriptRest({6, 0, 0}, {49});  // audition in week 100, shoot in week 104
  runAgentBooking(game);
  const Audition& role = game.allAuditionList.at(0);
  // Week 104 is 2 × 52, the last week of the second year, so the shoot still counts in that year.
  EXPECT_EQ(role.weekToWork, 104);
  EXPECT_EQ(role.workYear, 2026);
}

TEST_F(AgentBookingsTest, TheAgentBooksOnItsOwnRhythm) {
  signAgent(2, 300'000, 50);
  state.weekNumber = 9;
  // Week 9 does not fit the agent's rhythm, so nothing is booked or written.
  runAgentBooking(game);
  EXPECT_TRUE(game.allAuditionList.empty());
  EXPECT_TRUE(written.empty());
}

TEST_F(AgentBookingsTest, NoBookingWithoutASignedAgentOrWithADamagedInterval) {
  // An unsigned agent books nothing.
  signAgent(2, 300'000, 50).isSigned = 0;
  runAgentBooking(game);
  EXPECT_TRUE(game.allAuditionList.empty());

  game.allTalentAgents[0].isSigned = 1;
  // An interval of 0 books nothing either, and nothing is stored.
  game.allTalentAgents[0].weekToSendAudition = 0;
  runAgentBooking(game);
  EXPECT_TRUE(game.allAuditionList.empty());
  EXPECT_TRUE(written.empty());
}

}  // namespace
}  // namespace lumora::testing
