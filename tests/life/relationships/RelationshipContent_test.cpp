/*
 * Pins content rows at the indices the relationship rules read. These cover named occupations with
 * their pay, interests and taglines. They also cover the pickup lines and chirps with the player's
 * name filled in, and the 176 favorite films, each with a title, a director and a year from 2004
 * to 2023.
 */
#include "life/relationships/RelationshipContent.hpp"

#include <gtest/gtest.h>

#include <string>

#include "state/content/GameContent.hpp"

namespace lumora {
namespace {

TEST(DatingContent, NamedRowsAndThePlayersNameStandWhereTheRulesReadThem) {
  EXPECT_EQ(datingOccupations()[0].occupation, "Bartender");
  EXPECT_EQ(datingOccupations()[31].occupation, "Doctor");
  EXPECT_DOUBLE_EQ(datingOccupations()[31].weeklyPay, 5000.0);
  EXPECT_EQ(datingOccupations()[43].occupation, "Dentist");
  EXPECT_EQ(matchInterests()[0], "Soccer");
  EXPECT_EQ(matchInterests()[52], "Soccer");
  EXPECT_EQ(matchInterests()[77], "Brunch");
  EXPECT_EQ(femaleTagLines()[42], femaleTagLines()[52]);
  EXPECT_EQ(femaleTagLines()[9].back(), ' ');  // this tagline keeps its trailing blank
  const auto lines = pickupLines("Sam");
  EXPECT_EQ(lines[42], "Hi my name is Sam if anyone is looking to make a mistake tonight.");
  EXPECT_EQ(lines[43], "Hi. I'm Sam. In case anyone wants to lower their standards.");
  EXPECT_EQ(lines[40], lines[77]);
  // Entry 82 is left with no unfilled name placeholder.
  EXPECT_EQ(lines[82].find("{myName}"), std::string::npos);
  const auto chirps = relationshipChirps("Sam");
  EXPECT_EQ(chirps[2], "Sam I want to be with you until my last chirp.");
  EXPECT_EQ(chirps[6], "Introducing my ride-or-die, partner in crime, and true love. 🚴💀👮 Sam❤️");
  ASSERT_EQ(favoriteFilms().size(), 176u);
  for (const FavoriteFilm& film : favoriteFilms()) {
    EXPECT_FALSE(film.title.empty());
    EXPECT_FALSE(film.director.empty()) << film.title;
    EXPECT_GE(film.year, 2004) << film.title;
    EXPECT_LE(film.year, 2023) << film.title;
  }
}

}  // namespace
}  // namespace lumora
