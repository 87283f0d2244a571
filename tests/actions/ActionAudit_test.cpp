#include "actions/ActionAudit.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "actions/PlayerActions.hpp"
#include "career/auditions/AuditionActions.hpp"
#include "career/reviews_awards/ReviewActions.hpp"
#include "catalogue/ActionCatalogue.hpp"
#include "studio/development/StudioActions.hpp"
#include "support/core/TestGame.hpp"
#include "week/WeekActions.hpp"

namespace lumora::testing {
namespace {

// An entry the catalogue does not list, as a screen might write for itself.
const ActionEntry kRogueAction{
    "Rogue", "", alwaysAvailable, [](Game&, const ActionChoice&) { return ActionOutcome{}; }, {}};

TEST(ActionAudit, NotesTheKeysWrittenOutsideAnyActionAndTheRogueEntriesWhileWatching) {
  TestGame t;
  ActionAudit audit(t.game);
  t.game.set(&GameState::totalFans, 3);  // not watched: a test's own setting up
  runAction(t.game, kRogueAction);
  audit.begin();
  runAction(t.game, kSavePlayerDetailsAction, "Ann");
  EXPECT_TRUE(audit.end().empty());

  // An input's event opens a transaction of its own: a write in it, outside runAction, is noted,
  // and so is a list saved there, though the list reaches the store only as the event commits.
  audit.begin();
  {
    ActionScope event(*t.store);
    t.game.set(&GameState::totalFans, 4);
    runAction(t.game, kSavePlayerDetailsAction, "Ann");
    t.game.allChirpList.emplace_back();
    t.game.save(t.game.allChirpList);
    t.store->setInteger(2, "leaderboard.HIGHESTNET");
    audit.begin();  // nested: told once, at the outermost end
    t.game.set(&GameState::totalFans, 5);
    EXPECT_FALSE(runAction(t.game, kRogueAction).verdict);
    EXPECT_TRUE(audit.end().empty());
  }
  const AuditFindings found = audit.end();
  EXPECT_EQ(found.strayWrites,
            (std::vector<std::string>{"totalFans", Game::listKey<Chirp>(), "leaderboard.HIGHESTNET"}));
  EXPECT_EQ(found.rogueActions, std::vector<std::string>{"Rogue"});
  EXPECT_EQ(findingsText(found),
            "wrote totalFans, " + std::string(Game::listKey<Chirp>()) +
                ", leaderboard.HIGHESTNET outside any action; ran \"Rogue\", which is no "
                "action of the catalogue");
  EXPECT_EQ(findingsText({}), "");
  // An audit gone stops listening: a rogue entry after it is only refused.
  { ActionAudit brief(t.game); }
  EXPECT_FALSE(runAction(t.game, kRogueAction).verdict);
}

TEST(ActionCatalogue, NamesEveryActionOnceAndFindsItByName) {
  std::set<std::string> names;
  for (const ActionEntry* entry : actionCatalogue()) {
    ASSERT_TRUE(entry->available && entry->perform) << entry->name;
    EXPECT_TRUE(names.insert(entry->name).second) << entry->name << " is listed twice";
    EXPECT_EQ(findAction(entry->name), entry);
  }
  EXPECT_EQ(findAction("Submit Leaderboard Score"), &kSubmitLeaderboardScoreAction);
  EXPECT_EQ(findAction("Choose Headshot Picture"), &kChooseHeadshotPictureAction);
  EXPECT_EQ(findAction("No Such Action"), nullptr);
}

TEST(ActionChoice, CarriesBytesAsPrintableText) {
  const std::vector<std::pair<std::vector<std::uint8_t>, std::string>> cases{
      {{}, ""},
      {{0xFF}, "/w=="},
      {{'M', 'a'}, "TWE="},
      {{'M', 'a', 'n'}, "TWFu"},
      {{0, 0xFB, 0xEF, 1}, "APvvAQ=="}};
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(bytesChoice(bytes), text);
    EXPECT_EQ(choiceBytes(text), bytes) << text;
  }
  for (const char* bad : {"abc", "a=bc", "ab=c", "====", "TW\nu", "TWF*"})
    EXPECT_EQ(choiceBytes(bad), std::nullopt) << bad;
}

TEST(ActionChoice, TheHeadshotPictureIsStoredByItsAction) {
  TestGame t;
  const std::vector<std::uint8_t> jpeg{0xFF, 0xD8, 0xFF, 0xE0, 1, 2, 3};
  ASSERT_TRUE(runAction(t.game, kChooseHeadshotPictureAction, bytesChoice(jpeg)).verdict);
  EXPECT_EQ(t.game.state.headshotImage, jpeg);
  EXPECT_TRUE(t.store->hasKey("headshotImage"));
  for (const char* refused : {"", "not base64"})
    EXPECT_FALSE(runAction(t.game, kChooseHeadshotPictureAction, refused).verdict) << refused;
  EXPECT_EQ(t.game.state.headshotImage, jpeg);
}

TEST(ActionChoice, TheTitleAScreenHandsOnTravelsInTheChoice) {
  TestGame t;
  Audition studioTitle;
  studioTitle.filmId = 41;
  studioTitle.isPrincipal = 2;
  Audition role = studioTitle;
  role.filmId = 42;
  role.isPrincipal = 1;
  t.game.allAuditionList = {studioTitle, role};
  ASSERT_TRUE(runAction(t.game, kOpenStudioTitleAction, "41").verdict);
  EXPECT_EQ(t.game.selection.selectedStudioFilmId, 41);
  // Only the studio's own titles open on its pages.
  for (const char* refused : {"42", "", "41x"}) {
    EXPECT_FALSE(runAction(t.game, kOpenStudioTitleAction, refused).verdict) << refused;
    EXPECT_EQ(t.game.selection.selectedStudioFilmId, 41);
  }
  // A page's load takes the title too; none keeps the one chosen before.
  ASSERT_TRUE(runAction(t.game, kFilmReviewPageAction, "42").verdict);
  EXPECT_EQ(t.game.selection.selectedReviewFilmId, 42);
  ASSERT_TRUE(runAction(t.game, kFilmReviewPageAction, "").verdict);
  EXPECT_EQ(t.game.selection.selectedReviewFilmId, 42);
  EXPECT_FALSE(runAction(t.game, kFilmReviewPageAction, "forty").verdict);
  // A showreel order names its package and the footage it spends, each the actor's own scene.
  for (const char* refused : {"", "0", "4", "1 x", "1 999", "1 1 2 3 4"})
    EXPECT_FALSE(kBuyShowreelAction.available(t.game, refused)) << refused;
}

}  // namespace
}  // namespace lumora::testing
