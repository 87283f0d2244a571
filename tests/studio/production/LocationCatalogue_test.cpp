/*
 * Checks the film location catalogue that the game holds: the row count, unique ids with gaps
 * between them, the range of each row's fields, and a few sampled rows. It then checks that exotic
 * ratings are drawn from the game's random source on the first read only. Later reads return the
 * same stored vector, so a sort done by a caller lasts, and findFilmLocation still finds each row
 * by its id rather than by its position.
 */
#include "studio/production/LocationCatalogue.hpp"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "support/core/TestGame.hpp"

namespace lumora::testing {
namespace {

TEST(LocationCatalogueTest, NinetyThreePlacesEachWithAnIdOfItsOwn) {
  TestGame t;
  const std::vector<FilmLocation>& rows = filmLocationCatalogue(t.game);
  ASSERT_EQ(rows.size(), 93u);
  std::set<std::int64_t> ids;
  for (const FilmLocation& row : rows) {
    ids.insert(row.id);
    EXPECT_GE(row.genres.size(), 2u) << row.id;
    EXPECT_LE(row.genres.size(), 4u) << row.id;
    EXPECT_THAT(row.description, ::testing::EndsWith(".")) << row.id;
    EXPECT_THAT(row.description,
                ::testing::AnyOf(::testing::HasSubstr("ideal for"), ::testing::HasSubstr("perfect for")))
        << row.id;
    EXPECT_GE(row.exoticRating, 10);
    EXPECT_LE(row.exoticRating, 100);
  }
  EXPECT_EQ(ids.size(), 93u);
  // Ids run past 93 and skip these four, so a row's id is not its index plus one.
  for (std::int64_t missing : {42, 47, 76, 77}) EXPECT_EQ(ids.count(missing), 0u) << missing;

  const struct {
    std::int64_t id;
    const char* city;
    const char* country;
    std::vector<std::string> genres;
  } samples[] = {{1, "Salar de Uyuni", "Bolivia", {"Sci-Fi", "Post-Apocalyptic"}},
                 {67, "Tombstone", "USA", {"Western", "Drama"}},
                 {68, "Normandy", "France", {"War", "Drama"}},
                 {96, "Hiroshima", "Japan", {"War", "Drama"}},
                 {97, "Hanoi", "Vietnam", {"War", "Historical"}},
                 {94, "Bali", "Indonesia", {"Romantic", "Romance", "Adventure", "Thriller"}}};
  for (const auto& s : samples) {
    const FilmLocation* row = findFilmLocation(t.game, s.id);
    ASSERT_TRUE(row) << s.id;
    EXPECT_EQ(row->city, s.city);
    EXPECT_EQ(row->country, s.country);
    EXPECT_EQ(row->genres, s.genres);
  }
  EXPECT_EQ(
      findFilmLocation(t.game, 1)->description,
      "A unique salt flat in the Andes Mountains, perfect for a science fiction or post-apocalyptic movie.");
  EXPECT_EQ(findFilmLocation(t.game, 58)->description,
            "A stunning Buddhist monastery perched high in the mountains, ideal for spiritual or documentary "
            "films.");
  EXPECT_EQ(findFilmLocation(t.game, 18)->description, findFilmLocation(t.game, 40)->description);
  // Index 66 holds id 96, so a row's position in the vector and its id differ.
  EXPECT_EQ(rows[66].city, "Hiroshima");  // in its place in the list, with its own id
}

TEST(LocationCatalogueTest, RatingsAreDrawnOnceAtTheFirstReadAndASortLasts) {
  TestGame t;
  // The scripted draws 0, 90 and 45 become ratings 10, 100 and 55, so each rating is 10 plus its
  // draw, which keeps it within the 10 to 100 range checked above.
  t.random.ints({0, 90, 45});
  std::vector<FilmLocation>& rows = filmLocationCatalogue(t.game);
  EXPECT_EQ(rows[0].exoticRating, 10);
  EXPECT_EQ(rows[1].exoticRating, 100);
  EXPECT_EQ(rows[2].exoticRating, 55);
  EXPECT_EQ(t.random.pendingInts(), 0u);

  // The sort reorders the vector the game owns, and the next read must return it as the sort left
  // it, not rebuilt.
  std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.city < b.city; });
  t.random.ints({7});
  const std::vector<FilmLocation>& again = filmLocationCatalogue(t.game);
  EXPECT_EQ(again.front().city, "Angkor Wat");
  EXPECT_EQ(t.random.pendingInts(), 1u);  // no draw on later reads
  // Id 2 keeps the 100 drawn for the second row, found by id after the sort has moved it.
  EXPECT_EQ(findFilmLocation(t.game, 2)->exoticRating, 100);
}

}  // namespace
}  // namespace lumora::testing
