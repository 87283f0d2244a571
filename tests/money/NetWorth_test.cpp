/*
 * Tests the net-worth sums and the rich-list and career-statistics screens built on them.
 * netWorthParts splits worth into homes valued by the real-estate index, vehicles that lose value
 * with age, and outside stakes. realTimeNetWorth adds these to cash, and the rich-list action
 * stores the result as a snapshot to measure the next change against. The Career fixture seeds
 * films and box office rows, so careerStatistics is checked both as a struct and as the display
 * lines careerStatisticsLines makes from it.
 */
#include "money/NetWorth.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "actions/Action.hpp"
#include "money/MoneyActions.hpp"
#include "support/core/Given.hpp"
#include "support/core/TestGame.hpp"

namespace lumora {
namespace {

using testing::TestGame;

// Builds an audition that carries only a stake. As the case list below shows, its invested dollars
// count toward net worth only when didAct and isPrincipal are both 0.
Audition stake(double invested, std::int64_t didAct, std::int64_t isPrincipal) {
  Audition a;
  a.equityDollarsInvested = invested;
  a.didAct = didAct;
  a.isPrincipal = isPrincipal;
  return a;
}

TEST(NetWorth, CashHomesVehiclesAndOutsideStakes) {
  TestGame t;
  t.state().totalCashAvailable = 1'000.0;
  t.state().realEstateIndex = 1.2;
  t.state().yearNumber = 2040;
  Property home;
  home.pricePaid = 500'000.0;
  home.realEstateIndex = 1.0;
  t.game.allPropertyList.push_back(home);
  for (std::int64_t bought : {2040, 2030, 1999}) {
    Transportation car;
    car.pricePaid = 100'000.0;
    car.yearPurchased = bought;
    t.game.allTransportationOwnedList.push_back(car);
  }
  t.game.allAuditionList = {stake(2'000'000.0, 0, 0), stake(0.0, 0, 1), stake(9e9, 1, 1),
                            // The studio's own title holds the studio's equity, not the actor's cash.
                            stake(7e6, 0, 2)};

  EXPECT_DOUBLE_EQ(propertyValueToday(home, 1.2), 600'000.0);
  EXPECT_DOUBLE_EQ(propertyValueToday(home, 0.8), 400'000.0);
  // Each year of age takes 2.5% of the price: 100,000 when new, 100,000 - 25,000 = 75,000 at 10
  // years, and 100,000 - 102,500 = -2,500 at 41 years. A vehicle's value can go negative.
  const double worths[] = {100'000.0, 75'000.0, -2'500.0};
  for (std::size_t i = 0; i < 3; ++i)
    EXPECT_NEAR(vehicleValue(t.game.allTransportationOwnedList[i], 2040), worths[i], 1e-6) << i;

  const NetWorthParts parts = netWorthParts(t.game);
  // Only the 2,000,000 outside stake counts; the acted role's 9e9 and the studio title's 7e6 are
  // left out.
  EXPECT_DOUBLE_EQ(parts.stakes, 2'000'000.0);
  // 100,000 + 75,000 - 2,500 = 172,500, against 300,000 paid.
  EXPECT_NEAR(parts.vehicles, 172'500.0, 1e-6);
  EXPECT_DOUBLE_EQ(parts.vehiclesPaid, 300'000.0);
  EXPECT_NEAR(realTimeNetWorth(t.game), 1'000.0 + 600'000.0 + 172'500.0 + 2'000'000.0, 1e-6);

  TestGame fresh;
  EXPECT_EQ(realTimeNetWorth(fresh.game), 0.0);
}

TEST(NetWorth, RichListTexts) {
  // Amounts round after the unit is picked: 999.5 stays in dollars as $1,000, and 999,999.5 stays
  // in thousands as $1,000K. Negative amounts, 1e15, NaN and infinity print empty.
  const std::pair<double, const char*> money[] = {
      {0.0, "$0"},
      {999.0, "$999"},
      {999.5, "$1,000"},
      {1'000.0, "$1K"},
      {999'999.5, "$1,000K"},
      {2'500'000.0, "$2.5M"},
      {1.2345e12, "$1.2T"},
      {-1.0, ""},
      {1e15, ""},
      {std::nan(""), ""},
      {std::numeric_limits<double>::infinity(), ""},
  };
  for (const auto& [amount, text] : money) EXPECT_EQ(richListMoneyText(amount), text) << amount;

  // A drop under a thousand keeps its minus sign, while -2,500 prints as $2.5K, the same as a
  // rise.
  const std::pair<double, const char*> changes[] = {
      {-250.0, "-$250"}, {-2'500.0, "$2.5K"}, {2'500.0, "$2.5K"}, {0.0, "$0"}, {std::nan(""), ""}};
  for (const auto& [change, text] : changes) EXPECT_EQ(richListChangeText(change), text) << change;

  // The table pins each edge: 10 is D and 11 is D+, 20 is D+ and 21 is C-, 70 is B and 71 is B+,
  // 95 is A and 96 is A+. Negatives stay D and 400 stays A+.
  const std::pair<std::int64_t, const char*> grades[] = {
      {-4, "D"},  {0, "D"},  {10, "D"},  {11, "D+"}, {20, "D+"}, {21, "C-"}, {40, "C"},  {41, "C+"},
      {55, "B-"}, {70, "B"}, {71, "B+"}, {90, "A-"}, {91, "A"},  {95, "A"},  {96, "A+"}, {400, "A+"}};
  for (const auto& [level, grade] : grades) EXPECT_EQ(fameGradeText(level), grade) << level;

  // Week-to-date texts for 2025, including weeks 0 and 53, which yield no month part.
  const std::pair<std::int64_t, const char*> dates[] = {
      {7, "2/14/2025"},   {40, "10/1/2025"},  {52, "12/14/2025"}, {5, "1/1/2025"}, {6, "2/7/2025"},
      {43, "10/21/2025"}, {44, "11/28/2025"}, {53, "/21/2025"},   {0, "/1/2025"}};
  for (const auto& [week, text] : dates) EXPECT_EQ(richListDateText(week, 2025), text) << week;
}

TEST(NetWorth, TheRichListKeepsASnapshotAcrossOpenings) {
  TestGame t;
  t.state().totalCashAvailable = 5'000.0;
  const auto open = [&] { return given<NetWorthCheck>(runAction(t.game, kRichListAction)); };

  const NetWorthCheck first = open();  // a new life: the whole worth is a rise
  EXPECT_DOUBLE_EQ(first.netWorth, 5'000.0);
  EXPECT_DOUBLE_EQ(first.change, 5'000.0);
  EXPECT_DOUBLE_EQ(t.store->doubleForKey("netWorthSinceLastChecked"), 5'000.0);
  EXPECT_DOUBLE_EQ(open().change, 0.0);

  // The stored snapshot is the one read back, whatever memory holds.
  t.state().netWorthSinceLastChecked = 0.0;
  Transportation car;
  car.pricePaid = 40'000.0;
  car.yearPurchased = t.state().yearNumber - 1;
  t.game.allTransportationOwnedList.push_back(car);
  t.state().totalCashAvailable = 5'000.0 - 40'000.0;  // bought last year
  // Cash of -35,000 plus the year-old car at 40,000 - 1,000 = 39,000 gives 4,000. Against the
  // stored 5,000, the change is -1,000 even though the field was zeroed.
  EXPECT_DOUBLE_EQ(open().change, -1'000.0);
}

// A small career: two acted features tied at the top, a cheap lead, a support role, a season 3,
// an own feature with and without box office.
struct Career : ::testing::Test {
  TestGame t;
  void addFilm(std::int64_t id, const char* title, const char* role, std::int64_t didAct,
               std::int64_t isPrincipal, std::int64_t type = kFeatureFilm, std::int64_t week = 10,
               std::int64_t season = 1) {
    Film f;
    f.filmId = id;
    f.title = title;
    f.role = role;
    f.didAct = didAct;
    f.isPrincipal = isPrincipal;
    f.typeOfFilm = type;
    f.weekReleased = week;
    f.seasonNumber = season;
    f.yearReleased = 2030;
    t.game.allFilmList.push_back(f);
  }
  void addGross(std::int64_t id, const char* title, double opening, double gross, std::int64_t country = 0) {
    BoxOffice r;
    r.filmId = id;
    r.title = title;
    r.openingWeekend = opening;
    r.totalGross = gross;
    r.countryId = country;
    t.game.allBoxOfficeList.push_back(r);
  }
  void SetUp() override {
    // Week 50 is also when film 7 is released: it counts in the domestic sums, yet it is not
    // picked as lowest grossing.
    t.state().weekNumberForTracking = 50;
    addFilm(1, "Alpha", "Lead", 1, 1);
    addFilm(2, "Beta", "Support", 1, 1);
    addFilm(3, "Gamma", "Lead", 1, 1);
    addFilm(4, "Cameo", "Extra", 1, 0);
    addFilm(5, "Stake", "", 0, 0);
    addFilm(6, "Series S3", "Lead", 1, 1, kTelevisionSeries, 10, 3);
    addFilm(7, "Unreleased", "Lead", 1, 1, kFeatureFilm, 50);
    addGross(1, "Alpha", 3e6, 6e8);
    addGross(1, "Alpha", 1e6, 4e8, 5);  // abroad: in the gross of the title, not the domestic sums
    addGross(2, "Beta", 9e6, 1e9);
    addGross(3, "Gamma", 1e5, 2e6);
    addGross(4, "Cameo", 2e5, 3e6);
    addGross(5, "Stake", 8e7, 9e9);  // not acted: only the best opening counts it
    addGross(7, "Unreleased", 1e4, 1e4);
  }
};

TEST_F(Career, Statistics) {
  t.state().ageCount = 33;
  t.state().philanthropyBonus = 12'345.6;
  Ratings pilot;
  pilot.title = "Pilot";
  pilot.premiereViews = {2.5e6, 1.0};
  t.game.allRatings = {Ratings{}, pilot};
  Audition a;
  a.funnelStage = kStageWrapped;
  a.didAct = 1;
  a.isPrincipal = 1;
  t.game.allAuditionList = {a, a};
  a.isPrincipal = 0;
  t.game.allAuditionList.push_back(a);
  a.didAct = 0;  // a stake is no role
  t.game.allAuditionList.push_back(a);

  const CareerStatistics s = careerStatistics(t.game, "US");
  EXPECT_EQ(s.age, 33);
  // The best opening looks at every domestic row, so the unacted Stake's 8e7 wins.
  EXPECT_EQ(s.bestDomesticOpening.title, "Stake");
  EXPECT_EQ(s.domesticCount, 5);  // Alpha, Beta, Gamma, Cameo, and Unreleased (its row exists)
  EXPECT_DOUBLE_EQ(s.domesticTotal, 6e8 + 1e9 + 2e6 + 3e6 + 1e4);
  // The lead features with rows are Alpha, Gamma and Unreleased; Series S3 has no row.
  EXPECT_DOUBLE_EQ(s.leadTotal, 6e8 + 2e6 + 1e4);
  EXPECT_DOUBLE_EQ(s.leadAverage, (6e8 + 2e6 + 1e4) / 3);
  EXPECT_EQ(s.supportCount, 1);
  EXPECT_DOUBLE_EQ(s.supportAverage, 1e9);
  // Alpha (6e8 + 4e8) ties Beta (1e9): the first stored stays.
  EXPECT_EQ(s.highestGrossing.title, "Alpha");
  EXPECT_DOUBLE_EQ(s.highestGrossing.amount, 1e9);
  ASSERT_TRUE(s.lowestGrossing);
  // Gamma's 2e6 is expected: Cameo is not principal, and Unreleased's smaller 1e4 is not chosen.
  EXPECT_EQ(s.lowestGrossing->title, "Gamma");
  EXPECT_EQ(s.bestPremiere.title, "Pilot");
  EXPECT_EQ(s.mostSeasons, 3);
  EXPECT_EQ(s.mostSeasonsTitle, "Series S3");
  // Role counts come from wrapped auditions (two acted principals, one acted background, the stake
  // ignored); totalCredits counts the six acted films.
  EXPECT_EQ(s.principalRoles, 2);
  EXPECT_EQ(s.backgroundRoles, 1);
  EXPECT_EQ(s.totalCredits, 6);
  EXPECT_FALSE(s.debut);
  EXPECT_EQ(s.residence, "United States");

  const std::vector<StatisticLine> lines = careerStatisticsLines(s);
  // Sixteen lines when a lowest gross exists and no debut does. Each value starts with a tab.
  ASSERT_EQ(lines.size(), 16u);
  EXPECT_EQ(lines[0].value, "\t33");
  EXPECT_EQ(lines[3].value, "\t $12.3K");
  EXPECT_EQ(lines[4].value, "\t $80M (Stake)");
  EXPECT_EQ(lines[9].heading, "\n\nHighest Grossing Film (Principal) ");
  EXPECT_EQ(lines[9].value, "\t $1B (Alpha)");
  EXPECT_EQ(lines[10].value, "\t $2M Gamma");
  EXPECT_EQ(lines[11].value, "\t 2.5M (Pilot)");
  EXPECT_EQ(lines[12].value, "\t 3 (Series S3)");
  EXPECT_EQ(lines[13].value, "\t 2 (1 background)");
  EXPECT_EQ(lines[15].heading, "\n\nResidence ");
  EXPECT_EQ(lines[15].value, "\t United States");
}

TEST_F(Career, OptionalRowsStandOrFall) {
  // A directed feature without box office yet shows no debut; with a row it shows both lines.
  addFilm(8, "My Debut", "", 0, 2);
  EXPECT_FALSE(careerStatistics(t.game, "US").debut);
  // Only the country-0 row, 4.2e6, becomes the debut's earnings; the 9e6 row abroad is left out.
  addGross(8, "My Debut", 1.0, 4.2e6);
  addGross(8, "My Debut", 1.0, 9e6, 3);
  const CareerStatistics s = careerStatistics(t.game, "");
  ASSERT_TRUE(s.debut);
  EXPECT_DOUBLE_EQ(s.debut->earnings, 4.2e6);
  EXPECT_EQ(s.residence, "");
  const auto lines = careerStatisticsLines(s);
  // Two lines more than 16: the debut title with its year, and its earnings. An empty country code
  // leaves residence blank.
  ASSERT_EQ(lines.size(), 18u);
  EXPECT_EQ(lines[15].value, "\t My Debut 2030");
  EXPECT_EQ(lines[16].heading, "\n\nDirectorial Debut Earnings");  // no trailing blank
  EXPECT_EQ(lines[16].value, "\t $4.2M");
  EXPECT_EQ(lines[17].value, "\t ");

  // Every principal feature at 1,000,000,000 or more: no lowest; none released: neither row.
  t.game.allBoxOfficeList[3].totalGross = 2e9;  // Gamma
  EXPECT_FALSE(careerStatistics(t.game, "US").lowestGrossing);
  TestGame fresh;
  // With no films every total reads $0, and the lowest and debut rows are dropped, leaving 14.
  const CareerStatistics none = careerStatistics(fresh.game, "US");
  const auto empty = careerStatisticsLines(none);
  ASSERT_EQ(empty.size(), 14u);
  EXPECT_EQ(empty[4].value, "\t $0");
  EXPECT_EQ(empty[5].value, "\t $0");
  EXPECT_EQ(empty[7].value, "\t $0 ($0 total)");
  EXPECT_EQ(empty[9].value, "\t 0");
  EXPECT_EQ(empty[10].value, "\t 0");
}

TEST_F(Career, DamagedAmountsShowEmptyNeverZero) {
  // Alpha's domestic row becomes NaN, which carries into the domestic total, and the philanthropy
  // bonus is infinite; both show as blank text rather than $0.
  t.game.allBoxOfficeList[0].totalGross = std::nan("");
  t.state().philanthropyBonus = std::numeric_limits<double>::infinity();
  const auto lines = careerStatisticsLines(careerStatistics(t.game, "US"));
  EXPECT_EQ(lines[3].value, "\t ");
  EXPECT_EQ(lines[5].value, "\t ");  // the domestic total holds the damaged gross
}

}  // namespace
}  // namespace lumora
