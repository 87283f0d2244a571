/*
 * Checks how audition records become the tracker's four lists and its rows. refreshAuditionLists
 * returns, for one tab and week, vectors of positions into the given audition vector. ids() maps
 * those positions back to filmIds, so each expectation checks both which roles a list holds and in
 * what order. buildAuditionTrackerRow turns one record into the text, colour, score and flags a
 * row shows, and bookingRatio sums up the lists. Each test runs under the en_US locale with a
 * whole-dollar currency formatter.
 */
#include "career/auditions/AuditionTracker.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "career/auditions/AuditionTestRecords.hpp"
#include "platform/foundation/Console.hpp"

namespace lumora {
namespace {

using testing::actorRole;

class AuditionTrackerTest : public ::testing::Test {
 protected:
  void SetUp() override { setCurrentLocale("en_US"); }
  // Resetting the locale keeps it from leaking into tests outside this fixture.
  void TearDown() override { setCurrentLocale(""); }

  // Zero fraction digits make payments read as $5,000 rather than with cents, which the kindLine
  // expectations rely on.
  NumberFormatter currency() const {
    NumberFormatter f(NumberFormatter::Style::Currency);
    f.setMaximumFractionDigits(0);
    return f;
  }
};

// Keeps the list's order, so a wrong sort shows up as a mismatched vector.
std::vector<std::int64_t> ids(const std::vector<Audition>& all, const std::vector<std::size_t>& positions) {
  std::vector<std::int64_t> out;
  for (const std::size_t p : positions) out.push_back(all.at(p).filmId);
  return out;
}

TEST_F(AuditionTrackerTest, ListsHoldTheActorsRolesByStage) {
  // didAct 0 keeps this wrapped record out of every list, while id 5 at the same stage lands in
  // the releases.
  Audition invested = actorRole(9, kStageWrapped);
  invested.didAct = 0;
  const std::vector<Audition> all{actorRole(1, kStageClosed),
                                  actorRole(2, kStageSubmitted),
                                  actorRole(3, kStageInvited),
                                  actorRole(4, kStageBooked),
                                  actorRole(5, kStageWrapped),
                                  invested,
                                  actorRole(6, 4)};
  // On the bookings tab the submissions list keeps input order 1 to 6, and the closed role (1) and
  // the stage 4 role (6) appear only there.
  const AuditionTrackerLists lists = refreshAuditionLists(all, kBookingsTab, 10);
  EXPECT_EQ(ids(all, lists.allSubmissions), (std::vector<std::int64_t>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(ids(all, lists.allAuditions), (std::vector<std::int64_t>{3}));
  EXPECT_EQ(ids(all, lists.allBookings), (std::vector<std::int64_t>{4}));
  EXPECT_EQ(ids(all, lists.allReleases), (std::vector<std::int64_t>{5}));
  // A tab past the last shows the releases.
  EXPECT_EQ(&listForTab(lists, 7), &lists.allReleases);
}

TEST_F(AuditionTrackerTest, EachTabOrdersItsOwnListAroundNow) {
  const std::int64_t now = 20;
  auto at = [](std::int64_t id, std::int64_t stage, std::int64_t audition, std::int64_t work,
               std::int64_t release) {
    Audition a = actorRole(id, stage);
    a.weekAudition = audition;
    a.weekToWork = work;
    a.weekReleased = release;
    return a;
  };
  // Auditions in weeks now - 1, now and now + 3: now, now + 3, then now - 1.
  std::vector<Audition> all{at(1, 1, now - 1, 0, 0), at(2, 1, now, 0, 0), at(3, 1, now + 3, 0, 0)};
  // Upcoming weeks come first in ascending order, past weeks after them.
  EXPECT_EQ(ids(all, refreshAuditionLists(all, kAuditionsTab, now).allAuditions),
            (std::vector<std::int64_t>{2, 3, 1}));

  // Shoots in weeks now and now + 2: now + 2, then now.
  all = {at(1, 2, 0, now, 0), at(2, 2, 0, now + 2, 0)};
  // Bookings run from the latest shoot week down.
  EXPECT_EQ(ids(all, refreshAuditionLists(all, kBookingsTab, now).allBookings),
            (std::vector<std::int64_t>{2, 1}));

  // Releases in weeks now - 5, now - 1, now and now + 4: now + 4, then now, now - 1, now - 5.
  all = {at(1, 3, 0, 0, now - 5), at(2, 3, 0, 0, now - 1), at(3, 3, 0, 0, now), at(4, 3, 0, 0, now + 4)};
  // Releases run from the latest week down, with the current week between the future and the past.
  EXPECT_EQ(ids(all, refreshAuditionLists(all, kReleasesTab, now).allReleases),
            (std::vector<std::int64_t>{4, 3, 2, 1}));

  // Submissions go by filmId only, newest first, whatever their weeks; other tabs stay in list order.
  all = {at(5, 1, now + 9, 0, 0), at(8, 0, now + 1, 0, 0), at(6, 1, now + 2, 0, 0)};
  const AuditionTrackerLists lists = refreshAuditionLists(all, kSubmissionsTab, now);
  // 8, 6, 5 is descending filmId; the auditions list on this tab keeps input order 5 then 6, and
  // id 8 at stage 0 is not on it.
  EXPECT_EQ(ids(all, lists.allSubmissions), (std::vector<std::int64_t>{8, 6, 5}));
  EXPECT_EQ(ids(all, lists.allAuditions), (std::vector<std::int64_t>{5, 6}));
}

// Three bookings with the same shoot week must keep their input order, which an unstable sort
// could change.
TEST_F(AuditionTrackerTest, SortsAreStable) {
  std::vector<Audition> all;
  for (std::int64_t id : {1, 2, 3}) {
    Audition a = actorRole(id, kStageBooked);
    a.weekToWork = 30;
    all.push_back(a);
  }
  EXPECT_EQ(ids(all, refreshAuditionLists(all, kBookingsTab, 10).allBookings),
            (std::vector<std::int64_t>{1, 2, 3}));
}

// 1 booked of 3 gives 33.33..., shown to two decimals. Invited plus wrapped gives 1 of 2, so
// wrapped counts as booked and invited does not, and 50 shows without trailing zeros. An empty
// list gives no ratio at all.
TEST_F(AuditionTrackerTest, BookingRatio) {
  std::vector<Audition> all{actorRole(1, kStageSubmitted), actorRole(2, kStageClosed),
                            actorRole(3, kStageBooked)};
  auto ratio = bookingRatio(refreshAuditionLists(all, kSubmissionsTab, 1));
  ASSERT_TRUE(ratio);
  EXPECT_EQ(bookingRatioText(*ratio), "33.33");

  all = {actorRole(1, kStageInvited), actorRole(2, kStageWrapped)};
  EXPECT_EQ(bookingRatioText(*bookingRatio(refreshAuditionLists(all, kSubmissionsTab, 1))), "50");

  EXPECT_FALSE(bookingRatio(refreshAuditionLists({}, kSubmissionsTab, 1)));
  EXPECT_EQ(trackerHeaderText(kSubmissionsTab), "All Submissions");
  EXPECT_EQ(trackerHeaderText(kAuditionsTab), "Upcoming Auditions");
  EXPECT_EQ(trackerHeaderText(kBookingsTab), "Bookings");
  EXPECT_EQ(trackerHeaderText(kReleasesTab), "Releases");
}

// Week 13 against week 10 gives "3" weeks to go. The rating 42.7 becomes score 42, cut rather than
// rounded, while the progress bar keeps 42.7. The boost preview shows at two boosts but not at
// nine, and not at eight once the rating is 100.
TEST_F(AuditionTrackerTest, AuditionRowOfTheWorkedExample) {
  Audition a = actorRole(7, kStageInvited, "Night Shift");
  a.rehearsalRating = 42.7;
  a.weekAudition = 13;
  a.rehearsalBoostCount = 2;
  ConsoleCapture console;
  const AuditionTrackerRow row = buildAuditionTrackerRow(a, kAuditionsTab, 10, currency());
  EXPECT_EQ(row.title, "Night Shift");
  EXPECT_FALSE(row.commercialWord);
  EXPECT_FALSE(row.season);
  EXPECT_EQ(row.score, 42);
  EXPECT_EQ(row.kindLine, "| Feature Film (Drama) • $5,000");
  EXPECT_FALSE(row.residualMarker);
  EXPECT_FALSE(row.royaltyMarker);
  EXPECT_EQ(row.numberText, "3");
  EXPECT_EQ(row.numberColor, TrackerColor::Yellow);
  EXPECT_EQ(row.stageText, "Audition");
  EXPECT_EQ(row.numberSubText, "weeks");
  EXPECT_DOUBLE_EQ(*row.progressRating, 42.7);
  EXPECT_TRUE(row.boostPreviewShown);
  // Building the row also writes a log line with the filmId and title, caught here by the console
  // capture.
  EXPECT_TRUE(console.contains("audition -- 7 -- Night Shift --- 0"));

  a.rehearsalBoostCount = 9;
  EXPECT_FALSE(buildAuditionTrackerRow(a, kAuditionsTab, 10, currency()).boostPreviewShown);
  a.rehearsalBoostCount = 8;
  a.rehearsalRating = 100;
  EXPECT_FALSE(buildAuditionTrackerRow(a, kAuditionsTab, 10, currency()).boostPreviewShown);
}

// Each status of the right side, by tab and stage.
TEST_F(AuditionTrackerTest, StatusOfEveryRow) {
  // One case per row: tab, stage, timing and kind go in; number, colour, status word, sub-text and
  // whether a progress bar shows come out.
  struct Case {
    std::int64_t tab;
    std::int64_t stage;
    std::int64_t weeksAhead;  // of the week the stage waits for
    std::int64_t typeOfFilm;
    const char* number;
    TrackerColor color;
    const char* stage_text;
    const char* sub;
    bool bar;
  };
  // A past week turns an invited role into Rejected and a booked one into Wrapped. A wrapped role
  // with a future week reads Promoting, or Releasing for a commercial, and with a past week
  // Released. Stage 4 gives an empty status.
  const Case cases[] = {
      {kSubmissionsTab, kStageSubmitted, 3, kFeatureFilm, "-", TrackerColor::White, "Submitted", "", false},
      {kSubmissionsTab, kStageClosed, 3, kFeatureFilm, "-", TrackerColor::White, "Ghosted", "", false},
      {kSubmissionsTab, kStageInvited, -1, kFeatureFilm, "X", TrackerColor::Pink, "Rejected", "", false},
      {kAuditionsTab, kStageInvited, -1, kFeatureFilm, "X", TrackerColor::Pink, "Rejected", "", false},
      {kSubmissionsTab, kStageInvited, 0, kFeatureFilm, "0", TrackerColor::Yellow, "Audition", "weeks", true},
      {kSubmissionsTab, kStageBooked, -1, kFeatureFilm, "-", TrackerColor::Pink, "Wrapped", "", false},
      {kBookingsTab, kStageBooked, -2, kFeatureFilm, "-", TrackerColor::Pink, "Wrapped", "", false},
      {kBookingsTab, kStageBooked, 0, kFeatureFilm, "0", TrackerColor::Green, "Shooting", "weeks", true},
      {kSubmissionsTab, kStageWrapped, -1, kFeatureFilm, "-", TrackerColor::PaleBlue, "Released", "", false},
      {kSubmissionsTab, kStageWrapped, 2, kFeatureFilm, "2", TrackerColor::PaleBlue, "Promoting", "weeks",
       false},
      {kSubmissionsTab, kStageWrapped, 2, kCommercial, "2", TrackerColor::PaleBlue, "Releasing", "weeks",
       false},
      {kReleasesTab, kStageWrapped, -1, kFeatureFilm, "2026", TrackerColor::White, "Released", "", false},
      {kReleasesTab, kStageWrapped, 4, kTelevisionSeries, "4", TrackerColor::PaleBlue, "Promoting", "weeks",
       true},
      {kReleasesTab, kStageWrapped, 4, kCommercial, "4", TrackerColor::PaleBlue, "Releasing", "weeks", true},
      {kSubmissionsTab, 4, 1, kFeatureFilm, "", TrackerColor::None, "", "", false},
  };
  const std::int64_t now = 40;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.stage_text) + " tab " + std::to_string(c.tab));
    Audition a = actorRole(1, c.stage);
    a.typeOfFilm = c.typeOfFilm;
    a.workYear = 2026;
    // One value for all three weeks puts whichever week the stage waits for weeksAhead from now.
    a.weekAudition = a.weekToWork = a.weekReleased = now + c.weeksAhead;
    a.rehearsalRating = 30;
    a.performanceRating = 60;
    a.hypeRating = 80;
    const AuditionTrackerRow row = buildAuditionTrackerRow(a, c.tab, now, currency());
    EXPECT_EQ(row.numberText, c.number);
    EXPECT_EQ(row.numberColor, c.color);
    EXPECT_EQ(row.stageText, c.stage_text);
    EXPECT_EQ(row.numberSubText, c.sub);
    EXPECT_EQ(row.progressRating.has_value(), c.bar);
    // Only a past release on the releases tab shows the work year (2026) in place of a week count.
    EXPECT_EQ(row.numberIsYear, c.tab == kReleasesTab && c.weeksAhead < 0);
  }
}

TEST_F(AuditionTrackerTest, ScoreAndSecondLineByTabAndStage) {
  Audition a = actorRole(1, kStageSubmitted);
  a.rehearsalRating = 30.9;
  a.performanceRating = 61.2;
  // Not yet auditioned: no score on the submissions tab.
  AuditionTrackerRow row = buildAuditionTrackerRow(a, kSubmissionsTab, 1, currency());
  EXPECT_TRUE(row.hasSecondLine);
  EXPECT_FALSE(row.score);
  a.funnelStage = kStageInvited;
  // The score comes from the rehearsal rating while invited and from the performance rating once
  // wrapped, cut to whole numbers: 30.9 gives 30, 61.2 gives 61, on both the submissions and
  // releases tabs.
  EXPECT_EQ(buildAuditionTrackerRow(a, kSubmissionsTab, 1, currency()).score, 30);
  a.funnelStage = kStageWrapped;
  EXPECT_EQ(buildAuditionTrackerRow(a, kSubmissionsTab, 1, currency()).score, 61);
  EXPECT_EQ(buildAuditionTrackerRow(a, kReleasesTab, 1, currency()).score, 61);
  // Stage 4 has neither a second line nor a kind line.
  a.funnelStage = 4;
  row = buildAuditionTrackerRow(a, kSubmissionsTab, 1, currency());
  EXPECT_FALSE(row.hasSecondLine);
  EXPECT_EQ(row.kindLine, "");
}

// The boost on a release row needs the releases tab, a week before weekReleased (10 before 12), no
// promotion spent yet, a principal role and a feature film. Each copy b changes one of these from
// a and loses the boost.
TEST_F(AuditionTrackerTest, ReleaseRowBoostOnlyForAPrincipalFilmOrSeriesBeforeItsWeek) {
  Audition a = actorRole(1, kStageWrapped);
  a.weekReleased = 12;
  EXPECT_TRUE(buildAuditionTrackerRow(a, kReleasesTab, 10, currency()).boostPreviewShown);
  EXPECT_FALSE(buildAuditionTrackerRow(a, kSubmissionsTab, 10, currency()).boostPreviewShown);
  EXPECT_FALSE(
      buildAuditionTrackerRow(a, kReleasesTab, 12, currency()).boostPreviewShown);  // release week itself
  Audition b = a;
  b.promoteHypeCount = 1;
  EXPECT_FALSE(buildAuditionTrackerRow(b, kReleasesTab, 10, currency()).boostPreviewShown);
  b = a;
  b.isPrincipal = 0;
  EXPECT_FALSE(buildAuditionTrackerRow(b, kReleasesTab, 10, currency()).boostPreviewShown);
  b = a;
  b.typeOfFilm = kShortFilm;
  EXPECT_FALSE(buildAuditionTrackerRow(b, kReleasesTab, 10, currency()).boostPreviewShown);
}

// A commercial shows its role name in place of kind and genre, and a buyout follows the payment
// after a slash: 270 and 2,500 give $270/$2,500.
TEST_F(AuditionTrackerTest, DescriptionByKindOfTitle) {
  Audition a = actorRole(1, kStageInvited, "");
  a.typeOfFilm = kCommercial;
  a.role = "Extra";
  a.payment = 270;
  AuditionTrackerRow row = buildAuditionTrackerRow(a, kAuditionsTab, 1, currency());
  EXPECT_TRUE(row.commercialWord);
  EXPECT_EQ(row.kindLine, "| Extra • $270");
  a.buyout = 2500;
  EXPECT_EQ(buildAuditionTrackerRow(a, kAuditionsTab, 1, currency()).kindLine, "| Extra • $270/$2,500");

  Audition s = actorRole(2, kStageBooked, "Harbour Lights");
  s.typeOfFilm = kTelevisionSeries;
  s.seasonNumber = 1;
  // Season 1 gives no season field; season 3 gives 3.
  EXPECT_FALSE(buildAuditionTrackerRow(s, kBookingsTab, 1, currency()).season);
  s.seasonNumber = 3;
  row = buildAuditionTrackerRow(s, kBookingsTab, 1, currency());
  EXPECT_EQ(row.season, 3);
  EXPECT_EQ(row.kindLine, "| TV-Series (Drama) • $5,000");

  s.typeOfFilm = kStudentFilm;
  EXPECT_EQ(buildAuditionTrackerRow(s, kBookingsTab, 1, currency()).kindLine,
            "| Student Film (Drama) • $5,000");
  s.typeOfFilm = kShortFilm;
  EXPECT_EQ(buildAuditionTrackerRow(s, kBookingsTab, 1, currency()).kindLine,
            "| Short Film (Drama) • $5,000");
  // Type 9 matches none of the kinds, so the kind line is empty.
  s.typeOfFilm = 9;
  EXPECT_EQ(buildAuditionTrackerRow(s, kBookingsTab, 1, currency()).kindLine, "");
}

// Each marker follows its own field: a residual alone sets only its marker, and adding a royalty
// sets the second without clearing the first.
TEST_F(AuditionTrackerTest, MarkersForResidualAndRoyalty) {
  Audition a = actorRole(1, kStageBooked);
  a.residual = 0.03;
  AuditionTrackerRow row = buildAuditionTrackerRow(a, kBookingsTab, 1, currency());
  EXPECT_TRUE(row.residualMarker);
  EXPECT_FALSE(row.royaltyMarker);
  a.royalty = 2.5;
  row = buildAuditionTrackerRow(a, kBookingsTab, 1, currency());
  EXPECT_TRUE(row.residualMarker);
  EXPECT_TRUE(row.royaltyMarker);
}

// A record without genres (a damaged save, another maker) shows an empty genre, never crashes.
TEST_F(AuditionTrackerTest, EmptyGenresShowNothingForTheGenre) {
  Audition a = actorRole(1, kStageInvited);
  a.genres.clear();
  // Every kind that prints a genre leaves empty parentheses before the payment.
  for (std::int64_t type : {kFeatureFilm, kTelevisionSeries, kStudentFilm, kShortFilm}) {
    a.typeOfFilm = type;
    const std::string line = buildAuditionTrackerRow(a, kSubmissionsTab, 1, currency()).kindLine;
    EXPECT_NE(line.find("() • $5,000"), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace lumora
