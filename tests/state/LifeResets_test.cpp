/*
 * Tests for what a new life does to the saved game: the restart (startNewLife, restartGame) and
 * the heir's take-over (runHeirResets). Each test builds a TestGame, fills or sets its state, runs
 * one reset and checks both the game in memory and its key-value store. Each list's expected fate
 * comes from its Restart and TakeOver columns, read through the LUMORA_RECORD_LISTS macro (Type,
 * member, store key, loader flag, restart column, take-over column), and each scalar key's from
 * scalarKeys(). Other tests check single figures, including ones damaged to the ends of the 64-bit
 * range, which the resets hold at the largest number.
 */
#include "state/LifeResets.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "state/RecordCodec.hpp"
#include "support/core/RecordSamples.hpp"
#include "support/core/TestGame.hpp"

namespace lumora {
namespace {

using testing::sampleRecord;
using testing::TestGame;
using S = GameState;

// Fills every list so that a reset has something to empty.
void fillEveryList(Game& game) {
// Expanded once per record list; two sample records make a Kept list comparable with something
// non-empty and make an emptied list visibly changed.
#define LUMORA_FILL_(Type, list, key, hasLoader, restart, takeOver) \
  game.list = {sampleRecord<Type>(0), sampleRecord<Type>(1)};
  LUMORA_RECORD_LISTS(LUMORA_FILL_)
#undef LUMORA_FILL_
  game.state.imbdQuotes = {{1, "quote"}};
}

// What a new life does with a list, by its column.
enum class ListBecomes { Empty, Kept, BasicNeedsAlone };

// Any column value other than Reset and Kept is read as "the basic-needs line alone".
ListBecomes restartList(Restart rule) {
  return rule == Restart::Reset  ? ListBecomes::Empty
         : rule == Restart::Kept ? ListBecomes::Kept
                                 : ListBecomes::BasicNeedsAlone;
}

// Same mapping as restartList, for the take-over column.
ListBecomes takeOverList(TakeOver rule) {
  return rule == TakeOver::Reset  ? ListBecomes::Empty
         : rule == TakeOver::Kept ? ListBecomes::Kept
                                  : ListBecomes::BasicNeedsAlone;
}

// Checks one list twice, in memory and decoded from the store under its key. The store must hold
// the key even when the list ends empty, or the first assertion stops the check. A Kept list of
// two samples expects those two records, a Reset one an empty vector.
template <class R>
void expectList(const char* key, ListBecomes becomes, const std::vector<R>& before,
                const std::vector<R>& after, const KeyValueStore& store, std::int64_t year) {
  const auto stored = store.dataForKey(key);
  ASSERT_TRUE(stored) << key;
  const std::optional<std::vector<R>> read = decodeRecordList<R>(*stored);
  ASSERT_TRUE(read) << key;
  std::vector<R> expected;
  if (becomes == ListBecomes::Kept) expected = before;
  // Only a WeeklyLineItem list can expect the basic-needs line; any other record type given that
  // outcome is reported as a failure and compared against an empty list.
  if constexpr (std::is_same_v<R, WeeklyLineItem>) {
    if (becomes == ListBecomes::BasicNeedsAlone) expected = {basicNeedsLineItem(year)};
  } else {
    EXPECT_NE(becomes, ListBecomes::BasicNeedsAlone) << key << " has no basic-needs line";
  }
  EXPECT_EQ(after, expected) << key << " in memory";
  EXPECT_EQ(*read, expected) << key << " in the store";
}

// Every list after a restart and after the take-over's resets is what its column says, in memory
// and in the store: a Reset list is empty, a Kept one untouched, the line items hold this year's
// "Basic Needs" line alone.
TEST(NewLife, EveryListBecomesWhatItsColumnSays) {
  // `run` performs the reset, `rule` picks the column that applies to it, and `year` is the year
  // the basic-needs line must carry.
  struct Case {
    const char* name;
    void (*run)(Game&);
    ListBecomes (*rule)(Restart, TakeOver);
    std::int64_t year;  // the basic-needs line's
  };
  // The restart's line is dated 2025 although the game is set to 2031, so a restart also resets
  // the year; the take-over's keeps 2031.
  const Case cases[] = {
      {"restart", startNewLife, [](Restart r, TakeOver) { return restartList(r); }, 2025},
      {"take-over", [](Game& game) { runHeirResets(game, Child{}, 0.0); },
       [](Restart, TakeOver t) { return takeOverList(t); }, 2031},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestGame t;
    t.game.state.yearNumber = 2031;
    fillEveryList(t.game);
// Every filled list is saved before the reset, so a reset that forgot to write a list would leave
// the old records in the store and fail the store check.
#define LUMORA_SAVE_(Type, list, key, hasLoader, restart, takeOver) t.game.save(t.game.list);
    LUMORA_RECORD_LISTS(LUMORA_SAVE_)
#undef LUMORA_SAVE_
    // Each list as it was, under its member's name.
#define LUMORA_KEEP_(Type, list, key, hasLoader, restart, takeOver) \
  const std::vector<Type> list = t.game.list;
    LUMORA_RECORD_LISTS(LUMORA_KEEP_)
#undef LUMORA_KEEP_
    c.run(t.game);
    // After either reset no list may still be waiting to be written.
    EXPECT_FALSE(t.game.hasPendingLists());
// `list` here is the copy made by LUMORA_KEEP_, which shadows nothing in memory but holds the list
// as it was before the reset.
#define LUMORA_EXPECT_(Type, list, key, hasLoader, restart, takeOver) \
  expectList(key, c.rule(Restart::restart, TakeOver::takeOver), list, t.game.list, *t.store, c.year);
    LUMORA_RECORD_LISTS(LUMORA_EXPECT_)
#undef LUMORA_EXPECT_
  }
}

// A new life writes the keys and lists its columns reset or give the heir, and its own values,
// and nothing else: a Kept key never reaches the store of a player who never stored it.
TEST(NewLife, WritesWhatItsColumnsResetAndItsOwnValuesAlone) {
  struct Case {
    const char* name;
    void (*run)(Game&);
    // `resets` says which column values a reset writes; `ownValues` are keys the reset writes
    // whatever the columns say.
    bool (*resets)(Restart, TakeOver);
    std::vector<std::string> ownValues;
  };
  const Case cases[] = {
      {"restart",
       startNewLife,
       [](Restart r, TakeOver) { return r == Restart::Reset; },
       {"totalCashAvailable", "totalEnergyAvailable", "memberSince", "saveAllWeeklyLineItems"}},
      {"take-over",
       [](Game& game) { runHeirResets(game, Child{}, 0.0); },
       [](Restart, TakeOver t) { return t != TakeOver::Kept; },
       {"enterPlayerDetails", "myStudioName", "myStudioSlogan", "myStudioLogo", "openStudioEnergyCost",
        "isStudioLaunched", "screenplayId", "saveAllWeeklyLineItems"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::set<std::string> expected(c.ownValues.begin(), c.ownValues.end());
    for (const ScalarKey& key : scalarKeys())
      if (c.resets(key.restart, key.takeOver)) expected.insert(key.key);
#define LUMORA_LIST_KEY_(Type, list, key, hasLoader, restart, takeOver) \
  if (c.resets(Restart::restart, TakeOver::takeOver)) expected.insert(key);
    LUMORA_RECORD_LISTS(LUMORA_LIST_KEY_)
#undef LUMORA_LIST_KEY_

    TestGame t;
    std::set<std::string> written;
    // Every write is recorded, so set equality fails on an extra write as well as a missing one,
    // such as a Kept key written to a store that never held it.
    t.game.observeWrites([&](std::string_view key) { written.emplace(key); });
    c.run(t.game);
    EXPECT_EQ(written, expected);
    // The observer only saw the writes; this confirms each key also reached the store.
    for (const std::string& key : expected) EXPECT_TRUE(t.store->hasKey(key)) << key;
  }
}

// The vault replaces the cash rather than adding to it: 250,000 in the vault and 1,000,000 in cash
// give 250,000 cash and an empty vault, both stored.
TEST(Restart, TheVaultBecomesTheNewLifesCash) {
  TestGame t;
  t.game.state.myVault = 250'000.0;
  t.game.state.totalCashAvailable = 1'000'000.0;
  restartGame(t.game, nullptr);
  EXPECT_EQ(t.game.state.totalCashAvailable, 250'000.0);
  EXPECT_EQ(t.game.state.myVault, 0.0);
  EXPECT_EQ(t.store->doubleForKey("totalCashAvailable"), 250'000.0);
  EXPECT_EQ(t.store->doubleForKey("myVault"), 0.0);
}

TEST(Restart, ThePermanentUpgradeRaisesTheNewEnergy) {
  // The new energy is 100 plus the upgrade: -5 counts as no upgrade, 300 gives 400, and the
  // largest upgrade holds at the largest number instead of overflowing. The old maximum of 60 is
  // set to show it is replaced.
  const std::pair<std::int64_t, std::int64_t> cases[] = {
      {0, 100},
      {-5, 100},
      {300, 400},
      {std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::max()}};
  for (auto [upgrade, energy] : cases) {
    TestGame t;
    t.game.state.permanentEnergyUpgrade = upgrade;
    t.game.state.totalEnergyMax = 60;
    restartGame(t.game, nullptr);
    EXPECT_EQ(t.game.state.totalEnergyAvailable, energy) << upgrade;
    EXPECT_EQ(t.game.state.totalEnergyMax, energy) << upgrade;
    EXPECT_EQ(t.store->integerForKey("totalEnergyAvailable"), energy);
    EXPECT_FALSE(t.store->hasKey("totalEnergyMax"));  // the home screen's redraw writes it
  }
}

TEST(Restart, EmptiesTheLifeAndKeepsWhatBelongsToThePlayer) {
  TestGame t;
  fillEveryList(t.game);
  GameState& s = t.game.state;
  s.savedActivityFeed = {"Week 1"};
  s.permanentEnergyUpgrade = 20;
  s.listPulse = 2;
  s.endorsementId = 8;
  s.childId = 4;
  s.matchId = 6;
  s.bestNetworth = 99;
  s.askForMoneyEnergyCost = 25;
  s.weekNumber = 30;
  s.yearNumber = 2033;
  s.talentTrait3 = 70;
  s.isStudioLaunched = 1;
  s.studioCamera = 4;
  // Saved first, so that keeping them can be checked in the store as well as in memory.
  t.game.save(t.game.listOfBankableStars);
  t.game.save(t.game.allLegacyList);
  // The headshot lives only in the store, so it is written there directly.
  t.store->setData(PlistData{1, 2}, "headshotImage");
  const auto legacies = t.game.allLegacyList;
  const auto stars = t.game.listOfBankableStars;
  const void* sender = &t;
  const void* posted = nullptr;
  auto token =
      t.notifications.addObserver(&t, "mainNotification", [&](const Notification& n) { posted = n.object; });

  // The restart posts "mainNotification" with the sender as the notification's object.
  restartGame(t.game, sender);

  EXPECT_EQ(posted, sender);
  EXPECT_EQ(t.game.allLegacyList, legacies);
  EXPECT_EQ(t.game.listOfBankableStars, stars);
  EXPECT_TRUE(t.game.allAuditionList.empty());
  EXPECT_TRUE(t.game.allFilmList.empty());
  EXPECT_TRUE(t.game.allChildList.empty());
  EXPECT_TRUE(t.game.allWeeklyExperienceList.empty());
  EXPECT_TRUE(s.imbdQuotes.empty());
  EXPECT_EQ(t.game.allWeeklyLineItems, std::vector{basicNeedsLineItem(2025)});
  EXPECT_EQ(decodeRecordList<WeeklyLineItem>(*t.store->dataForKey("saveAllWeeklyLineItems")),
            std::vector{basicNeedsLineItem(2025)});
  EXPECT_EQ(s.askForMoneyEnergyCost, 5);
  EXPECT_EQ(t.store->integerForKey("askForMoneyEnergyCost"), 5);
  EXPECT_EQ(s.memberSince, 2023);
  EXPECT_EQ(s.weekNumber, 1);
  EXPECT_EQ(s.yearNumber, 2025);
  EXPECT_EQ(s.talentTrait3, 1);
  EXPECT_EQ(s.isStudioLaunched, 0);
  EXPECT_EQ(s.studioCamera, 1);
  EXPECT_EQ(s.enterPlayerDetails, 0);
  EXPECT_EQ(s.savedActivityFeed, std::vector<std::string>{"Week 1"});
  EXPECT_EQ(s.permanentEnergyUpgrade, 20);
  EXPECT_EQ(s.listPulse, 2);
  EXPECT_EQ(s.endorsementId, 8);
  EXPECT_EQ(s.childId, 4);
  EXPECT_EQ(s.matchId, 6);
  EXPECT_EQ(s.bestNetworth, 99);
  EXPECT_EQ(t.store->dataForKey("headshotImage"), (PlistData{1, 2}));
  EXPECT_FALSE(t.game.hasPendingLists());

  // Every emptied list reached the store: a relaunch reads the same new life.
  TestGame relaunch(KeyValueStore::openInMemory());
  // A fresh in-memory store gets a copy of every key, so the reloaded game can only see what the
  // restart actually wrote.
  for (const std::string& key : t.store->allKeys())
    relaunch.store->setObject(*t.store->valueForKey(key), key);
  relaunch.game.loadPlayerState();
  relaunch.game.loadRecordLists();
  EXPECT_TRUE(relaunch.game.allAuditionList.empty());
  EXPECT_EQ(relaunch.game.allLegacyList, legacies);
  EXPECT_EQ(relaunch.game.allWeeklyLineItems.size(), 1u);
  EXPECT_EQ(relaunch.game.state.weekNumber, 1);
}

// A child record damaged to the largest figures gives an heir whose costs and energy hold there
// (they wrapped to negative numbers before).
TEST(TakeOver, AnHeirsHugeFiguresHoldAtTheLargestNumber) {
  // With an upgrade of 20 the energy maximum would pass the 64-bit range; the charisma gives the
  // first trait and its cost (level plus one), the voice the fifth cost (twice the level), each
  // held at kMost.
  TestGame t;
  GameState& s = t.game.state;
  s.permanentEnergyUpgrade = 20;
  constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
  Child heir;
  heir.birthYear = 2013;
  heir.totalEnergyMax = kMost;
  heir.charisma = kMost;
  heir.voice = kMost;
  runHeirResets(t.game, heir, 0.0);
  EXPECT_EQ(s.totalEnergyMax, kMost);
  EXPECT_EQ(s.totalEnergyAvailable, kMost);
  EXPECT_EQ(s.talentTrait1, kMost);
  EXPECT_EQ(s.talentTraitCost1, kMost);
  EXPECT_EQ(s.talentTraitCost5, kMost);
}

// A birth year damaged to the smallest number gives an heir of the largest age, not a
// subtraction past the 64-bit range.
TEST(TakeOver, AnHeirBornInADamagedYearHoldsItsAgeAtTheLargestNumber) {
  // Age is the year less the birth year; from the smallest birth year that difference would
  // overflow, so it is held at the largest number, in memory and in the store.
  TestGame t;
  t.game.state.yearNumber = 2031;
  Child heir;
  heir.birthYear = std::numeric_limits<std::int64_t>::min();
  runHeirResets(t.game, heir, 0.0);
  EXPECT_EQ(t.game.state.ageCount, std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(t.store->integerForKey("ageCount"), std::numeric_limits<std::int64_t>::max());
}

// The take-over keeps the calendar, vault, real-estate index and studio, and gives the heir its
// own figures: 12,000 experience becomes 3,600, the cash is the 40,000 passed in, the age 2031 -
// 2013 = 18, the energy 90 plus the upgrade of 20 = 110.
TEST(TakeOver, KeepsTheCalendarTheVaultAndTheStudioAndGivesTheHeirsOwn) {
  TestGame t;
  fillEveryList(t.game);
  GameState& s = t.game.state;
  s.weekNumber = 30;
  s.yearNumber = 2031;
  s.weekNumberForTracking = 342;
  s.experiencePoints = 12'000.0;
  s.myVault = 75'000.0;
  s.totalCashAvailable = 10.0;
  s.realEstateIndex = 1.7;
  s.myStudioName = "Northlight";
  s.myStudioLogo = "logo3";
  s.isStudioLaunched = 1;
  s.screenplayId = 12;
  s.studioLighting = 5;
  s.isSAG = 1;
  s.memberSince = 2026;
  s.enterPlayerDetails = 1;
  s.askForMoneyEnergyCost = 30;
  s.signPrenup = 1;
  // All ten traits and costs start at 50 and 51, so every one the heir does not supply must
  // visibly be overwritten.
  for (std::size_t i = 0; i < 10; ++i) {
    s.*kTalentTraits[i] = 50;
    s.*kTalentTraitCosts[i] = 51;
  }
  s.permanentEnergyUpgrade = 20;
  s.totalEnergyAvailable = 60;
  Child heir;
  heir.name = "Robin";
  heir.birthYear = 2013;
  heir.followers = 7;
  heir.totalEnergyMax = 90;
  heir.gender = 1;
  heir.charisma = 0;  // a talent below 1 counts as 1
  heir.improvization = 7;
  heir.movement = 50;
  heir.sceneStudy = 3;
  heir.voice = 20;

  runHeirResets(t.game, heir, 40'000.0);

  EXPECT_EQ(s.weekNumber, 30);
  EXPECT_EQ(s.yearNumber, 2031);
  EXPECT_EQ(s.weekNumberForTracking, 342);
  EXPECT_EQ(s.experiencePoints, 3'600.0);
  EXPECT_EQ(s.myVault, 75'000.0);
  EXPECT_EQ(s.totalCashAvailable, 40'000.0);
  EXPECT_EQ(s.myName, "Robin");
  EXPECT_EQ(s.ageCount, 18);
  EXPECT_EQ(s.totalFans, 7);
  EXPECT_EQ(s.totalEnergyMax, 110);
  EXPECT_EQ(s.totalEnergyAvailable, 110);
  EXPECT_FALSE(s.isMale);
  EXPECT_EQ(s.realEstateIndex, 1.7);
  EXPECT_EQ(s.myStudioName, "Northlight");
  EXPECT_EQ(s.myStudioLogo, "logo3");
  EXPECT_EQ(s.isStudioLaunched, 1);
  EXPECT_EQ(s.screenplayId, 12);
  EXPECT_EQ(s.studioLighting, 5);
  EXPECT_TRUE(t.game.allScreenplays.empty());
  EXPECT_TRUE(t.game.allBudgets.empty());
  EXPECT_TRUE(t.game.allCastMembers.empty());
  EXPECT_TRUE(t.game.allStudioLocations.empty());
  EXPECT_TRUE(t.game.allAuditionList.empty());
  EXPECT_FALSE(t.game.allLegacyList.empty());
  EXPECT_EQ(s.isSAG, 0);
  EXPECT_EQ(s.memberSince, 2024);
  EXPECT_EQ(s.enterPlayerDetails, 1);
  EXPECT_EQ(s.signPrenup, 0);
  EXPECT_EQ(s.askForMoneyEnergyCost, 5);
  EXPECT_EQ(s.birthYear, "2005");
  // The heir's talents, each trait's cost one more (the fifth's twice the level).
  const std::int64_t traits[] = {1, 7, 50, 3, 20};
  // Costs are one more than each level, e.g. movement 50 costs 51; the fifth, voice 20, costs 40.
  const std::int64_t costs[] = {2, 8, 51, 4, 40};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(s.*kTalentTraits[i], traits[i]) << i;
    EXPECT_EQ(s.*kTalentTraitCosts[i], costs[i]) << i;
  }
  for (std::size_t i = 5; i < 10; ++i) {
    EXPECT_EQ(s.*kTalentTraits[i], 1);
    // The heir has no figures for the last five traits: each becomes 1 with cost 2, the tenth
    // costing 4.
    EXPECT_EQ(s.*kTalentTraitCosts[i], i == 9 ? 4 : 2);
  }
  EXPECT_EQ(t.game.allWeeklyLineItems, std::vector{basicNeedsLineItem(2031)});
  // Kept values that did not change are not written to a store that never held them.
  EXPECT_FALSE(t.store->hasKey("weekNumber"));
  EXPECT_FALSE(t.store->hasKey("realEstateIndex"));
  EXPECT_FALSE(t.store->hasKey("studioLighting"));
}

}  // namespace
}  // namespace lumora
