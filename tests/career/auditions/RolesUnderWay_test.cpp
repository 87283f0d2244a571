/*
 * Checks that the rolesUnderWay index keeps each role that a weekly pass will still act on, even
 * in weeks long before that pass does anything with it. Each LateCase shapes one role through
 * setUp, stores it as the only audition, and expects game.running to list exactly that role in
 * weeks 440, 460 and 480. The week is then set to kWeek, the case's step runs, and acted reads the
 * game for the change that step should have made.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "career/auditions/AuditionFunnel.hpp"
#include "career/database/TelevisionRenewals.hpp"
#include "money/CashSettlement.hpp"
#include "support/core/TestGame.hpp"
#include "week/WeekTestRecords.hpp"

namespace lumora {
namespace {

using testing::nightShiftRole;
using testing::TestGame;

// The week every step runs in; each offset taken from it below, down to 310 weeks, still leaves a
// positive week.
constexpr std::int64_t kWeek = 500;

// One scenario: setUp may also add films or ratings to the game, step is the weekly pass run at
// kWeek, and acted tests the game afterwards.
struct LateCase {
  const char* name;
  std::function<void(Game&, Audition&)> setUp;  // the role, as it stands in week kWeek
  void (*step)(Game&);
  std::function<bool(const Game&)> acted;
};

// Wraps each weekly pass in a plain function so LateCase::step can point to it.
void funnel(Game& game) {
  processWeekRolesAndReleases(game);
}
void payDay(Game& game) {
  settleWeeklyCash(game);
}
void renewals(Game& game) {
  runTelevisionRenewals(game);
}

// A season on the air with its first `weeks` weeks of viewers.
void onTheAir(Game& game, Audition& role, std::int64_t weeks) {
  // With weeks = 59 the season has 60 episodes, was shot in week 431 and released in 441, and 59
  // weeks of views leave the last episode for week kWeek.
  role.typeOfFilm = kTelevisionSeries;
  role.isContinued = 1;
  role.numberOfEpisodesTotal = weeks + 1;
  role.weekToWork = kWeek - weeks - 10;
  role.weekReleased = kWeek - weeks;
  Film film{};
  film.filmId = role.filmId;
  film.typeOfFilm = kTelevisionSeries;
  film.imbdRating = 6.0;
  game.allFilmList.push_back(film);
  Ratings ratings{};
  ratings.filmId = role.filmId;
  ratings.premiereViews.assign(static_cast<std::size_t>(weeks), 1000.0);
  game.allRatings.push_back(ratings);
  game.save(game.allFilmList);
  game.save(game.allRatings);
}

// The week passes over the roles under way only: a role the week still acts on, however late in
// its life, is one of them in every week before, and the step finds it in its week.
TEST(RolesUnderWay, EachRoleIsActedOnInItsWeekAfterWeeksOfNothing) {
  const LateCase cases[] = {
      {"an invitation in its audition's week",
       [](Game&, Audition& role) {
         role.funnelStage = kStageInvited;
         role.didAct = 0;
         role.weekAudition = kWeek;
       },
       funnel, [](const Game& game) { return game.allAuditionList[0].funnelStage == kStageBooked; }},
      {"a booking in its shoot's week",
       [](Game&, Audition& role) {
         role.funnelStage = kStageBooked;
         role.weekToWork = kWeek;
         role.weekReleased = kWeek + 10;
       },
       funnel, [](const Game& game) { return game.allAuditionList[0].funnelStage == kStageWrapped; }},
      {"a release in its week",
       [](Game&, Audition& role) {
         role.funnelStage = kStageWrapped;
         role.weekToWork = kWeek - 10;
         role.weekReleased = kWeek;
       },
       funnel, [](const Game& game) { return !game.allBoxOfficeList.empty(); }},
      {"a season's last episode, a year on the air",
       [](Game& game, Audition& role) {
         role.funnelStage = kStageWrapped;
         // The acted check expects the funnel to add the 60th week of views.
         onTheAir(game, role, 59);
       },
       funnel, [](const Game& game) { return game.allRatings[0].premiereViews.size() == 60u; }},
      {"a shoot paid the week after it, long after a release",
       [](Game&, Audition& role) {
         role.funnelStage = kStageWrapped;
         role.weekToWork = kWeek - 1;
         // The release is 100 weeks gone, so only the shoot in kWeek - 1, paid in kWeek, keeps
         // this role under way.
         role.weekReleased = kWeek - 100;
       },
       payDay, [](const Game& game) { return game.allWeeklyEarnings.size() == 1u; }},
      {"a commercial's last residual",
       [](Game&, Audition& role) {
         role.funnelStage = kStageWrapped;
         role.typeOfFilm = kCommercial;
         role.residual = 0.1;
         role.weekToWork = kWeek - 60;
         role.weekReleased = kWeek - 48;
       },
       payDay, [](const Game& game) { return game.allWeeklyEarnings.size() == 1u; }},
      {"a season decided years after its release",
       [](Game&, Audition& role) {
         role.funnelStage = kStageWrapped;
         role.typeOfFilm = kTelevisionSeries;
         role.isPrincipal = 0;
         role.isContinued = 0;
         // isContinued 0 is the open decision that the renewal pass turns into -1, 300 weeks after
         // release.
         role.weekToWork = kWeek - 310;
         role.weekReleased = kWeek - 300;
       },
       renewals, [](const Game& game) { return game.allAuditionList[0].isContinued == -1; }},
  };
  for (const LateCase& c : cases) {
    SCOPED_TRACE(c.name);
    TestGame t;
    Audition role = nightShiftRole();
    role.weekSubmitted = kWeek - 200;
    c.setUp(t.game, role);
    t.game.allAuditionList = {role};
    t.game.save(t.game.allAuditionList);
    for (std::int64_t week = kWeek - 60; week < kWeek; week += 20) {
      t.state().weekNumberForTracking = week;
      EXPECT_EQ(t.game.running(t.game.indexes.rolesUnderWay, week).size(), 1u) << "week " << week;
    }
    t.state().weekNumberForTracking = kWeek;
    c.step(t.game);
    EXPECT_TRUE(c.acted(t.game));
  }
}

}  // namespace
}  // namespace lumora
