/*
 * Covers award summaries and award rows. playerAwardSummary and titleAwardSummary reduce a list of
 * awards to a headline with win and nomination counts, and the nomination count includes the wins.
 * The rows give each award a show heading, a category, and the film with the year before the
 * award. awardsListContent picks either the player's awards or one title's.
 */
#include "career/database/FilmDatabaseAwards.hpp"

#include <gtest/gtest.h>

#include "career/database/DatabaseTestRecords.hpp"
#include "support/core/TestGame.hpp"

namespace lumora::testing {
namespace {

// (awardOptionId, filmType, isWinner, nameOfAward)
struct Entry {
  // Becomes awardOptionId; the title texts checked below are chosen by this id.
  std::int64_t option;
  // 0 counts toward Oskars and 1 toward Emmes in the player's summary.
  std::int64_t filmType;
  std::int64_t isWinner;
  const char* nameOfAward;
};

// Every award built here belongs to film 1, the player and year 2027; only option, type, outcome
// and category vary.
std::vector<Award> entries(std::initializer_list<Entry> list) {
  std::vector<Award> awards;
  for (const Entry& e : list)
    awards.push_back(award(e.option, 1, e.filmType, e.isWinner, "Alex Reed", 2027, e.nameOfAward));
  return awards;
}

TEST(PlayerAwardSummary, HeadlinesInRuleOrder) {
  // Each case pairs an award list with its expected headline, wins and nominations. Two or more
  // wins of one show give a "Won" count that lists both shows when both were won. One Oskar win
  // beside a nomination, or one win of each show, names the headline after the last win. With no
  // wins the nominations are counted, and the player's text says "Emmes" even for one.
  const struct {
    std::vector<Award> awards;
    AwardSummary summary;
  } cases[] = {
      {{}, {"No Awards", 0, 0}},
      {entries({{0, 0, 1, "Actor in a Leading Role"},
                {1, 0, 1, "Actor in a Supporting Role"},
                {10, 1, 1, "Lead Actor"}}),
       {"Won 2 Oskars, 1 Emmes", 3, 3}},
      {entries({{0, 0, 1, "Actor in a Leading Role"}, {1, 0, 1, "Actor in a Supporting Role"}}),
       {"Won 2 Oskars", 2, 2}},
      {entries({{0, 0, 1, "Actor in a Leading Role"}, {3, 0, 0, "Actress in a Supporting Role"}}),
       {"Best Performance by an Actor in a Leading Role", 1, 2}},
      // The last win in list order names the headline, a television one by its own name.
      {entries({{0, 0, 1, "Actor in a Leading Role"}, {10, 1, 1, "Outstanding Lead Actor"}}),
       {"Outstanding Lead Actor", 2, 2}},
      {entries({{10, 1, 1, "Outstanding Lead Actor"}, {12, 1, 1, "Outstanding Supporting Actor"}}),
       {"Won 2 Emmes", 2, 2}},
      {entries({{0, 0, 0, "A"}, {1, 0, 0, "B"}, {10, 1, 0, "C"}}), {"Nominated for 2 Oskars, 1 Emmes", 0, 3}},
      {entries({{0, 0, 0, "A"}, {10, 1, 0, "C"}, {11, 1, 0, "D"}}), {"Nominated for 1 Oskar, 2 Emmes", 0, 3}},
      {entries({{0, 0, 0, "A"}}), {"Nominated for 1 Oskar", 0, 1}},
      {entries({{10, 1, 0, "C"}}), {"Nominated for 1 Emmes", 0, 1}},
  };
  for (const auto& c : cases) EXPECT_EQ(playerAwardSummary(c.awards), c.summary) << c.summary.headline;
  // The count text keeps plural words even for 1.
  EXPECT_EQ(winsAndNominationsText(1, 2), "1 wins & 2 nominations");
}

TEST(TitleAwardSummary, OskarsForFilmsEmmesForEveryOtherKind) {
  const std::vector<Award> oneWinOfTwo = entries({{4, 0, 0, "Directing"}, {6, 0, 1, "Writing"}});
  // One win among two nominations names the headline after the winning option, here 6 as Best
  // Original Screenplay, not after the award's own category text.
  EXPECT_EQ(titleAwardSummary(oneWinOfTwo, kFeatureFilm),
            (AwardSummary{"Oskar Winner for Best Original Screenplay", 1, 2}));
  EXPECT_EQ(titleAwardSummary({}, kFeatureFilm), (AwardSummary{"No Awards", 0, 0}));
  // A title's summary uses the show of the title kind passed in: feature films read Oskar, while
  // television series and short films read Emme. One nomination reads "Emme" in the singular,
  // unlike the player's summary.
  EXPECT_EQ(titleAwardSummary(entries({{9, 1, 0, "W"}}), kTelevisionSeries),
            (AwardSummary{"Nominated for 1 Emme", 0, 1}));
  EXPECT_EQ(titleAwardSummary(entries({{9, 1, 0, "W"}, {7, 1, 0, "S"}, {8, 1, 0, "D"}}), kTelevisionSeries),
            (AwardSummary{"Nominated for 3 Emmes", 0, 3}));
  EXPECT_EQ(titleAwardSummary(entries({{0, 0, 0, "A"}, {1, 0, 0, "B"}}), kFeatureFilm),
            (AwardSummary{"Nominated for 2 Oskars", 0, 2}));
  EXPECT_EQ(titleAwardSummary(entries({{5, 0, 1, "P"}, {0, 0, 1, "A"}}), kFeatureFilm),
            (AwardSummary{"Won 2 Oskars", 2, 2}));
  EXPECT_EQ(titleAwardSummary(entries({{7, 1, 1, "S"}, {13, 1, 1, "X"}}), kShortFilm),
            (AwardSummary{"Won 2 Emmes", 2, 2}));

  const std::pair<std::int64_t, const char*> winners[] = {
      {2, "Best Performance by an Actor in a Leading Role"},
      {4, "Oskar Winner for Best Director"},
      {5, "Best Motion Picture of the Year"},
      {7, "Outstanding Drama Series"},
      {8, "Outstanding Directing for a Drama"},
      {9, "Outstanding Writing For A Drama Series"},
      {10, "Outstanding Lead Actor"},
      {11, "Outstanding Lead Actress"},
      {12, "Outstanding Supporting Actor"},
      {13, "Outstanding Supporting Actress"}};
  // These awards differ only in option id, so the winner text follows the option alone.
  for (const auto& [option, text] : winners)
    EXPECT_EQ(titleWinnerText(award(option, 1, 0, 1)), text) << option;
}

TEST(AwardRows, HeadingCategoryAndTheYearBefore) {
  const Award win = award(0, 1, 0, 1, "Alex Reed", 2027, "Actor in a Leading Role", "The Last Human");
  // The heading joins the show, the outcome and the award year; the film's year is the award year
  // minus one, 2027 → 2026.
  const AwardRowText row{"Oskar [Winner] (2027)", "Best Performance by an Actor in a Leading Role",
                         "The Last Human", " (2026)"};
  EXPECT_EQ(awardsListRow(win), row);
  EXPECT_EQ(profileAwardRow(win), row);

  const Award writing =
      award(9, 1, 1, 0, "Alex Reed", 2027, "Outstanding Writing For A Drama Series", "Roommates");
  EXPECT_EQ(awardsListRow(writing).heading, "Emme [Nominee] (2027)");
  EXPECT_EQ(awardsListRow(writing).category, "Outstanding Writing For A Drama Series");
  // The profile's short list calls every category a performance.
  EXPECT_EQ(profileAwardRow(writing).category,
            "Best Performance by an Outstanding Writing For A Drama Series");

  EXPECT_EQ(awardsListRow(award(4, 1, 0, 0)).category, "Best Director");
  EXPECT_EQ(awardsListRow(award(5, 1, 0, 0)).category, "Best Motion Picture");
  EXPECT_EQ(awardsListRow(award(6, 1, 0, 0)).category, "Best Original Screenplay");
  // filmType 3 belongs to neither show and gets an empty heading.
  EXPECT_EQ(awardsListRow(award(4, 1, 3, 0)).heading, "");
}

TEST(AwardsListContent, PlayersNewestFirstOrOneTitleInListOrder) {
  TestGame t;
  Game& game = t.game;
  game.state.myName = "Alex Reed";
  Film season = careerFilm(5, "The Roommates", kTelevisionSeries);
  season.seasonNumber = 2;
  game.allFilmList = {careerFilm(4, "The Last Human"), season};
  game.allMovieAwards = {award(0, 4, 0, 0, "Alex Reed", 2026), award(10, 5, 1, 1, "Alex Reed", 2027),
                         award(1, 4, 0, 1, "Alex Reed", 2026), award(7, 5, 1, 0, "Alexander Reed", 2025)};
  for (std::size_t i = 0; i < game.allMovieAwards.size(); ++i)
    game.allMovieAwards[i].id = static_cast<std::int64_t>(i);
  auto ids = [](const std::vector<Award>& awards) {
    std::vector<std::int64_t> out;
    for (const Award& a : awards) out.push_back(a.id);
    return out;
  };

  // With no title selected, the list holds awards under the player's exact name, latest year first
  // with ties in list order: id 1 (2027), then ids 0 and 2 (2026). The award under the longer name
  // is left out.
  AwardsListContent mine = awardsListContent(game);
  EXPECT_EQ(mine.subHeader, "Alex Reed");
  EXPECT_EQ(ids(mine.allAwards), (std::vector<std::int64_t>{1, 0, 2}));

  game.selection.showSelectedFilmAwardsOnly = 1;
  game.selection.selectedFilmId = 5;
  // With one title selected, every award of that film counts whatever the name, in list order. For
  // a series the sub header adds the season.
  AwardsListContent title = awardsListContent(game);
  EXPECT_EQ(title.subHeader, "The Roommates Season 2 (2026)");
  EXPECT_EQ(ids(title.allAwards), (std::vector<std::int64_t>{1, 3}));  // another name's award too
  game.selection.selectedFilmId = 4;
  EXPECT_EQ(awardsListContent(game).subHeader, "The Last Human (2026)");
  // An id matching no film leaves the sub header unset and finds no awards.
  game.selection.selectedFilmId = 99;
  EXPECT_FALSE(awardsListContent(game).subHeader.has_value());
  EXPECT_TRUE(awardsListContent(game).allAwards.empty());
}

}  // namespace
}  // namespace lumora::testing
