#pragma once

#include <cstdint>
#include <memory>

#include "platform/foundation/Clock.hpp"
#include "platform/foundation/KeyValueStore.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/foundation/RandomSource.hpp"
#include "state/Game.hpp"

namespace lumora::testing {

// A fresh game for one test: in-memory store, scripted random, manual clock, all owned here.
//
//   TestGame t;                        // first-launch state, nothing stored
//   t.random.ints({3, 7});             // script the next integer draws
//   t.game.set(&GameState::totalCashAvailable, 500.0);
//   EXPECT_EQ(t.store->integerForKey("weekNumber"), 1);
//
// The game draws the 100 default stars' ratings (200 integer draws) while it is built, so a
// script given after construction is used by the rule under test. A different `seed` gives
// other unscripted draws (and other star ratings).
//
// TestGame(std::move(store)) runs on a store of your own, e.g. KeyValueStore::open(path) to
// check what a save reads back as in a later launch.
struct TestGame {
  explicit TestGame(std::unique_ptr<KeyValueStore> ownStore = KeyValueStore::openInMemory(),
                    std::uint64_t seed = 1)
      : store(std::move(ownStore)), random(seed), game(*store, notifications, random, clock) {}

  std::unique_ptr<KeyValueStore> store;
  NotificationCenter notifications;
  ScriptedRandom random;
  ManualClock clock;
  Game game;

  GameState& state() { return game.state; }
};

}  // namespace lumora::testing
