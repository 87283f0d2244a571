/*
 * Tests the weekly summary's second half and the helpers around it. These tests cover the order in
 * which its steps first store their keys, the feed lines it returns, a line it holds back until
 * next week, and the nominations button and award-show choice. They also cover the week-31
 * free-energy question and the summary's appearance step. Everything runs on the
 * WeekEightSummaryTest fixture: firstWrite searches the fixture's written-key list, and the random
 * source is scripted for the rolls each step makes.
 */
#include "week/WeeklySummarySteps.hpp"

#include <gmock/gmock.h>

#include <algorithm>

#include "career/representation/EndorsementTestRecords.hpp"
#include "career/representation/Endorsements.hpp"
#include "platform/foundation/Console.hpp"
#include "state/content/GameContent.hpp"
#include "week/SummaryTestSupport.hpp"
#include "week/WeekActions.hpp"

namespace lumora::testing {
namespace {

using ::testing::ElementsAre;

class WeeklySummaryStepsTest : public WeekEightSummaryTest {
 protected:
  // Returns written.size() when the key was never written, which the order check below uses to
  // detect a missing write.
  std::size_t firstWrite(const std::string& key) const {
    return static_cast<std::size_t>(std::find(written.begin(), written.end(), key) - written.begin());
  }
};

TEST_F(WeeklySummaryStepsTest, TheSecondHalfRunsItsStepsInOrder) {
  // The film id counter starts at 10 so the three new ids the run hands out can be counted.
  state.filmId = 10;
  state.totalEnergyAvailable = 77;
  state.totalFans = 1'000'000;
  state.saveFameLevel = 1;  // as the acting tab stored it: a quiet security month
  ActingClass actingClass;
  actingClass.classId = 3;
  actingClass.weeksRemaining = 1;
  actingClass.experience = 10;
  game.allActingClassList.push_back(actingClass);
  TalentAgent agent;
  agent.isSigned = 1;
  agent.typeOfAgent = 2;
  agent.weekToSendAudition = 8;
  agent.rating = 1;
  agent.maxBudget = 300'000;
  game.allTalentAgents.push_back(agent);
  Screenplay screenplay;
  screenplay.title = "Blue Hour";
  screenplay.weeksLeftToComplete = 0;
  game.allScreenplays.push_back(screenplay);
  Film film;
  film.typeOfFilm = 0;
  film.weekReleased = 10;
  game.allFilmList.push_back(film);
  CastMember member;
  member.name = "Leo Park";
  member.chanceOfAccepting = 100.0;
  game.allCastMembers.push_back(member);
  // A brand deal that ends during this run; its feed line is deferred rather than shown.
  addBrandDeal(game.allEndorsements, 1);
  // A line already in the feed before the run, which must appear in this week's summary.
  addFeedLine(state, "A new agent is interested in working with you.");
  random.ints({0});

  ConsoleCapture console;
  const WeeklySummary summary = runWeeklySummarySecondHalf(game);

  const std::vector<std::string> order{
      "saveAllSyndication", "totalCashAvailable", "saveAllActingClassList", "saveAllAuditionList",
      "saveAllScreenplays", "saveAllFilmList",    "saveAllCastMembers",     "saveAllSecurityEvents",
      "savedActivityFeed",  "saveAllEndorsements"};
  // Each key must be written, and its first write must come after the previous key's first write.
  // If order[0] was never written, the first comparison fails because its index equals
  // written.size().
  for (std::size_t i = 1; i < order.size(); ++i) {
    ASSERT_LT(firstWrite(order[i]), written.size()) << order[i] << " was not written";
    EXPECT_LT(firstWrite(order[i - 1]), firstWrite(order[i])) << order[i - 1] << " before " << order[i];
  }

  // The fame level is the acting tab's to store, not the summary's.
  EXPECT_EQ(state.saveFameLevel, 1);
  EXPECT_FALSE(wrote("saveFameLevel"));
  EXPECT_EQ(summary.energy, 77);
  EXPECT_EQ(state.filmId, 13) << "one for the summary, one for the renewals, one for the booking";
  // Lines of the first half and of the steps up to the security check are shown this week.
  EXPECT_EQ(summary.feed.lines.size(), 6u);
  // The cast member whose chance of accepting is 100 accepts, and that line comes last.
  EXPECT_EQ(summary.feed.lines.back(), "Leo Park has accepted your acting offer.");
  EXPECT_NE(std::find(summary.feed.lines.begin(), summary.feed.lines.end(),
                      "No security events to report this month."),
            summary.feed.lines.end());
  EXPECT_NE(std::find(summary.feed.lines.begin(), summary.feed.lines.end(),
                      "A new agent is interested in working with you."),
            summary.feed.lines.end());
  // The endorsement's end waits for next week's summary, also across a relaunch.
  EXPECT_THAT(state.myActivityFeed, ElementsAre("Your endorsement with Artisan Blend came to an end."));
  EXPECT_EQ(t.store->arrayForKey("myActivityFeed")->size(), 1u);
  // The saved feed ends with this week's header.
  EXPECT_EQ(state.savedActivityFeed.back(), "WEEK 8 ----------");
  EXPECT_EQ(summary.nominationsTitle, std::nullopt);
  EXPECT_FALSE(summary.showsReleaseButton);
}

TEST_F(WeeklySummaryStepsTest, TheNominationsButton) {
  struct Case {
    std::int64_t week;
    std::int64_t awardYear;
    std::int64_t filmType;
    std::optional<std::string> title;
  };
  // The title needs a week 4 award of type 0 or a week 8 award of type 1, for the year the fixture
  // uses; the title keeps its trailing space. A mismatched type, the year 2025 or week 5 gives no
  // button.
  const std::vector<Case> cases{
      {4, 2026, 0, "OSKAR NOMINATIONS "}, {4, 2026, 1, std::nullopt}, {8, 2026, 1, "EMME NOMINATIONS "},
      {8, 2026, 0, std::nullopt},         {4, 2025, 0, std::nullopt}, {5, 2026, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    game.allMovieAwards.clear();
    Award award;
    award.yearAwarded = c.awardYear;
    award.filmType = c.filmType;
    game.allMovieAwards.push_back(award);
    state.weekNumber = c.week;
    EXPECT_EQ(nominationsButtonTitle(game), c.title) << c.week << " " << c.awardYear << " " << c.filmType;
  }
}

// Week 8 picks the Emme show and week 4 the Oskar. Week 5 returns false and leaves the flag alone,
// which is why the flag is set to 1 just before.
TEST_F(WeeklySummaryStepsTest, TheNominationsButtonOpensThatWeeksShow) {
  state.weekNumber = 8;
  EXPECT_TRUE(chooseWeeklyAwardShow(game));
  EXPECT_EQ(state.weeklyAwardIsEmme, 1);
  state.weekNumber = 4;
  EXPECT_TRUE(chooseWeeklyAwardShow(game));
  EXPECT_EQ(state.weeklyAwardIsEmme, 0);
  state.weekNumber = 5;
  state.weeklyAwardIsEmme = 1;
  EXPECT_FALSE(chooseWeeklyAwardShow(game));
  EXPECT_EQ(state.weeklyAwardIsEmme, 1);
}

// The question appears only in week 31 and only while writtenReview is 0. Answer "0" adds 250
// energy (10 becomes 260), marks the review, stores both values and posts mainNotification once.
// After that the question is not offered again, and week 30 does not offer it even once the flag
// is cleared.
TEST_F(WeeklySummaryStepsTest, TheFreeEnergyQuestionIsAskedOnceInWeek31) {
  state.myName = "Sam";
  state.weekNumber = 31;
  EXPECT_TRUE(shouldOfferFreeEnergy(state));
  EXPECT_EQ(
      freeEnergyMessage(state),
      "Hey, Sam! Answer a quick question and you'll gain +250 ENERGY!\n\nHow would you describe our app so "
      "far?");
  EXPECT_THAT(freeEnergyAnswers(),
              ElementsAre("It's Awesome! 🥳", "It's Great 😁", "It's Good 🙂", "It's Okay 😬"));

  int posts = 0;
  ObserverToken token =
      t.notifications.addObserver(this, "mainNotification", [&](const Notification&) { ++posts; });
  state.totalEnergyAvailable = 10;
  ASSERT_TRUE(runAction(game, kFreeEnergyAction, "0").verdict);
  EXPECT_EQ(state.totalEnergyAvailable, 260);
  EXPECT_EQ(state.writtenReview, 1);
  EXPECT_EQ(t.store->integerForKey("writtenReview"), 1);
  EXPECT_EQ(t.store->integerForKey("totalEnergyAvailable"), 260);
  EXPECT_EQ(posts, 1);
  EXPECT_FALSE(shouldOfferFreeEnergy(state));

  state.writtenReview = 0;
  state.weekNumber = 30;
  EXPECT_FALSE(shouldOfferFreeEnergy(state));
}

// In week 31 the appearance step offers free energy. It also runs the partner's week, which lowers
// the relationship from 10 to 8 without raising an alert.
TEST_F(WeeklySummaryStepsTest, TheAppearanceRunsTheFamilyWeek) {
  state.weekNumber = 31;
  Matches partner;
  partner.relationshipState = 1;
  partner.relationshipStatus = 10.0;
  partner.maintenance = 100;
  partner.timeToBirth = -1;
  game.allMatchesList.push_back(partner);
  random.ints({0, 0});
  const WeeklySummaryAppearance appearance = runWeeklySummaryAppearance(game);
  EXPECT_TRUE(appearance.offersFreeEnergy);
  EXPECT_FALSE(appearance.partnerAlert.has_value());
  EXPECT_DOUBLE_EQ(game.allMatchesList[0].relationshipStatus, 8.0);
}

}  // namespace
}  // namespace lumora::testing
