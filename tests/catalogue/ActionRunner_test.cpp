#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "actions/PlayerActions.hpp"
#include "catalogue/ActionCatalogue.hpp"
#include "support/core/TestGame.hpp"

namespace lumora::testing {
namespace {

// An entry a screen might write for itself, raising the cash no rule gives.
const ActionEntry kRogueCashAction{"Raise Cash", "", alwaysAvailable,
                                   [](Game& game, const ActionChoice&) -> ActionOutcome {
                                     game.set(&GameState::totalCashAvailable, game.state.totalCashAvailable + 1e6);
                                     return {};
                                   },
                                   {"mainNotification"}};

// The runner runs the catalogue's entries alone: an entry made elsewhere, even a copy of one of
// the catalogue's, is refused with the game's alert, writes nothing and posts nothing.
TEST(ActionRunner, RefusesAnEntryTheCatalogueDoesNotList) {
  TestGame t;
  int posts = 0;
  const auto token = t.notifications.addObserver(&posts, "mainNotification", [&](const Notification&) { ++posts; });
  const double cash = t.state().totalCashAvailable;
  const std::vector<std::string> keys = t.store->allKeys();
  const ActionEntry copied = kSavePlayerDetailsAction;
  for (const auto& [entry, choice] : {std::pair{&kRogueCashAction, ""}, std::pair{&copied, "Rogue"}}) {
    const ActionOutcome outcome = runAction(t.game, *entry, choice);
    EXPECT_FALSE(outcome.verdict) << entry->name;
    EXPECT_EQ(outcome.verdict.title, entry->name);
    EXPECT_FALSE(outcome.verdict.message.empty());
  }
  EXPECT_EQ(t.state().totalCashAvailable, cash);
  EXPECT_NE(t.state().myName, "Rogue");
  EXPECT_EQ(t.store->allKeys(), keys);
  EXPECT_EQ(posts, 0);

  ASSERT_EQ(findAction(kSavePlayerDetailsAction.name), &kSavePlayerDetailsAction);
  EXPECT_TRUE(runAction(t.game, kSavePlayerDetailsAction, "Catalogued").verdict);
  EXPECT_EQ(t.state().myName, "Catalogued");
  EXPECT_EQ(posts, 1);
}

}  // namespace
}  // namespace lumora::testing
