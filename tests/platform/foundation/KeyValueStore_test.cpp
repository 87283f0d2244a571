#include "platform/foundation/KeyValueStore.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <deque>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <random>
#include <set>
#include <span>
#include <sstream>

#include "platform/foundation/Console.hpp"
#include "platform/foundation/store/ChangeRows.hpp"
#include "support/core/FailingDisk.hpp"
#include "support/core/RawSyncs.hpp"
#include "support/core/TempDirectory.hpp"

namespace lumora {
namespace {

using test::TempDirectory;

std::string readFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void runSql(const std::filesystem::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
  sqlite3_free(error);
  sqlite3_close(db);
}

// Runs `writes` under a 64 KB file-size limit, which makes a write fail the way a full disk does.
void underFileSizeLimit(const std::function<void()>& writes) {
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  auto oldHandler = signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  small.rlim_cur = 64 * 1024;
  setrlimit(RLIMIT_FSIZE, &small);
  writes();
  setrlimit(RLIMIT_FSIZE, &old);
  signal(SIGXFSZ, oldHandler);
}

const std::vector<std::pair<std::string, PlistValue>>& everyKind() {
  static const std::vector<std::pair<std::string, PlistValue>> values = {
      {"zero", std::int64_t{0}},
      {"negative", std::int64_t{-42}},
      {"big", std::int64_t{9000000000}},
      {"minimum", std::numeric_limits<std::int64_t>::min()},
      {"wholeReal", 2.0},
      {"real", 1234.5678},
      {"yes", true},
      {"no", false},
      {"emptyText", ""},
      {"myName", "Ava Stone 🎬"},
      {"headshotImage", PlistData{0x89, 'P', 'N', 'G', 0, 1, 2}},
      {"savedActivityFeed", PlistArray{"Week 1, 2025", "Booked a commercial 💰"}},
      {"AllCompletedAchievements", PlistArray{std::int64_t{1}, std::int64_t{17}}},
      {"dictionary", PlistDictionary{{"when", PlistDate{789000000.25}}, {"list", PlistArray{1.5, true}}}},
      {"'; DROP TABLE kv; --", "keys are data"},
      {"", "empty key"},
  };
  return values;
}

TEST(KeyValueStore, EveryKindSurvivesReopening) {
  TempDirectory dir;
  const auto file = dir / "save" / "lumora.sqlite";  // the folder is created on demand
  {
    auto store = KeyValueStore::open(file);
    EXPECT_EQ(store->path(), file);
    for (const auto& [key, value] : everyKind()) store->setObject(value, key);
  }
  auto store = KeyValueStore::open(file);
  for (const auto& [key, value] : everyKind()) {
    EXPECT_EQ(store->valueForKey(key), std::optional<PlistValue>(value)) << key;
  }
  EXPECT_EQ(store->allKeys().size(), everyKind().size());
  EXPECT_EQ(store->integerForKey("big"), 9000000000);
  EXPECT_EQ(store->stringForKey("myName"), "Ava Stone 🎬");
  EXPECT_EQ(store->dataForKey("headshotImage"), (PlistData{0x89, 'P', 'N', 'G', 0, 1, 2}));
  EXPECT_EQ(store->arrayForKey("savedActivityFeed")->size(), 2u);
  EXPECT_TRUE(store->dictionaryForKey("dictionary").has_value());
}

// The save's folder removed, or its file replaced, while the game runs: the connection would go on
// writing into a file no path reaches. The next commit writes everything into a fresh file at
// the path (a file found there is kept beside it), says so once, and nothing played is lost.
TEST(KeyValueStore, ASaveRemovedOrReplacedWhilePlayingIsWrittenAgainAtItsPlace) {
  for (const bool replaced : {false, true}) {
    SCOPED_TRACE(replaced ? "file replaced" : "folder removed");
    TempDirectory dir;
    const auto file = dir / "save" / "lumora.sqlite";
    {
      auto store = KeyValueStore::open(file);
      store->setObject(PlistValue("before"), "first");
      if (replaced) {
        std::filesystem::remove(file);
        std::ofstream(file) << "someone else's file";
      } else {
        std::filesystem::remove_all(dir / "save");
      }
      store->setObject(PlistValue("after"), "second");
      EXPECT_EQ(store->lastError(), "");
      EXPECT_NE(store->takeNotice().find("saved there again"), std::string::npos);
      EXPECT_EQ(store->takeNotice(), "");  // said once
      store->setObject(PlistValue("later"), "third");
    }
    auto store = KeyValueStore::open(file);
    EXPECT_EQ(store->stringForKey("first"), "before");
    EXPECT_EQ(store->stringForKey("second"), "after");
    EXPECT_EQ(store->stringForKey("third"), "later");
    std::size_t keptFiles = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir / "save"))
      keptFiles += entry.path().filename().string().find(".replaced-") != std::string::npos;
    EXPECT_EQ(keptFiles, replaced ? 1u : 0u);
  }
}

TEST(KeyValueStore, AbsentDiffersFromZeroAndEmpty) {
  auto store = KeyValueStore::openInMemory();
  EXPECT_TRUE(store->path().empty());
  EXPECT_FALSE(store->valueForKey("weekNumber").has_value());
  EXPECT_FALSE(store->hasKey("weekNumber"));
  EXPECT_EQ(store->integerForKey("weekNumber"), 0);
  store->setInteger(0, "weekNumber");
  store->setString("", "myName");
  EXPECT_EQ(store->valueForKey("weekNumber"), std::optional<PlistValue>(std::int64_t{0}));
  EXPECT_EQ(store->valueForKey("myName"), std::optional<PlistValue>(""));
  EXPECT_TRUE(store->hasKey("myName"));
}

TEST(KeyValueStore, TypedGettersConvertLikeTheDefaultsStore) {
  struct Case {
    PlistValue stored;
    std::int64_t asInteger;
    double asDouble;
    bool asBool;
    std::optional<std::string> asString;
  };
  const std::vector<Case> cases = {
      {std::int64_t{7}, 7, 7.0, true, "7"},
      {std::int64_t{-3}, -3, -3.0, true, "-3"},
      {2.9, 2, 2.9, true, "2.9"},
      {-2.9, -2, -2.9, true, "-2.9"},
      {0.0, 0, 0.0, false, "0"},
      {1e30, std::numeric_limits<std::int64_t>::max(), 1e30, true, "1e+30"},
      {std::nan(""), 0, std::nan(""), false, "nan"},
      {true, 1, 1.0, true, "1"},
      {false, 0, 0.0, false, "0"},
      {"42 apples", 42, 42.0, true, "42 apples"},
      {"  -17.5", -17, -17.5, true, "  -17.5"},
      {"YES", 0, 0.0, true, "YES"},
      {"no", 0, 0.0, false, "no"},
      {"007", 7, 7.0, true, "007"},
      {"", 0, 0.0, false, ""},
      {PlistData{1}, 0, 0.0, false, std::nullopt},
      {PlistArray{std::int64_t{1}}, 0, 0.0, false, std::nullopt},
      {PlistDate{5.0}, 0, 0.0, false, std::nullopt},
  };
  auto store = KeyValueStore::openInMemory();
  for (const Case& c : cases) {
    store->setObject(c.stored, "k");
    const std::string label = store->stringForKey("k").value_or("<not text>");
    EXPECT_EQ(store->integerForKey("k"), c.asInteger) << label;
    if (std::isnan(c.asDouble)) {
      EXPECT_TRUE(std::isnan(store->doubleForKey("k")));
    } else {
      EXPECT_EQ(store->doubleForKey("k"), c.asDouble) << label;
    }
    EXPECT_EQ(store->boolForKey("k"), c.asBool) << label;
    EXPECT_EQ(store->stringForKey("k"), c.asString) << label;
  }
  // Kind-specific getters do not convert.
  store->setString("text", "k");
  EXPECT_FALSE(store->dataForKey("k").has_value());
  EXPECT_FALSE(store->arrayForKey("k").has_value());
  EXPECT_FALSE(store->dictionaryForKey("k").has_value());
}

TEST(KeyValueStore, RemovalSurvivesReopening) {
  TempDirectory dir;
  const auto file = dir / "lumora.sqlite";
  {
    auto store = KeyValueStore::open(file);
    store->setInteger(1, "a");
    store->setInteger(2, "b");
    store->setInteger(3, "c");
    store->removeObjectForKey("a");
    store->setObject(PlistValue(), "b");
    store->removeObjectForKey("never stored");
  }
  auto store = KeyValueStore::open(file);
  EXPECT_EQ(store->allKeys(), std::vector<std::string>{"c"});
}

TEST(KeyValueStore, CheckpointMovesTheLogIntoTheFile) {
  TempDirectory dir;
  const auto file = dir / "lumora.sqlite";
  auto store = KeyValueStore::open(file);
  store->setData(PlistData(200000, 9), "saveAllFilmList");
  const auto before = std::filesystem::file_size(file);
  store->beginAction();
  EXPECT_FALSE(store->checkpoint());  // never in the middle of an action
  store->endAction();
  EXPECT_TRUE(store->checkpoint());
  EXPECT_GT(std::filesystem::file_size(file), before + 150000);
}

// After a checkpoint the log is empty again: it never holds more than what came since.
TEST(KeyValueStore, ACheckpointEmptiesTheLog) {
  TempDirectory dir;
  const auto file = dir / "lumora.sqlite";
  auto store = KeyValueStore::open(file);
  const std::filesystem::path log = file.string() + "-wal";
  for (int i = 0; i < 20; ++i)
    store->setData(PlistData(50000, std::uint8_t(i)), "blob" + std::to_string(i % 4));
  EXPECT_GT(std::filesystem::file_size(log), 500000u);
  store->checkpointSoon();
  EXPECT_TRUE(store->checkpointDue());
  EXPECT_TRUE(store->checkpoint());
  EXPECT_FALSE(store->checkpointDue());
  EXPECT_EQ(std::filesystem::file_size(log), 0u);
  EXPECT_EQ(store->dataForKey("blob3")->size(), 50000u);
}

// A commit is the operating system's once it returns, and a power cut may lose only what came
// after the last checkpoint: the checkpoint syncs the log and the file, and so does closing,
// while the commits between them (the first after a checkpoint too, which starts the log again)
// ask for no sync at all, unless every commit is to be synced.
TEST(KeyValueStoreSyncs, OnlyCheckpointsAndClosingSyncUnlessEachCommitIsToBe) {
  for (const bool syncEachCommit : {false, true}) {
    SCOPED_TRACE(syncEachCommit ? "each commit synced" : "checkpoints alone");
    TempDirectory dir;
    const auto file = dir / "lumora.sqlite";
    test::FailingDisk disk;
    {
      auto store = KeyValueStore::open(file);
      store->setSyncEachCommit(syncEachCommit);
      store->setInteger(1, "week");
      disk.fileSyncs = disk.logSyncs = 0;
      ASSERT_TRUE(store->checkpoint());
      EXPECT_GE(disk.logSyncs, 1);
      EXPECT_GE(disk.fileSyncs, 1);
      EXPECT_EQ(std::filesystem::file_size(file.string() + "-wal"), 0u);
      for (int week = 2; week <= 3; ++week) {
        disk.fileSyncs = disk.logSyncs = 0;
        for (int i = 0; i < 4; ++i)
          store->setData(PlistData(3000, std::uint8_t(week * 4 + i)), "v" + std::to_string(i));
        store->setInteger(week, "week");
        EXPECT_EQ(disk.fileSyncs, 0);
        if (syncEachCommit) {
          EXPECT_GE(disk.logSyncs, 5);
        } else {
          EXPECT_EQ(disk.logSyncs, 0);
        }
        if (week == 2) {
          ASSERT_TRUE(store->checkpoint());
        }
      }
      disk.fileSyncs = 0;
    }
    // Closing copied the log's last week into the file, synced, before removing the log.
    EXPECT_GE(disk.fileSyncs, 1);
    EXPECT_FALSE(std::filesystem::exists(file.string() + "-wal"));
    auto store = KeyValueStore::open(file);
    EXPECT_EQ(store->integerForKey("week"), 3);
  }
}

// A new save is made beside its place and synced once, whole, before it is moved in: the engine
// is asked for no sync while it is made (each was a wait on the disk at a new game's launch), and
// the file moved in is a whole save in its log's mode, which keeps what is written to it. Its
// folder is synced once it is moved, that the move is kept too: the system's syncs, counted
// apart from the engine's, are those two and no more.
TEST(KeyValueStoreSyncs, ANewSaveIsMadeWithoutTheEnginesSyncs) {
  TempDirectory dir;
  const auto file = dir / "lumora.sqlite";
  const std::filesystem::path folder = std::filesystem::canonical(file.parent_path());
  test::FailingDisk disk;
  {
    std::unique_ptr<KeyValueStore> store;
    {
      test::RawSyncs raw;
      store = KeyValueStore::open(file);
      EXPECT_EQ(raw.paths(),
                (std::vector<std::string>{(folder / "lumora.sqlite.new").string(), folder.string()}));
    }
    EXPECT_EQ(disk.fileSyncs, 0);
    EXPECT_EQ(disk.logSyncs, 0);
    EXPECT_FALSE(std::filesystem::exists(dir / "lumora.sqlite.new"));
    EXPECT_FALSE(std::filesystem::exists(dir / "lumora.sqlite.new-wal"));
    store->setInteger(1, "week");
    ASSERT_TRUE(store->checkpoint());
  }
  char header[20] = {};
  std::ifstream(file, std::ios::binary).read(header, sizeof header);
  EXPECT_EQ(header[18], 2) << "the file is in the log's mode";
  auto store = KeyValueStore::open(file);
  EXPECT_EQ(store->integerForKey("week"), 1);
  EXPECT_FALSE(store->damage().any());
}

// A game that never checkpoints still has its log copied into the file once it passes 16 MB,
// with the checkpoint's syncs, and emptied.
TEST(KeyValueStoreSyncs, ALongLogIsCopiedIntoTheFileSynced) {
  TempDirectory dir;
  const auto file = dir / "lumora.sqlite";
  const std::filesystem::path log = file.string() + "-wal";
  test::FailingDisk disk;
  auto store = KeyValueStore::open(file);
  disk.fileSyncs = disk.logSyncs = 0;
  std::uintmax_t longest = 0;
  for (int i = 0; i < 20; ++i) {
    store->setData(PlistData(1 << 20, std::uint8_t(i)), "blob" + std::to_string(i % 3));
    longest = std::max(longest, std::filesystem::file_size(log));
  }
  EXPECT_GE(disk.logSyncs, 1);
  EXPECT_GE(disk.fileSyncs, 1);
  EXPECT_LT(longest, std::uintmax_t(18) << 20);
  EXPECT_LT(std::filesystem::file_size(log), std::uintmax_t(16) << 20);
  EXPECT_EQ(store->dataForKey("blob1")->at(0), 19);
}

// A week's commit reaches the system's log in one write, at the latest when it returns: a copy
// of the save and its log taken then (as a kill leaves them) holds every commit, also one too
// large for one write that holds more pages than the page cache, so that some are written to
// the log twice and the checksums after them written again.
TEST(KeyValueStore, ACommitReachesTheLogInOneWriteAsItReturns) {
  TempDirectory dir;
  const auto file = dir / "lumora.sqlite";
  test::FailingDisk disk;
  auto store = KeyValueStore::open(file);
  store->setInteger(0, "week");
  ASSERT_TRUE(store->checkpoint());
  auto copyHolds = [&](const std::map<std::string, PlistData>& values) {
    const auto copy = dir / "copy" / "lumora.sqlite";
    std::filesystem::remove_all(copy.parent_path());
    std::filesystem::create_directories(copy.parent_path());
    std::filesystem::copy_file(file, copy);
    std::filesystem::copy_file(file.string() + "-wal", copy.string() + "-wal");
    auto opened = KeyValueStore::open(copy);
    for (const auto& [key, bytes] : values) EXPECT_EQ(opened->dataForKey(key), bytes) << key;
  };
  std::map<std::string, PlistData> values;
  for (int week = 1; week <= 2; ++week) {
    disk.logWrites = 0;
    {
      ActionScope action(*store);
      for (int i = 0; i < 6; ++i) {
        values["v" + std::to_string(i)] = PlistData(5000, std::uint8_t(week * 10 + i));
        store->setData(values["v" + std::to_string(i)], "v" + std::to_string(i));
      }
    }
    EXPECT_EQ(disk.logWrites, 1) << "week " << week;
    copyHolds(values);
  }
  {
    ActionScope action(*store);
    for (const char* key : {"a", "b", "c", "d", "e", "f"}) {
      values[key] = PlistData(std::size_t(1) << 20, std::uint8_t(key[0]));
      store->setData(values[key], key);
    }
  }
  copyHolds(values);
}

// Pages a commit frees (a long value written again short, its old pages put on the free list)
// are not written to the log: it holds only the pages that hold the save's rows and their lists.
TEST(KeyValueStore, PagesACommitFreesAreNotWrittenToTheLog) {
  TempDirectory dir;
  const auto file = dir / "lumora.sqlite";
  const std::filesystem::path log = file.string() + "-wal";
  {
    auto store = KeyValueStore::open(file);
    store->setData(PlistData(400000, 7), "portrait");
    ASSERT_TRUE(store->checkpoint());
    store->setData(PlistData(10, 1), "portrait");
    // The log's header and a frame (a header and a page) for each page written: the value's
    // row, the free list's first page and the file's first page.
    EXPECT_LE(std::filesystem::file_size(log), 32u + 4u * (24u + 4096u));
    EXPECT_EQ(store->dataForKey("portrait"), PlistData(10, 1));
  }
  auto store = KeyValueStore::open(file);
  EXPECT_EQ(store->dataForKey("portrait"), PlistData(10, 1));
}

std::uintmax_t pageCount(const std::filesystem::path& file, const char* pragma) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db, (std::string("PRAGMA ") + pragma).c_str(), -1, &s, nullptr);
  const std::uintmax_t n = sqlite3_step(s) == SQLITE_ROW ? std::uintmax_t(sqlite3_column_int64(s, 0)) : 0;
  sqlite3_finalize(s);
  sqlite3_close(db);
  return n;
}

// A save that freed most of its pages is written again without them when it closes; one that
// freed few is left as it is. Either way it closes with no log beside it.
TEST(KeyValueStore, ClosingLeavesAFileOfAtMostHalfAgainItsLiveBytes) {
  for (const int removed : {2, 36}) {
    SCOPED_TRACE(std::to_string(removed) + " of 40 values removed");
    TempDirectory dir;
    const auto file = dir / "lumora.sqlite";
    {
      auto store = KeyValueStore::open(file);
      for (int i = 0; i < 40; ++i) store->setData(PlistData(40000, std::uint8_t(i)), "v" + std::to_string(i));
      store->checkpoint();
      for (int i = 0; i < removed; ++i) store->removeObjectForKey("v" + std::to_string(i));
    }
    EXPECT_FALSE(std::filesystem::exists(file.string() + "-wal"));
    const std::uintmax_t pages = pageCount(file, "page_count");
    const std::uintmax_t free = pageCount(file, "freelist_count");
    EXPECT_LE(pages * 2, (pages - free) * 3) << pages << " pages, " << free << " free";
    EXPECT_EQ(std::filesystem::file_size(file), pages * 4096);
    if (removed > 20) {
      EXPECT_EQ(free, 0u);
    } else {
      EXPECT_GT(free, 0u);  // too little to be worth writing the file again
    }
    auto store = KeyValueStore::open(file);
    EXPECT_EQ(store->allKeys().size(), 40u - std::size_t(removed));
    EXPECT_EQ(store->dataForKey("v39")->at(39999), 39);
  }
}

TEST(KeyValueStore, ActionsNestAndRunTheHookOnceBeforeTheOuterCommit) {
  TempDirectory dir;
  const auto file = dir / "lumora.sqlite";
  {
    auto store = KeyValueStore::open(file);
    int hookRuns = 0;
    store->setBeforeCommit([&] {
      ++hookRuns;
      // Writes from the hook join the transaction and do not re-enter it.
      store->setInteger(hookRuns, "hookRuns");
    });
    const std::uint64_t transactions = store->committedTransactions();
    {
      ActionScope outer(*store);
      store->setInteger(1, "a");
      {
        ActionScope inner(*store);
        store->setInteger(2, "b");
        EXPECT_TRUE(store->inAction());
      }
      EXPECT_EQ(hookRuns, 0);
      EXPECT_TRUE(store->synchronize());        // a no-op inside an action
      EXPECT_EQ(store->integerForKey("b"), 2);  // reads see writes at once
      EXPECT_EQ(store->committedTransactions(), transactions);
    }
    EXPECT_FALSE(store->inAction());
    EXPECT_EQ(hookRuns, 1);
    EXPECT_EQ(store->committedTransactions(), transactions + 1);
    store->setBeforeCommit(nullptr);
    { ActionScope nothingWritten(*store); }
    EXPECT_EQ(store->committedTransactions(), transactions + 1);
    store->setInteger(3, "c");  // outside an action: a transaction of its own
    EXPECT_EQ(store->committedTransactions(), transactions + 2);
    store->endAction();  // unmatched: ignored
    EXPECT_FALSE(store->inAction());
  }
  auto store = KeyValueStore::open(file);
  EXPECT_EQ(store->integerForKey("a"), 1);
  EXPECT_EQ(store->integerForKey("b"), 2);
  EXPECT_EQ(store->integerForKey("hookRuns"), 1);
}

TEST(KeyValueStore, SetAsideKeepsBytesAcrossReopening) {
  TempDirectory dir;
  const auto file = dir / "lumora.sqlite";
  const PlistData junk = {'n', 'o', 't', ' ', 'a', ' ', 'l', 'i', 's', 't'};
  {
    auto store = KeyValueStore::open(file);
    store->setData(junk, "saveAllFilmList");
    store->setAside("saveAllFilmList", junk, "list failed to decode");
    store->setData({}, "saveAllFilmList");
  }
  auto store = KeyValueStore::open(file);
  const auto aside = store->setAsideValues();
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(aside[0].key, "saveAllFilmList");
  EXPECT_EQ(aside[0].bytes, junk);
  EXPECT_EQ(aside[0].reason, "list failed to decode");
  EXPECT_GT(aside[0].time, 1.7e9);
}

TEST(KeyValueStore, AValueThatIsNoPropertyListIsSetAsideAtOpening) {
  struct Case {
    const char* sql;
    PlistData bytes;
    const char* reason;
  };
  const std::vector<Case> cases = {
      {"x'0102030405'", {1, 2, 3, 4, 5}, "could not be decoded"},
      {"x''", {}, "empty"},
      {"'cash'", {'c', 'a', 's', 'h'}, "SQL text"},
      {"250000", {'2', '5', '0', '0', '0', '0'}, "SQL integer"},
  };
  for (const Case& c : cases) {
    TempDirectory dir;
    const auto file = dir / "lumora.sqlite";
    {
      auto store = KeyValueStore::open(file);
      store->setInteger(5, "weekNumber");
      store->setString("Ava", "myName");
    }
    runSql(file, std::string("UPDATE kv SET value = ") + c.sql + " WHERE key = 'weekNumber'");
    {
      auto store = KeyValueStore::open(file);
      EXPECT_FALSE(store->hasKey("weekNumber")) << c.sql;
      EXPECT_EQ(store->stringForKey("myName"), "Ava");
      // Aside at once, before any write, and said.
      ASSERT_EQ(store->setAsideValues().size(), 1u) << c.sql;
      ASSERT_EQ(store->damage().setAside.size(), 1u);
      EXPECT_NE(store->damage().setAside[0].reason.find(c.reason), std::string::npos)
          << store->damage().setAside[0].reason;
      store->setInteger(6, "weekNumber");
      EXPECT_TRUE(store->lastError().empty()) << store->lastError();
    }
    auto store = KeyValueStore::open(file);
    EXPECT_EQ(store->integerForKey("weekNumber"), 6);
    EXPECT_FALSE(store->damage().any());  // said once: the next launch finds nothing new
    const auto aside = store->setAsideValues();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(aside[0].key, "weekNumber");
    EXPECT_EQ(aside[0].bytes, c.bytes) << c.sql;
  }
}

TEST(KeyValueStore, AnEmptyCopyAsideNeverJamsTheCommitsAfterIt) {
  TempDirectory dir;
  const auto file = dir / "lumora.sqlite";
  {
    auto store = KeyValueStore::open(file);
    store->setAside("ageCount", {}, "empty");
    store->setInteger(30, "ageCount");
    EXPECT_TRUE(store->lastError().empty()) << store->lastError();
  }
  auto store = KeyValueStore::open(file);
  EXPECT_EQ(store->integerForKey("ageCount"), 30);
  ASSERT_EQ(store->setAsideValues().size(), 1u);
  EXPECT_TRUE(store->setAsideValues()[0].bytes.empty());
}

// Opening must fail with a message naming the file, and leave the file as it was.
// ---- lists kept element by element ---------------------------------------------------------

PlistData element(const std::string& title, std::int64_t week) {
  return encodeBinaryPlist(PlistValue(PlistDictionary{{"title", title}, {"week", week}}));
}

// What a list of these elements reads as: one data value, the array of the elements.
PlistValue wholeList(const std::vector<PlistData>& elements) {
  PlistArray array;
  for (const PlistData& e : elements) array.push_back(*decodeBinaryPlist(e));
  return PlistValue(encodeBinaryPlist(PlistValue(std::move(array))));
}

std::int64_t sqlCount(const std::filesystem::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* s = nullptr;
  EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  std::int64_t n = -1;
  if (sqlite3_step(s) == SQLITE_ROW) n = sqlite3_column_int64(s, 0);
  sqlite3_finalize(s);
  sqlite3_close(db);
  return n;
}

void setElements(KeyValueStore& store, const std::string& key, const std::vector<PlistData>& elements) {
  ActionScope action(store);
  store.resizeElements(key, elements.size());
  for (std::size_t i = 0; i < elements.size(); ++i) store.setElement(key, i, elements[i]);
}

TEST(KeyValueStoreElements, ReadAsOneDataValueAndSurviveReopening) {
  TempDirectory dir;
  const auto file = dir / "lumora.sqlite";
  std::vector<PlistData> list{element("First", 1), element("Second 🎬", 2), element("Third", 3)};
  {
    auto store = KeyValueStore::open(file);
    setElements(*store, "saveAllFilmList", list);
    EXPECT_EQ(store->valueForKey("saveAllFilmList"), wholeList(list));
    // Grow at the end, change one in the middle, then shrink from the end: each survives.
    {
      ActionScope action(*store);
      store->resizeElements("saveAllFilmList", 4);
      store->setElement("saveAllFilmList", 3, element("Fourth", 4));
      store->setElement("saveAllFilmList", 1, element("Second, recut", 2));
    }
    list = {list[0], element("Second, recut", 2), list[2], element("Fourth", 4)};
    EXPECT_EQ(store->dataForKey("saveAllFilmList"), *wholeList(list).asData());
  }
  {
    auto store = KeyValueStore::open(file);
    ASSERT_NE(store->elements("saveAllFilmList"), nullptr);
    EXPECT_EQ(*store->elements("saveAllFilmList"), list);
    EXPECT_EQ(store->allKeys(), std::vector<std::string>{"saveAllFilmList"});
    EXPECT_EQ(decodeBinaryPlist(*store->rawBytesForKey("saveAllFilmList")), wholeList(list));
    store->resizeElements("saveAllFilmList", 1);
    store->synchronize();
  }
  EXPECT_EQ(*KeyValueStore::open(file)->elements("saveAllFilmList"), std::vector<PlistData>{list[0]});
  EXPECT_EQ(sqlCount(file, "SELECT count(*) FROM list_element"), 1);
}

// One commit writes many elements of a list several rows to a statement: each lands at its own
// position, appended or over the saved one, and every element it did not write stays as it was.
TEST(KeyValueStoreElements, ElementsWrittenInOneCommitEachKeepTheirPlace) {
  struct Case {
    const char* name;
    std::size_t saved, appended;
    std::vector<std::size_t> rewritten;
  };
  const std::vector<Case> cases = {
      {"one appended to none", 0, 1, {}},
      {"31 appended to none", 0, 31, {}},
      {"9 appended, 2 rewritten", 5, 9, {0, 3}},
      {"3 appended, 20 rewritten out of 40", 40, 3, {1,  2,  3,  5,  8,  9,  10, 11, 13, 17,
                                                     19, 20, 22, 23, 25, 29, 31, 33, 38, 39}},
      {"17 rewritten, none appended", 20, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDirectory dir;
    const auto file = dir / "lumora.sqlite";
    std::vector<PlistData> list;
    for (std::size_t i = 0; i < c.saved; ++i) list.push_back(element("Saved", std::int64_t(i)));
    {
      auto store = KeyValueStore::open(file);
      setElements(*store, "saveAllWeeklyEarnings", list);
      store->setString("beside", "myName");
      ActionScope action(*store);
      store->resizeElements("saveAllWeeklyEarnings", c.saved + c.appended);
      for (std::size_t i = 0; i < c.appended; ++i) {
        list.push_back(element("Appended", std::int64_t(c.saved + i)));
        store->setElement("saveAllWeeklyEarnings", c.saved + i, list.back());
      }
      for (std::size_t position : c.rewritten) {
        list[position] = element("Rewritten", std::int64_t(1000 + position));
        store->setElement("saveAllWeeklyEarnings", position, list[position]);
      }
    }
    auto store = KeyValueStore::open(file);
    ASSERT_NE(store->elements("saveAllWeeklyEarnings"), nullptr);
    EXPECT_EQ(*store->elements("saveAllWeeklyEarnings"), list);
    EXPECT_EQ(store->stringForKey("myName"), "beside");
    store.reset();
    EXPECT_EQ(sqlCount(file, "SELECT count(*) FROM list_element"), std::int64_t(list.size()));
  }
}

TEST(KeyValueStoreElements, AKeyMovesBetweenWholeAndElementsWithoutLeftovers) {
  TempDirectory dir;
  const auto file = dir / "lumora.sqlite";
  {
    auto store = KeyValueStore::open(file);
    store->setData(PlistData{1, 2, 3}, "saveAllChirpList");
    setElements(*store, "saveAllChirpList", {element("Post", 9)});
    EXPECT_EQ(store->valueForKey("saveAllChirpList"), wholeList({element("Post", 9)}));
    setElements(*store, "saveAllRatings", {element("Pilot", 1), element("Finale", 2)});
    store->setString("whole again", "saveAllRatings");
    store->removeObjectForKey("saveAllChirpList");
    EXPECT_EQ(store->elements("saveAllRatings"), nullptr);
    EXPECT_FALSE(store->hasKey("saveAllChirpList"));
  }
  auto store = KeyValueStore::open(file);
  EXPECT_EQ(store->stringForKey("saveAllRatings"), "whole again");
  EXPECT_FALSE(store->hasKey("saveAllChirpList"));
  store.reset();
  EXPECT_EQ(sqlCount(file, "SELECT count(*) FROM list_element"), 0);
  EXPECT_EQ(sqlCount(file, "SELECT count(*) FROM list"), 0);
}

// The store keeps the list it last wrote an element of at hand: a list that goes and comes back
// under the same key takes the elements written after, never the one that went.
TEST(KeyValueStoreElements, AListMadeAgainUnderItsKeyTakesTheElementsWrittenAfter) {
  const std::vector<std::pair<const char*, std::function<void(KeyValueStore&, const std::string&)>>> goings =
      {
          {"replaced by a value",
           [](KeyValueStore& s, const std::string& key) { s.setString("whole", key); }},
          {"replaced by a moved value",
           [](KeyValueStore& s, const std::string& key) { s.setObject(PlistValue(std::int64_t{4}), key); }},
          {"removed", [](KeyValueStore& s, const std::string& key) { s.removeObjectForKey(key); }},
      };
  for (const auto& [name, going] : goings) {
    SCOPED_TRACE(name);
    TempDirectory dir;
    const auto file = dir / "lumora.sqlite";
    {
      auto store = KeyValueStore::open(file);
      setElements(*store, "saveAllChirpList", {element("Post", 1), element("Reply", 2)});
      EXPECT_TRUE(store->hasElement("saveAllChirpList", 1));
      going(*store, "saveAllChirpList");
      EXPECT_FALSE(store->hasElement("saveAllChirpList", 0));
      setElements(*store, "saveAllChirpList", {element("Again", 3)});
      store->changeElement("saveAllChirpList", 0,
                           encodeBinaryPlist(PlistValue(PlistDictionary{{"week", std::int64_t{4}}})));
      EXPECT_EQ(store->valueForKey("saveAllChirpList"), wholeList({element("Again", 4)}));
    }
    auto store = KeyValueStore::open(file);
    EXPECT_EQ(store->valueForKey("saveAllChirpList"), wholeList({element("Again", 4)}));
  }
}

// The names the save's list of its values holds, in order, joined by commas.
std::string valueNames(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* s = nullptr;
  EXPECT_EQ(sqlite3_prepare_v2(db, "SELECT key FROM value_key ORDER BY key", -1, &s, nullptr), SQLITE_OK)
      << sqlite3_errmsg(db);
  std::string names;
  while (sqlite3_step(s) == SQLITE_ROW)
    names +=
        (names.empty() ? "" : ",") + std::string(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
  sqlite3_finalize(s);
  sqlite3_close(db);
  return names;
}

// The save's list of the values it holds follows each value stored and removed (a key kept
// element by element is a list's, not a value's). A save without the list (of a game before it),
// or whose list a game of that age left behind, has it made again from its values at the first
// commit, without a word.
TEST(KeyValueStore, TheListOfValueNamesFollowsTheValues) {
  TempDirectory dir;
  const auto file = dir / "lumora.sqlite";
  {
    auto store = KeyValueStore::open(file);
    store->setInteger(1, "alpha");
    store->setString("b", "beta");
    store->setInteger(3, "films");
    setElements(*store, "films", {element("First", 1)});
  }
  EXPECT_EQ(valueNames(file), "alpha,beta");
  {
    auto store = KeyValueStore::open(file);
    store->removeObjectForKey("alpha");
    store->setInteger(2, "beta");
    store->setInteger(3, "gamma");
  }
  EXPECT_EQ(valueNames(file), "beta,gamma");
  for (const char* older :
       {"DROP TABLE value_key",
        "DELETE FROM value_key WHERE key = 'beta'; INSERT INTO value_key VALUES ('gone')"}) {
    SCOPED_TRACE(older);
    runSql(file, older);
    {
      auto store = KeyValueStore::open(file);
      EXPECT_FALSE(store->damage().any());
      store->setInteger(static_cast<std::int64_t>(std::strlen(older)), "gamma");
    }
    EXPECT_EQ(valueNames(file), "beta,gamma");
  }
}

// A value gone from a file that reads whole (its row deleted, no page damaged) is named by the
// save's list of its values and said as lost, once: the list then follows the values again.
TEST(KeyValueStore, AValueGoneFromAWholeFileIsSaidAsLost) {
  TempDirectory dir;
  const auto file = dir / "lumora.sqlite";
  {
    auto store = KeyValueStore::open(file);
    store->setInteger(461'070, "myVault");
    store->setInteger(3, "films");
  }
  runSql(file, "DELETE FROM kv WHERE key = 'myVault'");
  {
    auto store = KeyValueStore::open(file);
    EXPECT_TRUE(store->damage().any());
    EXPECT_EQ(store->damage().valuesLost, std::vector<std::string>{"myVault"});
    store->setInteger(4, "films");
  }
  EXPECT_FALSE(KeyValueStore::open(file)->damage().any());
  EXPECT_EQ(valueNames(file), "films");
}

TEST(KeyValueStoreElements, ASaveOfTheFirstVersionIsUpgradedInPlace) {
  TempDirectory dir;
  const auto file = dir / "lumora.sqlite";
  const PlistData wholeFilms = encodeBinaryPlist(PlistValue(PlistArray{PlistDictionary{{"title", "Old"}}}));
  runSql(file,
         "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, value BLOB NOT NULL) WITHOUT ROWID;"
         "CREATE TABLE set_aside (id INTEGER PRIMARY KEY, key TEXT NOT NULL, bytes BLOB NOT NULL, "
         "time REAL NOT NULL, reason TEXT NOT NULL);"
         "PRAGMA application_id = 1280135745; PRAGMA user_version = 1;");
  {
    auto store = KeyValueStore::open(file);
    store->setData(wholeFilms, "saveAllFilmList");
  }
  // The first version had neither lists nor changes; the second had lists but no changes.
  for (const char* older : {"DROP TABLE list; DROP TABLE list_element; DROP TABLE list_change; "
                            "PRAGMA user_version = 1;",
                            "DROP TABLE list_change; PRAGMA user_version = 2;"}) {
    runSql(file, older);
    {
      auto store = KeyValueStore::open(file);
      EXPECT_EQ(store->dataForKey("saveAllFilmList"), wholeFilms);
      EXPECT_EQ(store->elements("saveAllFilmList"), nullptr);
      setElements(*store, "saveAllFilmList", {element("New", 1)});
    }
    EXPECT_EQ(sqlCount(file, "PRAGMA user_version"), 4) << older;
    EXPECT_EQ(*KeyValueStore::open(file)->elements("saveAllFilmList"),
              std::vector<PlistData>{element("New", 1)});
    {
      auto store = KeyValueStore::open(file);
      store->setData(wholeFilms, "saveAllFilmList");
    }
  }
}

TEST(KeyValueStoreElements, AListThatDoesNotAddUpKeepsTheElementsItHasInOrder) {
  const std::vector<PlistData> list{element("a", 1), element("b", 2), element("c", 3), element("d", 4)};
  struct Case {
    const char* damage;
    std::vector<PlistData> kept;
  };
  const std::vector<Case> cases = {
      {"DELETE FROM list_element WHERE position = 1", {list[0], list[2], list[3]}},
      {"UPDATE list SET count = 9", list},
      {"UPDATE list SET count = 2", list},
      {"DELETE FROM list", list},
      // A damaged position: the stray element goes back into the gap it left.
      {"UPDATE list_element SET position = 77 WHERE position = 2", list},
      {"UPDATE list_element SET position = -3 WHERE position = 0", list},
      {"UPDATE list_element SET position = 'x' WHERE position = 3", list},
  };
  for (const Case& c : cases) {
    TempDirectory dir;
    const auto file = dir / "lumora.sqlite";
    setElements(*KeyValueStore::open(file), "saveAllAwards", list);
    runSql(file, c.damage);
    {
      auto store = KeyValueStore::open(file);
      ASSERT_NE(store->elements("saveAllAwards"), nullptr) << c.damage;
      EXPECT_EQ(*store->elements("saveAllAwards"), c.kept) << c.damage;
      ASSERT_EQ(store->damage().mended.size(), 1u) << c.damage;
      EXPECT_NE(store->damage().mended[0].find("saveAllAwards"), std::string::npos);
    }
    // Written back whole at once: the next opening finds the list as it was kept, and nothing to say.
    auto store = KeyValueStore::open(file);
    EXPECT_EQ(*store->elements("saveAllAwards"), c.kept) << c.damage;
    EXPECT_FALSE(store->damage().any()) << c.damage;
    store.reset();
    EXPECT_EQ(sqlCount(file, "SELECT count(*) FROM list_element"), std::int64_t(c.kept.size())) << c.damage;
  }
}

// Replaces the first run of `from` (a '*' in it matches any byte, which stays) in a page of the
// given kind (0x0A an index's leaf, 0x0D a table's) with `to`, as a damaged disk would, leaving
// every other byte as it was.
void replaceInPage(const std::filesystem::path& file, char kind, const std::string& from,
                   const std::string& to) {
  std::string bytes = readFile(file);
  constexpr std::size_t kPage = 4096;
  for (std::size_t at = 0; at + from.size() <= bytes.size(); ++at) {
    if (bytes[at / kPage * kPage] != kind) continue;
    bool match = true;
    for (std::size_t i = 0; match && i < from.size(); ++i) match = from[i] == '*' || bytes[at + i] == from[i];
    if (!match) continue;
    for (std::size_t i = 0; i < to.size(); ++i)
      if (to[i] != '*') bytes[at + i] = to[i];
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    return;
  }
  FAIL() << "no such page holds the bytes";
}

// A cleanly closed save gets the quick check, which leaves out whether an index names the rows
// of its table; a row and its index entry that disagree would steer the next write of that
// element to a row that is not its own. Found at opening, the file is kept and mended; so too
// when the game was stopped after a checkpoint had emptied its log, which counts as a clean close.
TEST(KeyValueStoreElements, ARowAndItsIndexEntryThatDisagreeAreFoundAtOpening) {
  const std::vector<PlistData> list{element("a", 1), element("b", 2), element("c", 3), element("d", 4)};
  const std::string key = "saveAllAwards";
  struct Case {
    const char* damage;
    char page;
    std::string from, to;
    bool listKept;  // every element still found under the list's name
  };
  // The last element, at position 3: its index entry's header (the key's text of 13 bytes, a
  // position of one byte, a row number of any kind), then the key and the position.
  const std::string entry = "\x04\x27\x01*" + key;
  const std::vector<Case> cases = {
      {"the index entry names another position", 0x0A, entry + "\x03", entry + "\x05", true},
      {"the row holds another position", 0x0D, key + "\x03" + "bplist00", key + "\x05" + "bplist00", true},
      {"the row holds another list's name", 0x0D, key + "\x03", "saveAllAwarDs\x03", false},
  };
  for (const Case& c : cases) {
    for (const bool emptyLogLeft : {false, true}) {
      SCOPED_TRACE(std::string(c.damage) + (emptyLogLeft ? ", an empty log left beside" : ""));
      TempDirectory dir;
      const auto file = dir / "lumora.sqlite";
      setElements(*KeyValueStore::open(file), key, list);
      replaceInPage(file, c.page, c.from, c.to);
      if (emptyLogLeft) std::ofstream(file.string() + "-wal", std::ios::binary);
      auto store = KeyValueStore::open(file);
      EXPECT_FALSE(store->damage().damagedCopy.empty());
      if (c.listKept) {
        EXPECT_EQ(*store->elements(key), list);
      }
    }
  }
}

// The pass over the save that reads every list at once (the game's launch) gives each list's
// elements as its own read does, each once: a list damaged on disk is found at opening and
// reported as before, and the pass then reads it as it was kept, never its stray rows; what
// memory holds since opening is read from memory; a list with changes still to fold is left to
// its own read.
TEST(KeyValueStoreElements, OnePassOverTheSaveReadsEachListAsItsOwnReadDoes) {
  const std::string damaged = "saveAllAwards", intact = "saveAllFilms";
  const std::vector<PlistData> list{element("a", 1), element("b", 2), element("c", 3), element("d", 4)};
  const std::string entry = "\x04\x27\x01*" + damaged;  // as ARowAndItsIndexEntryThatDisagree...
  struct Case {
    const char* what;
    std::function<void(const std::filesystem::path&)> damage;  // to the closed file, if any
    std::function<void(KeyValueStore&)> afterOpening;          // if any
    bool damagedIsRead;                                        // by the pass; otherwise left to its own read
  };
  const auto sql = [](std::string statement) {
    return [statement](const std::filesystem::path& file) { runSql(file, statement); };
  };
  const std::vector<Case> cases = {
      {"an intact save", nullptr, nullptr, true},
      {"a gap", sql("DELETE FROM list_element WHERE key = 'saveAllAwards' AND position = 1"), nullptr, true},
      {"a position out of place",
       sql("UPDATE list_element SET position = 77 WHERE key = 'saveAllAwards' AND position = 2"), nullptr,
       true},
      {"a damaged count", sql("UPDATE list SET count = 9 WHERE key = 'saveAllAwards'"), nullptr, true},
      {"a row and its index entry that disagree",
       [&](const std::filesystem::path& file) { replaceInPage(file, 0x0A, entry + "\x03", entry + "\x05"); },
       nullptr, true},
      {"elements written since opening, not yet committed", nullptr,
       [&](KeyValueStore& store) {
         store.beginAction();
         store.setElement(damaged, 1, element("B", 20));
         store.resizeElements(damaged, 6);
         store.setElement(damaged, 5, element("f", 6));
       },
       true},
      {"elements written and committed since opening", nullptr,
       [&](KeyValueStore& store) {
         store.setElement(damaged, 2, element("C", 30));
         store.resizeElements(damaged, 3);
       },
       true},
      {"changes still to fold", nullptr,
       [&](KeyValueStore& store) {
         store.changeElement(damaged, 0, encodeBinaryPlist(PlistValue(PlistDictionary{{"week", 10}})));
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDirectory dir;
    const auto file = dir / "lumora.sqlite";
    {
      auto store = KeyValueStore::open(file);
      setElements(*store, intact, {element("x", 7), element("y", 8)});
      setElements(*store, damaged, list);
      store->setString("whole", "notAList");
    }
    if (c.damage) c.damage(file);
    auto store = KeyValueStore::open(file);
    EXPECT_EQ(store->damage().any(), bool(c.damage)) << "said at opening";
    if (c.afterOpening) c.afterOpening(*store);
    const std::vector<std::string> keys = {intact, damaged, "notAList", "absent"};
    std::vector<std::map<std::size_t, PlistData>> read(keys.size());
    const std::vector<bool> whole = store->readElementsOfLists(
        keys, [&](std::size_t i, std::size_t position, std::span<const std::uint8_t> b) {
          EXPECT_TRUE(read[i].emplace(position, PlistData(b.begin(), b.end())).second) << "read twice";
        });
    EXPECT_EQ(whole, (std::vector<bool>{true, c.damagedIsRead, false, false}));
    for (std::size_t i = 0; i < keys.size(); ++i) {
      if (!whole[i]) {
        EXPECT_TRUE(read[i].empty()) << keys[i];
        continue;
      }
      std::vector<PlistData> inOrder;
      for (std::size_t position = 0; position < read[i].size(); ++position) {
        ASSERT_EQ(read[i].count(position), 1u) << keys[i] << " misses " << position;
        inOrder.push_back(read[i][position]);
      }
      EXPECT_EQ(inOrder, *store->elements(keys[i])) << keys[i];
    }
  }
}

// Lists too long to hand over at once (megabytes between them, rows of both alternating) are
// read whole by the pass, each element once and as written, during the opening's checks and
// after them; a read that throws stops the pass, and the store reads and writes as before.
TEST(KeyValueStoreElements, APassOverLongListsReadsEachElementOnceAndAReadThatThrowsStopsIt) {
  const std::vector<std::string> keys = {"saveAllFilms", "saveAllAwards"};
  constexpr std::size_t kLength = 1800;
  std::vector<std::vector<PlistData>> lists(keys.size());
  for (std::size_t i = 0; i < kLength; ++i)
    for (std::size_t l = 0; l < keys.size(); ++l)
      lists[l].push_back(element(std::string(500 + i % 300, char('a' + i % 26)) + std::to_string(i),
                                 std::int64_t(i * 2 + l)));
  constexpr std::size_t kNever = std::numeric_limits<std::size_t>::max();
  struct Case {
    const char* what;
    std::size_t throwAt;  // the read that throws
  };
  const std::vector<Case> cases = {
      {"read whole", kNever}, {"stopped at the first read", 0}, {"stopped batches in", 2500}};
  for (const bool checksRunning : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (checksRunning ? ", the checks running" : ", the checks ended"));
      TempDirectory dir;
      const auto file = dir / "lumora.sqlite";
      {
        auto store = KeyValueStore::open(file);
        ActionScope action(*store);
        for (std::size_t l = 0; l < keys.size(); ++l) store->resizeElements(keys[l], kLength);
        for (std::size_t i = 0; i < kLength; ++i)
          for (std::size_t l = 0; l < keys.size(); ++l) store->setElement(keys[l], i, lists[l][i]);
      }
      auto store = KeyValueStore::open(file);
      if (!checksRunning) {
        EXPECT_FALSE(store->damage().any());
      }
      std::vector<std::map<std::size_t, PlistData>> read(keys.size());
      std::size_t reads = 0, throwAt = c.throwAt;
      const auto pass = [&] {
        return store->readElementsOfLists(
            keys, [&](std::size_t l, std::size_t position, std::span<const std::uint8_t> bytes) {
              if (reads++ == throwAt) throw std::runtime_error("stopped");
              EXPECT_TRUE(read[l].emplace(position, PlistData(bytes.begin(), bytes.end())).second)
                  << "read twice";
            });
      };
      if (throwAt != kNever) {
        EXPECT_THROW(pass(), std::runtime_error);
        EXPECT_EQ(reads, throwAt + 1) << "read on after the throw";
        read.assign(keys.size(), {});
        throwAt = kNever;
      }
      EXPECT_EQ(pass(), std::vector<bool>(keys.size(), true));
      EXPECT_FALSE(store->damage().any());
      for (std::size_t l = 0; l < keys.size(); ++l) {
        ASSERT_EQ(read[l].size(), kLength) << keys[l];
        for (std::size_t i = 0; i < kLength; ++i) {
          ASSERT_EQ(read[l][i], lists[l][i]) << keys[l] << " " << i;
        }
      }
      store->setElement(keys[1], kLength - 1, element("written after", 1));
      store.reset();
      store = KeyValueStore::open(file);
      EXPECT_EQ(store->elements(keys[1])->back(), element("written after", 1));
      EXPECT_EQ(*store->elements(keys[0]), lists[0]);
    }
  }
}

// The game reads every list in that one pass before anything else, while the checks of a save
// closed cleanly still run beside it: the pass is their last step. Whatever they find, the game
// is told only once they end, and exactly as when they end before any read (damage() first): the
// same report, the same copy kept and salvage, the same lists; nothing the pass read of a file
// that did not pass counts as read.
TEST(KeyValueStoreElements, TheFirstPassEndsTheOpeningChecksAndWhatTheyFindIsSaidAsBefore) {
  const std::string damaged = "saveAllAwards", intact = "saveAllFilms";
  std::vector<PlistData> list;
  for (int i = 0; i < 120; ++i) list.push_back(element(std::string(60, char('a' + i % 26)), i));
  const std::string entry = "\x04\x27\x01*" + damaged;  // as ARowAndItsIndexEntryThatDisagree...
  const auto sql = [](std::string statement) {
    return [statement](const std::filesystem::path& file) { runSql(file, statement); };
  };
  struct Case {
    const char* what;
    std::function<void(const std::filesystem::path&)> damage;  // to the closed file, if any
  };
  const std::vector<Case> cases = {
      {"an intact save", nullptr},
      {"a row and its index entry that disagree",
       [&](const std::filesystem::path& file) { replaceInPage(file, 0x0A, entry + "\x03", entry + "\x05"); }},
      {"a row that holds another position",
       [&](const std::filesystem::path& file) {
         replaceInPage(file, 0x0D, damaged + "\x03" + "bplist00", damaged + "\x7F" + "bplist00");
       }},
      {"a row under a damaged name",
       sql("UPDATE list_element SET key = CAST(key AS BLOB) WHERE key = 'saveAllAwards' AND position = 7")},
      {"a gap", sql("DELETE FROM list_element WHERE key = 'saveAllAwards' AND position = 1")},
      {"a damaged count", sql("UPDATE list SET count = 9 WHERE key = 'saveAllAwards'")},
      {"rows of a list that is not counted", sql("DELETE FROM list WHERE key = 'saveAllAwards'")},
      {"an empty element",
       sql("UPDATE list_element SET bytes = x'' WHERE key = 'saveAllFilms' AND position = 1")},
      // The first page of the list's rows, its count of cells past what a page holds.
      {"a damaged page",
       [&](const std::filesystem::path& file) {
         std::string bytes = readFile(file);
         for (std::size_t page = 4096; page < bytes.size(); page += 4096) {
           if (bytes[page] != 0x0D || bytes.find(damaged, page) >= page + 4096) continue;
           bytes[page + 3] = bytes[page + 4] = '\xFF';
           std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
           return;
         }
         FAIL() << "no page of rows";
       }},
  };
  const std::vector<std::string> keys = {intact, damaged, "notAList"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDirectory dir;
    const auto file = dir / "first" / "lumora.sqlite";
    const auto checkedFirst = dir / "checked" / "lumora.sqlite";
    {
      auto store = KeyValueStore::open(file);
      setElements(*store, intact, {element("x", 7), element("y", 8), element("z", 9)});
      setElements(*store, damaged, list);
      store->setString("whole", "notAList");
    }
    if (c.damage) c.damage(file);
    std::filesystem::create_directories(checkedFirst.parent_path());
    std::filesystem::copy_file(file, checkedFirst);
    ConsoleCapture console;
    auto expected = KeyValueStore::open(checkedFirst);
    const SaveDamage said = expected->damage();
    const std::vector<std::string> saidLines = console.lines();
    console.clear();

    auto store = KeyValueStore::open(file);
    std::vector<std::map<std::size_t, PlistData>> read(keys.size());
    std::vector<std::size_t> counts(keys.size(), 0);
    const std::vector<bool> whole = store->readElementsOfLists(
        keys,
        [&](std::size_t i, std::size_t position, std::span<const std::uint8_t> b) {
          read[i][position] = PlistData(b.begin(), b.end());
        },
        [&](std::size_t i, std::size_t count) { counts[i] = count; });
    const SaveDamage& found = store->damage();
    EXPECT_EQ(console.lines().size(), saidLines.size());
    EXPECT_EQ(found.damagedCopy.empty(), said.damagedCopy.empty());
    EXPECT_EQ(found.problem, said.problem);
    EXPECT_EQ(found.rowsRecovered, said.rowsRecovered);
    EXPECT_EQ(found.mended, said.mended);
    EXPECT_EQ(found.recordsMissing, said.recordsMissing);
    ASSERT_EQ(found.setAside.size(), said.setAside.size());
    for (std::size_t i = 0; i < said.setAside.size(); ++i) {
      EXPECT_EQ(found.setAside[i].key, said.setAside[i].key);
      EXPECT_EQ(found.setAside[i].bytes, said.setAside[i].bytes);
      EXPECT_EQ(found.setAside[i].reason, said.setAside[i].reason);
    }
    const bool emptyElement = std::string(c.what) == "an empty element";
    EXPECT_EQ(c.damage == nullptr || emptyElement, !said.any()) << "the case damages";
    // Read as a position only grown, never set: the one answer that does not come from `expected`.
    if (emptyElement) {
      EXPECT_FALSE(store->hasElement(intact, 1));
    }
    if (said.any()) {
      EXPECT_EQ(whole, std::vector<bool>(keys.size(), false)) << "a damaged file's reads count";
    }
    if (!c.damage) {
      EXPECT_EQ(whole, (std::vector<bool>{true, true, false}));
    }
    for (const std::string& key : {intact, damaged}) {
      const std::size_t i = key == intact ? 0 : 1;
      // An empty element is a position only grown, never set (asked before reading any).
      ASSERT_EQ(store->elementCount(key), expected->elementCount(key)) << key;
      for (std::size_t position = 0; position < expected->elementCount(key).value_or(0); ++position)
        EXPECT_EQ(store->hasElement(key, position), expected->hasElement(key, position)) << key << position;
      const std::vector<PlistData>* kept = expected->elements(key);
      ASSERT_EQ(store->elements(key) != nullptr, kept != nullptr) << key;
      if (kept != nullptr) {
        EXPECT_EQ(*store->elements(key), *kept) << key;
      }
      if (!whole[i]) continue;
      ASSERT_NE(kept, nullptr);
      EXPECT_EQ(counts[i], kept->size()) << key;
      std::vector<PlistData> inOrder;
      for (const auto& [position, bytes] : read[i]) inOrder.push_back(bytes);
      EXPECT_EQ(inOrder, *kept) << key;
    }
    EXPECT_EQ(store->stringForKey("whole"), expected->stringForKey("whole"));
  }
}

TEST(KeyValueStoreElements, ElementsBesideAWholeValueAreSetAsideBeforeTheyAreOverwritten) {
  TempDirectory dir;
  const auto file = dir / "lumora.sqlite";
  {
    auto store = KeyValueStore::open(file);
    setElements(*store, "saveAllAwards", {element("a", 1), element("b", 2)});
    store->setString("whole", "other");
  }
  runSql(file, "UPDATE kv SET key = 'saveAllAwards' WHERE key = 'other'");
  auto store = KeyValueStore::open(file);
  EXPECT_EQ(store->stringForKey("saveAllAwards"), "whole");
  const std::vector<SetAsideValue> aside = store->setAsideValues();
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(decodeBinaryPlist(aside[0].bytes), PlistValue(PlistArray{element("a", 1), element("b", 2)}));
  store.reset();
  EXPECT_EQ(sqlCount(file, "SELECT count(*) FROM list_element"), 0);
}

TEST(KeyValueStoreElements, AnElementOutsideTheListIsRefused) {
  auto store = KeyValueStore::openInMemory();
  EXPECT_THROW(store->setElement("saveAllFilmList", 0, element("x", 1)), std::out_of_range);
  store->resizeElements("saveAllFilmList", 1);
  EXPECT_THROW(store->setElement("saveAllFilmList", 1, element("x", 1)), std::out_of_range);
  // The position grown but never set does not jam the commits that follow.
  ConsoleCapture console;
  EXPECT_TRUE(store->synchronize());
  store->setInteger(2, "weekNumber");
  EXPECT_TRUE(store->lastError().empty());
  EXPECT_TRUE(console.lines().empty());
  EXPECT_EQ(store->elements("saveAllFilmList")->size(), 1u);
  EXPECT_FALSE(store->hasKey("saveAllFilmList"));  // an empty element is no property list
}

TEST(KeyValueStoreElements, AFailedWriteKeepsTheChangedElementsForTheNextCommit) {
  TempDirectory dir;
  const auto file = dir / "lumora.sqlite";
  auto store = KeyValueStore::open(file);
  setElements(*store, "saveAllAuditionList", {element("kept", 1)});
  const PlistData big = encodeBinaryPlist(PlistValue(PlistData(256 * 1024, 9)));
  ConsoleCapture console;
  bool failed = false;
  underFileSizeLimit([&] {
    setElements(*store, "saveAllAuditionList", {element("changed", 1), big});
    failed = !store->lastError().empty();
  });
  EXPECT_TRUE(failed);
  EXPECT_TRUE(store->synchronize());
  store.reset();
  EXPECT_EQ(*KeyValueStore::open(file)->elements("saveAllAuditionList"),
            (std::vector<PlistData>{element("changed", 1), big}));
}

// ---- small changes to single elements -------------------------------------------------------

PlistData changes(PlistDictionary entries) {
  return encodeBinaryPlist(PlistValue(std::move(entries)));
}

// Runs `body` on the save in a child process that then stops without closing the store, as a
// killed game does: what it committed stays as written, change rows included.
void inStoppedChild(const std::filesystem::path& file, const std::function<void(KeyValueStore&)>& body) {
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    try {
      auto store = KeyValueStore::open(file);
      body(*store);
      store->synchronize();
      _exit(0);
    } catch (...) {
      _exit(3);
    }
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

TEST(KeyValueStoreChanges, FoldIntoTheirElementsInMemoryAfterAKillAndWhenClosed) {
  TempDirectory dir;
  const auto file = dir / "lumora.sqlite";
  {
    auto store = KeyValueStore::open(file);
    setElements(*store, "saveAllFilmList", {element("First", 1), element("Second", 2), element("Third", 3)});
  }
  const std::vector<PlistData> expected{element("First, recut", 5), element("Second", 2),
                                        element("Third", 9)};
  inStoppedChild(file, [&](KeyValueStore& store) {
    {
      ActionScope action(store);
      store.changeElement("saveAllFilmList", 0, changes({{"week", 5}}));
      store.changeElement("saveAllFilmList", 2, changes({{"week", 4}}));
    }
    {
      ActionScope action(store);
      store.changeElement("saveAllFilmList", 0, changes({{"title", "First, recut"}}));
      store.changeElement("saveAllFilmList", 2, changes({{"week", 9}}));
    }
    // Read in memory before the kill: folded, and counted without folding.
    if (*store.elements("saveAllFilmList") != expected ||
        store.elementsUnfolded("saveAllFilmList")->size() != 3u)
      _exit(5);
  });
  EXPECT_EQ(sqlCount(file, "SELECT count(*) FROM list_change"), 2);
  {
    auto store = KeyValueStore::open(file);
    EXPECT_FALSE(store->damage().any());
    EXPECT_EQ(store->valueForKey("saveAllFilmList"), wholeList(expected));
    EXPECT_EQ(*store->elements("saveAllFilmList"), expected);
  }
  // Closing wrote the changed elements whole and dropped the change rows.
  EXPECT_EQ(sqlCount(file, "SELECT count(*) FROM list_change"), 0);
  EXPECT_EQ(*KeyValueStore::open(file)->elements("saveAllFilmList"), expected);
}

std::vector<PlistData> readInPlace(const KeyValueStore& store, const std::string& key,
                                   bool unfolded = false) {
  std::vector<PlistData> read;
  store.readElements(
      key, [&](std::span<const std::uint8_t> bytes) { read.emplace_back(bytes.begin(), bytes.end()); },
      unfolded);
  return read;
}

// Memory holds only what was written since the last commit: the rest is read from the save, in
// place, with the changes folded over it, and reads the same as every element held in memory.
TEST(KeyValueStoreChanges, ElementsReadInPlaceAgreeWithThoseHeldInMemory) {
  TempDirectory dir;
  const auto file = dir / "lumora.sqlite";
  const std::string key = "saveAllFilmList";
  setElements(*KeyValueStore::open(file), key,
              {element("First", 1), element("Second", 2), element("Third", 3)});
  const std::vector<PlistData> expected{element("First", 1), element("Second", 7), element("Third", 3),
                                        element("Fourth", 4)};
  auto store = KeyValueStore::open(file);
  {
    ActionScope action(*store);
    store->changeElement(key, 1, changes({{"week", 7}}));
    store->resizeElements(key, 4);
    EXPECT_FALSE(store->hasElement(key, 3));
    store->setElement(key, 3, element("Fourth", 4));
    // Unfolded: the save's element under the change.
    EXPECT_EQ(readInPlace(*store, key, true),
              (std::vector<PlistData>{element("First", 1), element("Second", 2), element("Third", 3),
                                      element("Fourth", 4)}));
  }
  // Committed: the change is a row over the element the save holds, the new element left memory.
  EXPECT_EQ(store->elementCount(key), 4u);
  EXPECT_TRUE(store->hasElement(key, 3));
  EXPECT_EQ(readInPlace(*store, key), expected);
  EXPECT_EQ(*store->elements(key), expected);
  store->setElement(key, 0, element("First, recut", 1));
  EXPECT_EQ(readInPlace(*store, key, true)[0], element("First, recut", 1));
  store.reset();
  EXPECT_EQ(readInPlace(*KeyValueStore::open(file), key)[1], element("Second", 7));
  EXPECT_EQ(readInPlace(*KeyValueStore::open(file), "saveAllRatings"), std::vector<PlistData>{});
}

// Some elements alone read as the whole list's read gives them, changes folded, whether they lie
// in the save, in memory or nowhere yet, and whether they are looked up one by one (a few of a
// long list) or found in one pass (many); positions past the list are left out.
TEST(KeyValueStoreChanges, ElementsReadAtTheirPositionsAgreeWithTheWholeListsRead) {
  TempDirectory dir;
  const auto file = dir / "lumora.sqlite";
  const std::string key = "saveAllFilmList";
  std::vector<PlistData> saved;
  for (int i = 0; i < 24; ++i) saved.push_back(element("Film " + std::to_string(i), i));
  setElements(*KeyValueStore::open(file), key, saved);
  auto store = KeyValueStore::open(file);
  const auto readAt = [&](std::vector<std::size_t> positions) {
    std::vector<std::pair<std::size_t, PlistData>> read;
    EXPECT_TRUE(
        store->readElementsAt(key, positions, [&](std::size_t at, std::span<const std::uint8_t> bytes) {
          read.emplace_back(at, PlistData(bytes.begin(), bytes.end()));
        }));
    return read;
  };
  const std::vector<std::vector<std::size_t>> cases = {
      {},
      {5},
      {0, 23},
      {5, 7, 24, 25, 30},
      {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26},
  };
  const auto expectAgreeing = [&] {
    const std::vector<PlistData> whole = readInPlace(*store, key);
    for (const std::vector<std::size_t>& positions : cases) {
      std::vector<std::pair<std::size_t, PlistData>> expected;
      for (std::size_t at : positions)
        if (at < whole.size()) expected.emplace_back(at, whole[at]);
      EXPECT_EQ(readAt(positions), expected) << positions.size() << " positions";
    }
  };
  {
    ActionScope action(*store);
    store->changeElement(key, 5, changes({{"week", 50}}));
    store->setElement(key, 7, element("Recut", 70));
    store->resizeElements(key, 26);
    store->setElement(key, 25, element("New", 25));
    expectAgreeing();  // before the commit: 7 and 25 in memory, 24 only grown
  }
  expectAgreeing();
  {
    ActionScope action(*store);
    store->changeElement(key, 23, changes({{"title", "Last, recut"}}));
    store->changeElement(key, 3, changes({{"week", 30}}));
  }
  // Read alone, an element has its own changes folded and leaves the others' to fold later.
  EXPECT_EQ(readAt({23}), (std::vector<std::pair<std::size_t, PlistData>>{{23, element("Last, recut", 23)}}));
  EXPECT_EQ((*store->elementsUnfolded(key))[3], element("Film 3", 3));
  expectAgreeing();
  EXPECT_EQ(readInPlace(*store, key)[3], element("Film 3", 30));
  EXPECT_EQ(readInPlace(*store, key)[23], element("Last, recut", 23));
  EXPECT_FALSE(store->readElementsAt("saveAllRatings", std::vector<std::size_t>{0}, [](auto, auto) {}));
}

// A change never outlives the element it changed: an element written whole after it, or a
// list cut short under it, reads back as last written.
TEST(KeyValueStoreChanges, AnElementWrittenWholeOrCutOffDropsItsChanges) {
  TempDirectory dir;
  const auto file = dir / "lumora.sqlite";
  {
    auto store = KeyValueStore::open(file);
    setElements(*store, "saveAllFilmList", {element("First", 1), element("Second", 2), element("Third", 3)});
  }
  inStoppedChild(file, [&](KeyValueStore& store) {
    store.changeElement("saveAllFilmList", 1, changes({{"week", 20}}));
    store.changeElement("saveAllFilmList", 2, changes({{"week", 30}}));
    store.setElement("saveAllFilmList", 1, element("Second, whole", 21));
    store.resizeElements("saveAllFilmList", 2);
    store.synchronize();
    store.changeElement("saveAllFilmList", 0, changes({{"week", 10}}));
    {
      ActionScope action(store);
      store.changeElement("saveAllFilmList", 1, changes({{"week", 22}}));
      store.setElement("saveAllFilmList", 1, element("Second, again", 23));
    }
  });
  auto store = KeyValueStore::open(file);
  EXPECT_FALSE(store->damage().any());
  EXPECT_EQ(*store->elements("saveAllFilmList"),
            (std::vector<PlistData>{element("First", 10), element("Second, again", 23)}));
}

// A field's name kept where it stays, as the records' field names stay.
const char* keptName(const std::string& name) {
  static std::set<std::string> kept;
  return kept.insert(name).first->c_str();
}

// The entries as the game gives a record's changed fields, read in place from variables of their
// kinds under names that stay put, to `take`; false, taking nothing, when an entry is of no such
// kind (data).
bool asFields(const PlistDictionary& entries, const std::function<void(std::span<const PlistField>)>& take) {
  using Kind = PlistField::Kind;
  std::deque<std::int64_t> integers;
  std::deque<double> reals;
  std::deque<bool> booleans;
  std::deque<std::string> texts;
  std::deque<std::vector<std::int64_t>> integerLists;
  std::deque<std::vector<double>> realLists;
  std::deque<std::vector<std::string>> textLists;
  std::deque<PlistDate> dates;
  std::vector<PlistField> fields;
  for (const auto& [name, value] : entries) {
    const PlistArray* list = value.asArray();
    const PlistValue* first = list && !list->empty() ? &list->front() : nullptr;
    if (const std::int64_t* i = value.asInteger()) {
      fields.push_back({keptName(name), Kind::Integer, &integers.emplace_back(*i)});
    } else if (const double* r = value.asReal()) {
      fields.push_back({keptName(name), Kind::Real, &reals.emplace_back(*r)});
    } else if (const bool* b = value.asBool()) {
      fields.push_back({keptName(name), Kind::Boolean, &booleans.emplace_back(*b)});
    } else if (const std::string* t = value.asString()) {
      fields.push_back({keptName(name), Kind::Text, &texts.emplace_back(*t)});
    } else if (const PlistDate* d = value.asDate()) {
      fields.push_back({keptName(name), Kind::Date, &dates.emplace_back(*d)});
    } else if (list && first && first->asReal()) {
      auto& out = realLists.emplace_back();
      for (const PlistValue& v : *list) out.push_back(*v.asReal());
      fields.push_back({keptName(name), Kind::RealList, &out});
    } else if (list && first && first->asString()) {
      auto& out = textLists.emplace_back();
      for (const PlistValue& v : *list) out.push_back(*v.asString());
      fields.push_back({keptName(name), Kind::TextList, &out});
    } else if (list) {
      auto& out = integerLists.emplace_back();
      for (const PlistValue& v : *list) out.push_back(*v.asInteger());
      fields.push_back({keptName(name), Kind::IntegerList, &out});
    } else {
      return false;
    }
  }
  take(fields);
  return true;
}

// The entries as the game gives them (asFields); entries of no such kind go as the dictionary's
// bytes instead.
void changeInPlace(KeyValueStore& store, const std::string& key, std::size_t position,
                   const PlistDictionary& entries) {
  const auto take = [&](std::span<const PlistField> fields) {
    store.changeElementFields(key, position, fields);
  };
  if (!asFields(entries, take)) store.changeElement(key, position, changes(entries));
}

// Memory folds what the game changed as the save does, and a save reopened after a kill reads it
// from the change rows so too: each element's changes in the order made, none that a whole write
// or a cut dropped, whatever else was changed meanwhile.
TEST(KeyValueStoreChanges, MemoryFoldsOnlyTheChangesNotDropped) {
  const std::string key = "saveAllFilmList";
  struct Case {
    const char* what;
    std::function<void(KeyValueStore&)> play;
    std::vector<PlistData> expected;
  };
  const std::vector<Case> cases = {
      {"two changes to one element and one to another, in one action",
       [&](KeyValueStore& store) {
         ActionScope action(store);
         store.changeElement(key, 2, changes({{"week", 30}}));
         store.changeElement(key, 0, changes({{"week", 10}}));
         store.changeElement(key, 2, changes({{"title", "Third, recut"}, {"week", 31}}));
       },
       {element("First", 10), element("Second", 2), element("Third, recut", 31)}},
      {"changes over several commits, one element written whole between them",
       [&](KeyValueStore& store) {
         store.changeElement(key, 1, changes({{"title", "Second, dropped"}}));
         store.changeElement(key, 2, changes({{"week", 30}}));
         store.setElement(key, 1, element("Second, whole", 21));
         store.changeElement(key, 1, changes({{"week", 22}}));
         store.changeElement(key, 2, changes({{"week", 32}}));
       },
       {element("First", 1), element("Second, whole", 22), element("Third", 32)}},
      {"every element with changes written whole, then a change",
       [&](KeyValueStore& store) {
         store.changeElement(key, 0, changes({{"week", 10}}));
         store.changeElement(key, 2, changes({{"week", 30}}));
         store.setElement(key, 2, element("Third, whole", 33));
         store.setElement(key, 0, element("First, whole", 11));
         store.changeElement(key, 1, changes({{"week", 20}}));
       },
       {element("First, whole", 11), element("Second", 20), element("Third, whole", 33)}},
      {"the list cut short and grown again",
       [&](KeyValueStore& store) {
         store.changeElement(key, 1, changes({{"week", 20}}));
         store.changeElement(key, 2, changes({{"title", "Third, dropped"}}));
         ActionScope action(store);
         store.resizeElements(key, 1);
         store.resizeElements(key, 3);
         store.setElement(key, 1, element("Second, new", 4));
         store.setElement(key, 2, element("Third, new", 5));
         store.changeElement(key, 2, changes({{"week", 6}}));
       },
       {element("First", 1), element("Second, new", 4), element("Third, new", 6)}},
      {"fields changed in place twice in one action, another element's between",
       [&](KeyValueStore& store) {
         ActionScope action(store);
         changeInPlace(store, key, 2, {{"week", 30}});
         changeInPlace(store, key, 0, {{"title", "First, recut"}});
         changeInPlace(store, key, 2, {{"title", "Third, recut"}});
       },
       {element("First, recut", 1), element("Second", 2), element("Third, recut", 30)}},
      {"a change, its element written whole and changed again, in one action",
       [&](KeyValueStore& store) {
         ActionScope action(store);
         changeInPlace(store, key, 1, {{"title", "Second, dropped"}});
         changeInPlace(store, key, 2, {{"week", 30}});
         store.setElement(key, 1, element("Second, whole", 21));
         changeInPlace(store, key, 1, {{"week", 22}});
       },
       {element("First", 1), element("Second, whole", 22), element("Third", 30)}},
      {"changes in place, the list cut below them and grown again, in one action",
       [&](KeyValueStore& store) {
         ActionScope action(store);
         changeInPlace(store, key, 0, {{"week", 10}});
         changeInPlace(store, key, 2, {{"week", 30}});
         changeInPlace(store, key, 1, {{"week", 20}});
         store.resizeElements(key, 1);
         store.resizeElements(key, 3);
         store.setElement(key, 1, element("Second, new", 4));
         store.setElement(key, 2, element("Third, new", 5));
         changeInPlace(store, key, 1, {{"title", "Second, newer"}});
       },
       {element("First", 10), element("Second, newer", 4), element("Third, new", 5)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDirectory dir;
    const auto file = dir / "lumora.sqlite";
    const auto killed = dir / "killed.sqlite";
    for (const auto& save : {file, killed})
      setElements(*KeyValueStore::open(save), key,
                  {element("First", 1), element("Second", 2), element("Third", 3)});
    {
      auto store = KeyValueStore::open(file);
      c.play(*store);
      EXPECT_EQ(*store->elements(key), c.expected);
    }
    EXPECT_EQ(*KeyValueStore::open(file)->elements(key), c.expected);
    // Killed before closing: what was committed is read from the change rows at opening.
    inStoppedChild(killed, [&](KeyValueStore& store) { c.play(store); });
    EXPECT_EQ(*KeyValueStore::open(killed)->elements(key), c.expected);
  }
}

std::string hex(const PlistData& bytes) {
  static const char* digits = "0123456789abcdef";
  std::string out = "x'";
  for (std::uint8_t b : bytes) out += {digits[b >> 4], digits[b & 15]};
  return out + "'";
}

// A packed row of one change, as the store writes it.
PlistData packedRow(std::size_t position, const PlistData& packed, const store::ChangeNames& names = {},
                    std::size_t namesUsed = 0) {
  store::NewChanges row;
  row.add(position, packed);
  return store::writeChangeRow(names.names(), namesUsed, row);
}

PlistData packedRow(std::size_t position, const PlistDictionary& entries) {
  store::ChangeNames names;
  std::size_t used = 0;
  const PlistData packed = *store::packChange(entries, names, used);
  return packedRow(position, packed, names, used);
}

// Change rows that cannot be laid over their list are set aside with the reason, the list
// keeps what its elements hold, and the rows are gone once the save is open.
TEST(KeyValueStoreChanges, ChangesThatDoNotFitAreSetAside) {
  const PlistData outside =
      encodeBinaryPlist(PlistValue(PlistArray{std::int64_t{7}, changes({{"week", 1}})}));
  const PlistData noDictionary =
      encodeBinaryPlist(PlistValue(PlistArray{std::int64_t{0}, encodeBinaryPlist(PlistValue("text"))}));
  // The same in the packed form; cut short, and naming a field its row does not list.
  const PlistData packedOutside = packedRow(7, {{"week", 1}});
  const PlistData packedNoDictionary =
      packedRow(0, store::packUnreadChange(encodeBinaryPlist(PlistValue("text"))));
  const PlistData packedCut(packedOutside.begin(), packedOutside.end() - 1);
  store::ChangeNames names;
  std::size_t used = 0;
  store::NewChanges unnamed;
  unnamed.add(0, *store::packChange(PlistDictionary{{"week", 1}}, names, used));
  const PlistData packedUnnamed = store::writeChangeRow(names.names(), 0, unnamed);
  struct Case {
    std::string sql;
    std::string reason;
  };
  const Case cases[] = {
      {"INSERT INTO list_change VALUES ('saveAllFilmList', 0, x'00ff00')", "not a list of changes"},
      {"INSERT INTO list_change VALUES ('saveAllFilmList', 0, " + hex(outside) + ")", "not in the list"},
      {"INSERT INTO list_change VALUES ('saveAllFilmList', 0, " + hex(noDictionary) + ")",
       "not a dictionary"},
      {"INSERT INTO list_change VALUES ('myName', 0, " + hex(outside) + ")", "not saved"},
      {"INSERT INTO list_change VALUES ('saveAllFilmList', 0, " + hex(outside) +
           "); UPDATE list_element SET position = 9 WHERE position = 0",
       "out of place"},
      {"INSERT INTO list_change VALUES ('saveAllFilmList', 0, " + hex(packedOutside) + ")",
       "not in the list"},
      {"INSERT INTO list_change VALUES ('saveAllFilmList', 0, " + hex(packedNoDictionary) + ")",
       "not a dictionary"},
      {"INSERT INTO list_change VALUES ('saveAllFilmList', 0, " + hex(packedCut) + ")",
       "not a list of changes"},
      {"INSERT INTO list_change VALUES ('saveAllFilmList', 0, " + hex(packedUnnamed) + ")",
       "not a list of changes"},
  };
  const std::vector<PlistData> list{element("First", 1), element("Second", 2)};
  for (const Case& c : cases) {
    TempDirectory dir;
    const auto file = dir / "lumora.sqlite";
    {
      auto store = KeyValueStore::open(file);
      setElements(*store, "saveAllFilmList", list);
      store->setString("Ava", "myName");
    }
    runSql(file, c.sql);
    {
      auto store = KeyValueStore::open(file);
      EXPECT_EQ(*store->elements("saveAllFilmList"), list) << c.sql;
      EXPECT_EQ(store->stringForKey("myName"), "Ava");
      const std::vector<SetAsideValue> aside = store->setAsideValues();
      ASSERT_EQ(aside.size(), 1u) << c.sql;
      EXPECT_NE(aside[0].reason.find(c.reason), std::string::npos) << aside[0].reason;
    }
    EXPECT_EQ(sqlCount(file, "SELECT count(*) FROM list_change"), 0) << c.sql;
    EXPECT_EQ(KeyValueStore::open(file)->setAsideValues().size(), 1u) << "set aside only once: " << c.sql;
  }
}

// A change row the disk refuses stays in memory with its changes, and the next commit writes
// it; one that fails while the elements are written whole is not lost either.
TEST(KeyValueStoreChanges, AFailedWriteKeepsTheChangesForTheNextCommit) {
  TempDirectory dir;
  const auto file = dir / "lumora.sqlite";
  const PlistData big(200 * 1024, 9);
  inStoppedChild(file, [&](KeyValueStore& store) {
    setElements(store, "saveAllFilmList", {element("First", 1), element("Second", 2)});
    ConsoleCapture console;
    bool failed = false;
    underFileSizeLimit([&] {
      store.changeElement("saveAllFilmList", 1, changes({{"poster", big}, {"week", 7}}));
      failed = !store.lastError().empty();
    });
    if (!failed || !store.synchronize()) _exit(5);
    store.changeElement("saveAllFilmList", 0, changes({{"week", 3}}));
  });
  const std::vector<PlistData> expected{
      element("First", 3),
      changes({{"poster", big}, {"title", "Second"}, {"week", 7}}),
  };
  EXPECT_EQ(sqlCount(file, "SELECT count(*) FROM list_change"), 2);
  // Closing writes the elements whole; when the disk refuses, the change rows stay as they were.
  {
    auto store = KeyValueStore::open(file);
    EXPECT_EQ(*store->elements("saveAllFilmList"), expected);
    ConsoleCapture console;
    underFileSizeLimit([&] { store.reset(); });
  }
  EXPECT_EQ(sqlCount(file, "SELECT count(*) FROM list_change"), 2);
  EXPECT_EQ(*KeyValueStore::open(file)->elements("saveAllFilmList"), expected);
  EXPECT_EQ(sqlCount(file, "SELECT count(*) FROM list_change"), 0);
  EXPECT_EQ(*KeyValueStore::open(file)->elements("saveAllFilmList"), expected);
}

TEST(KeyValueStoreChanges, LargeChangesAskForTheElementsToBeWrittenWhole) {
  TempDirectory dir;
  const auto file = dir / "lumora.sqlite";
  const std::vector<std::size_t> changed{0, 2};
  inStoppedChild(file, [&](KeyValueStore& store) {
    setElements(store, "saveAllFilmList", {element("First", 1), element("Second", 2), element("Third", 3)});
    const PlistData big = changes({{"poster", PlistData(400 * 1024, 7)}});
    for (std::size_t i : changed) {
      if (!store.elementsToWriteWhole("saveAllFilmList").empty()) _exit(5);
      store.changeElement("saveAllFilmList", i, big);
    }
    store.changeElement("saveAllFilmList", 0, big);
    store.changeElement("saveAllFilmList", 2, changes({{"week", 4}}));
    if (store.elementsToWriteWhole("saveAllFilmList") != changed) _exit(6);
  });
  EXPECT_EQ(sqlCount(file, "SELECT count(*) FROM list_change"), 4);
  // Asked again after opening; written whole in that action, the changes are gone at once.
  inStoppedChild(file, [&](KeyValueStore& store) {
    if (store.elementsToWriteWhole("saveAllFilmList") != changed) _exit(5);
    ActionScope action(store);
    store.setElement("saveAllFilmList", 0, element("First, whole", 1));
    store.setElement("saveAllFilmList", 2, element("Third, whole", 4));
  });
  EXPECT_EQ(sqlCount(file, "SELECT count(*) FROM list_change"), 0);
  EXPECT_EQ(
      *KeyValueStore::open(file)->elements("saveAllFilmList"),
      (std::vector<PlistData>{element("First, whole", 1), element("Second", 2), element("Third, whole", 4)}));
}

// One action on a list: changes (position, entries), through the fields in place or as a
// dictionary's bytes; then, when `resizeTo` is set, the list cut or grown to it (new records
// set whole).
struct ChangeStep {
  std::vector<std::pair<std::size_t, PlistDictionary>> changes;
  bool inPlace = true;
  std::optional<std::size_t> resizeTo;
};

// Changes of every kind, to positions anywhere in the list, read back after a kill as made:
// each laid over its record in the order made, and none outliving a cut.
TEST(KeyValueStoreChanges, PackedChangesReadBackAsMadeAfterAKill) {
  const std::string key = "saveAllFilmList";
  const double notANumber = std::numeric_limits<double>::quiet_NaN();
  const PlistDictionary everyKind{
      {"count", std::int64_t{-1}},
      {"largest", std::numeric_limits<std::int64_t>::max()},
      {"smallest", std::numeric_limits<std::int64_t>::min()},
      {"popularity", 1e300},
      {"signedZero", -0.0},
      {"unknown", notANumber},
      {"released", true},
      {"cancelled", false},
      {"title", "Ünïcødé 🎬"},
      {"empty", ""},
      {"synopsis", std::string(300, 'x')},
      {"grosses", PlistArray{std::int64_t{-5}, std::int64_t{7}, std::int64_t{1} << 50}},
      {"ratings", PlistArray{0.5, -2.25}},
      {"cast", PlistArray{"Ava", "", "🎬"}},
      {"none", PlistArray{}},
      {"premiere", PlistDate{-1.5}},
  };
  PlistDictionary withData = everyKind;
  withData["poster"] = PlistData{0, 1, 2, 255};
  struct Case {
    const char* what;
    std::vector<ChangeStep> steps;
  };
  const std::vector<Case> cases = {
      {"every kind of field, in place", {{{{2, everyKind}}}}},
      {"every kind of field and data, as a dictionary", {{{{1, withData}}, false}}},
      {"positions far apart, out of order, one twice in an action",
       {{{{299, {{"week", 9}}},
          {0, {{"week", 8}}},
          {150, {{"week", 7}}},
          {150, {{"week", 6}}},
          {1, {{"week", 5}}}}},
        {{{0, {{"title", "Zero"}}}, {299, {{"week", 10}}}}, false}}},
      {"a field the record lacks, and the same record over several actions",
       {{{{5, {{"rating", 4.5}}}}}, {{{5, {{"week", 50}}}}}, {{{5, {{"rating", 3.0}, {"title", "Five"}}}}}}},
      {"a list cut short under its changes, then grown again",
       {{{{250, {{"week", 1}}}, {10, {{"week", 2}}}}},
        {{}, true, 100},
        {{}, true, 120},
        {{{110, {{"week", 3}}}, {10, {{"week", 4}}}}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDirectory dir;
    const auto file = dir / "lumora.sqlite";
    std::vector<PlistDictionary> expected;
    for (int i = 0; i < 300; ++i) expected.push_back({{"title", "Title " + std::to_string(i)}, {"week", i}});
    const auto bytesOf = [](const std::vector<PlistDictionary>& records) {
      std::vector<PlistData> out;
      for (const PlistDictionary& r : records) out.push_back(encodeBinaryPlist(PlistValue(r)));
      return out;
    };
    setElements(*KeyValueStore::open(file), key, bytesOf(expected));
    for (const ChangeStep& step : c.steps) {
      for (const auto& [position, entries] : step.changes)
        for (const auto& [name, value] : entries) expected[position][name] = value;
      for (std::size_t i = expected.size(); i < step.resizeTo.value_or(0); ++i)
        expected.push_back({{"title", "New " + std::to_string(i)}});
      if (step.resizeTo) expected.resize(*step.resizeTo);
    }
    inStoppedChild(file, [&](KeyValueStore& store) {
      for (const ChangeStep& step : c.steps) {
        ActionScope action(store);
        for (const auto& [position, entries] : step.changes) {
          if (step.inPlace) {
            changeInPlace(store, key, position, entries);
          } else {
            store.changeElement(key, position, changes(entries));
          }
        }
        if (!step.resizeTo) continue;
        const std::size_t before = *store.elementCount(key);
        store.resizeElements(key, *step.resizeTo);
        for (std::size_t i = before; i < *step.resizeTo; ++i)
          store.setElement(
              key, i, encodeBinaryPlist(PlistValue(PlistDictionary{{"title", "New " + std::to_string(i)}})));
      }
      if (*store.elements(key) != bytesOf(expected)) _exit(5);
    });
    EXPECT_GT(sqlCount(file, "SELECT count(*) FROM list_change"), 0);
    {
      auto store = KeyValueStore::open(file);
      EXPECT_FALSE(store->damage().any());
      EXPECT_EQ(*store->elements(key), bytesOf(expected));
    }
    EXPECT_EQ(sqlCount(file, "SELECT count(*) FROM list_change"), 0);
    EXPECT_EQ(*KeyValueStore::open(file)->elements(key), bytesOf(expected));
  }
}

// A save whose changes were written unpacked (the form before this one), left by a killed game:
// it opens with its changes laid over their records, takes packed changes beside them, and reads
// the same after a kill and after a clean close.
TEST(KeyValueStoreChanges, ASaveWithUnpackedChangesReadsTheSame) {
  TempDirectory dir;
  const auto file = dir / "lumora.sqlite";
  setElements(*KeyValueStore::open(file), "saveAllFilmList",
              {element("First", 1), element("Second", 2), element("Third", 3)});
  const std::vector<std::pair<std::size_t, PlistData>> first{{2, changes({{"week", 30}})},
                                                             {0, changes({{"title", "First, recut"}})}};
  const std::vector<std::pair<std::size_t, PlistData>> second{{2, changes({{"title", "Third, recut"}})}};
  runSql(file, "INSERT INTO list_change VALUES ('saveAllFilmList', 0, " + hex(writeBinaryPlistPairs(first)) +
                   "), ('saveAllFilmList', 1, " + hex(writeBinaryPlistPairs(second)) +
                   "); PRAGMA user_version = 3;");
  const std::vector<PlistData> unpacked{element("First, recut", 1), element("Second", 2),
                                        element("Third, recut", 30)};
  const std::vector<PlistData> expected{element("First, recut", 1), element("Second", 20),
                                        element("Third, recut", 31)};
  // Read and written whole, it stays of its version: a game of that version still opens it.
  inStoppedChild(file, [&](KeyValueStore& store) {
    if (*store.elements("saveAllFilmList") != unpacked || store.damage().any()) _exit(5);
    store.setInteger(1, "weekCount");
  });
  EXPECT_EQ(sqlCount(file, "PRAGMA user_version"), 3);
  // A packed row marks it as of this version, in the same commit.
  inStoppedChild(file, [&](KeyValueStore& store) {
    if (*store.elements("saveAllFilmList") != unpacked || store.damage().any()) _exit(5);
    ActionScope action(store);
    changeInPlace(store, "saveAllFilmList", 1, {{"week", 20}});
    changeInPlace(store, "saveAllFilmList", 2, {{"week", 31}});
  });
  EXPECT_EQ(sqlCount(file, "SELECT count(*) FROM list_change"), 3);
  EXPECT_EQ(sqlCount(file, "PRAGMA user_version"), 4);
  {
    auto store = KeyValueStore::open(file);
    EXPECT_FALSE(store->damage().any());
    EXPECT_EQ(*store->elements("saveAllFilmList"), expected);
  }
  EXPECT_EQ(sqlCount(file, "SELECT count(*) FROM list_change"), 0);
  EXPECT_EQ(*KeyValueStore::open(file)->elements("saveAllFilmList"), expected);
}

// A week of a long career changes two fields of hundreds of records: each change takes a few
// bytes of the row, its fields named once for the whole row.
TEST(KeyValueStoreChanges, ARowNamesEachFieldOnce) {
  TempDirectory dir;
  const auto file = dir / "lumora.sqlite";
  const std::size_t count = 200;
  inStoppedChild(file, [&](KeyValueStore& store) {
    setElements(store, "saveAllFilmList", std::vector<PlistData>(count, element("Film", 1)));
    ActionScope action(store);
    for (std::size_t i = 0; i < count; ++i)
      changeInPlace(store, "saveAllFilmList", i,
                    {{"currentPopularity", 0.5 + double(i)}, {"lastWeekPopularity", 0.25 * double(i)}});
  });
  EXPECT_EQ(sqlCount(file, "SELECT count(*) FROM list_change"), 1);
  // Each change: its position's step, its field count, and two names' indices and reals.
  EXPECT_LT(sqlCount(file, "SELECT length(changes) FROM list_change"), std::int64_t(count * 24));
}

// The save's change rows, in the order written.
std::vector<PlistData> changeRows(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* s = nullptr;
  EXPECT_EQ(sqlite3_prepare_v2(db, "SELECT changes FROM list_change ORDER BY key, number", -1, &s, nullptr),
            SQLITE_OK);
  std::vector<PlistData> rows;
  while (sqlite3_step(s) == SQLITE_ROW) {
    const auto* blob = static_cast<const std::uint8_t*>(sqlite3_column_blob(s, 0));
    rows.emplace_back(blob, blob + sqlite3_column_bytes(s, 0));
  }
  sqlite3_finalize(s);
  sqlite3_close(db);
  return rows;
}

// An action's changes as a weekly step's save of a few named figures gives them: each field (a
// number, a Boolean or a date) read at its place in its record, the fields named once for the
// action in name order; false, changing nothing, when the action changes fields of other kinds.
bool changeNamed(KeyValueStore::ElementChanges& changes,
                 const std::vector<std::pair<std::size_t, PlistDictionary>>& action) {
  using Kind = PlistField::Kind;
  std::map<std::string, Kind> kinds;
  std::size_t count = 0;
  for (const auto& [position, entries] : action) {
    count = std::max(count, position + 1);
    for (const auto& [name, value] : entries) {
      if (value.asInteger()) {
        kinds[name] = Kind::Integer;
      } else if (value.asReal()) {
        kinds[name] = Kind::Real;
      } else if (value.asBool()) {
        kinds[name] = Kind::Boolean;
      } else if (value.asDate()) {
        kinds[name] = Kind::Date;
      } else {
        return false;
      }
    }
  }
  // Each record a row of eight-byte places, one for each field.
  std::vector<PlistFieldSlot> slots;
  for (const auto& [name, kind] : kinds)
    slots.push_back({keptName(name), name.size(), kind, 8 * slots.size()});
  if (!changes.name(slots)) return false;
  std::vector<std::uint64_t> records(count * slots.size());
  std::vector<KeyValueStore::ElementChanges::NamedChange> named;
  for (const auto& [position, entries] : action) {
    std::uint32_t which = 0;
    for (const auto& [name, value] : entries) {
      const auto k = static_cast<std::size_t>(std::distance(kinds.begin(), kinds.find(name)));
      which |= std::uint32_t{1} << k;
      void* at = &records[position * slots.size() + k];
      if (const std::int64_t* i = value.asInteger()) std::memcpy(at, i, sizeof *i);
      if (const double* r = value.asReal()) std::memcpy(at, r, sizeof *r);
      if (const bool* b = value.asBool()) std::memcpy(at, b, sizeof *b);
      if (const PlistDate* d = value.asDate()) std::memcpy(at, d, sizeof *d);
    }
    named.push_back({position, which});
  }
  std::vector<std::size_t> notSet;
  changes.changeNamed(named, records.data(), 8 * slots.size(), notSet);
  return notSet.empty();
}

// Changes to many records of a list found once for them all write the rows that the same changes
// made one by one write, byte for byte: each field under the index it was first given, the names
// in the order first met, a row naming no more of them than it uses, values of every kind; and so
// do the same changes read from their records when they name a few figures alone.
TEST(KeyValueStoreChanges, ChangesToAListFoundOnceWriteTheRowsOfChangesMadeOneByOne) {
  const std::string key = "saveAllSyndication";
  using Action = std::vector<std::pair<std::size_t, PlistDictionary>>;
  const PlistDictionary everyKind{
      {"count", std::int64_t{-1}},
      {"smallest", std::numeric_limits<std::int64_t>::min()},
      {"popularity", 1e300},
      {"unknown", std::numeric_limits<double>::quiet_NaN()},
      {"released", true},
      {"cancelled", false},
      {"title", "Ünïcødé 🎬"},
      {"empty", ""},
      {"grosses", PlistArray{std::int64_t{-5}, std::int64_t{1} << 50}},
      {"ratings", PlistArray{0.5, -2.25}},
      {"cast", PlistArray{"Ava", "", "🎬"}},
      {"premiere", PlistDate{-1.5}},
  };
  struct Case {
    const char* what;
    std::vector<Action> actions;
    std::string firstRow;  // as hex, where given
  };
  const std::vector<Case> cases = {
      {"one number of records far apart, out of order",
       {{{3, {{"weeksRemaining", 12}}},
         {0, {{"weeksRemaining", -1}}},
         {9, {{"weeksRemaining", std::numeric_limits<std::int64_t>::max()}}}}},
       "6c636831"
       "01"
       "0e7765656b7352656d61696e696e67"
       "0601000118"
       "0501000101"
       "12010001feffffffffffffffff01"},
      {"a field met alone before the one named first",
       {{{1, {{"lastWeekPopularity", 0.25}}},
         {2, {{"currentPopularity", 1e300}, {"lastWeekPopularity", -0.0}}}},
        {{2, {{"lastWeekPopularity", 3.5}}}},
        {{4, {{"currentPopularity", 0.5}}}}},
       ""},
      {"every kind but data, then a few again",
       {{{4, everyKind}, {5, {{"released", true}}}}, {{5, {{"title", "Five"}}}, {4, {{"count", 7}}}}},
       ""},
      {"figures of every kind, some records changing fewer of them",
       {{{6, {{"released", false}, {"premiere", PlistDate{3.5}}, {"count", -300}}},
         {2, {{"count", 1}}},
         {8, {{"unknown", std::numeric_limits<double>::quiet_NaN()}, {"released", true}}}},
        {{2, {{"premiere", PlistDate{-2.0}}}}}},
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDirectory dir;
    const auto oneByOne = dir / "one-by-one.sqlite";
    const auto foundOnce = dir / "found-once.sqlite";
    const auto named = dir / "named.sqlite";
    for (const auto& file : {oneByOne, foundOnce, named}) {
      inStoppedChild(file, [&](KeyValueStore& store) {
        setElements(store, key, std::vector<PlistData>(10, element("Title", 1)));
        for (const Action& action : c.actions) {
          ActionScope scope(store);
          KeyValueStore::ElementChanges changes = store.changeElements(key);
          if (file == named && changeNamed(changes, action)) continue;
          for (const auto& [position, entries] : action) {
            if (file == oneByOne) {
              changeInPlace(store, key, position, entries);
            } else if (!asFields(entries,
                                 [&](std::span<const PlistField> f) { changes.changeFields(position, f); })) {
              _exit(5);
            }
          }
        }
      });
    }
    const std::vector<PlistData> rows = changeRows(foundOnce);
    EXPECT_EQ(rows.size(), c.actions.size());
    EXPECT_EQ(rows, changeRows(oneByOne));
    if (!c.firstRow.empty()) {
      ASSERT_FALSE(rows.empty());
      EXPECT_EQ(hex(rows[0]), "x'" + c.firstRow + "'");
    }
    EXPECT_EQ(*KeyValueStore::open(foundOnce)->elements(key), *KeyValueStore::open(oneByOne)->elements(key));
    EXPECT_EQ(changeRows(named), rows);
    EXPECT_EQ(*KeyValueStore::open(named)->elements(key), *KeyValueStore::open(oneByOne)->elements(key));
  }
}

// A change of named figures to an element not set (a position only grown) is left out and said,
// and the others reach the save.
TEST(KeyValueStoreChanges, NamedChangesLeaveOutElementsNotSet) {
  TempDirectory dir;
  const auto file = dir / "lumora.sqlite";
  const std::string key = "saveAllSyndication";
  inStoppedChild(file, [&](KeyValueStore& store) {
    setElements(store, key, {element("A", 1), element("B", 2)});
    ActionScope action(store);
    store.resizeElements(key, 3);
    KeyValueStore::ElementChanges changes = store.changeElements(key);
    const PlistFieldSlot week{"week", 4, PlistField::Kind::Integer, 0};
    const std::int64_t weeks[] = {0, 7, 9};
    std::vector<std::size_t> notSet;
    if (!changes.name({&week, 1})) _exit(5);
    changes.changeNamed(std::vector<KeyValueStore::ElementChanges::NamedChange>{{1, 1}, {2, 1}}, weeks,
                        sizeof weeks[0], notSet);
    if (notSet != std::vector<std::size_t>{2}) _exit(6);
    changes.set(2, element("C", 3));
  });
  EXPECT_EQ(*KeyValueStore::open(file)->elements(key),
            (std::vector<PlistData>{element("A", 1), element("B", 7), element("C", 3)}));
}

void expectRefused(const std::filesystem::path& file, const std::string& wordInMessage) {
  const std::string before = readFile(file);
  try {
    KeyValueStore::open(file);
    ADD_FAILURE() << "opened " << file;
  } catch (const StoreError& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find(file.string()), std::string::npos) << message;
    EXPECT_NE(message.find(wordInMessage), std::string::npos) << message;
  }
  ASSERT_TRUE(std::filesystem::exists(file));
  EXPECT_TRUE(readFile(file) == before) << "the file was changed";
}

TEST(KeyValueStore, RefusesFilesThatAreNotItsSave) {
  TempDirectory dir;
  const auto text = dir / "notes.txt";
  std::ofstream(text) << "These are my notes, not a database. They are long enough to fill a header.\n"
                      << std::string(200, 'x');
  expectRefused(text, "not a Lumora save");

  const auto foreign = dir / "foreign.sqlite";
  runSql(foreign, "CREATE TABLE contacts (name TEXT); INSERT INTO contacts VALUES ('Ann')");
  expectRefused(foreign, "another program");

  const auto newer = dir / "newer.sqlite";
  KeyValueStore::open(newer)->setInteger(1, "weekNumber");
  runSql(newer, "PRAGMA user_version = 99");
  expectRefused(newer, "newer version");

  // Where a save was, an empty file: never silently a new career.
  const auto empty = dir / "empty.sqlite";
  std::ofstream(empty).close();
  expectRefused(empty, "empty");

  EXPECT_THROW(KeyValueStore::open(dir.path()), StoreError);  // a folder
}

// Another program's database with rows still in its log, as a crash leaves it: the log only.
std::string foreignLog(const std::filesystem::path& folder) {
  const auto other = folder / "other.db";
  sqlite3* db = nullptr;
  EXPECT_EQ(sqlite3_open(other.c_str(), &db), SQLITE_OK);
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_exec(db,
               "PRAGMA journal_mode = WAL; CREATE TABLE contacts (name TEXT);"
               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
               "INSERT INTO contacts SELECT 'Ann ' || i FROM n",
               nullptr, nullptr, nullptr);
  const std::string log = readFile(std::filesystem::path(other).concat("-wal"));
  sqlite3_close(db);
  return log;
}

// A log beside the save that is not its own (another program's; another save's) is moved aside
// as it was and never played into the save, which opens as it was.
TEST(KeyValueStore, ALogThatIsNotTheSavesOwnIsMovedAsideNeverPlayedIn) {
  TempDirectory dir;
  const auto other = dir / "other.sqlite";
  {
    // Another save, its last writes still in its log (the game stopped without closing).
    auto store = KeyValueStore::open(other);
    store->setData(PlistData(40000, 3), "headshotImage");
  }
  inStoppedChild(other, [](KeyValueStore& store) {
    for (int i = 0; i < 50; ++i)
      store.setString(std::string(3000, char('a' + i % 26)), "note" + std::to_string(i));
  });
  const std::vector<std::pair<const char*, std::string>> logs = {
      {"another program's", foreignLog(dir.path())},
      {"another save's", readFile(std::filesystem::path(other).concat("-wal"))},
  };
  for (const auto& [whose, log] : logs) {
    SCOPED_TRACE(whose);
    TempDirectory save;
    const auto file = save / "lumora.sqlite";
    {
      auto store = KeyValueStore::open(file);
      store->setString("Ava", "myName");
      store->setData(PlistData(20000, 9), "headshotImage");
    }
    const std::string before = readFile(file);
    std::ofstream(std::filesystem::path(file).concat("-wal"), std::ios::binary) << log;
    ConsoleCapture quiet;
    {
      auto store = KeyValueStore::open(file);
      EXPECT_EQ(store->stringForKey("myName"), "Ava");
      EXPECT_EQ(store->dataForKey("headshotImage"), PlistData(20000, 9));
      EXPECT_FALSE(store->hasKey("note0"));
      ASSERT_EQ(store->damage().logsSetAside.size(), 1u);
      EXPECT_TRUE(readFile(store->damage().logsSetAside[0].keptAs) == log) << "the log is kept as it was";
      EXPECT_TRUE(store->damage().damagedCopy.empty());
      store->setInteger(2, "weekNumber");
    }
    auto store = KeyValueStore::open(file);
    EXPECT_EQ(store->integerForKey("weekNumber"), 2);
    EXPECT_FALSE(store->damage().any());
  }
  // The whole file another program's, with its own log: refused, and neither is written.
  TempDirectory foreign;
  const auto file = foreign / "lumora.sqlite";
  runSql(file, "CREATE TABLE contacts (name TEXT)");
  const std::string log = foreignLog(dir.path());
  std::ofstream(std::filesystem::path(file).concat("-wal"), std::ios::binary) << log;
  expectRefused(file, "another program");
  EXPECT_TRUE(readFile(std::filesystem::path(file).concat("-wal")) == log);
}

// The damaged file is kept as it was, its log with it, before anything reads it into a fresh save;
// a copy an interrupted salvage already made is not made twice, and only the newest few stay.
TEST(KeyValueStore, ADamagedSaveIsCopiedAsItWasWithItsLogAndFewCopiesStay) {
  TempDirectory dir;
  const auto file = dir / "lumora.sqlite";
  const auto log = std::filesystem::path(file).concat("-wal");
  {
    auto store = KeyValueStore::open(file);
    store->setData(PlistData(60000, 5), "headshotImage");
    store->setString("Ava", "myName");
  }
  // The last week still in the log; then the pages of the old picture turn to garbage.
  inStoppedChild(file, [](KeyValueStore& store) { store.setInteger(7, "weekNumber"); });
  ASSERT_TRUE(std::filesystem::exists(log));
  {
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(5 * 4096);
    f << std::string(4 * 4096, 'Z');
  }
  const std::string file0 = readFile(file), log0 = readFile(log);
  ConsoleCapture quiet;
  std::filesystem::path first;
  {
    auto store = KeyValueStore::open(file);
    first = store->damage().damagedCopy;
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(readFile(first) == file0) << "the copy is the file as it was";
    EXPECT_TRUE(readFile(std::filesystem::path(first).concat("-wal")) == log0) << "with its log";
    EXPECT_EQ(store->stringForKey("myName"), "Ava");
    EXPECT_EQ(store->integerForKey("weekNumber"), 7);
    // The picture's name still reads on its page; its bytes were on the pages lost.
    EXPECT_EQ(store->damage().valuesLost, std::vector<std::string>{"headshotImage"});
  }
  // A salvage interrupted after its copy: the same damaged file again finds its copy there.
  std::filesystem::remove(file);
  std::filesystem::copy_file(first, file);
  std::filesystem::copy_file(std::filesystem::path(first).concat("-wal"), log);
  EXPECT_EQ(KeyValueStore::open(file)->damage().damagedCopy, first);
  const auto copies = [&] {
    int n = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
      n += entry.path().filename().string().find(".damaged-") != std::string::npos &&
           entry.path().filename().string().find("-wal") == std::string::npos;
    return n;
  };
  EXPECT_EQ(copies(), 1);
  // Damaged again and again: the newest copies stay, no more.
  std::filesystem::path last;
  for (int i = 0; i < 5; ++i) {
    {
      std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
      f.seekp(68);
      f << "XX" << i;
    }
    last = KeyValueStore::open(file)->damage().damagedCopy;
    EXPECT_FALSE(last.empty());
  }
  EXPECT_EQ(copies(), 3);
  EXPECT_TRUE(std::filesystem::exists(last));
}

// Whether another program finds a lock on some byte of `file` (this one's locks are not said).
bool lockedByAnotherProgram(const std::filesystem::path& file) {
  const pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) {
    const int fd = ::open(file.c_str(), O_RDONLY);
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    _exit(fd >= 0 && fcntl(fd, F_GETLK, &lock) == 0 && lock.l_type != F_UNLCK ? 0 : 1);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The pages of `table`'s tree of one kind ("leaf", "overflow").
std::vector<std::int64_t> pagesOf(const std::filesystem::path& file, const char* table, const char* kind) {
  std::vector<std::int64_t> pages;
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db, "SELECT pageno FROM dbstat WHERE name = ?1 AND pagetype = ?2", -1, &s, nullptr);
  sqlite3_bind_text(s, 1, table, -1, SQLITE_STATIC);
  sqlite3_bind_text(s, 2, kind, -1, SQLITE_STATIC);
  while (sqlite3_step(s) == SQLITE_ROW) pages.push_back(sqlite3_column_int64(s, 0));
  sqlite3_finalize(s);
  sqlite3_close(db);
  return pages;
}

// A page of values whose header and cell pointers are garbage still holds its cells: each is read
// from the page's content. A value whose cell is found but whose further pages are lost is named.
TEST(KeyValueStore, APageWhoseHeaderAndPointersAreDamagedIsReadFromItsCells) {
  TempDirectory dir;
  const auto file = dir / "lumora.sqlite";
  {
    auto store = KeyValueStore::open(file);
    ActionScope action(*store);
    for (const auto& [key, value] : everyKind()) store->setObject(value, key);
    store->setData(PlistData(30000, 7), "headshotImage");
  }
  const auto leaves = pagesOf(file, "kv", "leaf");
  const auto overflow = pagesOf(file, "kv", "overflow");
  ASSERT_FALSE(leaves.empty());
  ASSERT_FALSE(overflow.empty());
  {
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    for (const std::int64_t page : leaves) {
      unsigned char count[2] = {};
      f.seekg((page - 1) * 4096 + 3);
      f.read(reinterpret_cast<char*>(count), 2);
      f.seekp((page - 1) * 4096);
      f << std::string(8 + 2 * ((count[0] << 8) | count[1]), '\xA5');
    }
    f.seekp((overflow[overflow.size() / 2] - 1) * 4096);
    f << std::string(4096, 'Z');
  }
  ConsoleCapture quiet;
  auto store = KeyValueStore::open(file);
  ASSERT_FALSE(store->damage().damagedCopy.empty());
  for (const auto& [key, value] : everyKind()) {
    if (key == "headshotImage") continue;
    EXPECT_EQ(store->valueForKey(key), value) << key;
  }
  EXPECT_FALSE(store->hasKey("headshotImage"));
  EXPECT_EQ(store->damage().valuesLost, std::vector<std::string>{"headshotImage"});
}

TEST(KeyValueStore, RefusesASecondOpenOfTheSameSave) {
  // A save opened again has its pages checked at opening on a connection of its own beside the
  // game's: the game holds the save against another copy of it from the start all the same.
  for (const bool reopened : {false, true}) {
    SCOPED_TRACE(reopened ? "a save opened again" : "a new save");
    TempDirectory dir;
    const auto file = dir / "lumora.sqlite";
    if (reopened) setElements(*KeyValueStore::open(file), "saveAllAwards", {element("a", 1)});
    auto first = KeyValueStore::open(file);
    EXPECT_TRUE(lockedByAnotherProgram(file));
    first->setInteger(1, "a");
    expectRefused(file, "in use");
    first->setInteger(2, "a");
    EXPECT_TRUE(first->synchronize());
  }
}

// Runs `check` as an unprivileged user when the tests run as root, where file
// permissions would not stop anything.
void asUnprivilegedUser(const std::function<bool()>& check) {
  if (geteuid() != 0) {
    EXPECT_TRUE(check());
    return;
  }
  const passwd* nobody = getpwnam("nobody");
  if (nobody == nullptr) GTEST_SKIP() << "no unprivileged user to test permissions with";
  const uid_t uid = nobody->pw_uid;
  const gid_t gid = nobody->pw_gid;
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    if (setgid(gid) != 0 || setuid(uid) != 0) _exit(3);
    _exit(check() ? 0 : 1);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(KeyValueStore, RefusesAReadOnlySave) {
  TempDirectory dir;
  const auto file = dir / "lumora.sqlite";
  KeyValueStore::open(file)->setInteger(3, "weekNumber");
  const std::string before = readFile(file);
  std::filesystem::permissions(dir.path(), std::filesystem::perms(0755));
  std::filesystem::permissions(file, std::filesystem::perms(0444));
  asUnprivilegedUser([&] {
    try {
      KeyValueStore::open(file);
    } catch (const StoreError& e) {
      const std::string message = e.what();
      // The refusal gives the real reason, not the database's "not an error".
      return message.find(file.string()) != std::string::npos &&
             message.find("write permission") != std::string::npos &&
             message.find("(the file is read-only)") != std::string::npos &&
             message.find("not an error") == std::string::npos;
    }
    return false;
  });
  EXPECT_TRUE(readFile(file) == before) << "the file was changed";
}

TEST(KeyValueStore, AFailedWriteLosesNothingAndIsRetried) {
  TempDirectory dir;
  const auto file = dir / "lumora.sqlite";
  auto store = KeyValueStore::open(file);
  store->setInteger(1, "weekNumber");
  ConsoleCapture console;

  std::string error;
  bool failed = false;
  underFileSizeLimit([&] {
    store->setData(PlistData(512 * 1024, 7), "headshotImage");
    error = store->lastError();
    failed = !store->synchronize();
  });

  EXPECT_TRUE(failed);
  EXPECT_NE(error.find(file.string()), std::string::npos) << error;
  EXPECT_FALSE(console.lines().empty());
  EXPECT_EQ(store->dataForKey("headshotImage")->size(), 512u * 1024);  // memory keeps it
  EXPECT_TRUE(store->synchronize());
  EXPECT_TRUE(store->lastError().empty());
  store.reset();
  EXPECT_EQ(KeyValueStore::open(file)->dataForKey("headshotImage")->size(), 512u * 1024);
}

// The child plays a long series of actions; each writes several keys that must stay
// consistent, and then a key outside any action followed by synchronize. It reports each
// completed step through a pipe. The parent kills it at random moments and checks that
// the reopened save always holds whole actions, at least up to the last reported one.
// A record changed in one entry each step, as a small change.
void changeTheRecord(KeyValueStore& store, std::int64_t n) {
  if (store.elementsUnfolded("record") == nullptr) {
    store.resizeElements("record", 1);
    store.setElement("record", 0, encodeBinaryPlist(PlistValue(PlistDictionary{{"n", n}, {"kept", "yes"}})));
  } else if (n % 2 == 0) {
    store.changeElement("record", 0, encodeBinaryPlist(PlistValue(PlistDictionary{{"n", n}})));
  } else {
    // As the game changes a record: its changed fields read in place.
    const PlistField field{"n", PlistField::Kind::Integer, &n};
    store.changeElementFields("record", 0, std::span<const PlistField>(&field, 1));
  }
}

[[noreturn]] void playUntilKilled(const std::filesystem::path& file, int reportFd) {
  try {
    auto store = KeyValueStore::open(file);
    std::int64_t n = store->integerForKey("a");
    const std::int64_t ready = -1;
    if (write(reportFd, &ready, sizeof ready) != static_cast<ssize_t>(sizeof ready)) _exit(4);
    PlistArray recent = store->arrayForKey("recent").value_or(PlistArray{});
    for (;;) {
      ++n;
      // As the game does: a checkpoint now and then, and a close (which may write the file
      // again without its free pages) and a reopening.
      if (n % 4 == 0) store->checkpoint();
      if (n % 9 == 0) {
        store.reset();
        store = KeyValueStore::open(file);
      }
      {
        ActionScope action(*store);
        store->setInteger(n, "a");
        // A value of varying size spreads the commit over many pages.
        store->setData(PlistData(static_cast<std::size_t>(n % 25) * 3000, static_cast<std::uint8_t>(n)),
                       "blob");
        recent.emplace_back(n);
        if (recent.size() > 50) recent.erase(recent.begin());
        store->setObject(recent, "recent");
        store->setString(std::to_string(n), "c");
        // A list kept element by element: its count and two of its elements move with n.
        const std::size_t count = static_cast<std::size_t>(n % 30) + 1;
        store->resizeElements("elements", count);
        const PlistData stamp = encodeBinaryPlist(PlistValue(n));
        store->setElement("elements", 0, stamp);
        for (std::size_t i = 1; i < count; ++i) {
          if (store->elements("elements")->at(i).empty() || i + 1 == count)
            store->setElement("elements", i, stamp);
        }
        changeTheRecord(*store, n);
      }
      store->setInteger(n, "outside");
      store->synchronize();
      if (write(reportFd, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) _exit(4);
    }
  } catch (...) {
    _exit(3);
  }
}

TEST(KeyValueStore, KilledMidActionReopensWithWholeActionsOnly) {
  TempDirectory dir;
  const auto file = dir / "lumora.sqlite";
  std::mt19937 random(77);
  std::int64_t reported = 0;
  int rounds = 0;
  for (; rounds < 20; ++rounds) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(fds[0]);
      playUntilKilled(file, fds[1]);
    }
    close(fds[1]);
    // Messages: -1 once the save is open, then each completed step. Most rounds wait
    // for a step first (a sanitizer build on a busy machine is slow to start); some
    // kill the child while it is still opening the save.
    auto readMessage = [&] {
      std::int64_t n = 0;
      if (read(fds[0], &n, sizeof n) != static_cast<ssize_t>(sizeof n)) return false;
      reported = std::max(reported, n);
      return true;
    };
    const int wanted = rounds % 5 == 0 ? 0 : rounds % 5 == 1 ? 1 : 2;
    for (int got = 0; got < wanted; ++got) {
      pollfd ready{fds[0], POLLIN, 0};
      ASSERT_EQ(poll(&ready, 1, 20000), 1) << "the child never got going";
      ASSERT_TRUE(readMessage());
    }
    usleep(random() % 8000);
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child stopped by itself, status " << status;
    while (readMessage()) {
    }
    close(fds[0]);

    auto store = KeyValueStore::open(file);
    const std::int64_t a = store->integerForKey("a");
    ASSERT_GE(a, reported) << "a reported action was lost in round " << rounds;
    ASSERT_LE(a, reported + 1);
    ASSERT_EQ(store->stringForKey("c").value_or(""), a == 0 ? "" : std::to_string(a));
    const PlistData blob = store->dataForKey("blob").value_or(PlistData{});
    ASSERT_EQ(blob.size(), static_cast<std::size_t>(a % 25) * 3000);
    for (std::uint8_t byte : blob) ASSERT_EQ(byte, static_cast<std::uint8_t>(a));
    const PlistArray recent = store->arrayForKey("recent").value_or(PlistArray{});
    ASSERT_EQ(recent.size(), static_cast<std::size_t>(std::min<std::int64_t>(a, 50)));
    if (!recent.empty()) {
      ASSERT_EQ(recent.back(), PlistValue(a));
    }
    if (a > 0) {
      const std::vector<PlistData>* elements = store->elements("elements");
      ASSERT_NE(elements, nullptr);
      ASSERT_EQ(elements->size(), static_cast<std::size_t>(a % 30) + 1);
      const PlistData stamp = encodeBinaryPlist(PlistValue(a));
      ASSERT_EQ(elements->front(), stamp);
      ASSERT_EQ(elements->back(), stamp);
      const std::vector<PlistData>* record = store->elements("record");
      ASSERT_NE(record, nullptr);
      ASSERT_EQ(record->size(), 1u);
      ASSERT_EQ(record->front(), encodeBinaryPlist(PlistValue(PlistDictionary{{"kept", "yes"}, {"n", a}})));
    }
    const std::int64_t outside = store->integerForKey("outside");
    ASSERT_GE(outside, reported) << "a synchronized write was lost";
    ASSERT_TRUE(outside == a || outside == a - 1);
  }
  EXPECT_GE(reported, rounds / 2);  // the children did make progress
}

TEST(KeyValueStore, DefaultDataDirectoryFollowsTheEnvironment) {
  const char* oldXdg = std::getenv("XDG_DATA_HOME");
  const std::string savedXdg = oldXdg ? oldXdg : "";
  setenv("XDG_DATA_HOME", "/srv/data", 1);
  EXPECT_EQ(defaultDataDirectory(), std::filesystem::path("/srv/data/lumora"));
  setenv("XDG_DATA_HOME", "relative/ignored", 1);
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] != '\0') {
    EXPECT_EQ(defaultDataDirectory(), std::filesystem::path(home) / ".local/share/lumora");
  }
  if (oldXdg) {
    setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
  } else {
    unsetenv("XDG_DATA_HOME");
  }
}

}  // namespace
}  // namespace lumora
