/*
 * Checks careerSnapshot, which compares the game's records for the current year (2030, set in
 * SetUp) with the year before. The fixture helpers push roles, weekly earnings, released films,
 * box-office rows and ratings seasons straight into the game's lists. Each test then reads counts,
 * text and changes from one snapshot, while the money and percent helpers are also tested on their
 * own.
 */
#include "career/auditions/CareerSnapshot.hpp"

#include "week/SummaryTestSupport.hpp"

namespace lumora::testing {
namespace {

class CareerSnapshotTest : public SummaryTest {
 protected:
  void SetUp() override {
    SummaryTest::SetUp();
    state.yearNumber = 2030;
  }
  // Returns a reference into allAuditionList; the next push_back may move the vector, so the
  // reference must be used before another role is added, as the tests below do.
  Audition& role(std::int64_t submitted, std::int64_t stage = kStageSubmitted, std::int64_t worked = 0) {
    Audition audition;
    audition.didAct = 1;
    audition.submittedYear = submitted;
    audition.funnelStage = stage;
    audition.workYear = worked;
    game.allAuditionList.push_back(audition);
    return game.allAuditionList.back();
  }
  void roles(int count, std::int64_t submitted, std::int64_t stage = kStageSubmitted,
             std::int64_t worked = 0) {
    for (int i = 0; i < count; ++i) role(submitted, stage, worked);
  }
  void earned(std::int64_t year, double session, double buyout, double residuals) {
    WeeklyEarnings e;
    e.yearNumber = year;
    e.sessionEarned = session;
    e.buyoutEarned = buyout;
    e.residualsEarned = residuals;
    game.allWeeklyEarnings.push_back(e);
  }
  void released(int count, std::int64_t year) {
    for (int i = 0; i < count; ++i) {
      Film film;
      film.didAct = 1;
      film.yearReleased = year;
      game.allFilmList.push_back(film);
    }
  }
  void opening(std::int64_t country, std::int64_t year, double amount) {
    BoxOffice row;
    row.countryId = country;
    row.year = year;
    row.openingWeekend = amount;
    game.allBoxOfficeList.push_back(row);
  }
  void premiere(std::int64_t year, std::vector<double> views) {
    Ratings season;
    season.year = year;
    season.premiereViews = std::move(views);
    game.allRatings.push_back(season);
  }
};

ChangeText rise(const char* text) {
  return {text, ChangeTone::Rise};
}
ChangeText fall(const char* text) {
  return {text, ChangeTone::Fall};
}

void expectChange(const ChangeText& actual, const ChangeText& expected) {
  EXPECT_EQ(actual.text, expected.text);
  EXPECT_EQ(actual.tone, expected.tone);
}

// Four submissions last year and none this year give -4 with a fall, and no ratio, because nothing
// was submitted.
TEST_F(CareerSnapshotTest, NoRoleSubmittedThisYear) {
  roles(4, 2029);
  const CareerSnapshot snapshot = careerSnapshot(game);
  EXPECT_EQ(snapshot.bookingRatioText, "Booking Ratio: -");
  EXPECT_EQ(snapshot.submissions.count, 0);
  expectChange(snapshot.submissions.change, fall("-4↓"));
  EXPECT_EQ(snapshot.bestPerformanceTitle, std::nullopt);
}

TEST_F(CareerSnapshotTest, BookingsAreRolesBookedAndWorkedInTheSameYear) {
  roles(3, 2030, kStageBooked, 2030);
  roles(5, 2030);
  roles(2, 2029, kStageWrapped, 2029);
  role(2029, kStageBooked, 2030);             // submitted last year, shot this year: a booking in neither
  role(2030, kStageBooked, 2030).didAct = 0;  // an investment, not a role
  const CareerSnapshot snapshot = careerSnapshot(game);
  // The investment (didAct 0) is left out: this year holds the 3 booked and 5 submitted roles,
  // last year the 2 wrapped ones and the role shot this year. 3 of 8 gives 37.5%; bookings 3
  // against 2 give +1, submissions 8 against 3 give +5.
  EXPECT_EQ(snapshot.allAuditionsThisYear.size(), 8u);
  EXPECT_EQ(snapshot.allAuditionsLastYear.size(), 3u);
  EXPECT_EQ(snapshot.bookingRatioText, "Booking Ratio: 37.5%");
  EXPECT_EQ(snapshot.bookings.count, 3);
  expectChange(snapshot.bookings.change, rise("+1↑"));
  EXPECT_EQ(snapshot.submissions.count, 8);
  expectChange(snapshot.submissions.change, rise("+5↑"));
}

// 1 booked of 3 is 33.33...%, shown as 33.3%.
TEST_F(CareerSnapshotTest, ARatioIsShownWithOneDecimal) {
  role(2030, kStageBooked, 2030);
  roles(2, 2030);
  EXPECT_EQ(careerSnapshot(game).bookingRatioText, "Booking Ratio: 33.3%");
}

// Pay is session plus buyout: 1,500 against 1,000 is +50%, and residuals of 150 against 200 are
// -25%. 2028 falls in neither year.
TEST_F(CareerSnapshotTest, PayAndResidualsAgainstLastYear) {
  earned(2030, 1'000.0, 500.0, 150.0);
  earned(2029, 600.0, 400.0, 200.0);
  earned(2028, 99'999.0, 0.0, 99'999.0);  // too long ago to count
  const CareerSnapshot snapshot = careerSnapshot(game);
  expectChange(snapshot.pay.change, rise("+50%"));
  EXPECT_EQ(snapshot.pay.valueText, "$1,500");
  expectChange(snapshot.residuals.change, fall("-25%"));
  EXPECT_EQ(snapshot.residuals.valueText, "$150");
}

// With nothing earned in either year, the change has neither text nor tone.
TEST_F(CareerSnapshotTest, NoPayInEitherYearShowsNoChange) {
  const CareerSnapshot snapshot = careerSnapshot(game);
  expectChange(snapshot.pay.change, {});
  EXPECT_EQ(snapshot.pay.valueText, "$0");
}

// Amounts below 1,000 keep up to two decimals without trailing zeros; 999.5 rounds to a whole
// 1,000, and from there on amounts show as grouped whole dollars.
TEST_F(CareerSnapshotTest, SmallAmountsShowUpToTwoFractionDigits) {
  struct Case {
    double amount;
    const char* text;
  };
  for (const Case& c : {Case{12.5, "$12.5"}, Case{12.346, "$12.35"}, Case{999.0, "$999"},
                        Case{999.5, "$1,000"}, Case{1'234.56, "$1,235"}})
    EXPECT_EQ(snapshotMoneyText(c.amount), c.text) << c.amount;
}

// -0.4 cuts to 0 but keeps the fall tone with no sign, 0.4 shows +0% as a rise, and only exactly 0
// gives no change. percentChange(150, 200) is (150 - 200) / 200 × 100 = -25, and a zero base gives
// 0.
TEST_F(CareerSnapshotTest, PercentChangesAreTruncatedTowardZero) {
  struct Case {
    double percent;
    ChangeText change;
  };
  for (const Case& c : {Case{-0.4, fall("0%")}, Case{0.4, rise("+0%")}, Case{49.9, rise("+49%")},
                        Case{-25.7, fall("-25%")}, Case{-100.0, fall("-100%")}, Case{0.0, {}}}) {
    SCOPED_TRACE(c.percent);
    expectChange(percentChangeText(c.percent), c.change);
  }
  EXPECT_DOUBLE_EQ(percentChange(150.0, 200.0), -25.0);
  EXPECT_DOUBLE_EQ(percentChange(150.0, 0.0), 0.0);
}

// Releases count films released per year, 1 against 3, whatever the submissions did.
TEST_F(CareerSnapshotTest, TitlesReleasedFallingFromThreeToOne) {
  released(3, 2029);
  released(1, 2030);
  roles(4, 2029);  // whatever the submissions did
  const CareerSnapshot snapshot = careerSnapshot(game);
  EXPECT_EQ(snapshot.releases.count, 1);
  expectChange(snapshot.releases.change, fall("-2↓"));
}

// Only wrapped roles of this year count; of the two at 9.0, the earlier one in the list wins, so
// Paper Moons.
TEST_F(CareerSnapshotTest, TheBestPerformanceIsThisYearsBestWrappedRole) {
  role(2030, kStageWrapped, 2030).title = "Quiet Harbour";
  game.allAuditionList.back().performanceRating = 8.0;
  role(2030, kStageWrapped, 2030).title = "Paper Moons";
  game.allAuditionList.back().performanceRating = 9.0;
  role(2030, kStageWrapped, 2030).title = "Second Best";
  game.allAuditionList.back().performanceRating = 9.0;
  role(2030, kStageBooked, 2030).title = "Not Yet Shot";
  game.allAuditionList.back().performanceRating = 10.0;
  role(2029, kStageWrapped, 2029).title = "Last Year";
  game.allAuditionList.back().performanceRating = 10.0;
  EXPECT_EQ(careerSnapshot(game).bestPerformanceTitle, "Paper Moons");
}

TEST_F(CareerSnapshotTest, FansAreAGroupedCount) {
  state.totalFans = 2'100'000;
  EXPECT_EQ(careerSnapshot(game).fansText, "2,100,000");
}

// Only rows for country 0 count. With rows but none for country 0 in either year, a value still
// shows, as $0 with no change. Two million last year against none this year is -100%. This year's
// largest, 3 million, against 2 million is +50%, shown as $3M.
TEST_F(CareerSnapshotTest, TheBiggestOpeningWeekendIsTheHomeMarkets) {
  EXPECT_EQ(careerSnapshot(game).biggestOpeningWeekend, std::nullopt) << "no box office at all";

  opening(3, 2030, 9'000'000.0);  // another market
  opening(0, 2028, 5'000'000.0);  // another year
  auto shown = careerSnapshot(game).biggestOpeningWeekend;
  ASSERT_TRUE(shown.has_value());
  expectChange(shown->change, {});
  EXPECT_EQ(shown->valueText, "$0");

  opening(0, 2029, 2'000'000.0);
  shown = careerSnapshot(game).biggestOpeningWeekend;
  expectChange(shown->change, fall("-100%"));

  opening(0, 2030, 1'500'000.0);
  opening(0, 2030, 3'000'000.0);
  shown = careerSnapshot(game).biggestOpeningWeekend;
  expectChange(shown->change, rise("+50%"));
  EXPECT_EQ(shown->valueText, "$3M");
}

// Each year takes the largest first-week value across its seasons, skipping empty ones. 2.5M this
// year against 2M last year, ignoring the 5M second week, is +25%, shown without a currency sign.
TEST_F(CareerSnapshotTest, TheBiggestPremiereIsTheLargestFirstWeek) {
  EXPECT_EQ(careerSnapshot(game).biggestPremiere, std::nullopt);
  premiere(2030, {1'200'000.0, 900'000.0});
  premiere(2030, {2'500'000.0});
  premiere(2030, {});
  premiere(2029, {2'000'000.0, 5'000'000.0});
  const auto shown = careerSnapshot(game).biggestPremiere;
  ASSERT_TRUE(shown.has_value());
  expectChange(shown->change, rise("+25%"));
  EXPECT_EQ(shown->valueText, "2.5M");
}

}  // namespace
}  // namespace lumora::testing
