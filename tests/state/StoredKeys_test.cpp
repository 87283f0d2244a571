#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "career/auditions/Headshot.hpp"
#include "life/family/TakeOver.hpp"
#include "platform/foundation/Console.hpp"
#include "state/LifeResets.hpp"
#include "state/SavedGame.hpp"
#include "support/core/RecordSamples.hpp"
#include "support/core/TestGame.hpp"

namespace lumora {
namespace {

using testing::sampleScalar;
using testing::TestGame;
using S = GameState;

template <class T>
void makeDifferent(T& value, const T& firstLaunch, int n, std::string_view key) {
  sampleScalar(value, n, key, firstLaunch);
}
void makeDifferent(bool& value, const bool& firstLaunch, int, std::string_view) {
  value = !firstLaunch;
}

// Gives every key a value of its own, unlike its first-launch value, and stores it.
void fillEveryKey(TestGame& t) {
  const GameState fresh;
  int n = 0;
#define LUMORA_FILL_(kind, name, firstLaunch, readBack, restart, takeOver) \
  makeDifferent(t.state().name, fresh.name, ++n, #name);                   \
  t.game.save(&S::name);
#define LUMORA_FILL_KEYED_(kind, name, key, firstLaunch, readBack, restart, takeOver) \
  LUMORA_FILL_(kind, name, firstLaunch, readBack, restart, takeOver)
  LUMORA_GAME_STATE_KEYS(LUMORA_FILL_, LUMORA_FILL_KEYED_)
#undef LUMORA_FILL_
#undef LUMORA_FILL_KEYED_
}

// What a new life does with one key.
enum class Becomes {
  FirstLaunch,  // back to the first-launch value, in memory and in the store
  Kept,         // untouched in both
  Derived,      // neither the old value nor the first-launch one, in memory
  Written,      // not the old value, and stored as it is in memory
};

Becomes restartBecomes(Restart rule) {
  switch (rule) {
    case Restart::Reset:
      return Becomes::FirstLaunch;
    case Restart::Kept:
      return Becomes::Kept;
    case Restart::Derived:
      break;
  }
  return Becomes::Derived;
}

Becomes takeOverBecomes(TakeOver rule) {
  switch (rule) {
    case TakeOver::Reset:
      return Becomes::FirstLaunch;
    case TakeOver::Kept:
      return Becomes::Kept;
    case TakeOver::Heir:
      break;
  }
  return Becomes::Written;
}

template <class T>
void expectKey(const char* name, Becomes becomes, const T& fresh, const T& before, const T& after,
               const T& stored) {
  switch (becomes) {
    case Becomes::FirstLaunch:
      EXPECT_EQ(after, fresh) << name << " in memory";
      EXPECT_EQ(stored, fresh) << name << " in the store";
      break;
    case Becomes::Kept:
      EXPECT_EQ(after, before) << name << " in memory";
      EXPECT_EQ(stored, before) << name << " in the store";
      break;
    case Becomes::Derived:
      EXPECT_NE(after, before) << name << " kept its old life's value";
      EXPECT_NE(after, fresh) << name << " has its first-launch value";
      break;
    case Becomes::Written:
      EXPECT_NE(after, before) << name << " kept its old life's value";
      EXPECT_EQ(stored, after) << name << " was not written";
      break;
  }
}

// Checks every key after `newLife` against `rule` (the key's restart and take-over columns to
// what becomes of it).
void expectEveryKey(const std::function<void(Game&)>& newLife,
                    const std::function<Becomes(Restart restart, TakeOver takeOver)>& rule,
                    const std::function<void(TestGame&)>& prepare = {}) {
  const GameState fresh;
  TestGame t;
  fillEveryKey(t);
  if (prepare) prepare(t);
  const GameState before = t.state();
  newLife(t.game);
  const GameState after = t.state();
  // Memory back to the old life, then every key read back from the store.
  t.state() = before;
#define LUMORA_CHECK_(kind, name, firstLaunch, readBack, restart, takeOver)                         \
  t.game.load(&S::name);                                                                            \
  expectKey(#name, rule(Restart::restart, TakeOver::takeOver), fresh.name, before.name, after.name, \
            t.state().name);
#define LUMORA_CHECK_KEYED_(kind, name, key, firstLaunch, readBack, restart, takeOver) \
  LUMORA_CHECK_(kind, name, firstLaunch, readBack, restart, takeOver)
  LUMORA_GAME_STATE_KEYS(LUMORA_CHECK_, LUMORA_CHECK_KEYED_)
#undef LUMORA_CHECK_
#undef LUMORA_CHECK_KEYED_
}

// Each key's restart rule is what restartGame does: a Reset key is back at its first-launch value
// in memory and in the store, a Kept one is untouched in both, a Derived one has a new value.
TEST(StoredKeys, TheRestartColumnIsWhatARestartDoes) {
  expectEveryKey([](Game& game) { restartGame(game, nullptr); },
                 [](Restart restart, TakeOver) { return restartBecomes(restart); });
}

// Each key's take-over column is what an heir's take-over does: a Reset key is back at its
// first-launch value, a Kept one untouched, an Heir one has the new actor's value, written.
TEST(StoredKeys, TheTakeOverColumnIsWhatATakeOverDoes) {
  const auto heirOfEveryKey = [](TestGame& t) {
    Child heir;
    heir.name = "Heir";
    heir.birthYear = t.state().yearNumber - 30;
    heir.totalEnergyMax = 4'000;
    // Below what the heir brings, which the take-over raises it to; within what play can reach.
    t.game.set(&S::totalEnergyAvailable, std::int64_t{1});
    t.game.set(&S::permanentEnergyUpgrade, std::int64_t{50});
    heir.followers = 7;
    heir.charisma = heir.improvization = heir.movement = heir.sceneStudy = heir.voice = 50;
    heir.admiration = 100;
    heir.typeOfRelationship = 1;
    t.game.allChildList = {heir};
  };
  expectEveryKey([](Game& game) { takeOverAsHeir(game, 0); },
                 [](Restart, TakeOver takeOver) { return takeOverBecomes(takeOver); }, heirOfEveryKey);
}

// The keys that screens once read and wrote by hand go through the table's typed reads: a value
// of another kind is set aside with its key and the game goes on with the first-launch value.
TEST(StoredKeys, AValueOfAnotherKindUnderAKeyOnceReadByHandIsSetAside) {
  ConsoleCapture console;
  const auto launch = [](Game& game) { loadSavedGame(game); };
  const auto headshot = [](Game& game) { EXPECT_FALSE(storedHeadshotImage(game)); };
  const auto showreelScreen = [](Game& game) {
    game.load(&S::newScenesProduced);
    game.load(&S::newSceneDescriptions);
  };
  struct Case {
    const char* key;
    PlistValue stored;
    std::function<void(Game&)> read;
  };
  const Case cases[] = {
      {"myActivityFeed", PlistValue("not a list"), launch},
      {"myActivityFeed", PlistValue(PlistArray{PlistValue("a line"), PlistValue(std::int64_t{3})}), launch},
      {"headshotImage", PlistValue(PlistData{1, 2, 3}), headshot},  // data, but no property list
      {"headshotImage", PlistValue(encodeBinaryPlist(PlistValue("text"))), headshot},
      {"headshotImage", PlistValue("a picture"), headshot},
      {"newScenesProduced", PlistValue("not a list"), showreelScreen},
      {"newScenesProduced", PlistValue(PlistArray{PlistValue("90")}), showreelScreen},
      {"newSceneDescriptions", PlistValue(PlistArray{PlistValue(std::int64_t{3})}), showreelScreen},
  };
  const GameState fresh;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    TestGame t;
    t.store->setObject(c.stored, c.key);
    c.read(t.game);

    const std::vector<SetAsideValue> aside = t.store->setAsideValues();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(aside[0].key, c.key);
    EXPECT_EQ(decodeBinaryPlist(aside[0].bytes), c.stored);
    EXPECT_EQ(t.state().myActivityFeed, fresh.myActivityFeed);
    EXPECT_EQ(t.state().headshotImage, fresh.headshotImage);
    EXPECT_EQ(t.state().newScenesProduced, fresh.newScenesProduced);
    EXPECT_EQ(t.state().newSceneDescriptions, fresh.newSceneDescriptions);
  }
}

// The stored form of the four keys is the one earlier saves hold, so they load unchanged.
TEST(StoredKeys, EarlierSavesOfTheFourKeysLoadUnchanged) {
  TestGame t;
  const PlistData jpeg{0xFF, 0xD8, 0xFF, 0xE0};
  t.store->setObject(PlistValue(PlistArray{PlistValue("carried line")}), "myActivityFeed");
  t.store->setData(encodeBinaryPlist(PlistValue(jpeg)), "headshotImage");
  t.store->setObject(PlistValue(PlistArray{PlistValue(std::int64_t{71}), PlistValue(std::int64_t{64})}),
                     "newScenesProduced");
  t.store->setObject(PlistValue(PlistArray{PlistValue("a rooftop chase"), PlistValue("a quiet goodbye")}),
                     "newSceneDescriptions");
  const std::vector<std::string> keys = {"myActivityFeed", "headshotImage", "newScenesProduced",
                                         "newSceneDescriptions"};
  std::vector<std::optional<PlistData>> bytes;
  for (const std::string& key : keys) bytes.push_back(t.store->rawBytesForKey(key));

  loadSavedGame(t.game);
  EXPECT_EQ(t.state().myActivityFeed, std::vector<std::string>{"carried line"});
  EXPECT_EQ(storedHeadshotImage(t.game), jpeg);
  ASSERT_TRUE(t.game.load(&S::newScenesProduced));
  ASSERT_TRUE(t.game.load(&S::newSceneDescriptions));
  EXPECT_EQ(t.state().newScenesProduced, (std::vector<std::int64_t>{71, 64}));
  EXPECT_EQ(t.state().newSceneDescriptions, (std::vector<std::string>{"a rooftop chase", "a quiet goodbye"}));

  // Written back, each key holds the very bytes it held.
  t.game.save(&S::myActivityFeed, &S::headshotImage, &S::newScenesProduced, &S::newSceneDescriptions);
  for (std::size_t i = 0; i < keys.size(); ++i)
    EXPECT_EQ(t.store->rawBytesForKey(keys[i]), bytes[i]) << keys[i];
  EXPECT_TRUE(t.store->setAsideValues().empty());
}

}  // namespace
}  // namespace lumora
