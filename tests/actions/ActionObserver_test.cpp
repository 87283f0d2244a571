#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "actions/Action.hpp"
#include "support/core/TestGame.hpp"

namespace lumora::testing {
namespace {

const ActionEntry kCountAction{"Count", "", alwaysAvailable,
                               [](Game&, const ActionChoice&) -> ActionOutcome { return {}; }};
const ActionEntry kRefusedAction{"Refused", "", [](const Game&) { return Verdict::no("No", "\nNot now."); },
                                 [](Game&, const ActionChoice&) -> ActionOutcome { return {}; }};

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
  runAction(*game, kCountAction, "1");
  runAction(*game, kRefusedAction);
  runAction(t.game, kCountAction, "of another game");
  EXPECT_EQ(heard, (std::vector<std::string>{"Count 1 ran", "Refused  refused"}));

  const Game* place = &*game;
  game.reset();
  game.emplace(*t.store, t.notifications, t.random, t.clock);
  ASSERT_EQ(&*game, place);
  runAction(*game, kCountAction, "2");
  EXPECT_EQ(heard.size(), 2u) << heard.back();

  observeActions(*game, listen);
  observeActions(*game, nullptr);
  runAction(*game, kCountAction, "3");
  EXPECT_EQ(heard.size(), 2u) << heard.back();
}

}  // namespace
}  // namespace lumora::testing
