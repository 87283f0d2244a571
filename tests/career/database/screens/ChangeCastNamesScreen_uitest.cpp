/*
 * Exercises the rename screen for a star of the shared bankable list. The typed name is tidied,
 * kept in the game's per-star rename map and archived to the store, while the shared list itself
 * stays untouched. The selected cast id set before the screen is shown decides which star it
 * edits.
 */
#include <gtest/gtest.h>

#include "career/database/screens/DatabaseRoutes.hpp"
#include "platform/foundation/KeyedArchive.hpp"
#include "platform/uikit/TextField.hpp"
#include "support/ui/UiHarness.hpp"

namespace lumora::testing {
namespace {

class ChangeCastNamesScreenTest : public ::testing::Test {
 protected:
  ChangeCastNamesScreenTest() : ui([](Storyboard& board) { registerDatabaseRoutes(board); }) {}
  Game& game() { return ui.game(); }
  UiHarness ui;
};

TEST_F(ChangeCastNamesScreenTest, RenamingAStarTwiceKeepsTheSecondName) {
  const Bankable star = game().listOfBankableStars[9];
  game().selection.selectedCastId = star.id;
  ui.show("ChangeCastNamesViewController");
  EXPECT_EQ(ui.text("titleLabel"), "Edit " + star.name);
  EXPECT_EQ(ui.find<TextField>("editArtistNameField")->placeholder(), "Enter a new name");
  ui.type("editArtistNameField", "  mARIA   de la cruz  ");
  ui.tap("createButton");
  // Outer spaces are trimmed and each word gets a capital first letter with the rest lowered,
  // while the run of spaces inside is kept as typed.
  EXPECT_EQ(game().state.featureArtistNamedChanges.at(star.id), "Maria   De La Cruz");

  ui.show("ChangeCastNamesViewController");
  // The title reads the rename map, so a second visit shows the first new name.
  EXPECT_EQ(ui.text("titleLabel"), "Edit Maria   De La Cruz");
  ui.type("editArtistNameField", "zoe quinn");
  ui.tap("createButton");
  const auto stored = unarchiveIntegerTextDictionary(*ui.store().dataForKey("featureArtistNamedChanges"));
  ASSERT_TRUE(stored.has_value());
  // The archive holds one entry per star id, with the later name replacing the earlier one.
  EXPECT_EQ(*stored, (std::map<std::int64_t, std::string>{{star.id, "Zoe Quinn"}}));
  EXPECT_EQ(game().listOfBankableStars[9].name, star.name);
}

TEST_F(ChangeCastNamesScreenTest, ClosingChangesNothing) {
  game().selection.selectedCastId = 4242;  // no such star: the title keeps the layout's text
  ui.show("ChangeCastNamesViewController");
  EXPECT_EQ(ui.text("titleLabel"), "Edit Name");
  ui.type("editArtistNameField", "Someone");
  // Closing discards the typed text, so neither the map nor the store gains an entry.
  ui.tap("closeButton");
  EXPECT_TRUE(game().state.featureArtistNamedChanges.empty());
  EXPECT_FALSE(ui.store().hasKey("featureArtistNamedChanges"));
}

}  // namespace
}  // namespace lumora::testing
