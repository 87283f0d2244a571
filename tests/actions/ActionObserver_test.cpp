#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "actions/Action.hpp"
#include "actions/PlayerActions.hpp"
#include "support/core/TestGame.hpp"

namespace lumora::testing {
namespace {

// An observer hears its own game's actions, run or refused, and goes with its game: a game built
// later in the same place (a relaunch, the next test) starts with none.
TEST(ActionObserverTest, HearsItsOwnGameAndGoesWithIt) {
  TestGame t;
  std::vector<std::string> heard;
  auto listen = [&](const ActionEntry& entry, const ActionChoice& choice, const ActionOutcome& outcome) {
    heard.push_back(std::string(entry.name) + " " + choice + (outcome.verdict ? " ran" : " refused"));
  };
  std::optional<Game> game(std::in_place, *t.store, t.notifications, t.random, t.clock);
  observeActions(*game, listen);
  runAction(*game, kSavePlayerDetailsAction, "1");
  runAction(*game, kChooseSexAction, "neither");
  runAction(t.game, kSavePlayerDetailsAction, "of another game");
  EXPECT_EQ(heard, (std::vector<std::string>{"Save Player Details 1 ran", "Choose Sex neither refused"}));

  const Game* place = &*game;
  game.reset();
  game.emplace(*t.store, t.notifications, t.random, t.clock);
  ASSERT_EQ(&*game, place);
  runAction(*game, kSavePlayerDetailsAction, "2");
  EXPECT_EQ(heard.size(), 2u) << heard.back();

  observeActions(*game, listen);
  observeActions(*game, nullptr);
  runAction(*game, kSavePlayerDetailsAction, "3");
  EXPECT_EQ(heard.size(), 2u) << heard.back();
}

}  // namespace
}  // namespace lumora::testing
