/*
 * Tests the capitalising and trimming of artist names, and the name-change dictionary keyed by
 * star id. The dictionary is stored whole as a keyed archive and read back into the game's state
 * on a later load.
 */
#include "career/database/CastNameChanges.hpp"

#include <gtest/gtest.h>

#include "platform/foundation/Console.hpp"
#include "platform/foundation/KeyedArchive.hpp"
#include "support/core/TestGame.hpp"

namespace lumora::testing {
namespace {

TEST(CastNameChanges, NamesAreCapitalisedThenTrimmed) {
  // Each word's first letter is raised and the rest lowered. The ends are trimmed but the spaces
  // inside are kept, and letters after an apostrophe or hyphen stay lower case.
  EXPECT_EQ(normalisedArtistName("  mARIA   de la cruz  "), "Maria   De La Cruz");
  EXPECT_EQ(normalisedArtistName("\n zoë o'neil-smith\t"), "Zoë O'neil-smith");
  EXPECT_EQ(normalisedArtistName("   "), "");
  EXPECT_EQ(normalisedArtistName("🎬 star"), "🎬 Star");
}

TEST(CastNameChanges, TheDictionaryIsStoredWholeAsAnArchive) {
  TestGame t;
  Game& game = t.game;
  const Bankable& star = game.listOfBankableStars[4];
  // With no change saved, the display name is the star's own name; an unknown id gives no value.
  EXPECT_EQ(starDisplayName(game, star.id), star.name);
  EXPECT_FALSE(starDisplayName(game, 4242).has_value());

  ConsoleCapture console;
  saveArtistName(game, star.id, "first NAME");
  saveArtistName(game, star.id, "  second  name ");
  saveArtistName(game, 4242, "");  // no such star: its entry is still kept
  // A later save for the same id replaces the earlier one, and the star list itself is never
  // renamed.
  EXPECT_EQ(starDisplayName(game, star.id), "Second  Name");
  EXPECT_EQ(game.listOfBankableStars[4].name, star.name);
  EXPECT_TRUE(console.contains("Name Change Dictionary"));

  const auto stored = t.store->dataForKey("featureArtistNamedChanges");
  ASSERT_TRUE(stored.has_value());
  const auto decoded = unarchiveIntegerTextDictionary(*stored);
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(*decoded, (std::map<std::int64_t, std::string>{{star.id, "Second  Name"}, {4242, ""}}));

  // A later launch reads the names back.
  game.state.featureArtistNamedChanges.clear();
  // Clearing the map and loading it back proves that the stored archive alone restores the names.
  EXPECT_TRUE(game.load(&GameState::featureArtistNamedChanges));
  EXPECT_EQ(starDisplayName(game, star.id), "Second  Name");
}

}  // namespace
}  // namespace lumora::testing
