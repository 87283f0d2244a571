/*
 * Drives one posting through the real game loop. A seeded game with a strong player submits to the
 * first posting that offers the open casting board. Then, each simulated week, it selects that
 * role, spends every rehearsal the detail screen allows, refreshes the tracker lists and ends the
 * week. The posting id is the filmId the tracker and the film list use, so one id follows the role
 * from posting to released film.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "career/auditions/AuditionDetail.hpp"
#include "career/auditions/AuditionTracker.hpp"
#include "career/auditions/CastingBoard.hpp"
#include "career/auditions/CastingNetwork.hpp"
#include "platform/foundation/Formatting.hpp"
#include "state/Game.hpp"
#include "week/EndWeek.hpp"
#include "week/HomeScreen.hpp"

namespace lumora {
namespace {

// Every one-in-three chance of the funnel goes the player's way; all else is seeded.
class FavourableRandom : public SystemRandom {
 public:
  // Seed 11 keeps every other draw, and so the postings and the weeks, the same on each run.
  FavourableRandom() : SystemRandom(11) {}
  // Only a draw over exactly three values is forced to 1; a draw over any other range still comes
  // from the seeded generator.
  std::int64_t randomBelow(std::int64_t n) override { return n == 3 ? 1 : SystemRandom::randomBelow(n); }
};

// True when any position indexes an audition with the given filmId; at() throws on a position past
// the end, which fails the test.
bool listed(const std::vector<Audition>& all, const std::vector<std::size_t>& positions,
            std::int64_t filmId) {
  return std::any_of(positions.begin(), positions.end(),
                     [&](std::size_t p) { return all.at(p).filmId == filmId; });
}

// The road of a role as a new actor plays it: search, submit, rehearse the audition, get
// booked, rehearse the performance, wrap, and see the title released, with the tracker's tabs
// following each step.
TEST(AuditionRoad, FromTheCastingNetworkToTheRelease) {
  // Stage and currency text below are checked in English; the locale is reset at the end.
  setCurrentLocale("en_US");
  auto store = KeyValueStore::openInMemory();
  NotificationCenter notifications;
  FavourableRandom random;
  ManualClock clock;
  Game game(*store, notifications, random, clock);
  GameState& s = game.state;
  s.myName = "Ada Stone";
  s.enterPlayerDetails = 1;
  s.showreelScore = 100;  // every submission clears the showreel test
  for (auto trait : kTalentTraits) s.*trait = 90;
  s.experiencePoints = 5000;

  const std::vector<Movie> eligible = loadEligibleRoles(game);
  const CastingNetworkPostings postings = generateRolePostings(game, eligible);
  auto open = std::find_if(postings.begin(), postings.end(), [&](const RolePosting& p) {
    return choosePosting(game, p) == PostingChoice::OpenCastingBoard;
  });
  ASSERT_NE(open, postings.end());
  ASSERT_EQ(submitForPosting(game, *open), SubmissionResult::Submitted);
  const std::int64_t id = open->id;
  // A second choice for the same posting must see the submission just made.
  EXPECT_EQ(choosePosting(game, *open), PostingChoice::AlreadySubmitted);

  const NumberFormatter currency(NumberFormatter::Style::Currency);
  bool auditioned = false, booked = false, released = false;
  std::int64_t rehearsals = 0, performances = 0;
  // Sixty weeks bound the loop; it ends early in the week the release is seen.
  for (int week = 0; week < 60 && !released; ++week) {
    const std::int64_t now = s.weekNumberForTracking;
    game.selection.selectedAuditionId = id;
    AuditionDetailRecord detail = findAuditionDetail(game);
    ASSERT_TRUE(detail.found());
    // Copied before rehearsing, so the counters split by the stage the week began in.
    const Audition role = detail.shown();
    // What the player does this week: every rehearsal the screen offers and the energy buys.
    while (boostButtonFor(detail.shown(), now).action != BoostAction::None &&
           boostButtonFor(detail.shown(), now).action != BoostAction::Promote &&
           rehearsalBoost(game, detail) == BoostResult::Rehearsed) {
      (role.funnelStage == kStageInvited ? rehearsals : performances) += 1;
    }
    // The submissions list must hold the role every week, while the other lists need hold it only
    // in some week, so their flags are or-ed.
    const AuditionTrackerLists lists = refreshAuditionLists(game.allAuditionList, kSubmissionsTab, now);
    ASSERT_TRUE(listed(game.allAuditionList, lists.allSubmissions, id));
    auditioned |= listed(game.allAuditionList, lists.allAuditions, id);
    booked |= listed(game.allAuditionList, lists.allBookings, id);
    // A release counts only once the current week is past the release week.
    if (listed(game.allAuditionList, lists.allReleases, id) && now > role.weekReleased) {
      released = true;
      EXPECT_EQ(buildAuditionTrackerRow(role, kSubmissionsTab, now, currency).stageText, "Released");
      EXPECT_EQ(*bookingRatio(lists), 100.0);
    }
    endWeek(game);
    rollOverYear(game);
  }
  EXPECT_TRUE(auditioned);
  EXPECT_TRUE(booked);
  EXPECT_TRUE(released);
  EXPECT_GT(rehearsals, 0);
  EXPECT_GT(performances, 0);
  const auto film = std::find_if(game.allFilmList.begin(), game.allFilmList.end(),
                                 [&](const Film& f) { return f.filmId == id; });
  ASSERT_NE(film, game.allFilmList.end());
  EXPECT_EQ(film->title, open->movie.title);
  setCurrentLocale("");
}

}  // namespace
}  // namespace lumora
