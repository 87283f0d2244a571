/*
 * Checks that the award-option table and the nomination code agree. One test reads
 * awardOptionsTable and ties the words "Lead" and "Support" in a name to the row's gender and
 * roleType. The other runs twenty years of film and TV nominations for a player of each sex and
 * collects every category id that ends up in allMovieAwards.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "career/reviews_awards/AwardNominations.hpp"
#include "state/content/GameContent.hpp"
#include "support/core/TestGame.hpp"

namespace lumora {
namespace {

using testing::TestGame;

// A plain case-sensitive substring search, so a lower-case "lead" would not count.
bool contains(const std::string& text, const char* word) {
  return text.find(word) != std::string::npos;
}

// What the announcement and the achievements rely on: the words "Lead" and "Support" sort the
// acting categories, and each show has one of each for each sex.
TEST(AwardCategories, OnlyActingCategoriesNameLeadOrSupportAndEachShowHasOneOfEachPerSex) {
  // Keyed by show type, sex and kind; eight keys are expected (two shows times two sexes times two
  // kinds), each counted once.
  std::map<std::tuple<std::int64_t, std::int64_t, std::string>, int> perShowSexAndKind;
  for (const AwardOptions& row : awardOptionsTable()) {
    const bool lead = contains(row.awardName, "Lead");
    const bool support = contains(row.awardName, "Support");
    // Gender -1 marks rows not tied to a sex; they may name neither word and must be "Movie" or
    // "TV" rows.
    if (row.gender == -1) {
      EXPECT_FALSE(lead || support) << row.awardName;
      EXPECT_TRUE(row.roleType == "Movie" || row.roleType == "TV") << row.awardName;
      continue;
    }
    // Exactly one of the two words, never both and never neither, for a sexed row.
    EXPECT_NE(lead, support) << row.awardName;
    EXPECT_EQ(row.roleType, lead ? "Lead" : "Support") << row.awardName;
    perShowSexAndKind[{row.typeOfFilm, row.gender, row.roleType}] += 1;
  }
  EXPECT_EQ(perShowSexAndKind.size(), 8u);
  for (const auto& [key, count] : perShowSexAndKind) EXPECT_EQ(count, 1);
}

// Metascore 100, a drama genre and named director and writer, so the candidate can qualify for
// every category; the caller sets the release year.
Film candidate(std::int64_t filmId, std::int64_t type, const std::string& role) {
  Film film{};
  film.filmId = filmId;
  film.typeOfFilm = type;
  film.role = role;
  film.title = "Title " + std::to_string(filmId);
  film.genres = {"Drama"};
  film.imbdMetascore = 100;
  film.directorName = "Dee Rector";
  film.writerName = "Ria Writer";
  return film;
}

// Many years of nominations for every kind of role: only the player's own sex's acting
// categories ever appear, beside the shows' other categories.
std::set<std::int64_t> categoriesNominated(bool male) {
  TestGame t(KeyValueStore::openInMemory(), male ? 11 : 12);
  t.state().isMale = male;
  t.state().myName = "Sam Lee";
  std::int64_t filmId = 1;
  // Twenty years, 2026 to 2045. The list is cleared each year, so only the eight films released
  // the year before (four roles times two types) are candidates.
  for (std::int64_t year = 2026; year < 2046; ++year) {
    t.state().yearNumber = year;
    t.game.allFilmList.clear();
    for (const char* role : {"Lead", "Support", "Series Regular", "Recurring"}) {
      for (std::int64_t type : {kFeatureFilm, kTelevisionSeries}) {
        Film film = candidate(filmId++, type, role);
        film.yearReleased = year - 1;
        t.game.allFilmList.push_back(film);
      }
    }
    // Week 3 is the film show's week and week 7 the television show's; in any other week the calls
    // do nothing.
    t.state().weekNumber = 3;
    nominateFilmAwards(t.game);
    t.state().weekNumber = 7;
    nominateTVAwards(t.game);
  }
  std::set<std::int64_t> ids;
  for (const Award& award : t.game.allMovieAwards) ids.insert(award.awardOptionId);
  return ids;
}

TEST(AwardCategories, APlayersRecordsCarryOnlyTheirOwnSexsActingCategories) {
  // A male player is expected to get 0 and 1 (film) and 10 and 12 (TV) as acting categories, a
  // female player 2, 3, 11 and 13; 4 to 9 are shared by both.
  EXPECT_EQ(categoriesNominated(true), (std::set<std::int64_t>{0, 1, 4, 5, 6, 7, 8, 9, 10, 12}));
  EXPECT_EQ(categoriesNominated(false), (std::set<std::int64_t>{2, 3, 4, 5, 6, 7, 8, 9, 11, 13}));
}

}  // namespace
}  // namespace lumora
