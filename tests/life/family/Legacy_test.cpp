/*
 * Tests buildLegacy, which sums a finished career from the game's lists into a Legacy record, and
 * the dynasty texts drawn from such a record. Films are matched by filmId against box-office rows.
 * The fixture therefore mixes extras, series, unacted and unreleased films to show which list each
 * figure is taken from. Ties in the biggest and longest figures go to the earlier entry, and the
 * dynasty helpers format names, years, counts and money for display.
 */
#include "life/family/Legacy.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/core/TestGame.hpp"

namespace lumora {
namespace {

using testing::TestGame;

// Makes a film released in week 10 that was acted in and is outside any season, unless told
// otherwise.
Film film(std::int64_t id, const std::string& title, std::int64_t type, std::int64_t principal,
          std::int64_t acted = 1, std::int64_t season = 0) {
  Film f;
  f.filmId = id;
  f.title = title;
  f.typeOfFilm = type;
  f.isPrincipal = principal;
  f.didAct = acted;
  f.seasonNumber = season;
  f.weekReleased = 10;
  return f;
}

BoxOffice gross(std::int64_t filmId, std::int64_t country, double total) {
  BoxOffice row;
  row.filmId = filmId;
  row.countryId = country;
  row.totalGross = total;
  return row;
}

class LegacyRecord : public ::testing::Test {
 protected:
  void SetUp() override {
    t.state().myName = "Alex";
    t.state().yearNumber = 2070;
    t.state().weekNumberForTracking = 100;
    Child heir;
    heir.birthYear = 2050;
    heir.imageString = "malechildb1.png";
    t.game.allChildList = {heir};
  }
  // buildLegacy is called with 0 and a net worth of 42, and the one child, born in 2050, gives the
  // successor's birth year.
  Legacy build() { return buildLegacy(t.game, 0, 42); }
  TestGame t;
};

TEST_F(LegacyRecord, ACareerWithoutBoxOfficeHasNoBiggestFilm) {
  t.game.allFilmList = {film(1, "Alone", 0, 1)};
  const Legacy legacy = build();
  // Without box-office rows no film qualifies, so the name stays empty and the gross stays zero.
  EXPECT_EQ(legacy.biggestFilmName, "");
  EXPECT_EQ(legacy.biggestFilmGross, 0);
  EXPECT_EQ(legacy.numOfFilms, 1);
  // With no about text, the record falls back on this stock biography.
  EXPECT_EQ(legacy.imbdBio,
            "Alex was that exceptional kind of star: a master of the screen, effortlessly captivating "
            "audiences in "
            "every role, across every genre.");
  EXPECT_EQ(legacy.causeOfDeath, "Passed away peacefully");
  EXPECT_EQ(legacy.netWorth, 42);
  EXPECT_EQ(legacy.yearBorn, 2005);
  EXPECT_EQ(legacy.successorBirthYear, 2050);
}

TEST_F(LegacyRecord, FilmsAndBoxOfficeAreCountedInTheirOwnLists) {
  // A released series and unreleased, extra and unacted films sit between the principal features,
  // so an index taken in the wrong list names the wrong film.
  Film unreleased = film(9, "Soon", 0, 1);
  // Released in the current week, 100, this film counts as unreleased.
  unreleased.weekReleased = 100;
  t.game.allFilmList = {
      film(5, "Extra Work", 0, 0), film(6, "Series", 1, 1, 1, 3),   unreleased,
      film(1, "Tie First", 0, 1),  film(7, "Not Mine", 0, 1, 0, 0), film(2, "Tie Second", 0, 1),
      film(3, "Small", 0, 1)};
  t.game.allBoxOfficeList = {gross(5, 0, 9e9), gross(2, 0, 300), gross(1, 1, 200), gross(1, 0, 100),
                             gross(3, 0, 50),  gross(7, 0, 4e9), gross(9, 0, 7e9), gross(2, 2, 0)};
  const Legacy legacy = build();
  // Tie First sums 200 + 100 = 300 across countries, the same as Tie Second's 300 + 0. The 9e9,
  // 4e9 and 7e9 rows belong to an extra, an unacted film and an unreleased film, and none of those
  // qualifies.
  EXPECT_EQ(legacy.biggestFilmName, "Tie First");  // equal totals: the earlier film
  EXPECT_EQ(legacy.biggestFilmGross, 300);
  // Extra Work, Tie First, Tie Second and Small: the extra counts, while the unacted and
  // unreleased films do not.
  EXPECT_EQ(legacy.numOfFilms, 4);  // released features acted in
  EXPECT_EQ(legacy.numOfSeries, 1);
  EXPECT_EQ(legacy.totalCredits, 6);
  // Domestic rows of principal films acted in, released or not: 300 + 100 + 50 + 7e9.
  EXPECT_EQ(legacy.domesticBoxOfficeEarnings, 7'000'000'450);
  EXPECT_EQ(legacy.longestSeriesName, "Series");
  EXPECT_EQ(legacy.longestSeriesSeasons, 3);
}

TEST_F(LegacyRecord, ATitleFilmedTwiceCountsByItsFirstFilmAndGrossesForBoth) {
  // Two films under one title: the domestic rows follow the first film's role, and each
  // principal feature of the title grosses every row of it.
  struct Case {
    std::vector<Film> films;
    std::int64_t domestic;
    std::string biggest;
    std::int64_t biggestGross;
  };
  const std::vector<Case> cases = {
      {{film(4, "Lead First", 0, 1), film(4, "Extra After", 0, 0)}, 150, "Lead First", 175},
      {{film(4, "Extra First", 0, 0), film(4, "Lead After", 0, 1)}, 0, "Lead After", 175},
      {{film(4, "Lead", 0, 1), film(4, "Lead Again", 0, 1), film(8, "Other", 0, 1)}, 150, "Lead", 175},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.films.front().title);
    t.game.allFilmList = c.films;
    // Film 4 has rows of 100 and 50 at home and 25 in country 3, so each qualifying film grosses
    // 175 and the home total is 150.
    t.game.allBoxOfficeList = {gross(4, 0, 100), gross(4, 3, 25), gross(4, 0, 50)};
    const Legacy legacy = build();
    EXPECT_EQ(legacy.domesticBoxOfficeEarnings, c.domestic);
    EXPECT_EQ(legacy.biggestFilmName, c.biggest);
    EXPECT_EQ(legacy.biggestFilmGross, c.biggestGross);
  }
}

TEST_F(LegacyRecord, SeriesRolesAwardsAndFamilyAreCounted) {
  t.game.allFilmList = {film(1, "One Season", 1, 1, 1, 1), film(2, "Watched", 1, 1, 0, 3),
                        film(3, "Later", 1, 1, 1, 3)};
  Ratings quiet;
  quiet.title = "Quiet";
  quiet.premiereViews = {500.0};
  Ratings empty;
  empty.title = "Empty";
  Ratings loud = quiet;
  loud.title = "Loud";
  // The biggest series is taken from premiere views. Loud and Tie share 900.9, and the earlier
  // one, Loud, wins, with its figure cut to 900; Empty has no views.
  loud.premiereViews = {900.9, 5.0};
  Ratings tie = loud;
  tie.title = "Tie";
  t.game.allRatings = {quiet, empty, loud, tie};
  Audition principal;
  principal.funnelStage = 3;
  principal.didAct = 1;
  principal.isPrincipal = 1;
  Audition extra = principal;
  extra.isPrincipal = 0;
  Audition notWrapped = principal;
  notWrapped.funnelStage = 2;
  // Only wrapped auditions (funnelStage 3) that were acted count: one principal and two extras,
  // while the stage-2 audition is left out.
  t.game.allAuditionList = {principal, extra, extra, notWrapped};
  const auto award = [](std::int64_t type, std::int64_t option, std::int64_t won) {
    Award a;
    a.filmType = type;
    a.awardOptionId = option;
    a.isWinner = won;
    return a;
  };
  // Film type 0 gives the three Oskar nominations; types 1 and 2 give the two Emme nominations, of
  // which one is counted as a win.
  t.game.allMovieAwards = {award(0, 6, 1), award(0, 9, 1), award(0, 2, 0), award(1, 7, 1), award(2, 3, 1)};
  Matches ex;
  ex.relationshipState = -1;
  Matches partner;
  partner.relationshipState = 3;
  // Exes are the matches with relationshipState -1, two of them here.
  t.game.allMatchesList = {ex, partner, ex};
  Child abandoned;
  abandoned.typeOfRelationship = -1;
  // The abandoned child still counts, so the heir and this child make two.
  t.game.allChildList.push_back(abandoned);
  t.state().aboutDescription = "Born on a stage.";
  // A saved fame level of 96 reads as A+.
  t.state().saveFameLevel = 96;
  t.state().myStudioName = "Unlaunched Studio";

  const Legacy legacy = build();
  EXPECT_EQ(legacy.biggestSeriesName, "Loud");
  EXPECT_EQ(legacy.biggestSeriesPremiere, 900);
  EXPECT_EQ(legacy.longestSeriesName, "Watched");  // acted in or not; the earlier of two at 3
  EXPECT_EQ(legacy.principalRoles, 1);
  EXPECT_EQ(legacy.extraRoles, 2);
  EXPECT_EQ(legacy.oskarNoms, 3);
  EXPECT_EQ(legacy.oskarWins, 1);  // option 9 is no film-show win
  EXPECT_EQ(legacy.emmeNoms, 2);
  EXPECT_EQ(legacy.emmeWins, 1);
  EXPECT_EQ(legacy.numberOfExes, 2);
  EXPECT_EQ(legacy.numberOfChildren, 2);
  EXPECT_EQ(legacy.imbdBio, "Born on a stage.");
  EXPECT_EQ(legacy.fameLevel, "A+");
  EXPECT_EQ(legacy.studioName, "Unlaunched Studio");
}

TEST(Dynasty, TextsOfARetiredLife) {
  TestGame t;
  t.state().myName = "Current";
  // With no legacy yet, the title uses the current player's name; once one is stored, it uses that
  // legacy's name.
  EXPECT_EQ(dynastyTitle(t.game), "Current's Dynasty");
  Legacy legacy;
  legacy.name = "Alex";
  legacy.fameLevel = "A";
  legacy.yearBorn = 2005;
  legacy.yearPassed = 2070;
  legacy.causeOfDeath = "Passed away peacefully";
  legacy.numOfFilms = 1200;
  legacy.numOfSeries = 3;
  legacy.oskarWins = 2;
  legacy.emmeWins = 1;
  legacy.numberOfChildren = 4;
  legacy.totalFollowers = 1'234'567;
  legacy.totalCredits = 12;
  legacy.principalRoles = 5;
  legacy.extraRoles = 7;
  legacy.biggestFilmName = "Big";
  legacy.biggestFilmGross = 2'500'000;
  legacy.netWorth = 1'200'000'000'000;
  t.game.allLegacyList = {legacy};
  EXPECT_EQ(dynastyTitle(t.game), "Alex's Dynasty");
  // The fame level is spelled out in capitals as a list, followed by the years from birth to
  // death.
  EXPECT_EQ(dynastyRowLine(legacy), "\nA LIST (2005 - 2070)");
  EXPECT_EQ(dynastySubtitle(legacy), "Beloved (2005 - 2070)");
  EXPECT_EQ(dynastyParentText(legacy), "");
  // The age of 65 is 2070 − 2005, and the counts carry thousands separators.
  EXPECT_EQ(
      dynastyStory(legacy),
      "\nAlex  lived a wonderful life and passed away peacefully at the age of 65. Throughout their career, "
      "Alex starred in 1,200 motion picture films and 3 television series.\n\nAlex left their mark on the "
      "entertainment winning 2 Oskars and 1 Emmes and is survived by 4 children.");
  const std::vector<DynastyStatistic> stats = dynastyStatistics(legacy);
  ASSERT_EQ(stats.size(), 9u);
  EXPECT_EQ(stats[1].value, "\n1,234,567");
  EXPECT_EQ(stats[2].value, "\n12 - 5 principal • 7 extra");
  EXPECT_EQ(stats[4].value, "\nBig • $2,500,000");
  EXPECT_EQ(stats[8].heading, "\n\nOskars");

  struct Worth {
    std::int64_t netWorth;
    const char* text;
  };
  // Money abbreviates with K, M and T suffixes and one decimal that drops when whole. Below 1,000
  // it stays plain, and a negative worth shows nothing.
  for (const Worth& w : {Worth{1'200'000'000'000, "$1.2T"}, Worth{999, "$999"}, Worth{1'500, "$1.5K"},
                         Worth{2'000'000, "$2M"}, Worth{-5, ""}}) {
    legacy.netWorth = w.netWorth;
    EXPECT_EQ(dynastyNetWorthText(legacy), w.text) << w.netWorth;
  }
  legacy.parentsNames = {"Pat"};
  EXPECT_EQ(dynastyParentText(legacy), "(child of Pat)");
  legacy.parentsNames = {"Pat", "Sam"};
  EXPECT_EQ(dynastyParentText(legacy), "(child of Pat and Sam)");
  // Indices outside the list, whether past its end or negative, give nullptr.
  EXPECT_EQ(legacyAt(t.game, 1), nullptr);
  EXPECT_EQ(legacyAt(t.game, -1), nullptr);
  EXPECT_EQ(legacyAt(t.game, 0)->name, "Alex");
}

}  // namespace
}  // namespace lumora
