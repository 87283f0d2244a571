// Damage done to a copy of a played save, case by case: each must open without a crash, keep
// every record it did not damage, say everything it set aside, and go on saving.
//
// The long version: LUMORA_DAMAGE_SAVE=FOLDER (a save made by lumora-sim) and
// LUMORA_DAMAGE_FLIPS=N run the random flips on that save, N seeds (scripts/soak --damage).
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <random>
#include <set>

#include "platform/foundation/Console.hpp"
#include "sim/CareerSimulator.hpp"
#include "state/SaveDamageReport.hpp"
#include "support/core/FailingDisk.hpp"
#include "support/core/FreePages.hpp"
#include "support/core/TempDirectory.hpp"
#include "week/WeekActions.hpp"

namespace lumora {
namespace {

namespace fs = std::filesystem;
using test::TempDirectory;

constexpr std::uint64_t kSeed = 11;

fs::path saveIn(const fs::path& folder) {
  return folder / CareerSimulator::kSaveFileName;
}

// The fixture: a two-year career, played once per run of the tests.
const fs::path& fixtureFolder() {
  static TempDirectory dir;
  static const fs::path folder = [] {
    if (const char* given = std::getenv("LUMORA_DAMAGE_SAVE")) return fs::path(given);
    const fs::path made = dir / "fixture";
    ConsoleCapture quiet;
    CareerSimulator sim(SimulatorOptions{kSeed, made});
    while (sim.weeksPlayed() < 2 * 52) sim.playWeek();
    return made;
  }();
  return folder;
}

// What the undamaged save holds once loaded: every list with a loader, every value.
struct Snapshot {
#define LUMORA_DAMAGE_LIST_(Type, list, key, hasLoader, restart, takeOver) std::vector<Type> list;
  LUMORA_RECORD_LISTS(LUMORA_DAMAGE_LIST_)
#undef LUMORA_DAMAGE_LIST_
  std::map<std::string, PlistValue> values;
  std::int64_t weeks = 0;
};

// The values a store holds, its lists left out.
std::map<std::string, PlistValue> valuesIn(const KeyValueStore& store) {
  std::map<std::string, PlistValue> values;
  for (const std::string& key : store.allKeys()) {
    if (store.elements(key) == nullptr) values.emplace(key, *store.find(key));
  }
  return values;
}

Snapshot snapshotOf(CareerSimulator& sim) {
  Snapshot snapshot;
  const Game& game = sim.game();
#define LUMORA_DAMAGE_COPY_(Type, list, key, hasLoader, restart, takeOver) snapshot.list = game.list;
  LUMORA_RECORD_LISTS(LUMORA_DAMAGE_COPY_)
#undef LUMORA_DAMAGE_COPY_
  snapshot.values = valuesIn(sim.store());
  snapshot.weeks = sim.weeksPlayed();
  return snapshot;
}

// Every list read back at launch, as the session left it.
void expectSameLists(const Snapshot& reopened, const Snapshot& played) {
#define LUMORA_DAMAGE_SAME_(Type, list, key, hasLoader, restart, takeOver) \
  if (hasLoader) {                                                         \
    EXPECT_TRUE(reopened.list == played.list) << key;                      \
  }
  LUMORA_RECORD_LISTS(LUMORA_DAMAGE_SAME_)
#undef LUMORA_DAMAGE_SAME_
}

const Snapshot& original() {
  static const Snapshot snapshot = [] {
    TempDirectory dir;
    fs::copy_file(saveIn(fixtureFolder()), saveIn(dir.path()));
    ConsoleCapture quiet;
    CareerSimulator sim(SimulatorOptions{kSeed, dir.path()});
    return snapshotOf(sim);
  }();
  return snapshot;
}

// Records of `before` not found, in order, in `after`.
template <class R>
std::size_t lost(const std::vector<R>& before, const std::vector<R>& after) {
  std::size_t kept = 0;
  auto from = after.begin();
  for (const R& record : before) {
    auto found = std::find(from, after.end(), record);
    if (found == after.end()) continue;
    ++kept;
    from = found + 1;
  }
  return before.size() - kept;
}

// How many records a set-aside copy holds: one record, or the elements of a list set aside whole.
std::size_t recordsIn(const SetAsideValue& aside) {
  if (aside.reason.rfind("record ", 0) == 0) return 1;
  if (auto value = decodeBinaryPlist(aside.bytes); value && value->isArray()) return value->asArray()->size();
  return 1;
}

struct Outcome {
  std::map<std::string, std::size_t> lost;  // list key -> records lost
  std::set<std::string> changed;            // values read back other than they were
  SaveDamage damage;
  std::string message;
};

// Opens the damaged save as the game does, compares it with the original, plays a week on it and
// opens it once more.
Outcome openDamaged(const fs::path& folder) {
  const Snapshot& before = original();
  Outcome outcome;
  ConsoleCapture quiet;
  std::int64_t weeks = 0;
  {
    CareerSimulator sim(SimulatorOptions{kSeed, folder});
    outcome.damage = sim.store().damage();
    outcome.message = saveDamageMessage(outcome.damage);
    const Game& game = sim.game();
#define LUMORA_DAMAGE_LOST_(Type, list, key, hasLoader, restart, takeOver) \
  if (hasLoader && lost(before.list, game.list) > 0) outcome.lost[key] = lost(before.list, game.list);
    LUMORA_RECORD_LISTS(LUMORA_DAMAGE_LOST_)
#undef LUMORA_DAMAGE_LOST_
    for (const auto& [key, value] : before.values) {
      const PlistValue* now = sim.store().find(key);
      if (now == nullptr || *now != value) outcome.changed.insert(key);
    }
    // Everything set aside is said.
    EXPECT_EQ(sim.store().setAsideValues().size(), outcome.damage.setAside.size());
    // It goes on saving: a week played and committed.
    weeks = sim.weeksPlayed();
    sim.playerTurn();
    sim.endWeekAndCloseSummary();
    EXPECT_EQ(sim.store().lastError(), "");
  }
  CareerSimulator again(SimulatorOptions{kSeed, folder});
  EXPECT_EQ(again.weeksPlayed(), weeks + 1);
  // Said once: the next launch finds nothing new.
  EXPECT_FALSE(again.store().damage().any()) << saveDamageMessage(again.store().damage());
  return outcome;
}

// What every case must show: a message that is valid UTF-8 and names each key set aside, the
// damaged file kept when there was one, and no record lost that was not said.
void expectSaid(const Outcome& outcome, std::size_t silentAllowance) {
  EXPECT_EQ(outcome.damage.any(), !outcome.message.empty());
  // Valid UTF-8, no control character but the line breaks, no engine's words.
  std::string withoutBreaks = outcome.message;
  std::replace(withoutBreaks.begin(), withoutBreaks.end(), '\n', ' ');
  EXPECT_EQ(escapedUtf8(withoutBreaks), withoutBreaks);
  for (const char* engine : {"malformed", "Tree ", "Page ", "btreeInitPage", "SQLITE", "not a database",
                             "unsupported file format"})
    EXPECT_EQ(outcome.message.find(engine), std::string::npos) << outcome.message;
  for (const SetAsideValue& aside : outcome.damage.setAside) {
    EXPECT_NE(outcome.message.find(escapedUtf8(aside.key)), std::string::npos) << aside.key;
  }
  for (const std::string& key : outcome.damage.valuesLost)
    EXPECT_NE(outcome.message.find(escapedUtf8(key)), std::string::npos) << key;
  std::vector<fs::path> keptFiles{outcome.damage.damagedCopy};
  for (const LogSetAside& log : outcome.damage.logsSetAside) keptFiles.push_back(log.keptAs);
  for (const fs::path& kept : keptFiles) {
    if (kept.empty()) continue;
    EXPECT_TRUE(fs::exists(fs::symlink_status(kept)));  // a log that was a link is kept as the link
    EXPECT_NE(outcome.message.find(kept.filename().string()), std::string::npos);
  }
  std::size_t said = outcome.damage.recordsMissing;
  for (const SetAsideValue& aside : outcome.damage.setAside) said += recordsIn(aside);
  std::size_t lostTotal = 0;
  for (const auto& entry : outcome.lost) lostTotal += entry.second;
  EXPECT_LE(lostTotal, said + silentAllowance) << outcome.message;
}

void runSql(const fs::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
      << (error ? error : "") << sql;
  sqlite3_free(error);
  sqlite3_close(db);
}

std::string hex(const PlistData& bytes) {
  static const char* digits = "0123456789abcdef";
  std::string out = "x'";
  for (std::uint8_t b : bytes) {
    out += digits[b >> 4];
    out += digits[b & 0xF];
  }
  return out + "'";
}

void overwrite(const fs::path& file, std::uintmax_t offset, const std::string& bytes) {
  std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
  f.seekp(std::streamoff(offset));
  f.write(bytes.data(), std::streamsize(bytes.size()));
}

// The pages of one table's tree of one kind ("internal", "leaf"), in the file's order.
std::vector<std::uintmax_t> pagesOf(const fs::path& file, const char* table, const char* kind) {
  std::vector<std::uintmax_t> pages;
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db, "SELECT pageno FROM dbstat WHERE name = ?1 AND pagetype = ?2 ORDER BY pageno", -1,
                     &s, nullptr);
  sqlite3_bind_text(s, 1, table, -1, SQLITE_STATIC);
  sqlite3_bind_text(s, 2, kind, -1, SQLITE_STATIC);
  while (sqlite3_step(s) == SQLITE_ROW) pages.push_back(std::uintmax_t(sqlite3_column_int64(s, 0)));
  sqlite3_finalize(s);
  sqlite3_close(db);
  EXPECT_FALSE(pages.empty()) << table << " has no " << kind << " page";
  return pages;
}

// Where a page of the file begins (its pages are of 4096 bytes).
std::uintmax_t pageStart(std::uintmax_t page) {
  return (page - 1) * 4096;
}

// Garbage over the header and the cell pointers of each of `pages`, their cells left whole.
void damageHeaderAndPointers(const fs::path& file, const std::vector<std::uintmax_t>& pages) {
  for (const std::uintmax_t page : pages) {
    std::ifstream in(file, std::ios::binary);
    in.seekg(std::streamoff(pageStart(page) + 3));
    unsigned char count[2] = {};
    in.read(reinterpret_cast<char*>(count), 2);
    in.close();
    overwrite(file, pageStart(page), std::string(8 + 2 * ((count[0] << 8) | count[1]), '\xA5'));
  }
}

// Flips one random bit in each of `count` random bytes of the file.
void flipBytes(const fs::path& file, std::uint64_t seed, int count) {
  std::mt19937_64 random(seed);
  const std::uintmax_t size = fs::file_size(file);
  std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
  for (int i = 0; i < count; ++i) {
    const std::uintmax_t at = random() % size;
    char byte = 0;
    f.seekg(std::streamoff(at));
    f.read(&byte, 1);
    byte = static_cast<char>(byte ^ (1 << (random() % 8)));
    f.seekp(std::streamoff(at));
    f.write(&byte, 1);
  }
}

constexpr const char* kAuditions = "saveAllAuditionList";

// The log `sql` leaves in the database `other` (written, never folded in), as a crash leaves it,
// put beside the save; `other` and its log are gone afterwards.
void logBeside(const fs::path& file, const fs::path& other, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(other.c_str(), &db), SQLITE_OK);
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
  fs::copy_file(fs::path(other).concat("-wal"), fs::path(file).concat("-wal"));
  sqlite3_close(db);
  fs::remove(other);
  fs::remove(fs::path(other).concat("-wal"));
}

// Another program's database in WAL mode, with rows in its log.
void foreignLogBeside(const fs::path& file) {
  logBeside(file, file.parent_path() / "other.db",
            "PRAGMA journal_mode = WAL; CREATE TABLE notes (line TEXT);"
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 500) "
            "INSERT INTO notes SELECT 'note ' || i FROM n");
}

// Changes one letter of `name` where a table's leaf page (not an index's) holds it first.
void damageNameInTableRow(const fs::path& file, const std::string& name) {
  std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  constexpr std::size_t kPage = 4096;
  constexpr char kTableLeaf = 0x0D;
  for (std::size_t at = bytes.find(name, kPage); at != std::string::npos; at = bytes.find(name, at + 1)) {
    if (bytes[at / kPage * kPage] != kTableLeaf) continue;
    f.seekp(std::streamoff(at + 8));
    f.put('}');
    return;
  }
  FAIL() << "no table row holds " << name;
}

// In the first table row that holds the list's `name`, the name's type turned from text to a blob
// of the same bytes (one bit of the row's header): what the index holds no longer names the row.
void makeNameABlobInTableRow(const fs::path& file, const std::string& name) {
  std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  constexpr std::size_t kPage = 4096;
  constexpr char kTableLeaf = 0x0D;
  const auto text = static_cast<char>(13 + 2 * name.size());
  for (std::size_t at = bytes.find(name, kPage); at != std::string::npos; at = bytes.find(name, at + 1)) {
    if (bytes[at / kPage * kPage] != kTableLeaf) continue;
    // The row's header (its size, then each column's type) lies just before the name.
    for (std::size_t size = 3; size <= 8 && size <= at; ++size) {
      if (bytes[at - size] != static_cast<char>(size) || bytes[at - size + 1] != text) continue;
      f.seekp(std::streamoff(at - size + 1));
      f.put(static_cast<char>(text - 1));
      return;
    }
  }
  FAIL() << "no table row holds " << name << " as text";
}

// A log of this save as it was before (its tables' version one lower), with a value changed in
// it: the file and the log pass the check together, but the log is not the file's own.
void olderCopysLogBeside(const fs::path& file) {
  const fs::path other = file.parent_path() / "older.sqlite";
  fs::copy_file(file, other);
  logBeside(file, other,
            "PRAGMA user_version = 1;"
            "UPDATE kv SET value = (SELECT value FROM kv WHERE key = 'ageCount') WHERE key = 'myName'");
}

struct DamageCase {
  const char* name;
  std::function<void(const fs::path& file)> damage;
  std::map<std::string, std::size_t> lost;  // exactly these records lost (and said)
  std::set<std::string> changed;            // exactly these values changed
  bool salvaged = false;
};

std::vector<DamageCase> damageCases() {
  const PlistData integerFive = encodeBinaryPlist(PlistValue(std::int64_t{5}));
  const PlistData notARecord = encodeBinaryPlist(PlistValue(PlistDictionary{{"title", "half a record"}}));
  return {
      {"an empty value",
       [](const fs::path& f) { runSql(f, "UPDATE kv SET value = x'' WHERE key = 'ageCount'"); },
       {},
       {"ageCount"}},
      {"a value as SQL text",
       [](const fs::path& f) {
         runSql(f, "UPDATE kv SET value = '250000' WHERE key = 'totalCashAvailable'");
       },
       {},
       {"totalCashAvailable"}},
      {"a value as an SQL integer",
       [](const fs::path& f) { runSql(f, "UPDATE kv SET value = 250000 WHERE key = 'totalCashAvailable'"); },
       {},
       {"totalCashAvailable"}},
      {"a value of random bytes",
       [](const fs::path& f) {
         runSql(f, "UPDATE kv SET value = x'62706c6973743030ff17' WHERE key = 'myName'");
       },
       {},
       {"myName"}},
      {"a value of another kind",
       [integerFive](const fs::path& f) {
         runSql(f, "UPDATE kv SET value = " + hex(integerFive) + " WHERE key = 'myName'");
       },
       {},
       {"myName"}},
      {"a NULL value",
       [](const fs::path& f) {
         runSql(f,
                "PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = replace(sql, 'value BLOB NOT "
                "NULL', "
                "'value BLOB') WHERE name = 'kv'");
         runSql(f, "UPDATE kv SET value = NULL WHERE key = 'totalFans'");
       },
       {},
       {"totalFans"}},
      {"an element that is no property list",
       [](const fs::path& f) {
         runSql(
             f,
             "UPDATE list_element SET bytes = x'00ff00' WHERE key = 'saveAllAuditionList' AND position = 3");
       },
       {{kAuditions, 1}},
       {}},
      {"an element that is no record",
       [notARecord](const fs::path& f) {
         runSql(f, "UPDATE list_element SET bytes = " + hex(notARecord) +
                       " WHERE key = 'saveAllAuditionList' AND position = 0");
       },
       {{kAuditions, 1}},
       {}},
      {"an empty element",
       [](const fs::path& f) {
         runSql(f, "UPDATE list_element SET bytes = x'' WHERE key = 'saveAllAuditionList' AND position = 1");
       },
       {{kAuditions, 1}},
       {}},
      {"a count too high",
       [](const fs::path& f) {
         runSql(f, "UPDATE list SET count = count + 5 WHERE key = 'saveAllAuditionList'");
       },
       {},
       {}},
      {"a count too low",
       [](const fs::path& f) { runSql(f, "UPDATE list SET count = 1 WHERE key = 'saveAllAuditionList'"); },
       {},
       {}},
      {"a missing count",
       [](const fs::path& f) { runSql(f, "DELETE FROM list WHERE key = 'saveAllAuditionList'"); },
       {},
       {}},
      {"a damaged position",
       [](const fs::path& f) {
         runSql(f,
                "UPDATE list_element SET position = 16777218 WHERE key = 'saveAllAuditionList' AND position "
                "= 2");
       },
       {},
       {}},
      {"orphaned elements beside a value",
       [](const fs::path& f) {
         runSql(f,
                "INSERT INTO list_element (key, position, bytes) SELECT 'weekNumber', position, bytes FROM "
                "list_element WHERE key = 'saveAllAuditionList' AND position < 2");
       },
       {},
       {}},
      {"a damaged key name",
       [](const fs::path& f) { runSql(f, "UPDATE kv SET key = 'weekNumbes' WHERE key = 'weekNumber'"); },
       {},
       {}},
      {"a damaged list name",
       [](const fs::path& f) {
         runSql(f,
                "UPDATE list SET key = 'saveAllAuditionLisu' WHERE key = 'saveAllAuditionList';"
                "UPDATE list_element SET key = 'saveAllAuditionLisu' WHERE key = 'saveAllAuditionList'");
       },
       {},
       {}},
      {"a count past any career",
       [](const fs::path& f) {
         runSql(f, "UPDATE list SET count = 9000000000000 WHERE key = 'saveAllAuditionList'");
       },
       {},
       {}},
      {"a change row numbered past any career",
       [](const fs::path& f) {
         runSql(f,
                "INSERT INTO list_change (key, number, changes) VALUES ('saveAllAuditionList', "
                "9223372036854775807, x'00')");
       },
       {},
       {}},
      {"a key stored as a blob",
       [](const fs::path& f) {
         runSql(f, "UPDATE kv SET key = CAST(CAST(key AS BLOB) || x'000a07' AS BLOB) WHERE key = 'myName'");
       },
       {},
       {"myName"}},
      {"a list's key stored as a blob",
       [](const fs::path& f) {
         runSql(f,
                "UPDATE list_element SET key = CAST(key AS BLOB) WHERE key = 'saveAllAuditionList' AND "
                "position = 0");
       },
       {{kAuditions, 1}},
       {}},
      {"a key with control characters",
       [](const fs::path& f) { runSql(f, "UPDATE kv SET key = key || char(0, 27) WHERE key = 'myName'"); },
       {},
       {"myName"}},
      {"another program's log beside the save", foreignLogBeside, {}, {}},
      {"an older copy's log beside the save", olderCopysLogBeside, {}, {}},
      {"a log that is no log",
       [](const fs::path& f) { std::ofstream(fs::path(f).concat("-wal")) << std::string(8192, 'Z'); },
       {},
       {}},
      // Every record still whole on its page is kept, though the pages above it are damaged.
      {"a damaged interior page of the records",
       [](const fs::path& f) {
         const auto pages = pagesOf(f, "list_element", "internal");
         if (!pages.empty()) overwrite(f, pageStart(pages.front()) + 8, "\xFF\xFF");
       },
       {},
       {},
       true},
      {"a damaged header of a page of values",
       [](const fs::path& f) {
         const auto pages = pagesOf(f, "kv", "leaf");
         if (!pages.empty()) overwrite(f, pageStart(pages.front()), std::string("\x00\x00\x00\xFF", 4));
       },
       {},
       {},
       true},
      // The cells of such a page are still whole: read from its content, every one is kept.
      {"a damaged header and cell pointers of every page of values",
       [](const fs::path& f) { damageHeaderAndPointers(f, pagesOf(f, "kv", "leaf")); },
       {},
       {},
       true},
      {"a damaged header and cell pointers of a page of records",
       [](const fs::path& f) {
         const auto leaves = pagesOf(f, "list_element", "leaf");
         if (!leaves.empty()) damageHeaderAndPointers(f, {leaves[leaves.size() / 2]});
       },
       {},
       {},
       true},
      {"a damaged header", [](const fs::path& f) { overwrite(f, 0, "This header is gone"); }, {}, {}, true},
      {"a damaged mark", [](const fs::path& f) { overwrite(f, 68, "XXXX"); }, {}, {}, true},
      {"a damaged version", [](const fs::path& f) { overwrite(f, 61, "\x01"); }, {}, {}, true},
      // Taken as it stood, the opening would make the list tables the file already has, and fail.
      {"a version number from before the lists",
       [](const fs::path& f) { overwrite(f, 60, std::string(4, '\0')); },
       {},
       {},
       true},
      // The engine would take the file as read-only, and every save after would fail.
      {"a header's format version that forbids writing",
       [](const fs::path& f) { overwrite(f, 18, "a"); },
       {},
       {},
       true},
      // Refused as a file of another format.
      {"a header's schema format past any",
       [](const fs::path& f) { overwrite(f, 47, "\x14"); },
       {},
       {},
       true},
      {"that header with another program's log beside it",
       [](const fs::path& f) {
         foreignLogBeside(f);
         overwrite(f, 18, "a");
       },
       {},
       {},
       true},
  };
}

// Values each launch counts again from others: the acting tab stores the fame level from the fans,
// the titles, the charity and the talents, and a life whose name was lost is asked for it again.
// One may follow a value a case changed, never change alone.
const std::map<std::string, std::set<std::string>>& countedAtLaunch() {
  static const std::map<std::string, std::set<std::string>> counted = {
      {"saveFameLevel",
       {"totalFans", "philanthropyBonus", "weekNumberForTracking", "experiencePoints", "talentTrait1",
        "talentTrait2", "talentTrait3", "talentTrait4", "talentTrait5"}},
      {"enterPlayerDetails", {"myName"}}};
  return counted;
}

std::set<std::string> withoutWhatFollowed(std::set<std::string> changed,
                                          const std::set<std::string>& damaged) {
  for (const auto& [key, from] : countedAtLaunch()) {
    if (std::any_of(from.begin(), from.end(), [&](const std::string& k) { return damaged.count(k) > 0; }))
      changed.erase(key);
  }
  return changed;
}

TEST(SaveDamage, EachCaseKeepsEveryUndamagedRecordSaysWhatWasSetAsideAndGoesOnSaving) {
  for (const DamageCase& c : damageCases()) {
    SCOPED_TRACE(c.name);
    TempDirectory dir;
    fs::copy_file(saveIn(fixtureFolder()), saveIn(dir.path()));
    c.damage(saveIn(dir.path()));
    const Outcome outcome = openDamaged(dir.path());
    EXPECT_EQ(outcome.lost, c.lost) << outcome.message;
    EXPECT_EQ(withoutWhatFollowed(outcome.changed, c.changed), c.changed) << outcome.message;
    EXPECT_TRUE(outcome.damage.any());
    EXPECT_EQ(!outcome.damage.damagedCopy.empty(), c.salvaged) << outcome.message;
    expectSaid(outcome, 0);
  }
}

// A damaged page, a cut-off file: the file is kept beside the save and the rows that still read
// go on; what the lists' counts promised and could not be found is said.
TEST(SaveDamage, ADamagedFileIsKeptAndItsReadableRowsGoOn) {
  const std::vector<std::pair<const char*, std::function<void(const fs::path&)>>> cases = {
      // A page in use: one in the middle of the records.
      {"a page of garbage",
       [](const fs::path& f) {
         const auto leaves = pagesOf(f, "list_element", "leaf");
         if (!leaves.empty()) overwrite(f, pageStart(leaves[leaves.size() / 2]), std::string(4096, 'Z'));
       }},
      {"a cut-off file",
       [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) * 3 / 5 / 4096 * 4096); }},
      // In a row of the table but not in its index: a save closed cleanly gets the quick check,
      // which leaves indexes out, and the index would steer the next write.
      {"a list's name damaged in a record's row",
       [](const fs::path& f) { damageNameInTableRow(f, kAuditions); }},
      // The same bytes as a blob: read as text, the row and its index entry look alike, yet the
      // engine finds no index entry for the row and refuses every write after as malformed.
      {"a list's name made a blob in a record's row",
       [](const fs::path& f) { makeNameABlobInTableRow(f, kAuditions); }},
  };
  for (const auto& [name, damage] : cases) {
    SCOPED_TRACE(name);
    TempDirectory dir;
    fs::copy_file(saveIn(fixtureFolder()), saveIn(dir.path()));
    damage(saveIn(dir.path()));
    const Outcome outcome = openDamaged(dir.path());
    EXPECT_FALSE(outcome.damage.damagedCopy.empty()) << outcome.message;
    EXPECT_GT(outcome.damage.rowsRecovered, 0u);
    // A page holds a few records at most; a cut-off file loses what was past the cut.
    std::size_t lostTotal = 0;
    for (const auto& entry : outcome.lost) lostTotal += entry.second;
    EXPECT_LE(lostTotal, outcome.damage.recordsMissing + 8) << outcome.message;
    expectSaid(outcome, 8);
  }
}

// A full disk (every write refused) for part of a week: what was played stays in memory and is
// said, the week does not end, and once the disk takes writes again nothing played is lost.
TEST(SaveDamage, AFullDiskLosesNothingPlayedAndTheWeekWaits) {
  TempDirectory dir;
  fs::copy_file(saveIn(fixtureFolder()), saveIn(dir.path()));
  test::FailingDisk disk;
  ConsoleCapture quiet;
  std::int64_t weeks = 0;
  Snapshot played;
  {
    CareerSimulator sim(SimulatorOptions{kSeed, dir.path()});
    disk.fail(SQLITE_FULL);
    sim.playerTurn();
    weeks = sim.weeksPlayed();  // after the turn: a save made at a year's end rolls the year in it
    // A write the disk refuses, whatever the turn wrote (a career at its end may write nothing).
    sim.game().set(&GameState::totalCashAvailable, 1234.5);
    const ActionOutcome refused = sim.act(kEndWeekAction);
    EXPECT_FALSE(refused.verdict);
    EXPECT_NE(refused.verdict.message.find("no room left on the disk"), std::string::npos)
        << refused.verdict.message;
    EXPECT_NE(sim.store().lastError().find("no room left on the disk"), std::string::npos);
    EXPECT_EQ(sim.weeksPlayed(), weeks);
    EXPECT_GT(disk.refusedWrites(), 0);
    // Nor is the disk asked to checkpoint (the window hidden, the game idle) until it takes
    // the week again.
    const int refusedSoFar = disk.refusedWrites();
    EXPECT_FALSE(sim.store().checkpoint());
    EXPECT_EQ(disk.refusedWrites(), refusedSoFar);
    disk.recover();
    EXPECT_TRUE(sim.store().synchronize());  // the game's retry
    EXPECT_EQ(sim.store().lastError(), "");
    sim.endWeekAndCloseSummary();
    EXPECT_EQ(sim.weeksPlayed(), weeks + 1);
    played = snapshotOf(sim);
  }
  // The file holds every value as the session left it. Read by the store alone: a launch's own
  // taps refresh what is worked out again at each launch (the acting tab stores the fame level,
  // which the week's end may have moved).
  EXPECT_TRUE(valuesIn(*KeyValueStore::open(saveIn(dir.path()))) == played.values);
  CareerSimulator again(SimulatorOptions{kSeed, dir.path()});
  const Snapshot reopened = snapshotOf(again);
  EXPECT_EQ(reopened.weeks, played.weeks);
  expectSameLists(reopened, played);
  EXPECT_FALSE(again.store().damage().any());
}

// Once the disk takes writes again (room freed, an I/O error cleared), the first End Week is
// taken: the save is tried again before the week is refused. A disk gone read-only is said so,
// not as the engine's I/O error.
TEST(SaveDamage, TheFirstEndWeekOnceTheDiskRecoversIsTaken) {
  struct Case {
    const char* name;
    int code;
    int systemError;
    const char* said;
  };
  for (const Case& c : {Case{"a full disk", SQLITE_FULL, 0, "no room left on the disk"},
                        Case{"an I/O error", SQLITE_IOERR_WRITE, 0, "could not be written"},
                        Case{"a disk gone read-only", SQLITE_IOERR_WRITE, EROFS, "is read-only"}}) {
    SCOPED_TRACE(c.name);
    TempDirectory dir;
    fs::copy_file(saveIn(fixtureFolder()), saveIn(dir.path()));
    test::FailingDisk disk;
    ConsoleCapture quiet;
    CareerSimulator sim(SimulatorOptions{kSeed, dir.path()});
    disk.fail(c.code, c.systemError);
    sim.playerTurn();
    const std::int64_t weeks = sim.weeksPlayed();
    sim.game().set(&GameState::totalCashAvailable, 4321.5);
    const ActionOutcome refused = sim.act(kEndWeekAction);
    EXPECT_FALSE(refused.verdict);
    EXPECT_NE(refused.verdict.message.find(c.said), std::string::npos) << refused.verdict.message;
    if (c.systemError == EROFS) {
      EXPECT_EQ(refused.verdict.message.find("disk I/O error"), std::string::npos) << refused.verdict.message;
    }
    disk.recover();
    const ActionOutcome ended = sim.act(kEndWeekAction);
    EXPECT_TRUE(ended.verdict) << ended.verdict.message;
    EXPECT_EQ(sim.store().lastError(), "");
    EXPECT_EQ(sim.weeksPlayed(), weeks + 1);
  }
}

// What stands at the place of a log and is no file (a link to a file that is not there, in a
// folder that is or is not; to another file; a folder; a pipe) is no log of the save's: each is
// moved aside and named, and what a link names is left as it was. A pipe would take the week's
// log and keep none of it; a folder would keep the save from opening.
TEST(SaveDamage, ALogThatIsNoFileOfItsOwnIsMovedAsideAndSaid) {
  TempDirectory elsewhere;
  const fs::path notes = elsewhere / "notes.txt";
  std::ofstream(notes) << "my notes";
  struct Placed {
    const char* suffix;
    fs::path linkTo;  // empty: a folder or a pipe
    bool folder = false;
  };
  const auto link = [](const char* suffix, fs::path to) { return Placed{suffix, std::move(to)}; };
  const std::vector<std::vector<Placed>> cases = {
      {link("-wal", elsewhere / "gone" / "lumora.sqlite-wal")},
      {link("-wal", elsewhere / "lumora.sqlite-wal")},
      {link("-wal", notes)},
      {link("-journal", notes)},
      {link("-wal", notes), link("-journal", elsewhere / "gone" / "lumora.sqlite-journal")},
      {Placed{"-wal", {}, true}},
      {Placed{"-journal", {}, true}},
      {Placed{"-wal", {}}},
      {Placed{"-journal", {}}},
  };
  for (const std::vector<Placed>& placed : cases) {
    std::string trace;
    for (const Placed& p : placed)
      trace += std::string(p.suffix) + (p.folder           ? " a folder; "
                                        : p.linkTo.empty() ? " a pipe; "
                                                           : " to " + p.linkTo.string() + "; ");
    SCOPED_TRACE(trace);
    TempDirectory dir;
    fs::copy_file(saveIn(fixtureFolder()), saveIn(dir.path()));
    for (const Placed& p : placed) {
      const fs::path at = fs::path(saveIn(dir.path())).concat(p.suffix);
      if (p.folder) {
        fs::create_directory(at);
        std::ofstream(at / "inside.txt") << "kept";
      } else if (p.linkTo.empty()) {
        ASSERT_EQ(mkfifo(at.c_str(), 0600), 0);
      } else {
        fs::create_symlink(p.linkTo, at);
      }
    }
    const Outcome outcome = openDamaged(dir.path());
    EXPECT_TRUE(outcome.lost.empty()) << outcome.message;
    EXPECT_TRUE(outcome.changed.empty()) << outcome.message;
    EXPECT_TRUE(outcome.damage.damagedCopy.empty()) << outcome.message;
    // Said as what it is: nothing of the save was damaged.
    EXPECT_EQ(outcome.message.rfind("Something that was no log of your save stood where its log is kept.", 0),
              0u)
        << outcome.message;
    EXPECT_EQ(outcome.message.find("Part of your save was damaged"), std::string::npos) << outcome.message;
    ASSERT_EQ(outcome.damage.logsSetAside.size(), placed.size()) << outcome.message;
    for (const Placed& p : placed) {
      const fs::path at = fs::path(saveIn(dir.path())).concat(p.suffix);
      const auto log = std::find_if(outcome.damage.logsSetAside.begin(), outcome.damage.logsSetAside.end(),
                                    [&](const LogSetAside& l) { return l.place == at; });
      ASSERT_NE(log, outcome.damage.logsSetAside.end()) << p.suffix;
      const fs::file_status kept = fs::symlink_status(log->keptAs);
      const std::string said = p.folder           ? "was a folder, not a file"
                               : p.linkTo.empty() ? "was a pipe or a device, not a file"
                                                  : "was a link to \u201c" + p.linkTo.string() + "\u201d";
      EXPECT_NE(outcome.message.find("\u201c" + at.filename().string() + "\u201d beside the save " + said),
                std::string::npos)
          << outcome.message;
      EXPECT_TRUE(p.folder           ? fs::is_directory(kept)
                  : p.linkTo.empty() ? fs::is_fifo(kept)
                                     : fs::is_symlink(kept));
      if (p.folder) {
        EXPECT_TRUE(fs::exists(log->keptAs / "inside.txt"));
      }
      EXPECT_FALSE(fs::exists(fs::symlink_status(at)));
    }
    expectSaid(outcome, 0);
    // What the links named is as it was: nothing made where none was, the other file untouched.
    std::ifstream kept(notes);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), std::istreambuf_iterator<char>()),
              "my notes");
    EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere.path()), fs::directory_iterator()), 1);
  }
}

// Lost fans would start again at none and take the fame with them: they are counted again from
// the followers (every follower is a fan, and about three in four new fans follow), and said.
TEST(SaveDamage, LostFansAreCountedAgainFromTheFollowers) {
  const std::int64_t* stored = original().values.at("followerCount").asInteger();
  ASSERT_TRUE(stored != nullptr && *stored > 0);
  const std::int64_t followers = *stored;
  for (const char* damage :
       {"UPDATE kv SET value = x'' WHERE key = 'totalFans'", "DELETE FROM kv WHERE key = 'totalFans'"}) {
    SCOPED_TRACE(damage);
    TempDirectory dir;
    fs::copy_file(saveIn(fixtureFolder()), saveIn(dir.path()));
    runSql(saveIn(dir.path()), damage);
    ConsoleCapture quiet;
    CareerSimulator sim(SimulatorOptions{kSeed, dir.path()});
    const std::int64_t fans = sim.game().state.totalFans;
    EXPECT_GE(fans, followers);
    EXPECT_LE(fans * 3, followers * 5);  // no more than the least share that follows (0.6) gives
    const std::string message = saveDamageMessage(sim.store().damage());
    EXPECT_NE(message.find("counted again from the followers: " + std::to_string(fans)), std::string::npos)
        << message;
  }
}

// The pages a deleted table leaves are free; once the free list no longer reads, they look like any
// others. What they hold (here, a copy of the auditions, each at the place of the one before it, as
// an older copy of a list that has moved holds them) must not come back beside the records there.
TEST(SaveDamage, ADamagedFreeListBringsBackNoDeletedRecord) {
  TempDirectory dir;
  fs::copy_file(saveIn(fixtureFolder()), saveIn(dir.path()));
  runSql(saveIn(dir.path()),
         // As the game deletes: a freed page keeps what it held.
         "PRAGMA secure_delete = FAST; "
         "CREATE TABLE old AS SELECT a.key, a.position, b.bytes FROM list_element a JOIN list_element b ON "
         "b.key = a.key AND b.position = a.position + 1 WHERE a.key = '" +
             std::string(kAuditions) + "'; DROP TABLE old");
  overwrite(saveIn(dir.path()), 32, std::string("\x00\x00\xFF\xF0", 4));  // the first trunk page
  ConsoleCapture quiet;
  CareerSimulator sim(SimulatorOptions{kSeed, dir.path()});
  ASSERT_FALSE(sim.store().damage().damagedCopy.empty()) << saveDamageMessage(sim.store().damage());
  EXPECT_TRUE(sim.game().allAuditionList == original().allAuditionList);
  EXPECT_EQ(sim.store().elementCount(kAuditions), original().allAuditionList.size());
}

// A row of changes the save folded long ago may still lie on a freed page. Once the free list no
// longer reads and a tree no longer reads whole, such a page looks like any other: its changes
// are never applied (they would turn records back into what they were), but set aside and said.
TEST(SaveDamage, ChangesLeftOnAFreedPageAreNeverApplied) {
  TempDirectory dir;
  const fs::path save = saveIn(dir.path());
  fs::copy_file(saveIn(fixtureFolder()), save);
  // A change to the first audition: one of its fields with another value.
  PlistData record;
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(save.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "SELECT bytes FROM list_element WHERE key = ?1 AND position = 0", -1, &s, nullptr);
    sqlite3_bind_text(s, 1, kAuditions, -1, SQLITE_STATIC);
    ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
    const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(s, 0));
    record.assign(bytes, bytes + sqlite3_column_bytes(s, 0));
    sqlite3_finalize(s);
    sqlite3_close(db);
  }
  const std::optional<PlistValue> decoded = decodeBinaryPlist(record);
  ASSERT_TRUE(decoded && decoded->asDictionary());
  PlistDictionary stale;
  for (const auto& [field, value] : *decoded->asDictionary()) {
    if (value.asString()) stale.emplace(field, PlistValue(*value.asString() + " (as it was)"));
    if (const std::int64_t* n = value.asInteger()) stale.emplace(field, PlistValue(*n + 1));
  }
  ASSERT_FALSE(stale.empty());
  const PlistData change = encodeBinaryPlist(
      PlistValue(PlistArray{PlistValue(std::int64_t{0}), PlistValue(encodeBinaryPlist(PlistValue(stale)))}));
  runSql(save,
         "PRAGMA secure_delete = FAST; CREATE TABLE old (key TEXT, number INTEGER, changes BLOB); "
         "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 99) "
         "INSERT INTO old SELECT '" +
             std::string(kAuditions) + "', i, " + hex(change) + " FROM n; DROP TABLE old");
  overwrite(save, 32, std::string("\x00\x00\xFF\xF0", 4));  // the first trunk page
  const auto interior = pagesOf(save, "list_element", "internal");
  ASSERT_FALSE(interior.empty());
  overwrite(save, pageStart(interior.front()) + 8, "\xFF\xFF");
  const Outcome outcome = openDamaged(dir.path());
  EXPECT_FALSE(outcome.damage.damagedCopy.empty()) << outcome.message;
  EXPECT_TRUE(outcome.lost.empty()) << outcome.message;
  EXPECT_NE(outcome.message.find("changes to records found on a page the save no longer reaches"),
            std::string::npos)
      << outcome.message;
  expectSaid(outcome, 0);
}

// Damage met while playing, after the opening's checks passed (a disk that failed, another program
// writing into the save): the engine would refuse every write to come as malformed, and what is
// played would be lost with the session. The game goes on in a fresh file at the save's place,
// which holds everything played; the damaged file is kept beside it. With the disk full when the
// damage is met, no fresh file can be made: said, and made at the retry once the disk takes writes.
TEST(SaveDamage, ASaveDamagedWhilePlayingGoesOnInAFreshFileLosingNothing) {
  for (const bool fullDiskFirst : {false, true}) {
    SCOPED_TRACE(fullDiskFirst ? "the disk full when the damage is met" : "a sound disk");
    TempDirectory dir;
    const fs::path save = saveIn(dir.path());
    fs::copy_file(saveIn(fixtureFolder()), save);
    // Free pages, which the opening checks on a connection of its own: the game's reads them first
    // when a write needs a page.
    runSql(save, "CREATE TABLE old AS SELECT * FROM list_element; DROP TABLE old");
    const std::uint32_t trunk = test::firstFreePage(save);
    ASSERT_GT(trunk, 0u);
    ConsoleCapture quiet;
    test::FailingDisk disk;  // outlives every connection the career opens through it
    Snapshot played;
    {
      CareerSimulator sim(SimulatorOptions{kSeed, dir.path()});
      ASSERT_FALSE(sim.store().damage().any());
      // What this run's opening mended stays said as it was, not told again.
      sim.store().noteMended("a mend of this run's opening");
      test::damageFreePage(save, trunk);
      if (fullDiskFirst) {
        disk.fail(SQLITE_FULL);
        for (int week = 0; week < 2; ++week) sim.playWeek();
        EXPECT_NE(sim.store().lastError().find("is damaged"), std::string::npos) << sim.store().lastError();
        disk.recover();
        EXPECT_TRUE(sim.store().synchronize());  // the game's retry
      }
      for (int week = 0; week < 3; ++week) sim.playWeek();
      EXPECT_EQ(sim.store().lastError(), "");
      const std::string notice = sim.store().takeNotice();
      EXPECT_NE(notice.find("was found damaged while you played"), std::string::npos) << notice;
      EXPECT_EQ(sim.store().damage().mended, std::vector<std::string>{"a mend of this run's opening"});
      played = snapshotOf(sim);
    }
    const auto copies = std::count_if(
        fs::directory_iterator(dir.path()), fs::directory_iterator(), [](const fs::directory_entry& entry) {
          const std::string name = entry.path().filename().string();
          return name.rfind("lumora.sqlite.damaged-", 0) == 0 && name.find("-wal") == std::string::npos &&
                 name.find("-shm") == std::string::npos;
        });
    EXPECT_GE(copies, 1);
    if (!fullDiskFirst) {
      EXPECT_EQ(copies, 1);
    }
    EXPECT_TRUE(valuesIn(*KeyValueStore::open(save)) == played.values);
    CareerSimulator again(SimulatorOptions{kSeed, dir.path()});
    EXPECT_FALSE(again.store().damage().any()) << saveDamageMessage(again.store().damage());
    const Snapshot reopened = snapshotOf(again);
    EXPECT_EQ(reopened.weeks, played.weeks);
    expectSameLists(reopened, played);
  }
}

// A variable-length integer as the database writes it (below 2^56).
std::string varintBytes(std::uint64_t value) {
  std::string bytes(1, static_cast<char>(value & 0x7F));
  for (value >>= 7; value != 0; value >>= 7)
    bytes.insert(bytes.begin(), static_cast<char>(0x80 | (value & 0x7F)));
  return bytes;
}

// Reads a variable-length integer of `bytes` at `at`, moving `at` past it.
std::uint64_t readVarint(const std::string& bytes, std::size_t& at) {
  std::uint64_t value = 0;
  for (int i = 0; i < 8; ++i) {
    const auto byte = static_cast<unsigned char>(bytes[at++]);
    value = (value << 7) | (byte & 0x7F);
    if ((byte & 0x80) == 0) return value;
  }
  return (value << 8) | static_cast<unsigned char>(bytes[at++]);
}

// Inverts the byte at `offset` of the file.
void invertByte(const fs::path& file, std::uintmax_t offset) {
  std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
  char byte = 0;
  f.seekg(std::streamoff(offset));
  f.read(&byte, 1);
  f.seekp(std::streamoff(offset));
  f.put(static_cast<char>(~byte));
}

// Damages the size of the cell that `page`'s second cell pointer names, a cell of the values'
// table (its size, its record's header size, its key's type, then the key), and returns the key:
// its name and its value are left whole on the page, its record no longer reads.
std::string damageSecondValuesCell(const fs::path& file, std::uintmax_t page) {
  std::ifstream in(file, std::ios::binary);
  std::string bytes(4096, '\0');
  in.seekg(std::streamoff(pageStart(page)));
  in.read(bytes.data(), std::streamsize(bytes.size()));
  const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(bytes[at]); };
  const std::size_t cell = (std::size_t(byte(10)) << 8) | byte(11);
  std::size_t header = cell;
  readVarint(bytes, header);
  const std::size_t length = (byte(header + 1) - 13) / 2;
  invertByte(file, pageStart(page) + cell);
  return bytes.substr(header + byte(header), length);
}

// The cell count's high byte and the first cell pointer's low byte of a page of values inverted:
// its pointers read on past its cells into what they no longer hold, while every cell is whole.
// Every value comes back; with one cell's size damaged as well, its value is named as lost.
TEST(SaveDamage, APageOfValuesWithItsCountAndFirstPointerDamagedKeepsEveryWholeValue) {
  for (const std::uintmax_t page : pagesOf(saveIn(fixtureFolder()), "kv", "leaf")) {
    for (const bool cellDamaged : {false, true}) {
      SCOPED_TRACE("page " + std::to_string(page) + (cellDamaged ? ", a cell damaged" : ""));
      TempDirectory dir;
      const fs::path save = saveIn(dir.path());
      fs::copy_file(saveIn(fixtureFolder()), save);
      std::vector<std::string> lost;
      if (cellDamaged) lost.push_back(damageSecondValuesCell(save, page));
      invertByte(save, pageStart(page) + 3);
      invertByte(save, pageStart(page) + 9);
      const Outcome outcome = openDamaged(dir.path());
      EXPECT_FALSE(outcome.damage.damagedCopy.empty()) << outcome.message;
      EXPECT_TRUE(outcome.lost.empty()) << outcome.message;
      const std::set<std::string> named(lost.begin(), lost.end());
      const std::set<std::string> changed = withoutWhatFollowed(outcome.changed, named);
      EXPECT_TRUE(std::includes(named.begin(), named.end(), changed.begin(), changed.end()))
          << ::testing::PrintToString(changed) << outcome.message;
      EXPECT_EQ(outcome.damage.valuesLost, lost) << outcome.message;
      expectSaid(outcome, 0);
    }
  }
}

// Random bytes over a whole page of values: no name on it reads, yet every value it held is named
// as lost, from the save's list of the values it holds, and no value the career never stored is.
// A save of a game before that list names none it cannot read: nothing it never held.
TEST(SaveDamage, APageOfValuesLostWholeNamesEveryValueItHeld) {
  for (const bool listed : {true, false}) {
    for (const std::uintmax_t page : pagesOf(saveIn(fixtureFolder()), "kv", "leaf")) {
      SCOPED_TRACE("page " + std::to_string(page) + (listed ? "" : ", a save without the list"));
      TempDirectory dir;
      const fs::path save = saveIn(dir.path());
      fs::copy_file(saveIn(fixtureFolder()), save);
      if (!listed) runSql(save, "DROP TABLE value_key");
      std::mt19937_64 random(page);
      std::string garbage(4096, '\0');
      for (char& byte : garbage) byte = static_cast<char>(random());
      overwrite(save, pageStart(page), garbage);
      const Outcome outcome = openDamaged(dir.path());
      EXPECT_FALSE(outcome.damage.damagedCopy.empty()) << outcome.message;
      const std::set<std::string> named(outcome.damage.valuesLost.begin(), outcome.damage.valuesLost.end());
      for (const std::string& key : named) EXPECT_EQ(original().values.count(key), 1u) << key;
      // A record whose owner's value was lost (a security plan's line, its bonus gone) is dropped
      // with it, and said so.
      expectSaid(outcome, outcome.damage.disagreed.size());
      if (!listed) continue;
      EXPECT_FALSE(named.empty()) << outcome.message;
      std::set<std::string> said = named;
      for (const SetAsideValue& aside : outcome.damage.setAside) said.insert(aside.key);
      for (const std::string& key : withoutWhatFollowed(outcome.changed, said))
        EXPECT_EQ(said.count(key), 1u) << key << "\n" << outcome.message;
    }
  }
}

// A page's unwritten space (between its cell pointers and its cells) may hold an older copy of a
// row, left there as the page was rewritten, whose end the live cells were written over. With the
// page's header and pointers damaged, the page is read from its content: the copy, which runs
// into the first live cell, must not hide it.
TEST(SaveDamage, AStaleCopyOfARowInAPagesUnwrittenSpaceHidesNoLiveRow) {
  TempDirectory dir;
  const fs::path save = saveIn(dir.path());
  fs::copy_file(saveIn(fixtureFolder()), save);
  std::string page(4096, '\0');
  std::uintmax_t chosen = 0;
  std::string stale;
  std::size_t staleAt = 0;
  for (const std::uintmax_t leaf : pagesOf(save, "list_element", "leaf")) {
    std::ifstream in(save, std::ios::binary);
    in.seekg(std::streamoff(pageStart(leaf)));
    in.read(page.data(), std::streamsize(page.size()));
    const auto be16 = [&](std::size_t at) {
      return (std::size_t(static_cast<unsigned char>(page[at])) << 8) |
             static_cast<unsigned char>(page[at + 1]);
    };
    const std::size_t pointersEnd = 8 + 2 * be16(3), contentStart = be16(5);
    // The first live cell (a table's: its payload's size, its row's number, then its record: the
    // header's size, a type for each column, the columns), copied with 40 more bytes in its last
    // column, a blob, so that the copy's end runs into the cell itself.
    std::size_t at = contentStart;
    const std::uint64_t payload = readVarint(page, at);
    const std::uint64_t rowid = readVarint(page, at);
    const std::size_t record = at;
    const std::uint64_t headerSize = readVarint(page, at);
    std::vector<std::uint64_t> types;
    while (at < record + headerSize) types.push_back(readVarint(page, at));
    if (payload > 1000 || types.size() != 3 || types[2] < 12 || types[2] % 2 != 0) continue;
    constexpr std::uint64_t kLonger = 40;
    std::string header = varintBytes(types[0]) + varintBytes(types[1]) + varintBytes(types[2] + 2 * kLonger);
    header = varintBytes(header.size() + 1) + header;
    const std::string body = page.substr(record + headerSize, payload - headerSize);
    const std::string copy =
        varintBytes(header.size() + body.size() + kLonger) + varintBytes(rowid) + header + body;
    if (contentStart < pointersEnd + copy.size() + 16) continue;
    chosen = leaf;
    stale = copy;
    staleAt = contentStart - copy.size();
    break;
  }
  ASSERT_NE(chosen, 0u) << "no page of records with room for a stale copy";
  overwrite(save, pageStart(chosen) + staleAt, stale);
  damageHeaderAndPointers(save, {chosen});
  const Outcome outcome = openDamaged(dir.path());
  EXPECT_FALSE(outcome.damage.damagedCopy.empty()) << outcome.message;
  EXPECT_TRUE(outcome.lost.empty()) << outcome.message;
  EXPECT_TRUE(outcome.damage.setAside.empty()) << outcome.message;
  expectSaid(outcome, 0);
}

// Opening the save in `folder` is refused, the message saying `said`.
void expectRefused(const fs::path& folder, const std::string& said) {
  try {
    CareerSimulator sim(SimulatorOptions{kSeed, folder});
    ADD_FAILURE() << "opened";
  } catch (const StoreError& e) {
    EXPECT_NE(std::string(e.what()).find(said), std::string::npos) << e.what();
  }
}

TEST(SaveDamage, AnEmptyFileOrAnotherFileIsNeverReplaced) {
  TempDirectory dir;
  std::ofstream(saveIn(dir.path())).close();
  EXPECT_THROW(CareerSimulator(SimulatorOptions{kSeed, dir.path()}), StoreError);
  EXPECT_EQ(fs::file_size(saveIn(dir.path())), 0u);
  std::ofstream(saveIn(dir.path())) << "my notes";
  EXPECT_THROW(CareerSimulator(SimulatorOptions{kSeed, dir.path()}), StoreError);
  EXPECT_EQ(fs::file_size(saveIn(dir.path())), 8u);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);

  // A link to a save that is not there stays a link, and nothing is made where it points: in a
  // folder that is not there either (a disk not connected), or in one that is.
  for (const fs::path& target : {dir / "elsewhere" / "lumora.sqlite", dir / "moved.sqlite"}) {
    SCOPED_TRACE(target);
    TempDirectory linked;
    fs::create_symlink(target, saveIn(linked.path()));
    expectRefused(linked.path(), "is a link to");
    EXPECT_TRUE(fs::is_symlink(saveIn(linked.path())));
    EXPECT_FALSE(fs::exists(target));
    EXPECT_EQ(std::distance(fs::directory_iterator(linked.path()), fs::directory_iterator()), 1);
  }

  // Nor is a device or a pipe played into: the first would keep nothing, the second would wait.
  TempDirectory odd;
  const fs::path pipe = odd / "pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  for (const fs::path& target : {fs::path("/dev/null"), pipe}) {
    SCOPED_TRACE(target);
    fs::remove(saveIn(odd.path()));
    fs::create_symlink(target, saveIn(odd.path()));
    expectRefused(odd.path(), "is not a file");
  }
}

// Random flips at fixed seeds: each flipped byte may change one value or record without a trace
// (nothing in the file says what it was), or a page the salvage cannot read.
TEST(SaveDamage, RandomByteFlipsLoseNothingUnsaid) {
  const char* flips = std::getenv("LUMORA_DAMAGE_FLIPS");
  const int seeds = flips ? std::atoi(flips) : 24;
  for (int seed = 1; seed <= seeds; ++seed) {
    const int count = 1 + seed % 3;
    SCOPED_TRACE("seed " + std::to_string(seed) + ", " + std::to_string(count) + " bytes");
    TempDirectory dir;
    fs::copy_file(saveIn(fixtureFolder()), saveIn(dir.path()));
    flipBytes(saveIn(dir.path()), std::uint64_t(seed), count);
    const Outcome outcome = openDamaged(dir.path());
    EXPECT_LE(outcome.changed.size(), std::size_t(count));
    expectSaid(outcome, std::size_t(count) * (outcome.damage.damagedCopy.empty() ? 1 : 8));
  }
}

}  // namespace
}  // namespace lumora
