#include "state/Game.hpp"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <string>

#include "platform/foundation/Console.hpp"
#include "platform/foundation/KeyedArchive.hpp"
#include "state/RecordCodec.hpp"
#include "support/core/RecordSamples.hpp"
#include "support/core/TempDirectory.hpp"
#include "support/core/TestGame.hpp"

namespace lumora {
namespace {

using testing::sampleRecord;
using testing::TestGame;
using S = GameState;

std::vector<Audition> storedAuditions(const KeyValueStore& store) {
  auto bytes = store.dataForKey("saveAllAuditionList");
  if (!bytes) return {};
  return decodeRecordList<Audition>(*bytes).value();
}

TEST(RecordLists, FirstLaunchHoldsOnlyTheStarsAndTheBasicNeedsLine) {
  TestGame t;
  t.game.loadRecordLists();
  EXPECT_EQ(t.game.listOfBankableStars.size(), 100u);
  EXPECT_TRUE(t.game.allAuditionList.empty());
  EXPECT_TRUE(t.game.allFilmList.empty());
  EXPECT_TRUE(t.game.allLegacyList.empty());
  ASSERT_EQ(t.game.allWeeklyLineItems.size(), 1u);
  EXPECT_EQ(t.game.allWeeklyLineItems[0], basicNeedsLineItem(2025));
  auto stored = decodeRecordList<WeeklyLineItem>(*t.store->dataForKey("saveAllWeeklyLineItems"));
  ASSERT_TRUE(stored);
  EXPECT_EQ(*stored, t.game.allWeeklyLineItems);
  // The stars are first stored by their first drift, not at launch.
  EXPECT_FALSE(t.store->hasKey("saveListOfBankableStars"));
}

TEST(RecordLists, TheBasicNeedsLineIsFoundByItsCodeAlone) {
  TestGame t;
  WeeklyLineItem renamed = basicNeedsLineItem(2030);
  renamed.title = "Rent and groceries";
  t.store->setData(encodeRecordList(std::vector{renamed}), "saveAllWeeklyLineItems");
  std::vector<std::string> written;
  t.game.observeWrites([&](std::string_view key) { written.emplace_back(key); });
  t.game.loadRecordLists();
  EXPECT_EQ(t.game.allWeeklyLineItems, std::vector{renamed});
  EXPECT_TRUE(written.empty());
}

TEST(RecordLists, BasicNeedsTakesTheLoadedYear) {
  TestGame t;
  t.game.state.yearNumber = 2031;
  t.game.ensureBasicNeedsLineItem();
  ASSERT_EQ(t.game.allWeeklyLineItems.size(), 1u);
  EXPECT_EQ(t.game.allWeeklyLineItems[0].year, 2031);
}

TEST(RecordLists, SaveWritesTheWholeListAtOnceOutsideAnAction) {
  TestGame t;
  t.game.allAuditionList = {sampleRecord<Audition>(0), sampleRecord<Audition>(1)};
  t.game.save(t.game.allAuditionList);
  EXPECT_EQ(storedAuditions(*t.store), t.game.allAuditionList);
  EXPECT_FALSE(t.game.hasPendingLists());
}

TEST(RecordLists, SavingACopyIsRefused) {
  TestGame t;
  std::vector<Audition> copy = t.game.allAuditionList;
  EXPECT_THROW(t.game.save(copy), std::logic_error);
}

TEST(RecordLists, InsideAnActionTheListIsEncodedOnceAtTheEnd) {
  TestGame t;
  t.game.allAuditionList = {sampleRecord<Audition>(0)};
  t.game.save(t.game.allAuditionList);
  {
    ActionScope action(*t.store);
    for (int i = 1; i <= 3; ++i) {
      t.game.allAuditionList.push_back(sampleRecord<Audition>(i));
      t.game.save(t.game.allAuditionList);
    }
    EXPECT_TRUE(t.game.hasPendingLists());
    EXPECT_EQ(storedAuditions(*t.store).size(), 1u);  // not written yet
  }
  EXPECT_FALSE(t.game.hasPendingLists());
  EXPECT_EQ(storedAuditions(*t.store), t.game.allAuditionList);
}

TEST(RecordLists, ALoadInsideAnActionSeesTheLatestList) {
  TestGame t;
  ActionScope action(*t.store);
  t.game.allFilmList = {sampleRecord<Film>(0)};
  t.game.save(t.game.allFilmList);
  t.game.allFilmList.push_back(sampleRecord<Film>(1));
  t.game.save(t.game.allFilmList);
  const std::vector<Film> latest = t.game.allFilmList;
  t.game.loadList<Film>();
  EXPECT_EQ(t.game.allFilmList, latest);
  EXPECT_EQ(decodeRecordList<Film>(*t.store->dataForKey("saveAllFilmList")), latest);
}

TEST(RecordLists, ARecordOfAListStoredWholeThatLacksAKeyIsSetAsideAlone) {
  TestGame t;
  PlistDictionary film = encodeRecord(sampleRecord<Film>(0));
  film.erase("numOfTheatres");
  const std::vector<Film> good = {sampleRecord<Film>(1), sampleRecord<Film>(2)};
  PlistData bytes = encodeBinaryPlist(PlistValue(
      PlistArray{PlistValue(encodeRecord(good[0])), PlistValue(film), PlistValue(encodeRecord(good[1]))}));
  t.store->setData(bytes, "saveAllFilmList");

  ConsoleCapture console;
  t.game.loadRecordLists();
  EXPECT_EQ(t.game.allFilmList, good);
  ASSERT_EQ(console.lines().size(), 1u);
  EXPECT_NE(console.lines()[0].find("saveAllFilmList"), std::string::npos);
  EXPECT_NE(console.lines()[0].find("numOfTheatres"), std::string::npos);

  const auto aside = t.store->setAsideValues();
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(aside[0].key, "saveAllFilmList");
  EXPECT_EQ(decodeBinaryPlist(aside[0].bytes), PlistValue(film));
  EXPECT_GT(aside[0].time, 0.0);
  // The list is written again without it at once; the copy aside stays.
  t.game.loadList<Film>();
  EXPECT_EQ(t.game.allFilmList, good);
  EXPECT_EQ(t.store->setAsideValues().size(), 1u);
}

TEST(RecordLists, AValueThatIsNotDataKeepsTheListAndIsSetAside) {
  TestGame t;
  t.game.allChirpList = {sampleRecord<Chirp>(0)};
  t.store->setString("oops", "saveAllChirpList");
  ConsoleCapture console;
  t.game.loadList<Chirp>();
  EXPECT_EQ(t.game.allChirpList.size(), 1u);
  EXPECT_EQ(console.lines().size(), 1u);
  EXPECT_EQ(t.store->setAsideValues().size(), 1u);
}

// ---- the list's records in the store, one element each -----------------------------------------

PlistData elementOf(const Audition& audition) {
  return encodeBinaryPlist(PlistValue(encodeRecord(audition)));
}

TEST(RecordLists, ASaveWritesOnlyTheRecordsThatChanged) {
  TestGame t;
  t.game.allAuditionList = {sampleRecord<Audition>(0), sampleRecord<Audition>(1), sampleRecord<Audition>(2)};
  t.game.save(t.game.allAuditionList);
  // A marker in the first element shows whether the game writes that element again.
  const PlistData marker = elementOf(sampleRecord<Audition>(5));
  t.store->setElement("saveAllAuditionList", 0, marker);
  {
    ActionScope action(*t.store);
    t.game.allAuditionList[1].funnelStage = kStageBooked;
    t.game.allAuditionList.push_back(sampleRecord<Audition>(3));
    t.game.save(t.game.allAuditionList);
  }
  const std::vector<PlistData>& elements = *t.store->elements("saveAllAuditionList");
  ASSERT_EQ(elements.size(), 4u);
  EXPECT_EQ(elements[0], marker);
  for (std::size_t i = 1; i < 4; ++i) EXPECT_EQ(elements[i], elementOf(t.game.allAuditionList[i])) << i;

  // A store that no longer holds what the game last wrote is written whole.
  t.store->resizeElements("saveAllAuditionList", 0);
  t.game.allAuditionList.pop_back();
  t.game.save(t.game.allAuditionList);
  EXPECT_EQ(storedAuditions(*t.store), t.game.allAuditionList);
}

// A list read from the save at launch keeps no copy of its records until it is first saved: the
// save then compares the list with what the store holds and writes only what differs (a changed
// field as a change beside its record); a record the store holds that no longer reads has the
// list written whole.
TEST(RecordLists, AListReadAtLaunchHasOnlyItsChangesWrittenAtItsFirstSave) {
  const std::string key = "saveAllAuditionList";
  std::vector<Audition> list;
  for (int i = 0; i < 4; ++i) list.push_back(sampleRecord<Audition>(i));
  struct Case {
    const char* what;
    std::function<void(KeyValueStore&)> behindTheGame;  // after the launch, if anything
    bool onlyTheChange;
  };
  const std::vector<Case> cases = {
      {"the save as read", nullptr, true},
      {"a record replaced by another",
       [&](KeyValueStore& store) { store.setElement(key, 3, elementOf(sampleRecord<Audition>(7))); }, true},
      {"a record that no longer reads",
       [&](KeyValueStore& store) {
         store.setElement(key, 0, PlistData{1, 2, 3});
       },
       false},
      {"the list cut short", [&](KeyValueStore& store) { store.resizeElements(key, 2); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempDirectory dir;
    const auto file = dir / "lumora.sqlite";
    {
      TestGame t(KeyValueStore::open(file));
      t.game.allAuditionList = list;
      t.game.save(t.game.allAuditionList);
    }
    TestGame t(KeyValueStore::open(file));
    t.game.loadRecordLists();
    ASSERT_EQ(t.game.allAuditionList, list);
    if (c.behindTheGame) c.behindTheGame(*t.store);
    t.game.allAuditionList[1].hypeRating = 77.0;
    t.game.save(t.game.allAuditionList);
    // Before anything reads the list whole, which folds the changes in.
    const std::vector<PlistData> unfolded = *t.store->elementsUnfolded(key);
    EXPECT_EQ(unfolded[1] != elementOf(t.game.allAuditionList[1]), c.onlyTheChange);
    EXPECT_EQ(storedAuditions(*t.store), t.game.allAuditionList);
  }
}

// A list read at launch reads back from the save, at its saves, only the records they compare,
// each when first named: a field set back to its blank value still reaches the save as a change,
// and a named record that no longer reads has the list written whole.
TEST(RecordLists, AListReadAtLaunchReadsBackTheRecordsItsSavesCompareAsTheyAreNamed) {
  const std::string key = "saveAllAuditionList";
  std::vector<Audition> list;
  for (int i = 0; i < 40; ++i) {
    list.push_back(sampleRecord<Audition>(i));
    list.back().title = "Title " + std::to_string(i);
    list.back().hypeRating = 10.0 + i;
    list.back().budget = 1e6 + i;
  }
  for (const bool damaged : {false, true}) {
    SCOPED_TRACE(damaged ? "a named record that no longer reads" : "the save as read");
    test::TempDirectory dir;
    const auto file = dir / "lumora.sqlite";
    {
      TestGame t(KeyValueStore::open(file));
      t.game.allAuditionList = list;
      t.game.save(t.game.allAuditionList);
    }
    std::vector<Audition> expected;
    {
      TestGame t(KeyValueStore::open(file));
      t.game.loadRecordLists();
      ASSERT_EQ(t.game.allAuditionList, list);
      if (damaged) t.store->setElement(key, 30, PlistData{1, 2, 3});
      std::vector<Audition>& auditions = t.game.allAuditionList;
      {
        ActionScope action(*t.store);
        auditions[30].hypeRating = 0.0;
        t.game.saveChangedFields(auditions, {30}, &Audition::hypeRating);
        auditions[12].title.clear();
        auditions.push_back(sampleRecord<Audition>(40));
        t.game.saveChanged(auditions, {12}, 40);
      }
      EXPECT_EQ((*t.store->elementsUnfolded(key))[30] != elementOf(auditions[30]), !damaged);
      {
        ActionScope action(*t.store);
        auditions[20].budget = 0.0;
        auditions[30].budget = 0.0;
        t.game.saveChangedFields(auditions, {30, 20}, &Audition::budget);
      }
      // Read back at this save, 20 has its one field written as a change.
      EXPECT_NE((*t.store->elementsUnfolded(key))[20], elementOf(auditions[20]));
      EXPECT_EQ(storedAuditions(*t.store), auditions);
      expected = auditions;
    }
    TestGame reopened(KeyValueStore::open(file));
    reopened.game.loadRecordLists();
    EXPECT_FALSE(reopened.store->damage().any());
    EXPECT_EQ(reopened.game.allAuditionList, expected);
  }
}

// A rule that vouches for the records before a position has only the rest compared; a plain
// save of the list in the same action compares them all.
TEST(RecordLists, ASaveFromAPositionComparesOnlyTheRecordsFromThere) {
  TestGame t;
  t.game.allAuditionList = {sampleRecord<Audition>(0), sampleRecord<Audition>(1), sampleRecord<Audition>(2)};
  t.game.save(t.game.allAuditionList);
  {
    ActionScope action(*t.store);
    t.game.allAuditionList[2].funnelStage = kStageBooked;
    t.game.allAuditionList.push_back(sampleRecord<Audition>(3));
    t.game.saveFrom(t.game.allAuditionList, 2);
  }
  EXPECT_EQ(storedAuditions(*t.store), t.game.allAuditionList);
  {
    ActionScope action(*t.store);
    t.game.allAuditionList[0].title = "Recut";
    t.game.saveFrom(t.game.allAuditionList, 4);
    t.game.save(t.game.allAuditionList);
  }
  EXPECT_EQ(storedAuditions(*t.store), t.game.allAuditionList);
}

// A field a rule names reaches the save as it changed whatever its kind, compared and written at
// its place in the record; a record changed by two rules in one action keeps both fields.
template <class R, class T, class U>
void expectNamedFieldsSaved(std::vector<R> Game::*member, T R::*field, T value, U R::*other, U otherValue) {
  SCOPED_TRACE(std::string(R::typeName) + " " + Game::listKey<R>());
  TestGame t;
  std::vector<R>& list = t.game.*member;
  list = {sampleRecord<R>(0), sampleRecord<R>(1), sampleRecord<R>(2)};
  t.game.save(list);
  {
    ActionScope action(*t.store);
    list[0].*field = value;
    list[2].*field = value;
    t.game.saveChangedFields(list, {2, 0}, field);
    list[2].*other = otherValue;
    t.game.saveChangedFields(list, {2}, other);
  }
  const std::optional<PlistData> bytes = t.store->dataForKey(Game::listKey<R>());
  ASSERT_TRUE(bytes);
  EXPECT_EQ(decodeRecordList<R>(*bytes).value(), list);
}

TEST(RecordLists, FieldsNamedByTheRulesAreSavedWhateverTheirKind) {
  expectNamedFieldsSaved(&Game::allSyndication, &Syndication::weeksRemaining, std::int64_t{7},
                         &Syndication::networkNames, std::vector<std::string>{"Channel 🌟", "Two"});
  expectNamedFieldsSaved(&Game::allSyndication, &Syndication::didAcceptOffer, false,
                         &Syndication::networkOffers, std::vector<std::int64_t>{5, -6, 7});
  expectNamedFieldsSaved(&Game::allBoxOfficeList, &BoxOffice::totalGross, 12.5,
                         &BoxOffice::boxOfficeWeeklyEarnings, std::vector<double>{1.5, 2.25});
  expectNamedFieldsSaved(&Game::allChirpList, &Chirp::timestamp, PlistDate{12.75}, &Chirp::message,
                         std::string("Recut ✨"));
}

// A list the store no longer holds as the game last wrote it is written whole, whatever the rule
// named: the fields it vouched for are only as last written in the game's own copy.
TEST(RecordLists, AListReplacedInTheStoreIsWrittenWholeWhateverTheRuleNamed) {
  const std::string key = Game::listKey<Audition>();
  const std::vector<std::pair<const char*, std::function<void(KeyValueStore&)>>> cases = {
      {"cut short", [&](KeyValueStore& store) { store.resizeElements(key, 1); }},
      {"removed", [&](KeyValueStore& store) { store.removeObjectForKey(key); }},
      {"replaced by a list of the same length",
       [&](KeyValueStore& store) {
         store.setData(encodeRecordList(std::vector<Audition>(3, sampleRecord<Audition>(4))), key);
       }},
  };
  for (const auto& [what, behindTheGame] : cases) {
    SCOPED_TRACE(what);
    TestGame t;
    t.game.allAuditionList = {sampleRecord<Audition>(0), sampleRecord<Audition>(1),
                              sampleRecord<Audition>(2)};
    t.game.save(t.game.allAuditionList);
    behindTheGame(*t.store);
    t.game.allAuditionList[2].hypeRating = 12.5;
    t.game.saveChangedFields(t.game.allAuditionList, {2}, &Audition::hypeRating);
    EXPECT_EQ(storedAuditions(*t.store), t.game.allAuditionList);
  }
}

#ifndef NDEBUG
TEST(RecordListsDeathTest, ARuleThatVouchesForAChangedRecordStopsTheGameWhereAssertionsAreOn) {
  TestGame t;
  t.game.allAuditionList = {sampleRecord<Audition>(0), sampleRecord<Audition>(1), sampleRecord<Audition>(2)};
  t.game.save(t.game.allAuditionList);
  t.game.allAuditionList[0].title = "Changed unseen";
  EXPECT_DEATH(t.game.saveFrom(t.game.allAuditionList, 1), "record 0 of \"saveAllAuditionList\" changed");
  // Naming other records as the changed ones vouches for this one too, and naming other fields
  // for the fields it changed.
  EXPECT_DEATH(t.game.saveChanged(t.game.allAuditionList, {1, 2}, 3),
               "record 0 of \"saveAllAuditionList\" changed");
  EXPECT_DEATH(t.game.saveChangedFields(t.game.allAuditionList, {0}, &Audition::hypeRating),
               "\"title\" of record 0 of \"saveAllAuditionList\" changed");
}

// A list read at launch checks the records a rule vouched for against the save's own.
TEST(RecordListsDeathTest, ARecordVouchedForIsCheckedAgainstTheSaveBeforeItIsReadBack) {
  test::TempDirectory dir;
  const auto file = dir / "lumora.sqlite";
  {
    TestGame t(KeyValueStore::open(file));
    t.game.allAuditionList = {sampleRecord<Audition>(0), sampleRecord<Audition>(1),
                              sampleRecord<Audition>(2)};
    t.game.save(t.game.allAuditionList);
  }
  TestGame t(KeyValueStore::open(file));
  t.game.loadRecordLists();
  t.game.allAuditionList[0].title = "Changed unseen";
  EXPECT_DEATH(t.game.saveFrom(t.game.allAuditionList, 1), "record 0 of \"saveAllAuditionList\" changed");
}
#endif

// A week's rule names the records it changed among thousands: those, the records it appended and
// the ones it cut off reach the save, action by action, and read back so after a kill.
TEST(RecordLists, ASaveOfTheChangedRecordsReadsBackAfterAKill) {
  test::TempDirectory dir;
  const auto file = dir / "lumora.sqlite";
  std::vector<Audition> list;
  for (int i = 0; i < 6; ++i) list.push_back(sampleRecord<Audition>(i));
  {
    TestGame t(KeyValueStore::open(file));
    t.game.allAuditionList = list;
    t.game.save(t.game.allAuditionList);
  }
  // Each step changes the list in memory and saves it in an action of its own.
  const std::vector<std::function<void(Game&)>> steps = {
      [](Game& g) {  // two records changed, named out of order and twice, one appended, and a
                     // field of two records, one of them named by both rules
        g.allAuditionList[4].funnelStage = kStageBooked;
        g.allAuditionList[1].title = "Recut";
        g.allAuditionList.push_back(sampleRecord<Audition>(7));
        g.saveChanged(g.allAuditionList, {4, 1, 4}, 6);
        g.allAuditionList[2].hypeRating = 90.0;
        g.allAuditionList[4].hypeRating = 91.0;
        g.saveChangedFields(g.allAuditionList, {2, 4}, &Audition::hypeRating);
      },
      [](Game& g) {  // the same record again, and a plain save of the list in the same action
        g.allAuditionList[1].title = "Recut again";
        g.saveChanged(g.allAuditionList, {1}, 7);
        g.allAuditionList[5].hypeRating = 42.0;
        g.save(g.allAuditionList);
      },
      [](Game& g) {  // the last three cut off, and one before them changed
        g.allAuditionList.resize(4);
        g.allAuditionList[0].role = "Lead";
        g.saveChanged(g.allAuditionList, {0}, 4);
      },
      [](Game& g) {  // one field of one record, alone in its action
        g.allAuditionList[3].hypeRating = 12.5;
        g.saveChangedFields(g.allAuditionList, {3}, &Audition::hypeRating);
      },
      [](Game& g) {  // two fields, named in neither the record's order nor their names', of
                     // two records, one of which changed only one of them
        g.allAuditionList[0].budget = 5e6;
        g.allAuditionList[0].weekToWork = 90;
        g.allAuditionList[2].weekToWork = 91;
        g.saveChangedFields(g.allAuditionList, {2, 0}, &Audition::weekToWork, &Audition::budget);
      },
  };
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    TestGame t(KeyValueStore::open(file));
    t.game.loadRecordLists();
    for (const auto& step : steps) {
      ActionScope action(*t.store);
      step(t.game);
    }
    _exit(t.game.allAuditionList.size() == 4 ? 0 : 5);  // killed: nothing closes the save
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

  TestGame expected;
  expected.game.allAuditionList = list;
  for (const auto& step : steps) step(expected.game);
  TestGame reopened(KeyValueStore::open(file));
  reopened.game.loadRecordLists();
  EXPECT_FALSE(reopened.store->damage().any());
  EXPECT_EQ(reopened.game.allAuditionList, expected.game.allAuditionList);
}

TEST(RecordLists, AListStoredWholeIsReadAndThenKeptElementByElement) {
  TestGame t;
  const std::vector<Film> films{sampleRecord<Film>(0), sampleRecord<Film>(1)};
  t.store->setData(encodeRecordList(films), "saveAllFilmList");
  t.game.loadRecordLists();
  EXPECT_EQ(t.game.allFilmList, films);
  t.game.allFilmList[1].title = "Recut";
  t.game.save(t.game.allFilmList);
  ASSERT_NE(t.store->elements("saveAllFilmList"), nullptr);
  EXPECT_EQ(t.store->elements("saveAllFilmList")->size(), 2u);

  // A later launch reads the elements back.
  const std::vector<Film> saved = t.game.allFilmList;
  t.game.allFilmList.clear();
  t.game.loadList<Film>();
  EXPECT_EQ(t.game.allFilmList, saved);
}

TEST(RecordLists, ARecordThatDoesNotDecodeIsSetAsideAloneAndTheListKeepsTheOthers) {
  TestGame t;
  PlistDictionary broken = encodeRecord(sampleRecord<Audition>(1));
  broken.erase("title");
  {
    ActionScope action(*t.store);
    t.store->resizeElements("saveAllAuditionList", 3);
    t.store->setElement("saveAllAuditionList", 0, elementOf(sampleRecord<Audition>(0)));
    t.store->setElement("saveAllAuditionList", 1, encodeBinaryPlist(PlistValue(broken)));
    t.store->setElement("saveAllAuditionList", 2, elementOf(sampleRecord<Audition>(2)));
  }
  t.game.allAuditionList = {sampleRecord<Audition>(7)};
  ConsoleCapture console;
  t.game.loadList<Audition>();
  const std::vector<Audition> kept = {sampleRecord<Audition>(0), sampleRecord<Audition>(2)};
  EXPECT_EQ(t.game.allAuditionList, kept);
  ASSERT_EQ(console.lines().size(), 1u);
  EXPECT_NE(console.lines()[0].find("\"title\""), std::string::npos) << console.lines()[0];
  const std::vector<SetAsideValue> aside = t.store->setAsideValues();
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(aside[0].bytes, encodeBinaryPlist(PlistValue(broken)));
  EXPECT_NE(aside[0].reason.find("record 2 of 3"), std::string::npos) << aside[0].reason;
  // The store holds the list as kept.
  EXPECT_EQ(*t.store->elements("saveAllAuditionList"),
            (std::vector<PlistData>{elementOf(kept[0]), elementOf(kept[1])}));
}

TEST(RecordLists, HubLoadReadsTheFeedThePulseAndTheQuotes) {
  TestGame t;
  t.store->setObject(PlistArray{PlistValue("🎬 Booked a role")}, "myActivityFeed");
  t.store->setInteger(2, "tutorialPulse");
  t.store->setData(archiveIntegerTextDictionary({{17, "A quote"}}), "saveImbdQuotes");
  t.game.loadRecordLists();
  EXPECT_EQ(t.game.state.myActivityFeed, std::vector<std::string>{"🎬 Booked a role"});
  EXPECT_EQ(t.game.state.tutorialPulse, 2);
  EXPECT_EQ(t.game.state.imbdQuotes, (std::map<std::int64_t, std::string>{{17, "A quote"}}));
}

TEST(RecordLists, HubLoadKeepsDefaultsForValuesOfAnotherKind) {
  TestGame t;
  t.game.state.myActivityFeed = {"kept"};
  t.store->setObject(PlistArray{PlistValue(std::int64_t{1})}, "myActivityFeed");
  t.store->setString("two", "tutorialPulse");
  t.store->setString("not an archive", "saveImbdQuotes");
  ConsoleCapture console;
  t.game.loadRecordLists();
  EXPECT_EQ(console.lines().size(), 3u);  // all three are set aside
  EXPECT_EQ(t.game.state.myActivityFeed, std::vector<std::string>{"kept"});
  EXPECT_EQ(t.game.state.tutorialPulse, 0);
  EXPECT_TRUE(t.game.state.imbdQuotes.empty());
}

struct ClampCase {
  double budget, hype, performance;
  double budgetAfter, hypeAfter, performanceAfter;
  int mends;
};

TEST(ClampAuditionListValues, MendsOnlyValuesAboveTheirLimits) {
  const ClampCase cases[] = {
      {25e9, 150.0, 175.0, 25e9, 150.0, 175.0, 0}, {25.0001e9, 150.0, 175.0, 5e9, 150.0, 175.0, 1},
      {1e6, 151.0, 10.0, 1e6, 130.0, 10.0, 1},     {1e6, 10.0, 200.0, 1e6, 10.0, 175.0, 1},
      {3e10, 151.0, 200.0, 5e9, 130.0, 175.0, 3},
  };
  for (const ClampCase& c : cases) {
    TestGame t;
    Audition a;
    a.title = "Night Shift";
    a.budget = c.budget;
    a.hypeRating = c.hype;
    a.performanceRating = c.performance;
    t.game.allAuditionList = {a};
    ConsoleCapture console;
    t.game.clampAuditionListValues();
    const Audition& after = t.game.allAuditionList[0];
    EXPECT_EQ(after.budget, c.budgetAfter);
    EXPECT_EQ(after.hypeRating, c.hypeAfter);
    EXPECT_EQ(after.performanceRating, c.performanceAfter);
    EXPECT_EQ(console.lines().size(), c.mends == 0 ? 0u : 1u + 2u * static_cast<unsigned>(c.mends));
    EXPECT_EQ(t.store->hasKey("saveAllAuditionList"), c.mends > 0);
  }
}

TEST(ClampAuditionListValues, PrintsEachMendWithTheValuesAfterIt) {
  TestGame t;
  Audition first;
  first.title = "Big Budget";
  first.budget = 3e10;
  first.hypeRating = 151.0;
  Audition fine;
  fine.title = "Fine";
  Audition third;
  third.title = "Star Turn";
  third.budget = 1250000.5;
  third.hypeRating = 99.0;
  third.performanceRating = 200.0;
  t.game.allAuditionList = {first, fine, third};
  ConsoleCapture console;
  t.game.clampAuditionListValues();
  EXPECT_EQ(console.lines(), (std::vector<std::string>{
                                 "Removal Check",
                                 "Check",
                                 "Big Budget -- 5000000000.0 -- 151.0",
                                 "Check",
                                 "Big Budget -- 5000000000.0 -- 130.0",
                                 "Check",
                                 "Star Turn -- 1250000.5 -- 99.0",
                             }));
  EXPECT_EQ(storedAuditions(*t.store), t.game.allAuditionList);
}

}  // namespace
}  // namespace lumora
