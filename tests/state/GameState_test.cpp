/*
 * Tests the scalar key table and how GameState moves between the game and its key-value store
 * through TestGame. The tests cover which keys the launch reads back, the first-launch values, and
 * loads that take stored values and leave the rest. They also cover writes that pick the store's
 * setter by the member's kind, and stored values of the wrong kind that are set aside. Relaunch
 * tests copy every key of one game's store into a second game's store before calling
 * loadPlayerState. LUMORA_GAME_STATE_KEYS is expanded with local macros so that each member of the
 * table is visited once, whether it carries an explicit key or uses its own name.
 */
#include "state/GameState.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/foundation/Console.hpp"
#include "platform/foundation/KeyedArchive.hpp"
#include "support/core/RecordSamples.hpp"
#include "support/core/TestGame.hpp"

namespace lumora {
namespace {

using testing::TestGame;
using S = GameState;

TEST(ScalarKeyTable, HoldsEveryKeyOnceWithItsLaunchReads) {
  const auto& keys = scalarKeys();
  std::set<std::string> names;
  // A repeated key makes insert return false, and the streamed key names the duplicate.
  for (const ScalarKey& k : keys) EXPECT_TRUE(names.insert(k.key).second) << k.key;

  // The launch reads the loader's keys and the checkup's total, the counters, the completed
  // achievements and the bests, which the game shows or counts on after a relaunch.
  std::set<std::string> atLaunch;
  for (const ScalarKey& k : keys) {
    if (k.readBack == ReadBack::AtLaunch) atLaunch.emplace(k.key);
  }
  // Only a subset is checked: each listed key must be marked AtLaunch, and the table may mark
  // more.
  for (const char* key :
       {"myName", "savedActivityFeed", "annualCheckupTotal", "awardId", "chirpId", "childId", "matchId",
        "AllCompletedAchievements", "bestNetworth", "bankableStarHighscore", "returnMultipleHighscore"})
    EXPECT_TRUE(atLaunch.contains(key)) << key;
  EXPECT_TRUE(names.count("AllCompletedAchievements"));
  EXPECT_TRUE(names.count("saveImbdQuotes"));
  EXPECT_TRUE(names.count("leaderboard.HIGHESTNET"));
}

// A stored value unlike the first launch's, within what play can reach: the sample, or for a flag
// the other value.
template <class T>
void storedUnlike(T& value, const T& firstLaunch, int n, std::string_view key) {
  // For a bool the sample may equal the first-launch value, so it is overwritten with the
  // negation. Every stored value then differs from the default, which the later check relies on.
  testing::sampleScalar(value, n, key, firstLaunch);
  if constexpr (std::is_same_v<T, bool>) value = !firstLaunch;
}

// The launch reads back exactly the keys whose column says so: every other keeps its first-launch
// value until its screen reads it, whatever the save holds.
TEST(ScalarKeyTable, TheLaunchReadsExactlyTheKeysMarkedAtLaunch) {
  TestGame first;
  // A copy taken before any write, used as the baseline of what every member holds at first
  // launch.
  const GameState fresh = first.game.state;
  int n = 0;
// For each member, a value unlike its default is stored and saved. ++n gives every key its own
// sample index, so no two keys share a sample.
#define LUMORA_WRITE_KEYED_(kind, name, key, firstLaunch, readBack, restart, takeOver) \
  storedUnlike(first.game.state.name, fresh.name, ++n, key);                           \
  first.game.save(&S::name);
// An unkeyed member is stored under its own member name as the key.
#define LUMORA_WRITE_(kind, name, firstLaunch, readBack, restart, takeOver) \
  LUMORA_WRITE_KEYED_(kind, name, #name, firstLaunch, readBack, restart, takeOver)
  LUMORA_GAME_STATE_KEYS(LUMORA_WRITE_, LUMORA_WRITE_KEYED_)
#undef LUMORA_WRITE_
#undef LUMORA_WRITE_KEYED_

  TestGame relaunch;
  // Copying every key into a second game's store stands for the save outliving a relaunch.
  for (const std::string& key : first.store->allKeys())
    relaunch.store->setObject(*first.store->valueForKey(key), key);
  relaunch.game.loadPlayerState();
  const GameState& read = relaunch.game.state;
// An AtLaunch member must come back as written. Any other member must still equal fresh, and that
// check can fail only because storedUnlike made each stored value differ from it.
#define LUMORA_CHECK_(kind, name, firstLaunch, readBack, restart, takeOver)           \
  if (ReadBack::readBack == ReadBack::AtLaunch) {                                     \
    EXPECT_EQ(read.name, first.game.state.name) << #name << " is not read at launch"; \
  } else {                                                                            \
    EXPECT_EQ(read.name, fresh.name) << #name << " is read at launch";                \
  }
#define LUMORA_CHECK_KEYED_(kind, name, key, firstLaunch, readBack, restart, takeOver) \
  LUMORA_CHECK_(kind, name, firstLaunch, readBack, restart, takeOver)
  LUMORA_GAME_STATE_KEYS(LUMORA_CHECK_, LUMORA_CHECK_KEYED_)
#undef LUMORA_CHECK_
#undef LUMORA_CHECK_KEYED_
}

TEST(GameState, FirstLaunchValues) {
  TestGame t;
  t.game.loadPlayerState();  // nothing stored: nothing changes
  const GameState& s = t.game.state;
  EXPECT_EQ(s.weekNumber, 1);
  EXPECT_EQ(s.yearNumber, 2025);
  EXPECT_EQ(s.weekNumberForTracking, 1);
  EXPECT_EQ(s.ageCount, 18);
  EXPECT_EQ(s.totalEnergyAvailable, 100);
  EXPECT_EQ(s.totalEnergyMax, 100);
  EXPECT_EQ(s.totalCashAvailable, 0.0);
  for (std::size_t i = 0; i < 10; ++i) {
    EXPECT_EQ(s.*kTalentTraits[i], 1);
    // Traits 4 and 9 cost 4 at first launch, and the other eight cost 2.
    EXPECT_EQ(s.*kTalentTraitCosts[i], (i == 4 || i == 9) ? 4 : 2);
  }
  EXPECT_EQ(s.showreelScore, 5);
  EXPECT_EQ(s.realEstateIndex, 1.0);
  EXPECT_EQ(s.agentFanBonus, 1.0);
  EXPECT_EQ(s.studioCamera, 1);
  EXPECT_EQ(s.studioSpecialEffects, 1);
  EXPECT_EQ(s.askForMoneyEnergyCost, 5);
  EXPECT_EQ(s.memberSince, 2024);
  EXPECT_EQ(s.birthYear, "2005");
  EXPECT_EQ(s.myName, "");
  EXPECT_TRUE(s.isMale);
  EXPECT_TRUE(s.savedActivityFeed.empty());
  EXPECT_TRUE(s.imbdQuotes.empty());
  // A load from an empty store writes nothing back.
  EXPECT_TRUE(t.store->allKeys().empty());
}

TEST(GameState, LoadTakesWhatIsStoredAndLeavesTheRest) {
  TestGame t;
  // A stored 0 or empty string is taken over, not treated as absent.
  t.store->setInteger(0, "weekNumber");  // a stored 0 is taken over
  t.store->setString("", "myName");
  t.store->setDouble(1234.5, "totalCashAvailable");
  t.store->setBool(false, "isMale");
  t.store->setObject(PlistArray{PlistValue("Week 3"), PlistValue("Booked!")}, "savedActivityFeed");
  t.store->setInteger(2031, "memberSince");  // read by its screen, not at launch
  // Set before the load to show that the stored empty name replaces it.
  t.game.state.myName = "Before";
  t.game.loadPlayerState();
  const GameState& s = t.game.state;
  EXPECT_EQ(s.weekNumber, 0);
  EXPECT_EQ(s.myName, "");
  EXPECT_EQ(s.totalCashAvailable, 1234.5);
  EXPECT_FALSE(s.isMale);
  EXPECT_EQ(s.savedActivityFeed, (std::vector<std::string>{"Week 3", "Booked!"}));
  EXPECT_EQ(s.yearNumber, 2025);
  // memberSince is not AtLaunch, so it keeps 2024 until its own load returns true and takes 2031.
  EXPECT_EQ(s.memberSince, 2024);
  EXPECT_TRUE(t.game.load(&S::memberSince));
  EXPECT_EQ(s.memberSince, 2031);
}

TEST(GameState, CountersBestsAndTheCheckupTotalComeBackAfterARelaunch) {
  TestGame first;
  first.game.set(&S::awardId, 12);
  first.game.set(&S::chirpId, 40);
  first.game.set(&S::childId, 3);
  first.game.set(&S::matchId, 9);
  first.game.set(&S::bestNetworth, 5'000'000'000);
  first.game.set(&S::bankableStarHighscore, 88.5);
  first.game.set(&S::returnMultipleHighscore, 4.25);
  first.game.set(&S::annualCheckupTotal, 2);

  // The relaunch starts from an empty in-memory store and gets only the copied keys.
  TestGame relaunch(KeyValueStore::openInMemory());
  for (const std::string& key : first.store->allKeys()) {
    relaunch.store->setObject(*first.store->valueForKey(key), key);
  }
  relaunch.game.loadPlayerState();
  const GameState& s = relaunch.game.state;
  EXPECT_EQ(s.awardId, 12);
  EXPECT_EQ(s.chirpId, 40);
  EXPECT_EQ(s.childId, 3);
  EXPECT_EQ(s.matchId, 9);
  EXPECT_EQ(s.bestNetworth, 5'000'000'000);
  EXPECT_EQ(s.bankableStarHighscore, 88.5);
  EXPECT_EQ(s.returnMultipleHighscore, 4.25);
  EXPECT_EQ(s.annualCheckupTotal, 2);
}

TEST(GameState, WritesUseTheSetterOfEachKind) {
  TestGame t;
  t.game.set(&S::weekNumber, 7);
  // The setter follows the member's kind, so the literal 10 is stored as the real 10.0.
  t.game.set(&S::totalCashAvailable, 10);  // an integer literal still stores a real
  t.game.set(&S::isMale, false);
  t.game.set(&S::myName, "Ana 🎬");
  t.game.set(&S::savedActivityFeed, {"a", "b"});
  // 5'000'000'000 does not fit in 32 bits; the store keeps it as a 64-bit integer.
  t.game.set(&S::AllCompletedAchievements, {3, 5'000'000'000});
  t.game.set(&S::imbdQuotes, {{4, "Great film."}, {9, "Loved it 💖"}});

  const KeyValueStore& store = *t.store;
  EXPECT_EQ(*store.valueForKey("weekNumber"), PlistValue(std::int64_t{7}));
  EXPECT_EQ(*store.valueForKey("totalCashAvailable"), PlistValue(10.0));
  EXPECT_EQ(*store.valueForKey("isMale"), PlistValue(false));
  EXPECT_EQ(*store.valueForKey("myName"), PlistValue("Ana 🎬"));
  EXPECT_EQ(*store.valueForKey("savedActivityFeed"),
            PlistValue(PlistArray{PlistValue("a"), PlistValue("b")}));
  EXPECT_EQ(*store.valueForKey("AllCompletedAchievements"),
            PlistValue(PlistArray{PlistValue(std::int64_t{3}), PlistValue(std::int64_t{5'000'000'000})}));
  // The quotes are stored as an archive under saveImbdQuotes, never under the member's own name.
  auto quotes = unarchiveIntegerTextDictionary(*store.dataForKey("saveImbdQuotes"));
  ASSERT_TRUE(quotes);
  EXPECT_EQ(*quotes, t.game.state.imbdQuotes);
  EXPECT_FALSE(store.hasKey("imbdQuotes"));
}

TEST(GameState, SaveWritesInArgumentOrderAndRefusesMembersWithoutAKey) {
  TestGame t;
  std::vector<std::string> written;
  t.game.observeWrites([&](std::string_view key) { written.emplace_back(key); });
  t.game.state.totalFans = 300;
  t.game.state.weekNumber = 4;
  // Writes reach the observer in argument order: weekNumber before totalFans, whatever their order
  // in the state.
  t.game.save(&S::weekNumber, &S::totalFans);
  EXPECT_EQ(written, (std::vector<std::string>{"weekNumber", "totalFans"}));
  EXPECT_EQ(t.store->integerForKey("totalFans"), 300);
  // Members without a store key make both save and set throw logic_error.
  EXPECT_THROW(t.game.save(&S::fansGainedThisWeek), std::logic_error);
  EXPECT_THROW(t.game.set(&S::weeklyAwardIsEmme, 1), std::logic_error);
}

TEST(GameState, AStoredValueOfAnotherKindKeepsTheValueAndIsSetAside) {
  TestGame t;
  t.store->setString("lots", "totalCashAvailable");
  t.store->setInteger(3, "myName");
  // 2.5 is not a whole number, so weekNumber keeps its default of 1 and the value is set aside.
  t.store->setDouble(2.5, "weekNumber");  // not a whole number
  t.store->setData(PlistData{1, 2, 3}, "saveImbdQuotes");
  // 52.0 is whole, so it is read as the integer 52.
  t.store->setDouble(52.0, "yearNumber");  // a whole real is a number like any other
  ConsoleCapture console;
  t.game.loadPlayerState();
  // Loading the quotes on their own reads the bad data too, making the fourth value set aside.
  t.game.load(&S::imbdQuotes);
  EXPECT_EQ(t.game.state.totalCashAvailable, 0.0);
  EXPECT_EQ(t.game.state.myName, "");
  EXPECT_EQ(t.game.state.weekNumber, 1);
  EXPECT_EQ(t.game.state.yearNumber, 52);
  // One console line for each value set aside: the cash, the name, the week and the quotes.
  EXPECT_EQ(console.lines().size(), 4u);
  std::set<std::string> aside;
  for (const SetAsideValue& v : t.store->setAsideValues()) aside.insert(v.key);
  EXPECT_EQ(aside, (std::set<std::string>{"totalCashAvailable", "myName", "weekNumber", "saveImbdQuotes"}));
}

}  // namespace
}  // namespace lumora
