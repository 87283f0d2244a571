/*
 * Tests the player's standing among the bankable stars. playerStanding totals domestic box office
 * over the films that count for the player, and standingParagraph puts the result into styled
 * words. rankedWithPlayer and bankableRowText place the player among the 100 stars, and
 * recordBankableHighs keeps the best figures in the state and the store. The fixture's release
 * adds a film with a domestic row and a foreign row. A row-by-row reference search is checked
 * against playerStanding as the lists grow step by step.
 */
#include "career/database/BankableStanding.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

#include "career/database/DatabaseTestRecords.hpp"
#include "platform/foundation/Formatting.hpp"
#include "support/core/TestGame.hpp"

namespace lumora::testing {
namespace {

class BankableStandingTest : public ::testing::Test {
 protected:
  BankableStandingTest() {
    setCurrentLocale("en_US");
    game.state.myName = "Alex Reed";
    game.state.isMale = true;
  }
  ~BankableStandingTest() override { setCurrentLocale(""); }

  // A released film of the career with its domestic row (and a foreign one that never counts).
  void release(std::int64_t filmId, const std::string& role, std::int64_t isPrincipal, std::int64_t didAct,
               double domestic, double budget) {
    Film f = careerFilm(filmId, "Film " + std::to_string(filmId));
    f.role = role;
    f.isPrincipal = isPrincipal;
    f.didAct = didAct;
    f.budget = budget;
    game.allFilmList.push_back(f);
    // The fourth argument of the country 0 row is the figure that playerStanding sums; the foreign
    // row's nine-fold figure must never reach the total.
    game.allBoxOfficeList.push_back(boxOfficeRow(filmId, 0, domestic / 4, domestic));
    game.allBoxOfficeList.push_back(boxOfficeRow(filmId, 1, domestic, domestic * 9));
  }
  void castAs(std::int64_t filmId, const std::string& name) {
    // Adds a cast entry under a name; whether a film counts can depend on a name in its cast
    // matching the player's.
    CastMember c;
    c.filmId = filmId;
    c.castId = 999;
    c.name = name;
    game.allCastMembers.push_back(c);
  }
  std::string paragraph(const PlayerStanding& s) {
    return standingParagraph(game, s, Face::Bold).plainText();
  }

  TestGame t;
  // game binds to t.game, so t must be declared first for it to be built before the reference is
  // taken.
  Game& game = t.game;
};

TEST_F(BankableStandingTest, AnUnknownIsRankedLastInGoldAndChangesNoHighs) {
  const PlayerStanding standing = playerStanding(game);
  EXPECT_EQ(standing.filmCount, 0);
  EXPECT_EQ(paragraph(standing),
            "Alex Reed is an unknown, struggling Actor, with dreams of landing on the Bankable 100 one day.");
  game.state.isMale = false;
  EXPECT_NE(paragraph(standing).find("struggling Actress,"), std::string::npos);

  const std::vector<Bankable> ranking =
      rankedWithPlayer(game.listOfBankableStars, playerBankableEntry(game, standing));
  // 100 stars plus the player; an unknown lands at index 100 with a "- " prefix and is
  // highlighted.
  ASSERT_EQ(ranking.size(), 101u);
  const BankableRowText last = bankableRowText(ranking, 100, game.state.myName);
  EXPECT_EQ(last.name, "- Alex Reed");
  EXPECT_TRUE(last.highlighted);
  EXPECT_EQ(bankableRowText(ranking, 0, game.state.myName).name, "1. " + game.listOfBankableStars[0].name);

  // With a gross of 0 neither high changes, and neither key is written to the store.
  recordBankableHighs(game, standing);
  EXPECT_EQ(game.state.mostBankableStar, 0);
  EXPECT_FALSE(t.store->hasKey("mostBankableStar"));
  EXPECT_FALSE(t.store->hasKey("mostReturnPerDollar"));
}

TEST_F(BankableStandingTest, OutgrossingTheHundredthStarPushesItToTheLastRow) {
  game.state.saveFameLevel = 3;
  // 1,695,000,000 is just above the hundredth star's $1,693,798,558, so the player takes index 99,
  // numbered "100.", and that star drops to the unnumbered last row.
  release(1, "Lead", 1, 1, 1'695'000'000, 100'000'000);
  const PlayerStanding standing = playerStanding(game);
  EXPECT_EQ(standing.totalGross, 1'695'000'000);
  const Bankable me = playerBankableEntry(game, standing);
  EXPECT_EQ(me.id, 100000);
  // The rating and last week's rating both take saveFameLevel, 3 here.
  EXPECT_EQ(me.rating, 3);
  EXPECT_EQ(me.lastWeekRating, 3);
  EXPECT_EQ(me.relationship, 0.0);
  const std::vector<Bankable> ranking = rankedWithPlayer(game.listOfBankableStars, me);
  const BankableRowText mine = bankableRowText(ranking, 99, game.state.myName);
  EXPECT_EQ(mine.name, "100. Alex Reed");
  EXPECT_FALSE(mine.highlighted);
  const BankableRowText last = bankableRowText(ranking, 100, game.state.myName);
  EXPECT_EQ(last.name, "- " + game.listOfBankableStars[99].name);
  EXPECT_FALSE(last.highlighted);
  EXPECT_EQ(last.gross, "$1,693,798,558");
  EXPECT_EQ(last.movies, "\n36 ");
  EXPECT_EQ(last.average, "\n$47,049,960 ");

  // A star with the same gross stays ahead of the player.
  Bankable tie = game.listOfBankableStars[99];
  tie.totalGross = 1'695'000'000;
  // On an equal gross the star is placed first.
  const std::vector<Bankable> tied = rankedWithPlayer({tie}, me);
  EXPECT_EQ(tied[0].name, tie.name);
}

TEST_F(BankableStandingTest, WhichFilmsCountAndTheRoleBestKnownFor) {
  release(1, "Lead", 1, 1, 100'000'000, 50'000'000);
  release(2, "Support", 1, 1, 40'000'000, 20'000'000);
  release(3, "Lead", 1, 1, 60'000'000, 30'000'000);
  release(4, "Extra", 0, 1, 900'000'000, 1);            // background role, not in the cast: out
  release(5, "Director", 2, 0, 10'000'000, 5'000'000);  // own studio title, in its cast: "Lead"
  castAs(5, "Alex Reed");
  release(6, "None", 0, 0, 70'000'000, 1);  // an investment cast under an old name: out
  castAs(6, "Alexander Reed");
  game.allBoxOfficeList.push_back(boxOfficeRow(77, 0, 1, 5e9));  // no film record: out

  const PlayerStanding standing = playerStanding(game);
  // Films 1, 2, 3 and 5 count. That gives 100M + 40M + 60M + 10M = 210M gross, 105M of budget,
  // 210M / 4 = 52.5M average and a return of 210 / 105 = 2.00. Film 5 counts as "Lead", so Lead is
  // held 3 times.
  EXPECT_EQ(standing.filmCount, 4);
  EXPECT_EQ(standing.totalGross, 210'000'000);
  EXPECT_EQ(standing.totalBudget, 105'000'000);
  EXPECT_EQ(standing.average, 52'500'000);
  EXPECT_EQ(standing.bestRole, "Lead");
  EXPECT_EQ(standing.bestRoleCount, 3);
  EXPECT_EQ(paragraph(standing),
            "Alex Reed is best known as a Leading Actor based on credits in that role in 3 films, with "
            "$210,000,000 in "
            "domestic box office earnings. On average, for every $1.00 invested into production, you "
            "returned $2.00");
  const StyledText text = standingParagraph(game, standing, Face::Bold);
  // The role phrase gets the DemiBold run, and a return of at least a dollar is shown in green.
  EXPECT_EQ(text.runs()[1].face, Face::DemiBold);
  EXPECT_EQ(text.runs().back().color, palette::greenPaletteUI);

  recordBankableHighs(game, standing);
  EXPECT_EQ(t.store->doubleForKey("mostBankableStar"), 210'000'000);
  EXPECT_EQ(t.store->doubleForKey("mostReturnPerDollar"), 2.0);
  // Opening again with nothing new changes neither; a lower figure never lowers them.
  recordBankableHighs(game, standing);
  PlayerStanding lower = standing;
  lower.totalGross = 1;
  // A lower gross passed after the higher one leaves the saved high at 210,000,000.
  recordBankableHighs(game, lower);
  EXPECT_EQ(game.state.mostBankableStar, 210'000'000);
  EXPECT_EQ(game.state.mostReturnPerDollar, 2.0);
}

TEST_F(BankableStandingTest, OtherRolesAndReturnsBelowADollar) {
  release(1, "Star", 1, 1, 30'000'000, 40'000'000);
  const PlayerStanding standing = playerStanding(game);
  const StyledText text = standingParagraph(game, standing, Face::Bold);
  // A role with no phrase of its own is printed as given, in the face passed in.
  EXPECT_EQ(text.runs()[1].text, "Star");
  EXPECT_EQ(text.runs()[1].face, Face::Bold);
  // 30M / 40M = 0.75, printed with an x and in pink because it is below a dollar.
  EXPECT_EQ(text.runs().back().text, "$0.75x");
  EXPECT_EQ(text.runs().back().color, palette::pinkPaletteUI);
  EXPECT_EQ(rolePhrase("Support", false), "Supporting Actress");

  // No budget: no return sentence, and the best return stays.
  game.allFilmList[0].budget = 0;
  // With a budget of 0 no return is computed, so the sentence is dropped and the saved return is
  // left alone, while the gross high is still written.
  const PlayerStanding free = playerStanding(game);
  EXPECT_EQ(paragraph(free).find("On average"), std::string::npos);
  recordBankableHighs(game, free);
  EXPECT_FALSE(t.store->hasKey("mostReturnPerDollar"));
  EXPECT_EQ(t.store->doubleForKey("mostBankableStar"), 30'000'000);
}

// The standing as the row filters give it, one domestic row at a time.
PlayerStanding standingRowByRow(const Game& game) {
  std::vector<BoxOffice> domestic;
  for (const BoxOffice& row : game.allBoxOfficeList)
    if (row.countryId == 0) domestic.push_back(row);
  PlayerStanding standing;
  std::map<std::string, std::int64_t> roles;
  for (std::size_t i = 0; i < domestic.size(); ++i) {
    const std::vector<Film> films = filmsForBoxOfficeAt(game.allFilmList, domestic, i);
    if (films.empty()) continue;
    bool inCast = false;
    for (const CastMember& c : castMembersForBoxOfficeAt(game.allCastMembers, domestic, i))
      inCast = inCast || c.name == game.state.myName;
    const Film& film = films.front();
    // An acted film counts when the player is in its cast or the part is principal; any other film
    // counts only when the player is in its cast. Film 4, an acted extra, is out until castAs(4)
    // adds the player.
    if (!(film.didAct == 1 ? inCast || film.isPrincipal == 1 : inCast)) continue;
    ++standing.filmCount;
    standing.totalGross += domestic[i].totalGross;
    standing.totalBudget += film.budget;
    // A principal film counts under its own role; any other counted film counts as "Lead".
    ++roles[film.isPrincipal == 1 ? film.role : "Lead"];
  }
  for (const auto& [role, count] : roles) standing.bestRoleCount = std::max(standing.bestRoleCount, count);
  return standing;
}

TEST_F(BankableStandingTest, TheStandingAgreesWithARowByRowSearchAsTheCareerGrows) {
  // Each step appends to the lists; the standing is compared after every one.
  const std::vector<std::function<void()>> steps = {
      [&] { release(1, "Lead", 1, 1, 100, 50); },
      [&] { release(2, "Support", 1, 1, 40, 20); },
      [&] {  // a second record of a title: its first one decides
        release(1, "Support", 0, 0, 7, 3);
      },
      [&] { release(3, "Director", 2, 0, 10, 5); },
      [&] { castAs(3, "Alex Reed"); },             // now in the studio title's cast
      [&] { castAs(2, "Someone Else"); },          // another name changes nothing
      [&] { release(4, "Extra", 0, 1, 900, 1); },  // background, not in the cast
      [&] { castAs(4, "Alex Reed"); },             // acted and in the cast: counts
      [&] { game.allBoxOfficeList.push_back(boxOfficeRow(77, 0, 1, 5e9)); },  // no film
      [&] { castAs(77, "Alex Reed"); },
      [&] { game.allBoxOfficeList.push_back(boxOfficeRow(2, 0, 1, 11)); },  // a second domestic row
      [&] { game.state.myName = "Alexander Reed"; },  // renamed: the cast no longer matches
  };
  // Comparing after every step catches a standing that goes stale as films, cast names and rows
  // are added.
  for (std::size_t i = 0; i < steps.size(); ++i) {
    steps[i]();
    const PlayerStanding indexed = playerStanding(game);
    const PlayerStanding searched = standingRowByRow(game);
    SCOPED_TRACE("after step " + std::to_string(i));
    EXPECT_EQ(indexed.filmCount, searched.filmCount);
    EXPECT_EQ(indexed.totalGross, searched.totalGross);
    EXPECT_EQ(indexed.totalBudget, searched.totalBudget);
    EXPECT_EQ(indexed.bestRoleCount, searched.bestRoleCount);
  }
  // Renamed, only the principal roles count: film 1's two domestic rows and film 2's two.
  EXPECT_EQ(playerStanding(game).filmCount, 4);
  // 100 + 7 from film 1's two domestic rows, plus 40 + 11 from film 2's two, gives 158.
  EXPECT_EQ(playerStanding(game).totalGross, 158);
}

TEST_F(BankableStandingTest, RowFiltersKeepTheirIndexInRange) {
  release(1, "Lead", 1, 1, 10, 1);
  // The filters take an index into the list they are given; here index 1 is the foreign row, and 2
  // is past the end and gives an empty result.
  EXPECT_EQ(filmsForBoxOfficeAt(game.allFilmList, game.allBoxOfficeList, 1).size(), 1u);
  EXPECT_TRUE(filmsForBoxOfficeAt(game.allFilmList, game.allBoxOfficeList, 2).empty());
  castAs(1, "Someone");
  EXPECT_EQ(castMembersForBoxOfficeAt(game.allCastMembers, game.allBoxOfficeList, 0).size(), 1u);
}

}  // namespace
}  // namespace lumora::testing
