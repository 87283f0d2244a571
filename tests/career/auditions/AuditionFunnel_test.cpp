/*
 * Tests processWeekRolesAndReleases, the weekly pass that moves each audition through its funnel.
 * Submissions become invitations or close, invitations book or are rejected in their audition
 * week, and bookings wrap into films in their shooting week. Random draws are scripted in order on
 * the test game, and the cases check that every draw was used. Besides the stage, the tests check
 * feed lines, experience gained and listed, the film created at the wrap, agent relationships, and
 * which store keys are written in what order.
 */
#include "career/auditions/AuditionFunnel.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "state/content/GameContent.hpp"
#include "support/core/TestGame.hpp"
#include "week/WeekTestRecords.hpp"

namespace lumora {
namespace {

using testing::nightShiftRole;
using testing::TestGame;
using testing::WriteLog;
using Lines = std::vector<std::string>;

// One weekly pass over a single Night Shift role. setUp adjusts the role and the game state, ints
// scripts the draws, and the other fields state what must hold afterwards.
struct FunnelCase {
  const char* name;
  std::int64_t now;
  std::function<void(Audition&, GameState&)> setUp;
  std::vector<std::int64_t> ints;  // the integer draws, in order
  std::int64_t stage;              // afterwards
  Lines feed;
  std::optional<double> experience;  // the week's one gain, if any
};

// Each case runs on a fresh game, so nothing carries over between cases.
void runCase(const FunnelCase& c) {
  SCOPED_TRACE(c.name);
  TestGame t;
  t.state().weekNumberForTracking = c.now;
  Audition role = nightShiftRole();
  c.setUp(role, t.state());
  t.game.allAuditionList = {role};
  // Each value is queued as its own draw, so the list order is the order in which the pass must
  // consume them.
  for (std::int64_t v : c.ints) t.random.ints({v});
  processWeekRolesAndReleases(t.game);
  EXPECT_EQ(t.game.allAuditionList[0].funnelStage, c.stage);
  EXPECT_EQ(t.state().myActivityFeed, c.feed);
  EXPECT_DOUBLE_EQ(t.state().experiencePoints, c.experience.value_or(0));
  EXPECT_EQ(t.random.pendingInts(), 0u) << "every scripted draw is used, and no more";
  // A case with a gain must leave exactly one "Audition" entry worth that gain; otherwise the
  // weekly list stays empty.
  if (c.experience) {
    ASSERT_EQ(t.game.allWeeklyExperienceList.size(), 1u);
    EXPECT_EQ(t.game.allWeeklyExperienceList[0].title, "Audition");
    EXPECT_DOUBLE_EQ(t.game.allWeeklyExperienceList[0].experiencePoints, *c.experience);
  } else {
    EXPECT_TRUE(t.game.allWeeklyExperienceList.empty());
  }
}

// Leaves the role and the state as nightShiftRole and TestGame build them.
const auto kAsIs = [](Audition&, GameState&) {};

TEST(AuditionFunnel, SubmissionsAreInvitedClosedOrKeptWaiting) {
  const auto strongShowreel = [](Audition&, GameState& s) { s.showreelScore = 30; };
  const auto commercial = [](Audition& a, GameState& s) {
    a.typeOfFilm = kCommercial;
    s.showreelScore = 30;
  };
  // At week 10, with the showreel at the difficulty, a first draw of 1 invites for 3 experience.
  // Otherwise a second draw of 1 closes the role with a silence line, and other values leave it
  // waiting. The weak-showreel cases spell out their comparison in their names.
  const FunnelCase cases[] = {
      {"the audition week has come: closed silently", 13, kAsIs, {}, kStageClosed, {}, std::nullopt},
      {"showreel at the difficulty, one in three",
       10,
       strongShowreel,
       {1},
       kStageInvited,
       {"You were invited to audition for Night Shift in 2 week(s)."},
       3.0},
      {"showreel at the difficulty, the other two: waits",
       10,
       strongShowreel,
       {0, 2},
       kStageSubmitted,
       {},
       std::nullopt},
      {"showreel at the difficulty, fails then silence",
       10,
       strongShowreel,
       {2, 1},
       kStageClosed,
       {"You never heard back after applying for Night Shift."},
       std::nullopt},
      {"weak showreel beats the draw (3 + 1 < 5)",
       10,
       kAsIs,
       {3, 1},
       kStageInvited,
       {"You were invited to audition for Night Shift in 2 week(s)."},
       3.0},
      {"weak showreel loses the draw (4 + 1 = 5): silence",
       10,
       kAsIs,
       {4, 1},
       kStageClosed,
       {"You never heard back after applying for Night Shift."},
       std::nullopt},
      {"weak showreel loses the draw, no silence", 10, kAsIs, {4, 0}, kStageSubmitted, {}, std::nullopt},
      {"a commercial is invited with a fifteenth",
       10,
       commercial,
       {1},
       kStageInvited,
       {"You were invited to audition for a commercial in 2 week(s)."},
       2.0},
      {"a commercial hears nothing",
       10,
       commercial,
       {0, 1},
       kStageClosed,
       {"You never heard back after applying for a commercial."},
       std::nullopt},
      {"an investment is invited without a test or a line",
       10,
       [](Audition& a, GameState&) {
         // An investment (didAct 0) with no role uses no draw and gets no feed line, but is still
         // invited.
         a.didAct = 0;
         a.role = "None";
       },
       {},
       kStageInvited,
       {},
       std::nullopt},
      {"an invested-in commercial still gets its line",
       10,
       [](Audition& a, GameState&) {
         // An invested commercial still gets the feed line and its 2 experience.
         a.didAct = 0;
         a.typeOfFilm = kCommercial;
       },
       {},
       kStageInvited,
       {"You were invited to audition for a commercial in 2 week(s)."},
       2.0},
      {"an own studio project waits for the studio screens",
       10,
       [](Audition& a, GameState&) {
         // isPrincipal 2 with didAct 0 stays Submitted until its audition week and then closes,
         // with no draw either way.
         a.didAct = 0;
         a.isPrincipal = 2;
       },
       {},
       kStageSubmitted,
       {},
       std::nullopt},
      {"an own studio project closes in its audition week",
       13,
       [](Audition& a, GameState&) {
         a.didAct = 0;
         a.isPrincipal = 2;
       },
       {},
       kStageClosed,
       {},
       std::nullopt},
      {"a difficulty that is not a number counts as 0 and gains nothing",
       10,
       [](Audition& a, GameState&) { a.auditionDifficulty = std::numeric_limits<double>::quiet_NaN(); },
       {1},
       kStageInvited,
       {"You were invited to audition for Night Shift in 2 week(s)."},
       0.0},
      {"a difficulty below 1 draws rand(0) as 0 instead of failing",
       10,
       [](Audition& a, GameState& s) {
         // Difficulty 0.5 with a showreel of -10 still consumes the 99 draw, then closes on the 1.
         a.auditionDifficulty = 0.5;
         s.showreelScore = -10;
       },
       {99, 1},
       kStageClosed,
       {"You never heard back after applying for Night Shift."},
       std::nullopt},
  };
  for (const auto& c : cases) runCase(c);
}

TEST(AuditionFunnel, AuditionsBookOrRejectOnlyInTheirWeek) {
  // invited sets only the stage. invitedWith also sets the rehearsal rating and film type for the
  // below-difficulty and commercial cases.
  const auto invited = [](Audition& a, GameState&) { a.funnelStage = kStageInvited; };
  const auto invitedWith = [](double rating, std::int64_t type) {
    return [=](Audition& a, GameState&) {
      a.funnelStage = kStageInvited;
      a.rehearsalRating = rating;
      a.typeOfFilm = type;
    };
  };
  const std::string booked =
      "You auditioned for Night Shift and the cast director offered you the role. Shooting begins in 2 "
      "week(s).";
  const std::string rejected = "You auditioned for Night Shift but you were not selected for the role.";
  // At week 13, a rating at the difficulty books on a draw of 1 for 10 experience, and any other
  // draw rejects. On rejection the stage stays Invited and only the rejection line is added.
  const FunnelCase cases[] = {
      {"rating at the difficulty, one in three books", 13, invited, {1}, kStageBooked, {booked}, 10.0},
      {"rating at the difficulty, the other two reject",
       13,
       invited,
       {2},
       kStageInvited,
       {rejected},
       std::nullopt},
      {"rating below: the draw 1...d under the rating, then one in three",
       13,
       invitedWith(20.0, kFeatureFilm),
       {19, 1},
       kStageBooked,
       {booked},
       10.0},
      {"rating below: a draw at the rating rejects at once",
       13,
       invitedWith(20.0, kFeatureFilm),
       {20},
       kStageInvited,
       {rejected},
       std::nullopt},
      {"a commercial is booked",
       13,
       invitedWith(40.0, kCommercial),
       {1},
       kStageBooked,
       {"You auditioned for a commercial and the cast director offered you the role. Shooting begins in 2 "
        "week(s)."},
       10.0},
      {"a commercial is rejected",
       13,
       invitedWith(40.0, kCommercial),
       {0},
       kStageInvited,
       {"You auditioned for a commercial but you were not selected for the role."},
       std::nullopt},
      {"an investment is booked without a test or a line",
       13,
       [](Audition& a, GameState&) {
         // An invested role (didAct 0) is booked with no draw, line or experience.
         a.funnelStage = kStageInvited;
         a.didAct = 0;
       },
       {},
       kStageBooked,
       {},
       std::nullopt},
      {"before the audition week nothing happens", 12, invited, {}, kStageInvited, {}, std::nullopt},
      {"a rejected audition stays silent afterwards", 14, invited, {}, kStageInvited, {}, std::nullopt},
      {"an empty range 1...d (d below 1) takes 1",
       13,
       [](Audition& a, GameState&) {
         // With difficulty 0.5 and rating -5, the single scripted draw of 7 ends in rejection.
         a.funnelStage = kStageInvited;
         a.auditionDifficulty = 0.5;
         a.rehearsalRating = -5.0;
       },
       {7},
       kStageInvited,
       {rejected},
       std::nullopt},
  };
  for (const auto& c : cases) runCase(c);
}

// One booked role wrapped at week 16. The scripted draws feed the film's age rating and length,
// which the expected values follow.
struct WrapCase {
  const char* name;
  std::function<void(Audition&)> setUp;
  std::vector<std::int64_t> ints;
  std::string line;
  double experience;
  std::string ageRating;
  std::int64_t lengthMinutes;
};

TEST(AuditionFunnel, ABookingWrapsInItsShootingWeekIntoAFilm) {
  const WrapCase cases[] = {
      {"an acted feature film",
       [](Audition&) {},
       {1, 100},
       "You wrapped filming for Night Shift.",
       25.0,
       "PG-13",
       165},
      {"an acted third season",
       [](Audition& a) {
         a.typeOfFilm = kTelevisionSeries;
         a.seasonNumber = 3;
       },
       {2, 3},
       "You wrapped filming for Night Shift Season 3.",
       25.0,
       "TV-MA",
       45},
      {"a first season names no season",
       [](Audition& a) {
         a.typeOfFilm = kTelevisionSeries;
         a.seasonNumber = 1;
       },
       {0, 0},
       "You wrapped filming for Night Shift.",
       25.0,
       "TV-PG",
       30},
      {"a commercial",
       [](Audition& a) { a.typeOfFilm = kCommercial; },
       {},
       "You wrapped filming for a commercial.",
       10.0,
       "",
       0},
      {"a student film",
       [](Audition& a) { a.typeOfFilm = kStudentFilm; },
       {0, 55},
       "You wrapped filming for Night Shift.",
       25.0,
       "PG",
       60},
      {"a short film",
       [](Audition& a) { a.typeOfFilm = kShortFilm; },
       {2, 0},
       "You wrapped filming for Night Shift.",
       25.0,
       "R",
       20},
      {"an investment",
       [](Audition& a) { a.didAct = 0; },
       {0, 0},
       "Filming wrapped for Night Shift, a film you invested in.",
       0,
       "PG",
       65},
      {"an own film",
       [](Audition& a) {
         // Own productions (isPrincipal 2) get their own wrap line and, like investments, no
         // experience.
         a.didAct = 0;
         a.isPrincipal = 2;
       },
       {0, 0},
       "Filming wrapped for Night Shift, a film you directed and produced.",
       0,
       "PG",
       65},
      {"an own series",
       [](Audition& a) {
         a.didAct = 0;
         a.isPrincipal = 2;
         // An own series' line adds a reminder to pitch it before release.
         a.typeOfFilm = kTelevisionSeries;
       },
       {0, 6},
       "Filming wrapped for Night Shift, a TV-Series you directed and produced. Pitch it to networks prior "
       "to "
       "release.",
       0,
       "TV-PG",
       60},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestGame t;
    // Week 16 is the booking's shooting week. The name and year are checked as the film's cast and
    // release year.
    t.state().weekNumberForTracking = 16;
    t.state().yearNumber = 2026;
    t.state().myName = "Ada Stone";
    Audition role = nightShiftRole();
    role.funnelStage = kStageBooked;
    c.setUp(role);
    t.game.allAuditionList = {role};
    for (std::int64_t v : c.ints) t.random.ints({v});
    processWeekRolesAndReleases(t.game);
    EXPECT_EQ(t.game.allAuditionList[0].funnelStage, kStageWrapped);
    EXPECT_EQ(t.state().myActivityFeed, Lines{c.line});
    EXPECT_DOUBLE_EQ(t.state().experiencePoints, c.experience);
    // Gains are listed under "Booking"; cases that gained nothing are not checked against the
    // list.
    if (c.experience > 0) {
      EXPECT_EQ(t.game.allWeeklyExperienceList, (std::vector<Experience>{{"Booking", c.experience}}));
    }
    ASSERT_EQ(t.game.allFilmList.size(), 1u);
    const Film& film = t.game.allFilmList[0];
    EXPECT_EQ(film.ageRating, c.ageRating);
    EXPECT_EQ(film.lengthMinutes, c.lengthMinutes);
    // The player's name is the film's only cast member.
    EXPECT_EQ(film.cast, std::vector<std::string>{"Ada Stone"});
    EXPECT_EQ(film.yearReleased, 2026);
    EXPECT_EQ(t.random.pendingInts(), 0u);
  }
}

TEST(AuditionFunnel, TheWrappedFilmCopiesItsAudition) {
  TestGame t;
  t.state().weekNumberForTracking = 16;
  t.state().myName = "Ada Stone";
  Audition role = nightShiftRole();
  role.funnelStage = kStageBooked;
  role.royalty = 2.5;
  role.residual = 0.04;
  role.sourceId = 3;
  role.equityPercentage = 12.5;
  role.equityDollarsInvested = 40'000;
  t.game.allAuditionList = {role};
  t.random.ints({0, 0});
  processWeekRolesAndReleases(t.game);

  // Fields not set on the role above come from nightShiftRole. Royalty and residual become
  // royaltyRate and residualRate, sourceId and the equity figures are copied, and popularity
  // starts at 60 for this week and last.
  Film expected{};
  expected.filmId = 7;
  expected.typeOfFilm = kFeatureFilm;
  expected.role = "Lead";
  expected.isPrincipal = 1;
  expected.title = "Night Shift";
  expected.movieDescription = role.description;
  expected.cast = {"Ada Stone"};
  expected.genres = {"Drama"};
  expected.characterName = "Mara Quill";
  expected.ageRating = "PG";
  expected.lengthMinutes = 65;
  expected.parentSeriesId = -1;
  expected.directorName = "Dee Rector";
  expected.writerName = "Ray Iter";
  expected.yearReleased = 2025;
  expected.weekReleased = 26;
  expected.budget = 5'000'000;
  expected.currentPopularity = 60;
  expected.lastWeekPopularity = 60;
  expected.payment = 1200;
  expected.residualRate = 0.04;
  expected.royaltyRate = 2.5;
  expected.sourceId = 3;
  expected.parentId = -1;
  expected.seasonNumber = -1;
  expected.didAct = 1;
  expected.equityPercentage = 12.5;
  expected.equityDollarsInvested = 40'000;
  expected.numOfTheatres = 4500;
  ASSERT_EQ(t.game.allFilmList.size(), 1u);
  EXPECT_EQ(t.game.allFilmList[0], expected);
}

TEST(AuditionFunnel, OnlyAFeatureFilmContinuingAnEarlierOneIsASequel) {
  struct Case {
    // Only a feature film in season 2 with a parent id gets a sequel number, equal to its season.
    // Without a parent, in season 1, or as a series, it gets 0.
    std::int64_t type, season, parent, sequel;
  } cases[] = {{kFeatureFilm, 2, 5, 2},
               {kFeatureFilm, 2, 0, 0},
               {kFeatureFilm, 1, 5, 0},
               {kTelevisionSeries, 2, 5, 0}};
  for (const auto& c : cases) {
    TestGame t;
    t.state().weekNumberForTracking = 16;
    Audition role = nightShiftRole();
    role.funnelStage = kStageBooked;
    role.typeOfFilm = c.type;
    role.seasonNumber = c.season;
    role.parentSeriesFilmId = c.parent;
    t.game.allAuditionList = {role};
    processWeekRolesAndReleases(t.game);
    EXPECT_EQ(t.game.allFilmList.at(0).sequelNumber, c.sequel)
        << c.type << " " << c.season << " " << c.parent;
  }
}

TEST(AuditionFunnel, TheAgentsRolesMoveTheFirstSignedAgentOnce) {
  TestGame t;
  t.state().weekNumberForTracking = 10;
  t.state().showreelScore = 100;
  // Both agents start at 65. Only the signed one, whose id 2 is also the roles' sourceId, is
  // expected to move.
  TalentAgent offered{};
  offered.id = 1;
  offered.relationship = 65;
  TalentAgent signedAgent{};
  signedAgent.id = 2;
  signedAgent.isSigned = 1;
  signedAgent.relationship = 65;
  t.game.allTalentAgents = {offered, signedAgent};
  Audition first = nightShiftRole();
  first.sourceId = 2;
  Audition second = first;
  second.filmId = 8;
  Audition audition = first;
  audition.filmId = 9;
  audition.funnelStage = kStageInvited;
  audition.weekAudition = 10;
  Audition fromCasting = first;
  fromCasting.filmId = 10;
  fromCasting.sourceId = 0;
  t.game.allAuditionList = {first, second, audition, fromCasting};
  // Two invitations (+2 each), one rejection (-2.5); the casting role's invitation counts nothing.
  t.random.ints({1, 1, 0, 1});
  processWeekRolesAndReleases(t.game);
  EXPECT_DOUBLE_EQ(t.game.allTalentAgents[0].relationship, 65);
  // 65 + 2 + 2 − 2.5 = 66.5, while the unsigned agent stays at 65.
  EXPECT_DOUBLE_EQ(t.game.allTalentAgents[1].relationship, 66.5);
  ASSERT_TRUE(t.store->hasKey("saveAllTalentAgents"));
}

TEST(AuditionFunnel, AnEmptyWeekStoresItsThreeListsAndSettlesTheFans) {
  TestGame t;
  t.game.allWeeklyExperienceList = {{"Acting Classes", 4.0}};  // last week's
  t.state().fansGainedThisWeek = 10;
  // The single real draw of 0.6 turns the week's 10 new fans into 6 followers (10 × 0.6), and all
  // 10 are added to the total.
  t.random.reals({0.6});
  WriteLog log(t.game);
  processWeekRolesAndReleases(t.game);
  // With no roles, the pass still writes the three funnel lists, then the fan and experience keys.
  EXPECT_EQ(log.keys,
            (std::vector<std::string>{"saveAllAuditionList", "saveAllFilmList", "saveAllWeeklyExperienceList",
                                      "followerCount", "totalFans", "experiencePoints"}));
  // Last week's entry is gone after the pass.
  EXPECT_TRUE(t.game.allWeeklyExperienceList.empty());
  EXPECT_EQ(t.state().totalFans, 10);
  EXPECT_EQ(t.state().followerCount, 6);
}

TEST(AuditionFunnel, ChangedListsAreStoredOnceAfterThePass) {
  TestGame t;
  t.state().weekNumberForTracking = 33;
  // A feature film in its seventh week with a royalty, and a season premiering this week.
  Audition film = nightShiftRole();
  film.funnelStage = kStageWrapped;
  film.isPrincipal = 0;
  film.royalty = 2;
  Audition season = film;
  season.filmId = 8;
  season.typeOfFilm = kTelevisionSeries;
  season.weekReleased = 33;
  season.budget = 1'000'000;
  t.game.allAuditionList = {film, season};
  t.game.allFilmList = {testing::releasedFilm(film, 7, 70, 50), testing::releasedFilm(season, 0, 0, 50)};
  t.game.allBoxOfficeList = {testing::openingRow(7, 0, 1'000'000)};
  WriteLog log(t.game);
  processWeekRolesAndReleases(t.game);
  // Release work writes its own lists between the three funnel lists and the fan and experience
  // keys, each one once.
  EXPECT_EQ(log.keys, (std::vector<std::string>{
                          "saveAllAuditionList", "saveAllFilmList", "saveAllWeeklyExperienceList",
                          "saveAllBoxOfficeList", "saveAllRatings", "saveAllRoyaltyPayouts",
                          "saveAllChirpList", "chirpId", "followerCount", "totalFans", "experiencePoints"}));
  // The pass paid one royalty and recorded one rating.
  EXPECT_EQ(t.game.allRoyaltyPayouts.size(), 1u);
  EXPECT_EQ(t.game.allRatings.size(), 1u);
}

TEST(AuditionFunnel, TheExperienceListHoldsThisWeeksGainsInPassOrder) {
  TestGame t;
  t.state().weekNumberForTracking = 13;
  t.state().showreelScore = 100;
  Audition submitted = nightShiftRole();
  submitted.weekAudition = 20;
  Audition auditioning = nightShiftRole();
  auditioning.funnelStage = kStageInvited;
  Audition commercial = nightShiftRole();
  commercial.typeOfFilm = kCommercial;
  commercial.funnelStage = kStageBooked;
  commercial.weekToWork = 13;
  // Each of the three roles gains in this one pass: an invitation (3), a booking from an audition
  // (10) and a commercial's wrap (10), listed in the roles' order.
  t.game.allAuditionList = {submitted, auditioning, commercial};
  t.random.ints({1, 1});
  processWeekRolesAndReleases(t.game);
  EXPECT_EQ(t.game.allWeeklyExperienceList,
            (std::vector<Experience>{{"Audition", 3.0}, {"Audition", 10.0}, {"Booking", 10.0}}));
  // 3 + 10 + 10 = 23, which is also written to the store.
  EXPECT_DOUBLE_EQ(t.state().experiencePoints, 23.0);
  EXPECT_DOUBLE_EQ(t.store->doubleForKey("experiencePoints"), 23.0);
  // Newest first: the wrap's line leads.
  EXPECT_EQ(t.state().myActivityFeed.front(), "You wrapped filming for a commercial.");
  EXPECT_FALSE(t.store->hasKey("saveAllTalentAgents"));
}

}  // namespace
}  // namespace lumora
