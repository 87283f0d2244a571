#include "platform/foundation/KeyValueStore.hpp"

#include <fcntl.h>
#include <pwd.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <limits>
#include <map>
#include <set>
#include <system_error>
#include <unordered_map>
#include <unordered_set>

#include "platform/foundation/BinaryPlistWriter.hpp"
#include "platform/foundation/Console.hpp"
#include "platform/foundation/Numbers.hpp"
#include "platform/foundation/SqlitePages.hpp"

namespace lumora {
namespace {

// "LMRA": marks a database as ours, so another program's SQLite file is recognised as foreign.
constexpr int kApplicationId = 0x4C4D5241;
// 2: lists kept element by element (tables "list" and "list_element"). A version-1 save is
// upgraded in place when it is opened; its lists stay whole until they are next written.
// 3: changes to single elements kept as rows of changed fields (table "list_change").
constexpr int kSchemaVersion = 3;

struct StatementDeleter {
  void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

struct DatabaseCloser {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Database = std::unique_ptr<sqlite3, DatabaseCloser>;

double wallSeconds() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::string quoted(const std::filesystem::path& file) {
  return "\"" + file.string() + "\"";
}

const char* kElsewhere = "or start Lumora with --data-dir and another folder";

// The player-facing message for a failure to open or write the save.
std::string describeFailure(const std::filesystem::path& file, int code, const std::string& detail) {
  const std::string name = quoted(file);
  switch (code & 0xFF) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
      return "The save file " + name + " is damaged or is not a Lumora save (" + detail +
             "). It has been left untouched. Move it away to start a new save, " + kElsewhere + ".";
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
      return "The save file " + name + " cannot be written (" + detail +
             "). Give yourself write permission on the file and its folder, " + kElsewhere + ".";
    case SQLITE_FULL:
      return "There is no room left on the disk for the save file " + name +
             ". Free some disk space, then start Lumora again; the save is unchanged.";
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return "The save file " + name + " is in use by another running Lumora. Close that one and try again.";
    case SQLITE_CANTOPEN:
      return "The save file " + name + " cannot be opened (" + detail +
             "). Check that its folder exists and can be written, " + kElsewhere + ".";
    default:
      return "The save file " + name + " could not be used (" + detail + "). It has been left untouched. " +
             "Try again, " + kElsewhere + ".";
  }
}

// The player-facing message for a commit the disk refused while playing: memory keeps it all.
std::string describeWriteFailure(const std::filesystem::path& file, int code, const std::string& detail) {
  const std::string name = quoted(file);
  const char* kept = " Everything you played is kept and will be saved as soon as it can be: ";
  switch (code & 0xFF) {
    case SQLITE_FULL:
      return "There is no room left on the disk for the save file " + name + "." + kept +
             "free some disk space.";
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
      return "The save file " + name + " cannot be written any more (it or its folder is read-only)." + kept +
             "give yourself write permission on the file and its folder.";
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return "The save file " + name + " is held by another program." + kept + "close that program.";
    default:
      return "The save file " + name + " could not be written (" + detail + ")." + kept +
             "check that its folder and its disk are still there.";
  }
}

std::string_view skipLeadingSpace(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n' || s.front() == '\r')) {
    s.remove_prefix(1);
  }
  return s;
}

// Text reads as a number the way the platform's text does: leading blanks, a sign, the
// digits that follow; 0 when there are none.
std::int64_t integerFromText(std::string_view s) {
  s = skipLeadingSpace(s);
  bool negative = false;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  std::int64_t v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') break;
    const int d = c - '0';
    if (v > (std::numeric_limits<std::int64_t>::max() - d) / 10) {
      return negative ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
    }
    v = v * 10 + d;
  }
  return negative ? -v : v;
}

double doubleFromText(std::string_view s) {
  s = skipLeadingSpace(s);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  double v = 0.0;
  const auto result = std::from_chars(s.data(), s.data() + s.size(), v);
  return result.ec == std::errc() ? v : 0.0;
}

bool boolFromText(std::string_view s) {
  s = skipLeadingSpace(s);
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) s.remove_prefix(1);
  while (!s.empty() && s.front() == '0') s.remove_prefix(1);
  return !s.empty() && std::string_view("YyTt123456789").find(s.front()) != std::string_view::npos;
}

std::string textFromDouble(double v) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
  return std::string(buffer, result.ptr);
}

std::string columnText(sqlite3_stmt* s, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
  return std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(s, column)));
}

PlistData columnBytes(sqlite3_stmt* s, int column) {
  const auto* blob = static_cast<const std::uint8_t*>(sqlite3_column_blob(s, column));
  return PlistData(blob, blob + sqlite3_column_bytes(s, column));
}

// A blob column never takes NULL: an empty value is bound as an empty blob.
void bindBytes(sqlite3_stmt* s, int index, const PlistData& bytes) {
  if (bytes.empty()) {
    sqlite3_bind_zeroblob(s, index, 0);
  } else {
    sqlite3_bind_blob64(s, index, bytes.data(), bytes.size(), SQLITE_STATIC);
  }
}

// A failure of SQLite with its result code, so that opening can tell a damaged save from others.
class SqliteFailure : public StoreError {
 public:
  SqliteFailure(const std::string& message, int code, std::string detail)
      : StoreError(message), code(code), detail(std::move(detail)) {}
  int code;
  std::string detail;
};

// A database that is not ours (its mark says so): refused, and never written.
class ForeignFile : public StoreError {
 public:
  using StoreError::StoreError;
};

// The most records a list of a played career can hold: a stored count past it is itself damage.
constexpr std::int64_t kMostRecords = std::int64_t{1} << 24;
// The most change rows a list keeps before they are folded: a row number past it is damage.
constexpr std::int64_t kMostChangeRows = std::int64_t{1} << 40;

bool isDamage(int code) {
  return (code & 0xFF) == SQLITE_CORRUPT || (code & 0xFF) == SQLITE_NOTADB;
}

// What a stored value is when it is not a property list: the column's own type.
std::string notAPropertyList(sqlite3_stmt* s, int column) {
  switch (sqlite3_column_type(s, column)) {
    case SQLITE_NULL:
      return "stored value is NULL";
    case SQLITE_INTEGER:
      return "stored value is an SQL integer, not a property list";
    case SQLITE_FLOAT:
      return "stored value is an SQL real, not a property list";
    case SQLITE_TEXT:
      return "stored value is SQL text, not a property list";
    default:
      return sqlite3_column_bytes(s, column) == 0 ? "stored value is empty"
                                                  : "stored value could not be decoded";
  }
}

// A file as the system knows it, whatever path reaches it; nothing when the path reaches none.
std::optional<std::pair<dev_t, ino_t>> fileIdentity(const std::filesystem::path& file) {
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0) return std::nullopt;
  return std::pair{st.st_dev, st.st_ino};
}

}  // namespace

// The change rows of one list may hold this many bytes before the changed elements are
// written whole again and the rows dropped: a few weeks of a long career's changes.
constexpr std::size_t kChangeRowsBudget = 1 << 20;

// A list kept element by element, as memory holds it.
struct ElementList {
  // An element memory does not hold (empty here) may be the save's row: `inSave` says so. A
  // list is read from the save when the game asks for it, and what a commit wrote leaves memory.
  std::vector<PlistData> elements;
  std::vector<bool> inSave;
  std::unordered_set<std::size_t> changed;  // positions written since the last commit
  bool fresh = false;                       // made in this run: the database may hold stray rows
  // Changes to single elements (dictionaries of the entries that changed, over the element's
  // own dictionary), by position in the order made, not yet folded into `elements`.
  std::map<std::size_t, std::vector<PlistData>> unfolded;
  // The changes made since the last commit, written as one change row.
  std::vector<std::pair<std::size_t, PlistData>> newChanges;
  // Positions with changes in the database's change rows, the rows' bytes, and the next row's number.
  std::unordered_set<std::size_t> changedInRows;
  std::size_t changeRowBytes = 0;
  std::int64_t nextChangeRow = 0;
  PlistData changeRow;  // the row the commit under way writes
  // At the next commit: the elements with changes are written whole and the change rows dropped.
  bool compact = false;
  // The whole list as one data value, made when a getter first asks for it.
  mutable std::optional<PlistValue> whole;
  mutable bool wholeFailed = false;
};

struct KeyValueStore::Impl {
  std::filesystem::path path;
  Database db;
  Statement upsert, remove, insertAside, selectRow;
  Statement upsertList, removeList, upsertElement, trimElements, insertChanges, removeChanges;
  Statement selectElement, selectElements;
  std::unordered_map<std::string, PlistValue> values;
  // Keys kept element by element (never also in `values`), and the element count of each as
  // the database holds it.
  std::unordered_map<std::string, ElementList> lists;
  std::unordered_map<std::string, std::size_t> committedLists;
  std::unordered_set<std::string> dirty;
  // Keys whose change rows go at the next commit, the list they changed being gone.
  std::unordered_set<std::string> strayChanges;
  // Rows whose key a damaged file stored as something other than text: set aside at opening,
  // and removed by their type at the next commit (a text key would never match them).
  bool strayKeyRows = false;
  std::vector<SetAsideValue> pendingAside;
  std::function<void()> beforeCommit;
  std::function<void(const std::string&)> writeObserver;
  int actionDepth = 0;
  bool committing = false;
  std::uint64_t transactions = 0;
  bool checkpointDue = false;
  std::string lastError;
  SaveDamage damage;
  // The file the connection writes, as its path found it at opening (device, inode), and what
  // the game says once when it had to write the save again at its place.
  std::optional<std::pair<dev_t, ino_t>> fileAtPath;
  std::filesystem::path keptAtPath;
  std::string notice;

  Statement prepare(const char* sql) {
    sqlite3_stmt* s = nullptr;
    const int rc = sqlite3_prepare_v3(db.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr);
    if (rc != SQLITE_OK) fail(rc);
    return Statement(s);
  }

  [[noreturn]] void fail(int rc) const {
    std::string detail = sqlite3_errmsg(db.get());
    if (isDamage(rc)) {
      // The engine's words go to the log; the player reads plain ones.
      consolePrint("The save file " + quoted(path) + ": " + detail);
      detail = "parts of the file could not be read";
    }
    throw SqliteFailure(describeFailure(path.empty() ? ":memory:" : path, rc, detail), rc, detail);
  }

  void exec(const char* sql) {
    const int rc = sqlite3_exec(db.get(), sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) fail(rc);
  }

  std::int64_t pragmaInteger(const char* sql) {
    Statement s = prepare(sql);
    const int rc = sqlite3_step(s.get());
    if (rc != SQLITE_ROW) fail(rc);
    return sqlite3_column_int64(s.get(), 0);
  }

  bool hasTable(const char* name) {
    Statement s = prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1");
    sqlite3_bind_text(s.get(), 1, name, -1, SQLITE_STATIC);
    return sqlite3_step(s.get()) == SQLITE_ROW;
  }

  void openDatabase(const std::string& location) {
    // A clean close folds the log into the file and removes it: a log left beside the file
    // means the game was killed, crashed or lost its power since.
    std::error_code noLog;
    const bool closedCleanly =
        location == ":memory:" || !std::filesystem::exists(location + "-wal", noLog) || noLog;
    sqlite3* raw = nullptr;
    const int rc =
        sqlite3_open_v2(location.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db.reset(raw);
    if (rc != SQLITE_OK) fail(rc);
    sqlite3_extended_result_codes(db.get(), 1);
    // Closing must not move a log into the file before the file and its log are known to be this
    // save, whole: a foreign log would overwrite it, a damaged one spread its damage.
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Opened read-only without an error of its own: the reason is the file's permissions.
    if (sqlite3_db_readonly(db.get(), "main") == 1)
      throw StoreError(describeFailure(path, SQLITE_READONLY, "the file is read-only"));
    // One process owns the save: exclusive locking keeps a second copy of the game out
    // and lets WAL work without a shared-memory file.
    exec("PRAGMA locking_mode = EXCLUSIVE");
    exec("PRAGMA busy_timeout = 250");
    // The file is read through the engine's small page cache, never mapped: the check reads every
    // page of it, and mapped pages would count as the game's memory, a long career's whole file.
    // Recognise the file before changing anything in it: a foreign database stays as it was,
    // and a damaged save is copied aside as it was.
    checkOrCreateSchema(false);
    checkIntegrity(closedCleanly);
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    Statement journal = prepare("PRAGMA journal_mode = WAL");
    const int jrc = sqlite3_step(journal.get());
    if (jrc != SQLITE_ROW) fail(jrc);
    journal.reset();
    // In WAL mode NORMAL syncs only at checkpoints: a committed action is in the
    // operating system's hands once COMMIT returns, so a killed or crashed game never
    // loses it; a power cut can lose the actions since the last checkpoint but never
    // splits one. The game checkpoints after each week's end and when it is hidden or closed.
    exec("PRAGMA synchronous = NORMAL");
    // A checkpoint copies the log into the database and syncs: the game asks for one when
    // idle (checkpoint()); this only bounds the log between them (16 MB).
    exec("PRAGMA wal_autocheckpoint = 4096");
    exec("PRAGMA journal_size_limit = 1048576");
    exec("BEGIN EXCLUSIVE");
    try {
      checkOrCreateSchema(true);
      exec("COMMIT");
    } catch (...) {
      sqlite3_exec(db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
    prepareStatements();
    loadRows();
    loadLists();
    loadChanges();
    if (location == path.string()) fileAtPath = fileIdentity(path);
    // What opening set aside or mended is written before the game reads anything.
    if (!dirty.empty() || !pendingAside.empty() || !strayChanges.empty() || strayKeyRows) commit();
  }

  void prepareStatements() {
    upsert = prepare(
        "INSERT INTO kv (key, value) VALUES (?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value");
    remove = prepare("DELETE FROM kv WHERE key = ?1");
    insertAside = prepare("INSERT INTO set_aside (key, bytes, time, reason) VALUES (?1, ?2, ?3, ?4)");
    selectRow = prepare("SELECT value FROM kv WHERE key = ?1");
    upsertList = prepare(
        "INSERT INTO list (key, count) VALUES (?1, ?2) ON CONFLICT(key) DO UPDATE SET count = "
        "excluded.count");
    removeList = prepare("DELETE FROM list WHERE key = ?1");
    upsertElement = prepare(
        "INSERT INTO list_element (key, position, bytes) VALUES (?1, ?2, ?3) "
        "ON CONFLICT(key, position) DO UPDATE SET bytes = excluded.bytes");
    // Also rows whose position a damaged file made no whole number inside the list.
    trimElements = prepare(
        "DELETE FROM list_element WHERE key = ?1 AND NOT (typeof(position) = 'integer' AND position >= 0 AND "
        "position < ?2)");
    insertChanges = prepare("INSERT INTO list_change (key, number, changes) VALUES (?1, ?2, ?3)");
    removeChanges = prepare("DELETE FROM list_change WHERE key = ?1");
    selectElement = prepare("SELECT bytes FROM list_element WHERE key = ?1 AND position = ?2");
    selectElements = prepare("SELECT position, bytes FROM list_element WHERE key = ?1 ORDER BY position");
  }

  bool followPath();

  // Every page and every row of the file read once: a damaged page is found now, before the
  // game trusts (and then overwrites) what it holds. After a close that was not clean, every
  // index entry is looked up against its row as well; a save closed cleanly gets the quick
  // check, and its indexes are compared with their rows in one pass each (indexMatchesRows), the
  // pass over the elements' rows being the one that finds each list's positions for loading.
  void checkIntegrity(bool closedCleanly) {
    if (pragmaInteger("SELECT count(*) FROM sqlite_master") == 0) return;
    Statement s = prepare(closedCleanly ? "PRAGMA quick_check(5)" : "PRAGMA integrity_check(5)");
    std::string problems;
    int rc;
    while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
      const std::string line = columnText(s.get(), 0);
      if (line == "ok") continue;
      problems += (problems.empty() ? "" : "; ") + line;
    }
    if (rc != SQLITE_DONE) fail(rc);
    const std::optional<RowSum> elementRows = scanElementRows();
    if (closedCleanly) {
      for (const char* table : {"list_element", "list_change"}) {
        const bool elementsTable = std::string_view(table) == "list_element";
        if (!indexMatchesRows(table, elementsTable ? elementRows : std::nullopt))
          problems += (problems.empty() ? "" : "; ") + std::string("the index of ") + table +
                      " does not match its rows";
      }
    }
    if (!problems.empty()) {
      consolePrint("The check of the save file " + quoted(path) + " found: " + problems);
      throw SqliteFailure(problems, SQLITE_CORRUPT, "some of its pages did not pass the check");
    }
  }

  // Rows summed as a hash of each row's number and key (columns 0, 1 and 2 of `s`), in any order.
  struct RowSum {
    std::uint64_t total = 0;
    std::uint64_t rows = 0;
    void add(sqlite3_stmt* s) {
      std::uint64_t h = 14695981039346656037ull ^ static_cast<std::uint64_t>(sqlite3_column_int64(s, 0));
      for (int column : {1, 2}) {
        // A whole number as it is (its text would be made for each row), anything else as text.
        if (sqlite3_column_type(s, column) == SQLITE_INTEGER) {
          h = (h ^ static_cast<std::uint64_t>(sqlite3_column_int64(s, column))) * 1099511628211ull;
          h = (h ^ 0xFE) * 1099511628211ull;
          continue;
        }
        const auto* text = sqlite3_column_text(s, column);
        const int size = sqlite3_column_bytes(s, column);
        for (int i = 0; i < size; ++i) h = (h ^ text[i]) * 1099511628211ull;
        h = (h ^ 0xFF) * 1099511628211ull;
      }
      h ^= h >> 29;
      h *= 0xBF58476D1CE4E5B9ull;
      total += h ^ (h >> 32);
      ++rows;
    }
    bool operator==(const RowSum&) const = default;
  };

  // Each list's element positions in the table's own order (no index is trusted before the
  // check) and those of its empty elements, kept for loadLists; whether any row's key is no text.
  std::map<std::string, std::vector<std::int64_t>> elementPositions, emptyElementPositions;
  bool elementsUnderDamagedName = false;

  // One pass over the element rows, reading neither their bytes nor any index: the positions
  // of each list, and the rows' sum. Nothing when the save has no such table.
  std::optional<RowSum> scanElementRows() {
    elementPositions.clear();
    emptyElementPositions.clear();
    elementsUnderDamagedName = false;
    if (!hasTable("list_element")) return std::nullopt;
    Statement s = prepare("SELECT rowid, key, position, length(bytes) = 0 FROM list_element NOT INDEXED");
    RowSum sum;
    std::vector<std::int64_t>* last = nullptr;
    std::string lastKey;
    int rc;
    while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
      // The types first: reading a value as text converts it.
      const bool text = sqlite3_column_type(s.get(), 1) == SQLITE_TEXT;
      const int type = sqlite3_column_type(s.get(), 2);
      // A position that is no number (a damaged row) sorts after every number, as SQL sorts it.
      const std::int64_t position = type == SQLITE_INTEGER || type == SQLITE_FLOAT
                                        ? sqlite3_column_int64(s.get(), 2)
                                        : std::numeric_limits<std::int64_t>::max();
      sum.add(s.get());
      if (!text) {
        elementsUnderDamagedName = true;
        continue;
      }
      const std::string_view name(reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 1)),
                                  static_cast<std::size_t>(sqlite3_column_bytes(s.get(), 1)));
      if (last == nullptr || name != lastKey) {
        lastKey = name;
        last = &elementPositions[lastKey];
      }
      last->push_back(position);
      if (sqlite3_column_int(s.get(), 3) != 0) emptyElementPositions[lastKey].push_back(position);
    }
    if (rc != SQLITE_DONE) fail(rc);
    return sum;
  }

  // The rows of a table and the entries of its key's index name the same rows under the same
  // keys: the one part of the full check a quick check leaves out that a write would trust (a
  // write finds the row it replaces through the index). Compared as sums of a hash of each row's
  // number and key, in one pass over each (the table's given as `inTable` when already made),
  // with no row looked up one by one.
  bool indexMatchesRows(const char* table, std::optional<RowSum> inTable = std::nullopt) {
    if (!hasTable(table)) return true;
    const std::string second = std::string(table) == "list_change" ? "number" : "position";
    auto sum = [&](const std::string& sql) -> std::optional<RowSum> {
      sqlite3_stmt* raw = nullptr;
      if (sqlite3_prepare_v2(db.get(), sql.c_str(), -1, &raw, nullptr) != SQLITE_OK) return std::nullopt;
      Statement s(raw);
      RowSum rows;
      int rc;
      while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) rows.add(s.get());
      if (rc != SQLITE_DONE) return std::nullopt;
      return rows;
    };
    const std::string columns = std::string("SELECT rowid, key, ") + second + " FROM " + table;
    if (!inTable) inTable = sum(columns + " NOT INDEXED");
    const auto inIndex =
        sum(columns + " INDEXED BY sqlite_autoindex_" + table + "_1 ORDER BY key, " + second);
    return inTable && inIndex && *inTable == *inIndex;
  }

  void checkOrCreateSchema(bool create) {
    const std::int64_t appId = pragmaInteger("PRAGMA application_id");
    const std::int64_t version = pragmaInteger("PRAGMA user_version");
    const std::int64_t tables = pragmaInteger("SELECT count(*) FROM sqlite_master");
    const std::string name = quoted(path);
    if (appId == 0 && version == 0 && tables == 0) {
      if (!create) return;
      exec("CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, value BLOB NOT NULL) WITHOUT ROWID");
      exec(
          "CREATE TABLE set_aside (id INTEGER PRIMARY KEY, key TEXT NOT NULL, bytes BLOB NOT NULL, "
          "time REAL NOT NULL, reason TEXT NOT NULL)");
      createListTables();
      createChangeTable();
      exec(("PRAGMA application_id = " + std::to_string(kApplicationId)).c_str());
      exec(("PRAGMA user_version = " + std::to_string(kSchemaVersion)).c_str());
      return;
    }
    if (appId != kApplicationId) {
      // Our own tables under a wrong mark: the mark is what was damaged.
      if (hasTable("kv") && hasTable("set_aside")) {
        throw SqliteFailure(name, SQLITE_CORRUPT, "the file's mark (application id) is damaged");
      }
      throw ForeignFile("The file " + name +
                        " is a database of another program, not a Lumora save. It has been left untouched. "
                        "Move it away to start a new save, " +
                        kElsewhere + ".");
    }
    // A later version counts up from ours; a number far beyond is a damaged header.
    if (version < 0 || version > kSchemaVersion + 1000) {
      throw SqliteFailure(name, SQLITE_CORRUPT, "the file's version number is damaged");
    }
    if (version > kSchemaVersion) {
      throw StoreError("The save file " + name +
                       " was written by a newer version of Lumora. It has been left untouched. "
                       "Update Lumora to go on with this save, " +
                       kElsewhere + ".");
    }
    if (!hasTable("kv") || !hasTable("set_aside")) fail(SQLITE_CORRUPT);
    if (version < 2 && create) {
      createListTables();
      exec("PRAGMA user_version = 2");
    } else if (version >= 2 && (!hasTable("list") || !hasTable("list_element"))) {
      fail(SQLITE_CORRUPT);
    }
    if (version < 3 && create) {
      createChangeTable();
      exec(("PRAGMA user_version = " + std::to_string(kSchemaVersion)).c_str());
    } else if (version >= 3 && !hasTable("list_change")) {
      fail(SQLITE_CORRUPT);
    }
  }

  void createListTables() {
    exec("CREATE TABLE list (key TEXT PRIMARY KEY NOT NULL, count INTEGER NOT NULL) WITHOUT ROWID");
    // A rowid table: an element (often near a kilobyte) stays on its page, where a table
    // without rowids would spill most of it to an overflow page of its own.
    exec(
        "CREATE TABLE list_element (key TEXT NOT NULL, position INTEGER NOT NULL, bytes BLOB NOT NULL, "
        "PRIMARY KEY (key, position))");
  }

  // Small changes to single elements of a list, one row per list and commit: a long career
  // changes a few entries of hundreds of records every week.
  void createChangeTable() {
    exec(
        "CREATE TABLE IF NOT EXISTS list_change (key TEXT NOT NULL, number INTEGER NOT NULL, changes BLOB "
        "NOT NULL, "
        "PRIMARY KEY (key, number))");
  }

  // A list whose rows do not add up keeps the elements it has, in their order: its count is
  // taken from them, an element at a position out of place fills the first gap, and the whole
  // list is written again at once. Elements of a key also stored whole are set aside.
  void loadLists() {
    std::map<std::string, std::int64_t> counts;
    {
      Statement s = prepare("SELECT key, count FROM list");
      int rc;
      while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
        if (textKey(s.get())) counts[columnText(s.get(), 0)] = sqlite3_column_int64(s.get(), 1);
      }
      if (rc != SQLITE_DONE) fail(rc);
    }
    for (const auto& entry : counts) elementPositions.try_emplace(entry.first);
    // A list whose rows are each at their place is left in the save, to be read when the game
    // asks; the others are read now, to be mended.
    std::set<std::string> toMend;
    for (auto& [key, positions] : elementPositions) {
      std::sort(positions.begin(), positions.end());
      auto counted = counts.find(key);
      bool inPlace =
          counted != counts.end() && counted->second <= kMostRecords &&
          std::max<std::int64_t>(0, counted->second) == static_cast<std::int64_t>(positions.size());
      for (std::size_t i = 0; inPlace && i < positions.size(); ++i)
        inPlace = positions[i] == static_cast<std::int64_t>(i);
      if (!inPlace || values.count(key) != 0) toMend.insert(key);
    }
    std::map<std::string, std::vector<std::pair<std::int64_t, PlistData>>> rows;
    if (!toMend.empty() || elementsUnderDamagedName) {
      // In the table's own order, then sorted here: no index is trusted (see checkIntegrity).
      Statement s = prepare("SELECT key, position, bytes FROM list_element NOT INDEXED");
      int rc;
      std::map<std::string, PlistArray> underDamagedName;
      while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
        if (!textKey(s.get())) {
          underDamagedName[columnText(s.get(), 0)].emplace_back(columnBytes(s.get(), 2));
          continue;
        }
        const std::string key = columnText(s.get(), 0);
        if (toMend.count(key) == 0) continue;
        const int type = sqlite3_column_type(s.get(), 1);
        const std::int64_t position = type == SQLITE_INTEGER || type == SQLITE_FLOAT
                                          ? sqlite3_column_int64(s.get(), 1)
                                          : std::numeric_limits<std::int64_t>::max();
        rows[key].emplace_back(position, columnBytes(s.get(), 2));
      }
      if (rc != SQLITE_DONE) fail(rc);
      for (auto& [key, kept] : underDamagedName) {
        const std::size_t n = kept.size();
        setAsideAtOpen(key, encodeBinaryPlist(PlistValue(std::move(kept))),
                       std::to_string(n) + " list elements stored under a damaged name");
      }
      for (auto& [key, found] : rows)
        std::stable_sort(found.begin(), found.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
    }
    for (const auto& [key, positions] : elementPositions) {
      auto counted = counts.find(key);
      const bool hasCount = counted != counts.end();
      // Rows are only removed with their list, so the database holds whatever the count says.
      committedLists[key] =
          hasCount ? static_cast<std::size_t>(std::max<std::int64_t>(0, counted->second)) : 0;
      ElementList list;
      if (toMend.count(key) == 0) {
        list.elements.resize(positions.size());
        list.inSave.assign(positions.size(), true);
        // An empty element reads as a position only grown, as memory would hold it.
        for (std::int64_t position : emptyElementPositions[key]) list.inSave[std::size_t(position)] = false;
        lists.emplace(key, std::move(list));
        continue;
      }
      std::vector<std::pair<std::int64_t, PlistData>>& found = rows[key];
      if (values.count(key) != 0) {
        // Written both ways by a damaged file: the whole value wins, the elements go aside.
        PlistArray kept;
        for (auto& row : found) kept.emplace_back(std::move(row.second));
        const std::size_t n = kept.size();
        setAsideAtOpen(key, encodeBinaryPlist(PlistValue(std::move(kept))),
                       std::to_string(n) + " list elements beside a value stored whole");
        dirty.insert(key);
        continue;
      }
      // A count past what any career reaches says nothing about the rows: only they are counted.
      const bool countDamaged = hasCount && counted->second > kMostRecords;
      const std::size_t expected = hasCount && !countDamaged ? committedLists[key] : found.size();
      list.elements = arrange(found, expected);
      list.inSave.assign(list.elements.size(), false);
      std::string note = "\"" + key + "\": ";
      if (!hasCount) {
        note += "its count was missing; its " + std::to_string(list.elements.size()) + " records were kept";
      } else if (countDamaged) {
        note += "its count was damaged; its " + std::to_string(list.elements.size()) + " records were kept";
      } else if (list.elements.size() != expected) {
        if (list.elements.size() < expected) damage.recordsMissing += expected - list.elements.size();
        note += "the save said " + std::to_string(expected) + " records, " +
                std::to_string(list.elements.size()) + " were found and kept";
      } else {
        note += "records out of place were put back in order";
      }
      damage.mended.push_back(std::move(note));
      list.fresh = true;
      for (std::size_t i = 0; i < list.elements.size(); ++i) list.changed.insert(i);
      dirty.insert(key);
      // Written as a new list: every element, its count, and no stray row left behind.
      committedLists.erase(key);
      lists.emplace(key, std::move(list));
    }
    elementPositions.clear();
    emptyElementPositions.clear();
  }

  // The elements in order: each at its position when that is inside the list and its own,
  // the strays (a damaged position) in the gaps in their order, the rest after; gaps close up.
  // `found` is in position order; nothing is sized from `count`, which a damaged file sets.
  static std::vector<PlistData> arrange(std::vector<std::pair<std::int64_t, PlistData>>& found,
                                        std::size_t count) {
    std::vector<std::pair<std::size_t, PlistData*>> placed;
    std::vector<PlistData*> strays;
    for (auto& [position, bytes] : found) {
      const bool inside = position >= 0 && static_cast<std::uint64_t>(position) < count;
      if (inside && (placed.empty() || std::size_t(position) > placed.back().first)) {
        placed.emplace_back(std::size_t(position), &bytes);
      } else {
        strays.push_back(&bytes);
      }
    }
    std::vector<PlistData> elements;
    elements.reserve(found.size());
    std::size_t nextStray = 0;
    std::size_t slot = 0;
    for (const auto& [position, bytes] : placed) {
      // The gaps before this element take the strays, as far as they go; the rest close up.
      while (slot < position && nextStray < strays.size()) {
        elements.push_back(std::move(*strays[nextStray++]));
        ++slot;
      }
      elements.push_back(std::move(*bytes));
      slot = position + 1;
    }
    for (; nextStray < strays.size(); ++nextStray) elements.push_back(std::move(*strays[nextStray]));
    return elements;
  }

  // The change rows, in the order written, over the elements just read. A row that is not a
  // list of changes, a change to an element that is not there, and the changes to a list whose
  // rows did not add up (their positions no longer name the same records) are set aside; the
  // list is then written whole at the end of opening and its change rows dropped.
  void loadChanges() {
    // In the table's own order, then sorted here: no index is trusted (see checkIntegrity).
    std::vector<std::tuple<std::string, std::int64_t, PlistData, bool>> rows;
    {
      Statement s = prepare("SELECT key, number, changes FROM list_change");
      int rc;
      while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
        const bool text = textKey(s.get());  // before the key is read as text, which converts it
        rows.emplace_back(columnText(s.get(), 0), sqlite3_column_int64(s.get(), 1), columnBytes(s.get(), 2),
                          text);
      }
      if (rc != SQLITE_DONE) fail(rc);
    }
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
      return std::tie(std::get<0>(a), std::get<1>(a)) < std::tie(std::get<0>(b), std::get<1>(b));
    });
    for (auto& [key, number, bytes, text] : rows) {
      if (!text) {
        setAsideAtOpen(key, std::move(bytes), "changes to records stored under a damaged name");
        continue;
      }
      auto found = lists.find(key);
      if (found != lists.end() && (number < 0 || number > kMostChangeRows)) {
        // Numbered past any career: the next row would take a number that is not there to take.
        setAsideAtOpen(key, std::move(bytes), "changes to records under a damaged number");
        found->second.compact = true;
        dirty.insert(key);
        continue;
      }
      if (found == lists.end()) {
        setAsideAtOpen(key, std::move(bytes), "changes to the records of a list that is not saved");
        strayChanges.insert(key);
        continue;
      }
      ElementList& list = found->second;
      list.nextChangeRow = std::max(list.nextChangeRow, number + 1);
      list.changeRowBytes += bytes.size();
      if (list.fresh) {
        setAsideAtOpen(key, std::move(bytes),
                       "changes to the records of a list whose records were out of place");
        list.compact = true;
        dirty.insert(key);
        continue;
      }
      std::optional<PlistValue> value = decodeBinaryPlist(bytes);
      const PlistArray* changes = value ? value->asArray() : nullptr;
      if (!changes || changes->size() % 2 != 0) {
        setAsideAtOpen(key, std::move(bytes), "not a list of changes to records");
        list.compact = true;
        dirty.insert(key);
        continue;
      }
      for (std::size_t i = 0; i < changes->size(); i += 2) {
        const std::int64_t* position = (*changes)[i].asInteger();
        const PlistData* change = (*changes)[i + 1].asData();
        if (!position || !change || *position < 0 ||
            static_cast<std::size_t>(*position) >= list.elements.size() ||
            !isSet(list, static_cast<std::size_t>(*position))) {
          setAsideAtOpen(key, encodeBinaryPlist((*changes)[i + 1]),
                         "a change to a record that is not in the list");
          list.compact = true;
          dirty.insert(key);
          continue;
        }
        const auto at = static_cast<std::size_t>(*position);
        list.unfolded[at].push_back(*change);
        list.changedInRows.insert(at);
      }
    }
  }

  static bool isSet(const ElementList& list, std::size_t position) {
    return !list.elements[position].empty() || list.inSave[position];
  }

  // The element at `position`, read from the save into memory if only the save held it.
  PlistData& hold(const std::string& key, ElementList& list, std::size_t position) {
    if (!list.inSave[position]) return list.elements[position];
    sqlite3_stmt* s = selectElement.get();
    bindKey(s, key);
    sqlite3_bind_int64(s, 2, static_cast<sqlite3_int64>(position));
    const int rc = sqlite3_step(s);
    if (rc == SQLITE_ROW) list.elements[position] = columnBytes(s, 0);
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) fail(rc);
    list.inSave[position] = false;
    return list.elements[position];
  }

  // Every element of the list in memory.
  void holdAll(const std::string& key, ElementList& list) {
    if (std::find(list.inSave.begin(), list.inSave.end(), true) == list.inSave.end()) return;
    readList(key, list, [&](std::size_t position, const std::uint8_t* bytes, std::size_t size) {
      if (list.inSave[position]) list.elements[position].assign(bytes, bytes + size);
    });
    list.inSave.assign(list.inSave.size(), false);
  }

  // Calls `read` with each element in order: memory's, else the save's row read in place.
  template <class Read>
  void readList(const std::string& key, const ElementList& list, Read&& read) {
    sqlite3_stmt* s = selectElements.get();
    bindKey(s, key);
    struct Reset {
      sqlite3_stmt* s;
      ~Reset() {
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
      }
    } reset{s};
    const std::size_t count = list.elements.size();
    int rc = SQLITE_ROW;
    std::int64_t row = -1;  // the position of the row the statement stands on
    for (std::size_t position = 0; position < count; ++position) {
      if (!list.inSave[position]) {
        read(position, list.elements[position].data(), list.elements[position].size());
        continue;
      }
      while (rc == SQLITE_ROW && row < static_cast<std::int64_t>(position)) {
        rc = sqlite3_step(s);
        if (rc == SQLITE_ROW) row = sqlite3_column_int64(s, 0);
      }
      if (rc != SQLITE_ROW && rc != SQLITE_DONE) fail(rc);
      if (rc == SQLITE_ROW && row == static_cast<std::int64_t>(position)) {
        const auto* blob = static_cast<const std::uint8_t*>(sqlite3_column_blob(s, 1));
        read(position, blob, static_cast<std::size_t>(sqlite3_column_bytes(s, 1)));
      } else {
        read(position, nullptr, 0);
      }
    }
  }

  // Folds the changes not yet folded into their elements. A change that is not a dictionary,
  // or one to an element that is not a dictionary, cannot be: it is set aside (the element
  // keeps its other changes) and the list is written whole at the next commit.
  void fold(const std::string& key, ElementList& list) {
    for (auto& [position, changes] : list.unfolded) {
      PlistData& bytes = hold(key, list, position);
      std::optional<PlistValue> element = decodeBinaryPlist(bytes);
      PlistDictionary* entries = element ? element->asDictionary() : nullptr;
      bool folded = false;
      for (PlistData& change : changes) {
        std::optional<PlistValue> value = decodeBinaryPlist(change);
        PlistDictionary* changed = value ? value->asDictionary() : nullptr;
        if (!entries || !changed) {
          SetAsideValue v{key, std::move(change), wallSeconds(),
                          "a change to record " + std::to_string(position) +
                              (entries ? " that is not a dictionary" : ", which is not a dictionary")};
          damage.setAside.push_back(v);
          pendingAside.push_back(std::move(v));
          list.compact = true;
          dirty.insert(key);
          continue;
        }
        for (auto& [name, entry] : *changed) (*entries)[name] = std::move(entry);
        folded = true;
      }
      if (folded) bytes = encodeBinaryPlist(*element);
    }
    list.unfolded.clear();
  }

  void setAsideAtOpen(const std::string& key, PlistData bytes, std::string reason) {
    SetAsideValue v{key, std::move(bytes), wallSeconds(), std::move(reason)};
    damage.setAside.push_back(v);
    pendingAside.push_back(std::move(v));
  }

  // The whole list as one data value; nullptr when an element is not a property list.
  const PlistValue* wholeList(const std::string& key, ElementList& list) {
    if (list.whole) return &*list.whole;
    holdAll(key, list);
    fold(key, list);
    if (list.wholeFailed) return nullptr;
    PlistArray array;
    array.reserve(list.elements.size());
    for (const PlistData& element : list.elements) {
      std::optional<PlistValue> value = decodeBinaryPlist(element);
      if (!value) {
        list.wholeFailed = true;
        return nullptr;
      }
      array.push_back(std::move(*value));
    }
    list.whole = PlistValue(encodeBinaryPlist(PlistValue(std::move(array))));
    return &*list.whole;
  }

  // A row that is no property list (damaged bytes, an SQL value, nothing) is set aside now and
  // its key removed, in the commit that ends opening: the game goes on without it.
  void loadRows() {
    Statement s = prepare("SELECT key, value FROM kv");
    int rc;
    while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
      const bool text = textKey(s.get());  // before the key is read as text, which converts it
      std::string key = columnText(s.get(), 0);
      const auto* blob = static_cast<const std::uint8_t*>(sqlite3_column_blob(s.get(), 1));
      const auto size = static_cast<std::size_t>(sqlite3_column_bytes(s.get(), 1));
      if (!text) {
        setAsideAtOpen(key, PlistData(blob, blob + size), "a value stored under a damaged name");
        continue;
      }
      // The game names its values in plain words: a control character in a name is damage.
      if (std::any_of(key.begin(), key.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; })) {
        setAsideAtOpen(key, PlistData(blob, blob + size), "a value stored under a damaged name");
        dirty.insert(std::move(key));
        continue;
      }
      if (auto value = decodeBinaryPlist(blob, size)) {
        values.emplace(std::move(key), std::move(*value));
      } else {
        setAsideAtOpen(key, PlistData(blob, blob + size), notAPropertyList(s.get(), 1));
        dirty.insert(std::move(key));
      }
    }
    if (rc != SQLITE_DONE) fail(rc);
  }

  // False for a key a damaged file stored as a blob or a number: its row is marked for removal.
  bool textKey(sqlite3_stmt* s) {
    if (sqlite3_column_type(s, 0) == SQLITE_TEXT) return true;
    strayKeyRows = true;
    return false;
  }

  void changed(const std::string& key) {
    if (writeObserver && !committing) writeObserver(key);
    dirty.insert(key);
    if (actionDepth == 0) commit();
  }

  bool run(sqlite3_stmt* s) {
    const int rc = sqlite3_step(s);
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    return rc == SQLITE_DONE;
  }

  // One copy set aside, in a savepoint of its own: a copy the database refuses is reported and
  // dropped, so that it never holds back the commits after it. False only when the disk failed.
  bool writeAside(const SetAsideValue& v) {
    sqlite3* d = db.get();
    if (sqlite3_exec(d, "SAVEPOINT aside", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    sqlite3_stmt* s = insertAside.get();
    sqlite3_bind_text(s, 1, v.key.data(), static_cast<int>(v.key.size()), SQLITE_STATIC);
    bindBytes(s, 2, v.bytes);
    sqlite3_bind_double(s, 3, v.time);
    sqlite3_bind_text(s, 4, v.reason.data(), static_cast<int>(v.reason.size()), SQLITE_STATIC);
    const int rc = sqlite3_step(s);
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    if (rc == SQLITE_DONE) return sqlite3_exec(d, "RELEASE aside", nullptr, nullptr, nullptr) == SQLITE_OK;
    const int code = sqlite3_extended_errcode(d);
    const std::string detail = sqlite3_errmsg(d);
    sqlite3_exec(d, "ROLLBACK TO aside", nullptr, nullptr, nullptr);
    sqlite3_exec(d, "RELEASE aside", nullptr, nullptr, nullptr);
    const int primary = code & 0xFF;
    if (primary == SQLITE_FULL || primary == SQLITE_IOERR || primary == SQLITE_READONLY ||
        primary == SQLITE_BUSY || primary == SQLITE_LOCKED || primary == SQLITE_NOMEM) {
      return false;
    }
    std::string failure = "The copy of the saved \"" + v.key + "\" could not be set aside (" + detail +
                          "); the game goes on saving without it.";
    consolePrint(failure);
    damage.failures.push_back(std::move(failure));
    return true;
  }

  bool writeRows() {
    for (const SetAsideValue& v : pendingAside) {
      if (!writeAside(v)) return false;
    }
    if (strayKeyRows) {
      for (const char* sql :
           {"DELETE FROM kv WHERE typeof(key) <> 'text'", "DELETE FROM list WHERE typeof(key) <> 'text'",
            "DELETE FROM list_element WHERE typeof(key) <> 'text'",
            "DELETE FROM list_change WHERE typeof(key) <> 'text'"}) {
        if (sqlite3_exec(db.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) return false;
      }
    }
    for (const std::string& key : strayChanges) {
      if (!bindKey(removeChanges.get(), key) || !run(removeChanges.get())) return false;
    }
    for (const std::string& key : dirty) {
      if (auto list = lists.find(key); list != lists.end()) {
        if (!bindKey(remove.get(), key) || !run(remove.get()) || !writeElements(key, list->second))
          return false;
        continue;
      }
      if (committedLists.count(key) != 0 && !removeElements(key)) return false;
      auto it = values.find(key);
      if (it == values.end()) {
        bindKey(remove.get(), key);
        if (!run(remove.get())) return false;
        continue;
      }
      const PlistData bytes = encodeBinaryPlist(it->second);
      bindKey(upsert.get(), key);
      bindBytes(upsert.get(), 2, bytes);
      if (!run(upsert.get())) return false;
    }
    return true;
  }

  static bool bindKey(sqlite3_stmt* s, const std::string& key) {
    return sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC) == SQLITE_OK;
  }

  // Before the transaction: the changes made since the last commit as one change row, or, past
  // the rows' budget (or when an element with changes was written whole), the elements with
  // changes folded and marked to be written whole. Folding may set aside what does not fold,
  // which this commit writes.
  void prepareChanges(const std::string& key, ElementList& list) {
    list.changeRow.clear();
    if (!list.compact && !list.newChanges.empty()) {
      list.changeRow = writeBinaryPlistPairs(list.newChanges);
      // The caller writes the elements whole past the budget (elementsToWriteWhole); past twice
      // the budget the store folds them itself.
      if (list.changeRowBytes + list.changeRow.size() > 2 * kChangeRowsBudget) list.compact = true;
    }
    if (list.compact) {
      list.changeRow.clear();
      fold(key, list);
      const std::size_t count = list.elements.size();
      for (std::size_t position : list.changedInRows)
        if (position < count) list.changed.insert(position);
      for (const auto& change : list.newChanges)
        if (change.first < count) list.changed.insert(change.first);
    }
  }

  // Only the elements changed since the last commit, and the count; the small changes as one
  // change row, or, past the rows' budget, with the elements they changed written whole.
  bool writeElements(const std::string& key, ElementList& list) {
    const std::size_t count = list.elements.size();
    auto committed = committedLists.find(key);
    const std::size_t before = committed == committedLists.end() ? 0 : committed->second;
    if (list.compact) {
      if (!bindKey(removeChanges.get(), key) || !run(removeChanges.get())) return false;
    } else if (!list.changeRow.empty()) {
      bindKey(insertChanges.get(), key);
      sqlite3_bind_int64(insertChanges.get(), 2, list.nextChangeRow);
      bindBytes(insertChanges.get(), 3, list.changeRow);
      if (!run(insertChanges.get())) return false;
    }
    for (std::size_t position : list.changed) {
      if (position >= count || list.inSave[position]) continue;
      const PlistData& bytes = list.elements[position];
      bindKey(upsertElement.get(), key);
      sqlite3_bind_int64(upsertElement.get(), 2, static_cast<sqlite3_int64>(position));
      // A position grown but never set is kept as an empty element (it reads back as a value
      // that does not decode) rather than failing every commit from now on.
      bindBytes(upsertElement.get(), 3, bytes);
      if (!run(upsertElement.get())) return false;
    }
    if (count < before || list.fresh) {
      bindKey(trimElements.get(), key);
      sqlite3_bind_int64(trimElements.get(), 2, static_cast<sqlite3_int64>(count));
      if (!run(trimElements.get())) return false;
    }
    if (count != before || committed == committedLists.end()) {
      bindKey(upsertList.get(), key);
      sqlite3_bind_int64(upsertList.get(), 2, static_cast<sqlite3_int64>(count));
      if (!run(upsertList.get())) return false;
    }
    return true;
  }

  bool removeElements(const std::string& key) {
    bindKey(trimElements.get(), key);
    sqlite3_bind_int64(trimElements.get(), 2, 0);
    if (!run(trimElements.get())) return false;
    bindKey(removeChanges.get(), key);
    if (!run(removeChanges.get())) return false;
    bindKey(removeList.get(), key);
    return run(removeList.get());
  }

  bool commit() {
    if (committing) return true;
    committing = true;
    struct Reset {
      bool& flag;
      ~Reset() { flag = false; }
    } reset{committing};
    if (beforeCommit) beforeCommit();
    if (!followPath()) return false;
    if (dirty.empty() && pendingAside.empty() && strayChanges.empty() && !strayKeyRows) return true;
    for (const std::string& key : dirty) {
      if (auto found = lists.find(key); found != lists.end()) prepareChanges(key, found->second);
    }

    sqlite3* d = db.get();
    bool ok = sqlite3_exec(d, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK && writeRows() &&
              sqlite3_exec(d, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!ok) {
      const int code = sqlite3_extended_errcode(d);
      const std::string detail = sqlite3_errmsg(d);
      if (sqlite3_get_autocommit(d) == 0) sqlite3_exec(d, "ROLLBACK", nullptr, nullptr, nullptr);
      // Memory keeps the values and the keys stay pending, so the next commit retries.
      lastError = describeWriteFailure(path.empty() ? ":memory:" : path, code, detail);
      consolePrint(lastError);
      return false;
    }
    for (const std::string& key : dirty) {
      if (auto found = lists.find(key); found != lists.end()) {
        ElementList& list = found->second;
        const std::unordered_set<std::size_t> written = std::move(list.changed);
        list.changed.clear();
        list.fresh = false;
        if (list.compact) {
          list.changedInRows.clear();
          list.changeRowBytes = 0;
          list.nextChangeRow = 0;
          list.compact = false;
        } else if (!list.changeRow.empty()) {
          for (const auto& change : list.newChanges) list.changedInRows.insert(change.first);
          list.changeRowBytes += list.changeRow.size();
          ++list.nextChangeRow;
        }
        list.newChanges.clear();
        list.changeRow.clear();
        committedLists[key] = list.elements.size();
        // What the save now holds leaves memory, but for elements with change rows, which
        // memory holds folded.
        for (std::size_t position : written) {
          if (position < list.elements.size() && !list.elements[position].empty() &&
              list.changedInRows.count(position) == 0 && list.unfolded.count(position) == 0) {
            PlistData().swap(list.elements[position]);
            list.inSave[position] = true;
          }
        }
      } else {
        committedLists.erase(key);
      }
    }
    dirty.clear();
    strayChanges.clear();
    strayKeyRows = false;
    pendingAside.clear();
    lastError.clear();
    ++transactions;
    return true;
  }

  // A long career frees many pages (lists rewritten, change rows dropped); they are reused,
  // but the file never shrinks by itself. At close, once a third of it is free, it is written
  // again without them, in one transaction: a game killed meanwhile keeps the file as it was.
  void vacuumIfMuchIsFree() {
    if (path.empty() || !lastError.empty()) return;
    const std::int64_t pages = pragmaInteger("PRAGMA page_count");
    const std::int64_t free = pragmaInteger("PRAGMA freelist_count");
    if (free * 3 <= pages) return;
    sqlite3_exec(db.get(), "VACUUM", nullptr, nullptr, nullptr);
  }

  const PlistValue* find(const std::string& key) {
    auto it = values.find(key);
    if (it != values.end()) return &it->second;
    auto list = lists.find(key);
    return list == lists.end() ? nullptr : wholeList(key, list->second);
  }
};

KeyValueStore::KeyValueStore() : impl_(std::make_unique<Impl>()) {}

KeyValueStore::~KeyValueStore() {
  if (impl_ && impl_->db) {
    // A game that closes in the middle of an action keeps what memory holds. The hook
    // is not run: the layer that set it may already be gone.
    impl_->actionDepth = 0;
    impl_->beforeCommit = nullptr;
    try {
      // Closing writes the changed elements whole, so the next opening has no changes to fold.
      for (auto& [key, list] : impl_->lists) {
        if (list.nextChangeRow > 0 || !list.newChanges.empty()) {
          list.compact = true;
          impl_->dirty.insert(key);
        }
      }
      impl_->commit();
      impl_->vacuumIfMuchIsFree();
    } catch (...) {
    }
  }
}

namespace {

namespace fs = std::filesystem;

fs::path sibling(const fs::path& file, const std::string& suffix) {
  return fs::path(file).concat(suffix);
}

std::string dateStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d-%H%M%S", &local);
  return text;
}

// A free name beside the save for a copy made now.
fs::path datedSibling(const fs::path& file, const std::string& what) {
  const std::string base = file.string() + "." + what + "-" + dateStamp();
  fs::path candidate = base;
  for (int n = 2; fs::exists(candidate) || fs::exists(sibling(candidate, "-wal")); ++n) {
    candidate = base + "-" + std::to_string(n);
  }
  return candidate;
}

void syncPath(const fs::path& p) {
  const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

void removeWithLog(const fs::path& file) {
  std::error_code ignored;
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) fs::remove(sibling(file, suffix), ignored);
}

// Copies of damaged files, and logs set aside, kept beside the save: the newest few.
constexpr std::size_t kCopiesKept = 3;

// The copies of one kind beside the save (`what`: "damaged", "unused-log"), newest first.
std::vector<fs::path> keptCopies(const fs::path& file, const std::string& what) {
  const std::string prefix = file.filename().string() + "." + what + "-";
  std::vector<std::pair<fs::file_time_type, fs::path>> found;
  std::error_code ec;
  const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.rfind(prefix, 0) != 0) continue;
    const bool companion = name.size() > 4 && (name.compare(name.size() - 4, 4, "-wal") == 0 ||
                                               name.compare(name.size() - 4, 4, "-shm") == 0);
    if (companion) continue;
    std::error_code timeError;
    found.emplace_back(fs::last_write_time(it->path(), timeError), it->path());
  }
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a > b; });
  std::vector<fs::path> copies;
  for (auto& entry : found) copies.push_back(std::move(entry.second));
  return copies;
}

void pruneCopies(const fs::path& file, const std::string& what) {
  const std::vector<fs::path> copies = keptCopies(file, what);
  for (std::size_t i = kCopiesKept; i < copies.size(); ++i) removeWithLog(copies[i]);
}

// Both absent, or both there with the same bytes.
bool sameContents(const fs::path& a, const fs::path& b) {
  std::error_code ea, eb;
  const bool hasA = fs::exists(a, ea), hasB = fs::exists(b, eb);
  if (hasA != hasB) return false;
  if (!hasA) return true;
  if (fs::file_size(a, ea) != fs::file_size(b, eb) || ea || eb) return false;
  std::ifstream inA(a, std::ios::binary), inB(b, std::ios::binary);
  std::vector<char> bufferA(1 << 16), bufferB(1 << 16);
  while (inA && inB) {
    inA.read(bufferA.data(), std::streamsize(bufferA.size()));
    inB.read(bufferB.data(), std::streamsize(bufferB.size()));
    if (inA.gcount() != inB.gcount() ||
        !std::equal(bufferA.begin(), bufferA.begin() + inA.gcount(), bufferB.begin()))
      return false;
  }
  return true;
}

// The damaged file as it is, with its log and shared-memory file, beside the save under a dated
// name. A copy already made of the same bytes (by a salvage that was interrupted) is kept instead
// of another; only the newest few copies stay.
fs::path keepDamagedCopy(const fs::path& file) {
  const std::vector<fs::path> copies = keptCopies(file, "damaged");
  if (!copies.empty() && sameContents(file, copies.front()) &&
      sameContents(sibling(file, "-wal"), sibling(copies.front(), "-wal")))
    return copies.front();
  const fs::path copy = datedSibling(file, "damaged");
  try {
    for (const char* suffix : {"", "-wal", "-shm"}) {
      if (!fs::exists(sibling(file, suffix))) continue;
      fs::copy_file(sibling(file, suffix), sibling(copy, suffix));
      syncPath(sibling(copy, suffix));
    }
  } catch (const fs::filesystem_error& e) {
    removeWithLog(copy);
    throw StoreError("The save file " + quoted(file) + " is damaged, and a copy of it could not be kept (" +
                     e.code().message() + "). It has been left untouched. Free some disk space, then start " +
                     "Lumora again, " + kElsewhere + ".");
  }
  pruneCopies(file, "damaged");
  return copy;
}

// Moves a log that is not the save's own (`suffix`: "-wal" or "-journal") aside under a dated
// name, with the shared-memory file beside it; only the newest few are kept.
fs::path moveLogAside(const fs::path& file, const char* suffix) {
  const fs::path aside = datedSibling(file, "unused-log");
  std::error_code ec;
  fs::rename(sibling(file, suffix), aside, ec);
  if (ec) {
    throw StoreError("The save file " + quoted(file) +
                     " has a log beside it that is not its own, and it could " + "not be moved away (" +
                     ec.message() + "). Nothing was changed. Move " + quoted(sibling(file, suffix)) +
                     " away, then start Lumora again.");
  }
  if (fs::exists(sibling(file, "-shm"))) fs::rename(sibling(file, "-shm"), sibling(aside, "-shm"), ec);
  syncPath(file.parent_path().empty() ? fs::path(".") : file.parent_path());
  consolePrint("A log beside the save file " + quoted(file) + " was not its own; it is kept as " +
               quoted(aside) + " and was not used.");
  pruneCopies(file, "unused-log");
  return aside;
}

// The file's header says it keeps a write-ahead log.
bool inWalMode(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  char header[20] = {};
  in.read(header, sizeof header);
  return in.gcount() == sizeof header && header[18] == 2 && header[19] == 2;
}

// The save's mark or its own table in the first pages: a file whose header is damaged is still ours.
std::uint32_t bigEndian32(const std::string& bytes, std::size_t at) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
  return v;
}

std::string headOf(const fs::path& file, std::size_t bytes) {
  std::ifstream in(file, std::ios::binary);
  std::string head(bytes, '\0');
  in.read(head.data(), std::streamsize(head.size()));
  head.resize(static_cast<std::size_t>(in.gcount()));
  return head;
}

// A log beside the save that cannot be its own, though the file and the log would pass the check
// together: a header that is no log's (the engine would skip it, and drop it at the first write),
// pages of another size than the file's, or a copy of the first page whose fixed fields (the page
// size, the text encoding, the game's mark) differ from the file's or whose version of the save's
// tables is older than the file's: the log of another file, or of an older copy of the save.
bool logIsNotTheFilesOwn(const fs::path& file) {
  const fs::path logFile = sibling(file, "-wal");
  std::error_code ec;
  const std::uintmax_t size = fs::file_size(logFile, ec);
  // Empty, or shorter than its header: the engine reads no page from it.
  if (ec || size < 32) return false;
  const std::string head = headOf(file, 100);
  if (head.size() < 100) return false;
  const std::uint32_t filePage =
      (static_cast<unsigned char>(head[16]) << 8) | static_cast<unsigned char>(head[17]);
  const std::uint32_t pageSize = filePage == 1 ? 65536 : filePage;
  std::ifstream in(logFile, std::ios::binary);
  std::string header(32, '\0');
  in.read(header.data(), 32);
  const std::uint32_t magic = bigEndian32(header, 0);
  if ((magic & ~1u) != 0x377f0682u || bigEndian32(header, 4) != 3007000u) return true;
  if (bigEndian32(header, 8) != pageSize) return true;
  // The header's own checksum, in the byte order its magic names.
  std::uint32_t s0 = 0, s1 = 0;
  const bool big = (magic & 1u) != 0;
  for (std::size_t i = 0; i < 24; i += 8) {
    auto word = [&](std::size_t at) {
      const std::uint32_t b = bigEndian32(header, at);
      return big ? b : __builtin_bswap32(b);
    };
    s0 += word(i) + s1;
    s1 += word(i + 4) + s0;
  }
  if (s0 != bigEndian32(header, 24) || s1 != bigEndian32(header, 28)) return true;
  // Frames of this log (its salts) that hold the first page.
  std::string frame(24 + pageSize, '\0');
  while (in.read(frame.data(), std::streamsize(frame.size()))) {
    if (frame.compare(8, 8, header, 16, 8) != 0) break;
    if (bigEndian32(frame, 0) != 1) continue;
    for (const auto& [at, length] : {std::pair{16, 2}, std::pair{56, 4}, std::pair{68, 4}})
      if (frame.compare(24 + at, length, head, at, length) != 0) return true;
    // A newer version is the file's own log of its tables brought up to date, not yet folded in.
    if (bigEndian32(frame, 24 + 60) < bigEndian32(head, 60)) return true;
  }
  return false;
}

bool looksLikeOurSave(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string head(65536, '\0');
  in.read(head.data(), std::streamsize(head.size()));
  head.resize(static_cast<std::size_t>(in.gcount()));
  if (head.size() >= 72 && head.compare(68, 4, "LMRA") == 0) return true;
  return head.find("CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, value BLOB NOT NULL) WITHOUT ROWID") !=
         std::string::npos;
}

// Makes a damaged header readable again (on a scratch copy): the fixed bytes put back, the
// page size and the size in pages taken from what the file can be.
void mendHeader(const fs::path& file, bool hasLog) {
  std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
  unsigned char h[100] = {};
  f.read(reinterpret_cast<char*>(h), sizeof h);
  if (f.gcount() < static_cast<std::streamsize>(sizeof h)) return;
  std::memcpy(h, "SQLite format 3", 16);
  unsigned pageSize = (unsigned(h[16]) << 8) | h[17];
  if (pageSize == 1) pageSize = 65536;
  if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0) {
    pageSize = 4096;
    h[16] = 0x10;
    h[17] = 0x00;
  }
  for (int i : {18, 19}) {
    if (h[i] != 1 && h[i] != 2) h[i] = hasLog ? 2 : 1;
  }
  h[20] = 0;
  h[21] = 64;
  h[22] = 32;
  h[23] = 32;
  const std::uintmax_t pages = fs::file_size(file) / pageSize;
  for (int i = 0; i < 4; ++i) h[28 + i] = static_cast<unsigned char>(pages >> (24 - 8 * i));
  std::memcpy(h + 92, h + 24, 4);  // the size in pages is valid for this change count
  if (h[44] != 0 || h[45] != 0 || h[46] != 0 || h[47] < 1 || h[47] > 4) {
    h[44] = h[45] = h[46] = 0;
    h[47] = 4;
  }
  if (h[56] != 0 || h[57] != 0 || h[58] != 0 || h[59] < 1 || h[59] > 3) {
    h[56] = h[57] = h[58] = 0;
    h[59] = 1;
  }
  f.seekp(0);
  f.write(reinterpret_cast<const char*>(h), sizeof h);
}

// One table of the damaged file, read row by row into the fresh save.
struct SalvagedTable {
  const char* name;
  const char* columns;  // selected, the first being the order
  const char* insert;   // into the fresh save, one parameter per column after the first
  bool byRowid;         // ordered by rowid: rows past a damaged page can be reached one by one
};

const SalvagedTable kSalvagedTables[] = {
    {"kv", "key, key, value",
     "INSERT OR IGNORE INTO kv (key, value) VALUES (coalesce(?1, ''), coalesce(?2, x''))", false},
    {"list", "key, key, count",
     "INSERT OR IGNORE INTO list (key, count) VALUES (coalesce(?1, ''), coalesce(?2, 0))", false},
    // A position taken twice (a damaged one) goes in as a stray, which opening puts back in place.
    {"list_element", "rowid, key, position, bytes, rowid",
     "INSERT INTO list_element (key, position, bytes) VALUES (coalesce(?1, ''), "
     "CASE WHEN EXISTS (SELECT 1 FROM list_element WHERE key = coalesce(?1, '') AND position = ?2) "
     "THEN -1 - ?4 ELSE coalesce(?2, -1 - ?4) END, coalesce(?3, x''))",
     true},
    // Changes whose list did not come through whole are set aside when the save opens.
    {"list_change", "rowid, key, number, changes",
     "INSERT OR IGNORE INTO list_change (key, number, changes) VALUES (coalesce(?1, ''), coalesce(?2, 0), "
     "coalesce(?3, x''))",
     true},
    {"set_aside", "id, id, key, bytes, time, reason",
     "INSERT OR IGNORE INTO set_aside (id, key, bytes, time, reason) VALUES (?1, coalesce(?2, ''), "
     "coalesce(?3, x''), coalesce(?4, 0), coalesce(?5, ''))",
     true},
};

// Copies every row of one table that still reads: forward in order until a damaged page stops
// the scan, backward from the end to the same place, and for a rowid table on past the damage a
// row at a time. Returns how many rows were copied.
std::size_t salvageTable(sqlite3* from, sqlite3* to, const SalvagedTable& table) {
  const std::string select = std::string("SELECT ") + table.columns + " FROM " + table.name;
  const std::string order = table.byRowid ? "rowid" : "key";
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(to, table.insert, -1, &raw, nullptr) != SQLITE_OK) return 0;
  Statement insert(raw);
  std::set<std::string> seen;  // the order column's value of each row copied
  std::size_t copied = 0;
  std::optional<std::string> firstFailure, lastRead;
  std::optional<std::int64_t> lastRowid, stopRowid;
  // Reads rows from `sql` until the end or a damaged page; false when it stopped at damage.
  auto scan = [&](const std::string& sql, std::optional<std::int64_t> from_rowid, bool backward) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(from, sql.c_str(), -1, &s, nullptr) != SQLITE_OK) return false;
    Statement statement(s);
    if (from_rowid) sqlite3_bind_int64(s, 1, *from_rowid);
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
      const std::string orderValue = columnText(s, 0);
      if (table.byRowid) {
        const std::int64_t rowid = sqlite3_column_int64(s, 0);
        if (backward && lastRowid && rowid <= *lastRowid) return true;
        if (!backward && stopRowid && rowid >= *stopRowid) return true;
        if (!backward) lastRowid = rowid;
        if (backward && (!stopRowid || rowid < *stopRowid)) stopRowid = rowid;
      } else if (backward && lastRead && orderValue <= *lastRead) {
        return true;
      } else if (!backward) {
        lastRead = orderValue;
      }
      if (!seen.insert(orderValue).second) continue;
      const int columns = sqlite3_column_count(s);
      for (int i = 1; i < columns; ++i) sqlite3_bind_value(insert.get(), i, sqlite3_column_value(s, i));
      if (sqlite3_step(insert.get()) == SQLITE_DONE && sqlite3_changes(to) > 0) ++copied;
      sqlite3_reset(insert.get());
      sqlite3_clear_bindings(insert.get());
    }
    return rc == SQLITE_DONE;
  };
  if (scan(select + " ORDER BY " + order, std::nullopt, false)) return copied;
  scan(select + " ORDER BY " + order + " DESC", std::nullopt, true);
  if (table.byRowid) {
    // Past a damaged page, one rowid at a time, up to where the backward scan stopped.
    const std::string after = select + " WHERE rowid >= ?1 ORDER BY rowid";
    std::int64_t next = lastRowid ? *lastRowid + 1 : 1;
    const std::int64_t end = stopRowid ? *stopRowid : next + 100000;
    for (int probes = 0; next < end && probes < 200000; ++probes) {
      const std::optional<std::int64_t> before = lastRowid;
      scan(after, next, false);
      next = (lastRowid && lastRowid != before) ? *lastRowid + 1 : next + 1;
    }
  }
  return copied;
}

// Every record still whole on the damaged file's own pages, for the rows the scan through its
// tables could not reach (below a damaged interior page, on a leaf whose header is damaged); rows
// already copied are not copied twice. The names of values whose record broke off (a page of it
// lost) are noted. Returns how many rows were added.
std::size_t salvagePages(const fs::path& source, sqlite3* to, SaveDamage& damage) {
  std::vector<std::string> tableOfPage;
  const std::vector<PageRecord> records = readPageRecords(source, &tableOfPage);
  const auto prepare = [&](const char* sql) {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(to, sql, -1, &s, nullptr);
    return Statement(s);
  };
  Statement value = prepare("INSERT OR IGNORE INTO kv (key, value) VALUES (?1, ?2)");
  Statement count = prepare("INSERT OR IGNORE INTO list (key, count) VALUES (?1, ?2)");
  // As the scan does: a position already taken goes in as a stray, which opening puts in place.
  Statement element = prepare(
      "INSERT OR IGNORE INTO list_element (key, position, bytes) SELECT ?1, CASE WHEN EXISTS (SELECT 1 FROM "
      "list_element WHERE key = ?1 AND position = ?2) THEN -1 - ?4 ELSE ?2 END, ?3 WHERE NOT EXISTS (SELECT "
      "1 "
      "FROM list_element WHERE key = ?1 AND position IN (?2, -1 - ?4) AND bytes = ?3)");
  Statement change = prepare("INSERT OR IGNORE INTO list_change (key, number, changes) VALUES (?1, ?2, ?3)");
  Statement aside =
      prepare("INSERT OR IGNORE INTO set_aside (id, key, bytes, time, reason) VALUES (?1, ?2, ?3, ?4, ?5)");
  Statement present = prepare("SELECT 1 FROM kv WHERE key = ?1");
  if (!value || !count || !element || !change || !aside || !present) return 0;
  std::size_t added = 0;
  const auto run = [&](sqlite3_stmt* s) {
    if (sqlite3_step(s) == SQLITE_DONE && sqlite3_changes(to) > 0) ++added;
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
  };
  const auto text = [](sqlite3_stmt* s, int i, const PageField& f) {
    sqlite3_bind_text64(s, i, f.bytes.data(), f.bytes.size(), SQLITE_STATIC, SQLITE_UTF8);
  };
  const auto blob = [](sqlite3_stmt* s, int i, const PageField& f) {
    if (f.bytes.empty())
      sqlite3_bind_zeroblob(s, i, 0);
    else
      sqlite3_bind_blob64(s, i, f.bytes.data(), f.bytes.size(), SQLITE_STATIC);
  };
  using T = PageField::Type;
  std::set<std::string> broken;
  for (const PageRecord& r : records) {
    const std::vector<PageField>& f = r.fields;
    const auto is = [&](std::size_t i, T type) { return i < f.size() && f[i].type == type; };
    if (!r.tableLeaf && is(0, T::Text)) {
      // A value (the rows of a table without rowids are its index's keys), or a list's count.
      if (!r.whole) {
        broken.insert(f[0].bytes);
      } else if (f.size() == 2 && is(1, T::Blob)) {
        text(value.get(), 1, f[0]);
        blob(value.get(), 2, f[1]);
        run(value.get());
      } else if (f.size() == 2 && is(1, T::Integer)) {
        text(count.get(), 1, f[0]);
        sqlite3_bind_int64(count.get(), 2, f[1].integer);
        run(count.get());
      }
      continue;
    }
    if (!r.tableLeaf || !r.whole) continue;
    if (f.size() == 3 && is(0, T::Text) && is(1, T::Integer) && is(2, T::Blob)) {
      // A record of a list or a row of its changes: the table its page hangs under says which,
      // else what it holds (changes are a list of pairs, a record a dictionary).
      const std::string& table = r.page < tableOfPage.size() ? tableOfPage[r.page] : std::string();
      bool isChange = table == "list_change";
      if (table != "list_change" && table != "list_element") {
        const std::optional<PlistValue> decoded =
            decodeBinaryPlist(reinterpret_cast<const std::uint8_t*>(f[2].bytes.data()), f[2].bytes.size());
        isChange = decoded && decoded->isArray();
      }
      sqlite3_stmt* s = isChange ? change.get() : element.get();
      text(s, 1, f[0]);
      sqlite3_bind_int64(s, 2, f[1].integer);
      blob(s, 3, f[2]);
      if (!isChange) sqlite3_bind_int64(s, 4, r.rowid);
      run(s);
    } else if (f.size() == 5 && is(0, T::Null) && is(1, T::Text) && is(2, T::Blob) &&
               (is(3, T::Real) || is(3, T::Integer)) && is(4, T::Text)) {
      sqlite3_bind_int64(aside.get(), 1, r.rowid);
      text(aside.get(), 2, f[1]);
      blob(aside.get(), 3, f[2]);
      sqlite3_bind_double(aside.get(), 4, is(3, T::Real) ? f[3].real : double(f[3].integer));
      text(aside.get(), 5, f[4]);
      run(aside.get());
    }
  }
  for (const std::string& key : broken) {
    sqlite3_bind_text64(present.get(), 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (sqlite3_step(present.get()) != SQLITE_ROW) damage.valuesLost.push_back(key);
    sqlite3_reset(present.get());
  }
  return added;
}

}  // namespace

// A folder or file removed (or replaced) while the game runs leaves the connection writing into a
// file no path reaches, without an error: all of it would be gone at the next launch. Before each
// commit the path must still lead to the open file; if not, what is committed is written into a
// fresh file at the path (a file found there instead is kept beside it) and the game goes on in
// it. Memory holds the action under way, which the commit then writes.
bool KeyValueStore::Impl::followPath() {
  if (!fileAtPath || fileIdentity(path) == fileAtPath) return true;
  const std::string target = path.string();
  try {
    // A connection still open writes the fresh file first; after a failed reopening it is written.
    if (db) {
      std::error_code ec;
      fs::create_directories(path.parent_path(), ec);
      if (fs::exists(path, ec)) {
        keptAtPath = datedSibling(path, "replaced");
        fs::rename(path, keptAtPath, ec);
      }
      {
        Statement into = prepare("VACUUM INTO ?1");
        sqlite3_bind_text(into.get(), 1, target.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(into.get()) != SQLITE_DONE) fail(sqlite3_extended_errcode(db.get()));
      }
      // The statements go before the connection that made them, and that connection before the
      // new one opens: closing, it folds its log into the file it had and removes that log by its
      // name, which would otherwise be read as the fresh file's.
      for (Statement* made :
           {&upsert, &remove, &insertAside, &selectRow, &upsertList, &removeList, &upsertElement,
            &trimElements, &insertChanges, &removeChanges, &selectElement, &selectElements})
        made->reset();
      db.reset();
    }
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(target.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    db.reset(raw);
    if (rc != SQLITE_OK) fail(rc);
    sqlite3_extended_result_codes(raw, 1);
    exec("PRAGMA locking_mode = EXCLUSIVE");
    exec("PRAGMA busy_timeout = 250");
    exec("PRAGMA journal_mode = WAL");
    exec("PRAGMA synchronous = NORMAL");
    exec("PRAGMA wal_autocheckpoint = 4096");
    exec("PRAGMA journal_size_limit = 1048576");
    prepareStatements();
  } catch (const std::exception& e) {
    // Tried again at the next commit; memory keeps everything meanwhile.
    if (db && !upsert) db.reset();
    lastError = e.what();
    consolePrint(lastError);
    return false;
  }
  fileAtPath = fileIdentity(path);
  notice = "The save file " + quoted(path) +
           " was removed or replaced while you played. Everything played so far is saved there again" +
           (keptAtPath.empty() ? std::string(".")
                               : ", and the file that was there is kept as " + quoted(keptAtPath) + ".");
  keptAtPath.clear();
  consolePrint(notice);
  return true;
}


// A fresh save being filled from a damaged one: its database open, with the save's tables.
class KeyValueStore::Salvage {
 public:
  Salvage(const std::filesystem::path& file, const std::filesystem::path& at) {
    impl_.path = file;
    impl_.openDatabase(at.string());
  }
  sqlite3* db() { return impl_.db.get(); }

 private:
  Impl impl_;
};

// The damaged save's readable rows, copied into a fresh save that then takes its place. The
// damaged file (and its log) was kept as it was beforehand (keepDamagedCopy).
SaveDamage KeyValueStore::salvage(const std::filesystem::path& file, const std::string& problem,
                                  const std::filesystem::path& damagedCopy) {
  SaveDamage damage;
  damage.problem = problem;
  damage.damagedCopy = damagedCopy;
  const bool hasLog = fs::exists(sibling(file, "-wal"));
  const fs::path source = sibling(file, ".salvage-source");
  const fs::path fresh = sibling(file, ".salvage");
  removeWithLog(source);
  removeWithLog(fresh);
  try {
    fs::copy_file(file, source);
    if (hasLog) fs::copy_file(sibling(file, "-wal"), sibling(source, "-wal"));
  } catch (const fs::filesystem_error& e) {
    removeWithLog(source);
    throw StoreError("The save file " + quoted(file) + " is damaged, and there is no room to mend it (" +
                     e.code().message() + "). It has been left untouched; a copy is in " +
                     quoted(damagedCopy) + ". Free some disk space, then start Lumora again, " + kElsewhere +
                     ".");
  }
  mendHeader(source, hasLog);
  {
    sqlite3* raw = nullptr;
    sqlite3_open_v2(source.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    Database from(raw);
    sqlite3_exec(raw, "PRAGMA locking_mode = EXCLUSIVE", nullptr, nullptr, nullptr);
    // Damaged rows are read as far as they go, never trusted to steer a write.
    sqlite3_exec(raw, "PRAGMA writable_schema = ON", nullptr, nullptr, nullptr);
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    Salvage target(file, fresh);
    sqlite3_exec(target.db(), "BEGIN", nullptr, nullptr, nullptr);
    for (const SalvagedTable& table : kSalvagedTables)
      damage.rowsRecovered += salvageTable(raw, target.db(), table);
    damage.rowsRecovered += salvagePages(source, target.db(), damage);
    if (sqlite3_exec(target.db(), "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
      const std::string why = sqlite3_errmsg(target.db());
      removeWithLog(source);
      removeWithLog(fresh);
      throw StoreError("The save file " + quoted(file) +
                       " is damaged, and what could be read of it could not be " + "written (" + why +
                       "). It has been left untouched; a copy is in " + quoted(damagedCopy) +
                       ". Free some disk space, then start Lumora again, " + kElsewhere + ".");
    }
  }
  removeWithLog(source);
  syncPath(fresh);
  // The damaged file's log belongs to it alone, and is kept in the copy.
  std::error_code ignored;
  fs::remove(sibling(file, "-wal"), ignored);
  fs::remove(sibling(file, "-shm"), ignored);
  fs::rename(fresh, file);
  syncPath(file.parent_path().empty() ? fs::path(".") : file.parent_path());
  consolePrint("The save file " + quoted(file) + " was damaged (" + problem + "); it is kept as " +
               quoted(damage.damagedCopy) + " and " + std::to_string(damage.rowsRecovered) +
               " rows that still read went on in a fresh save.");
  return damage;
}

// Whether the save file read alone, without the log beside it, is a whole save of ours: read
// from a scratch copy, so that neither the file nor its log is touched.
bool KeyValueStore::fileAloneIsGood(const std::filesystem::path& file) {
  const fs::path check = sibling(file, ".check");
  removeWithLog(check);
  std::error_code ec;
  fs::copy_file(file, check, ec);
  bool good = false;
  if (!ec) {
    Impl probe;
    probe.path = file;
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(check.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    probe.db.reset(raw);
    if (rc == SQLITE_OK) {
      sqlite3_extended_result_codes(raw, 1);
      sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
      try {
        probe.exec("PRAGMA locking_mode = EXCLUSIVE");
        probe.checkOrCreateSchema(false);
        probe.checkIntegrity(false);  // the file alone, every index entry included
        good = probe.pragmaInteger("PRAGMA application_id") == kApplicationId;
      } catch (const StoreError&) {
      }
    }
  }
  removeWithLog(check);
  return good;
}

std::unique_ptr<KeyValueStore> KeyValueStore::open(const std::filesystem::path& file) {
  std::error_code ec;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
  if (ec) {
    throw StoreError("The folder of the save file " + quoted(file) + " cannot be created (" + ec.message() +
                     "). Check its permissions, " + kElsewhere + ".");
  }
  if (fs::is_directory(file, ec)) {
    throw StoreError("The save file " + quoted(file) + " is a folder, not a file. Move it away, " +
                     kElsewhere + ".");
  }
  if (!fs::exists(file)) {
    createSave(file);
  } else if (fs::file_size(file, ec) == 0 && !ec) {
    // Where a save was, something emptied it: starting afresh would hide that it is gone.
    throw StoreError(
        "The save file " + quoted(file) +
        " is empty: the save that was there is gone (a copy or a disk that failed can do this). "
        "It has been left untouched. Put the save back from a backup, or move the empty file away "
        "to start a new career, " +
        kElsewhere + ".");
  }
  SaveDamage found;
  // The save keeps a write-ahead log: a rollback journal beside it is another file's, and played
  // back it would write that file's pages into the save.
  if (fs::exists(sibling(file, "-journal")) && inWalMode(file))
    found.logSetAside = moveLogAside(file, "-journal");
  if (looksLikeOurSave(file) && logIsNotTheFilesOwn(file)) found.logSetAside = moveLogAside(file, "-wal");
  return openExisting(file, std::move(found));
}

std::unique_ptr<KeyValueStore> KeyValueStore::openExisting(const std::filesystem::path& file,
                                                           SaveDamage found) {
  std::unique_ptr<KeyValueStore> store(new KeyValueStore());
  store->impl_->path = file;
  store->impl_->damage = found;
  std::string problem;
  bool foreign = false;
  try {
    store->impl_->openDatabase(file.string());
    return store;
  } catch (const ForeignFile&) {
    // Another database's log over our save reads as that database: the file alone is ours.
    foreign = fs::exists(sibling(file, "-wal")) && looksLikeOurSave(file);
    if (!foreign) {
      store->impl_.reset();
      throw;
    }
  } catch (const SqliteFailure& e) {
    if (!isDamage(e.code) || !looksLikeOurSave(file)) {
      store->impl_.reset();
      throw;
    }
    problem = e.detail;
  } catch (...) {
    // Closed as it stands: nothing is written into a file that did not open whole.
    store->impl_.reset();
    throw;
  }
  // A log that is not the file's own (another database's, or one left by another copy of the
  // save) is moved aside, never played into the save; the file then opens alone.
  if (fs::exists(sibling(file, "-wal")) && (foreign || fileAloneIsGood(file))) {
    store->impl_.reset();
    found.logSetAside = moveLogAside(file, "-wal");
    return openExisting(file, std::move(found));
  }
  // The damaged file is copied as it is, with its log, before the connection that read it closes.
  const fs::path copy = keepDamagedCopy(file);
  store->impl_ = std::make_unique<Impl>();
  store->impl_->path = file;
  SaveDamage damage = salvage(file, problem, copy);
  damage.logSetAside = found.logSetAside;
  store->impl_->damage = std::move(damage);
  store->impl_->openDatabase(file.string());
  return store;
}

// A new save appears whole or not at all: made beside its place, then moved in.
void KeyValueStore::createSave(const std::filesystem::path& file) {
  const fs::path next = sibling(file, ".new");
  removeWithLog(next);
  // A log left without its file belongs to no save we can open: kept aside, never replayed.
  for (const char* suffix : {"-wal", "-journal"}) {
    const fs::path log = sibling(file, suffix);
    if (fs::exists(log)) {
      std::error_code ignored;
      fs::rename(log, datedSibling(file, std::string("orphaned") + suffix), ignored);
    }
  }
  {
    KeyValueStore fresh;
    fresh.impl_->path = file;
    fresh.impl_->openDatabase(next.string());
    fresh.impl_.reset();
  }
  syncPath(next);
  fs::rename(next, file);
  syncPath(file.parent_path().empty() ? fs::path(".") : file.parent_path());
}

std::unique_ptr<KeyValueStore> KeyValueStore::openInMemory() {
  std::unique_ptr<KeyValueStore> store(new KeyValueStore());
  store->impl_->openDatabase(":memory:");
  return store;
}

std::unique_ptr<KeyValueStore> KeyValueStore::openScratch() {
  std::unique_ptr<KeyValueStore> store(new KeyValueStore());
  // SQLite's own temporary database: an empty name.
  store->impl_->openDatabase("");
  return store;
}

const std::filesystem::path& KeyValueStore::path() const {
  return impl_->path;
}

std::optional<PlistValue> KeyValueStore::valueForKey(const std::string& key) const {
  const PlistValue* v = impl_->find(key);
  return v ? std::optional<PlistValue>(*v) : std::nullopt;
}

const PlistValue* KeyValueStore::find(const std::string& key) const {
  return impl_->find(key);
}

bool KeyValueStore::hasKey(const std::string& key) const {
  return impl_->find(key) != nullptr;
}

std::optional<PlistData> KeyValueStore::rawBytesForKey(const std::string& key) const {
  if (auto list = impl_->lists.find(key); list != impl_->lists.end()) {
    // As the key would be stored whole; elements that are no property list, as they are.
    if (const PlistValue* whole = impl_->wholeList(key, list->second)) return encodeBinaryPlist(*whole);
    impl_->holdAll(key, list->second);
    PlistArray kept(list->second.elements.begin(), list->second.elements.end());
    return encodeBinaryPlist(PlistValue(std::move(kept)));
  }
  if (impl_->dirty.count(key) != 0) {
    const PlistValue* v = impl_->find(key);
    return v ? std::optional<PlistData>(encodeBinaryPlist(*v)) : std::nullopt;
  }
  sqlite3_stmt* s = impl_->selectRow.get();
  sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  std::optional<PlistData> out;
  if (sqlite3_step(s) == SQLITE_ROW) {
    const auto* blob = static_cast<const std::uint8_t*>(sqlite3_column_blob(s, 0));
    out = PlistData(blob, blob + sqlite3_column_bytes(s, 0));
  }
  sqlite3_reset(s);
  sqlite3_clear_bindings(s);
  return out;
}

std::int64_t KeyValueStore::integerForKey(const std::string& key) const {
  const PlistValue* v = impl_->find(key);
  if (v == nullptr) return 0;
  if (auto i = v->asInteger()) return *i;
  if (auto d = v->asReal()) return toInt64Saturating(*d);
  if (auto b = v->asBool()) return *b ? 1 : 0;
  if (auto s = v->asString()) return integerFromText(*s);
  return 0;
}

double KeyValueStore::doubleForKey(const std::string& key) const {
  const PlistValue* v = impl_->find(key);
  if (v == nullptr) return 0.0;
  if (auto d = v->asReal()) return *d;
  if (auto i = v->asInteger()) return static_cast<double>(*i);
  if (auto b = v->asBool()) return *b ? 1.0 : 0.0;
  if (auto s = v->asString()) return doubleFromText(*s);
  return 0.0;
}

bool KeyValueStore::boolForKey(const std::string& key) const {
  const PlistValue* v = impl_->find(key);
  if (v == nullptr) return false;
  if (auto b = v->asBool()) return *b;
  if (auto i = v->asInteger()) return *i != 0;
  if (auto d = v->asReal()) return *d != 0.0 && !isNotANumber(*d);
  if (auto s = v->asString()) return boolFromText(*s);
  return false;
}

std::optional<std::string> KeyValueStore::stringForKey(const std::string& key) const {
  const PlistValue* v = impl_->find(key);
  if (v == nullptr) return std::nullopt;
  if (auto s = v->asString()) return *s;
  if (auto i = v->asInteger()) return std::to_string(*i);
  if (auto d = v->asReal()) return textFromDouble(*d);
  if (auto b = v->asBool()) return std::string(*b ? "1" : "0");
  return std::nullopt;
}

std::optional<PlistData> KeyValueStore::dataForKey(const std::string& key) const {
  const PlistValue* v = impl_->find(key);
  return v && v->isData() ? std::optional<PlistData>(*v->asData()) : std::nullopt;
}

std::optional<PlistArray> KeyValueStore::arrayForKey(const std::string& key) const {
  const PlistValue* v = impl_->find(key);
  return v && v->isArray() ? std::optional<PlistArray>(*v->asArray()) : std::nullopt;
}

std::optional<PlistDictionary> KeyValueStore::dictionaryForKey(const std::string& key) const {
  const PlistValue* v = impl_->find(key);
  return v && v->isDictionary() ? std::optional<PlistDictionary>(*v->asDictionary()) : std::nullopt;
}

void KeyValueStore::setInteger(std::int64_t value, const std::string& key) {
  setObject(PlistValue(value), key);
}
void KeyValueStore::setDouble(double value, const std::string& key) {
  setObject(PlistValue(value), key);
}
void KeyValueStore::setBool(bool value, const std::string& key) {
  setObject(PlistValue(value), key);
}
void KeyValueStore::setString(const std::string& value, const std::string& key) {
  setObject(PlistValue(value), key);
}
void KeyValueStore::setData(const PlistData& value, const std::string& key) {
  setObject(PlistValue(value), key);
}

void KeyValueStore::setObject(const PlistValue& value, const std::string& key) {
  if (value.isNull()) {
    removeObjectForKey(key);
    return;
  }
  impl_->lists.erase(key);
  impl_->values.insert_or_assign(key, value);
  impl_->changed(key);
}

void KeyValueStore::setObject(PlistValue&& value, const std::string& key) {
  if (value.isNull()) {
    removeObjectForKey(key);
    return;
  }
  impl_->lists.erase(key);
  impl_->values.insert_or_assign(key, std::move(value));
  impl_->changed(key);
}

void KeyValueStore::removeObjectForKey(const std::string& key) {
  const bool present = (impl_->values.erase(key) + impl_->lists.erase(key)) != 0;
  if (present) impl_->changed(key);
}

std::vector<std::string> KeyValueStore::allKeys() const {
  std::vector<std::string> keys;
  keys.reserve(impl_->values.size() + impl_->lists.size());
  for (const auto& entry : impl_->values) keys.push_back(entry.first);
  for (const auto& entry : impl_->lists) keys.push_back(entry.first);
  std::sort(keys.begin(), keys.end());
  return keys;
}

void KeyValueStore::resizeElements(const std::string& key, std::size_t count) {
  auto found = impl_->lists.find(key);
  if (found == impl_->lists.end()) {
    impl_->values.erase(key);
    found = impl_->lists.emplace(key, ElementList{}).first;
    found->second.fresh = true;
  }
  ElementList& list = found->second;
  const std::size_t before = list.elements.size();
  if (count < before) {
    // Changes to the elements cut off go with them; the change rows naming them are dropped.
    list.unfolded.erase(list.unfolded.lower_bound(count), list.unfolded.end());
    std::erase_if(list.newChanges, [&](const auto& change) { return change.first >= count; });
    for (std::size_t position : list.changedInRows) list.compact = list.compact || position >= count;
  }
  list.elements.resize(count);
  list.inSave.resize(count);
  for (std::size_t position = before; position < count; ++position) list.changed.insert(position);
  list.whole.reset();
  list.wholeFailed = false;
  // Written when the action ends: the new elements are set by then.
  impl_->dirty.insert(key);
}

void KeyValueStore::setElement(const std::string& key, std::size_t position, PlistData bytes) {
  auto found = impl_->lists.find(key);
  if (found == impl_->lists.end() || position >= found->second.elements.size()) {
    throw std::out_of_range("KeyValueStore::setElement: \"" + key + "\" has no element " +
                            std::to_string(position));
  }
  ElementList& list = found->second;
  list.elements[position] = std::move(bytes);
  list.inSave[position] = false;
  list.changed.insert(position);
  // The element written whole overrides its changes; change rows in the database would not.
  list.unfolded.erase(position);
  std::erase_if(list.newChanges, [&](const auto& change) { return change.first == position; });
  if (list.changedInRows.count(position) != 0) list.compact = true;
  list.whole.reset();
  list.wholeFailed = false;
  impl_->changed(key);
}

void KeyValueStore::changeElement(const std::string& key, std::size_t position, PlistData changes) {
  auto found = impl_->lists.find(key);
  if (found == impl_->lists.end() || position >= found->second.elements.size() ||
      !Impl::isSet(found->second, position)) {
    throw std::out_of_range("KeyValueStore::changeElement: \"" + key + "\" has no element " +
                            std::to_string(position));
  }
  ElementList& list = found->second;
  list.unfolded[position].push_back(changes);
  list.newChanges.emplace_back(position, std::move(changes));
  list.whole.reset();
  list.wholeFailed = false;
  impl_->changed(key);
}

std::optional<std::size_t> KeyValueStore::elementCount(const std::string& key) const {
  auto found = impl_->lists.find(key);
  if (found == impl_->lists.end()) return std::nullopt;
  return found->second.elements.size();
}

bool KeyValueStore::hasElement(const std::string& key, std::size_t position) const {
  auto found = impl_->lists.find(key);
  return found != impl_->lists.end() && position < found->second.elements.size() &&
         Impl::isSet(found->second, position);
}

bool KeyValueStore::readElements(const std::string& key,
                                 const std::function<void(std::span<const std::uint8_t>)>& read,
                                 bool unfolded) const {
  auto found = impl_->lists.find(key);
  if (found == impl_->lists.end()) return false;
  if (!unfolded) impl_->fold(key, found->second);
  impl_->readList(key, found->second, [&](std::size_t, const std::uint8_t* bytes, std::size_t size) {
    read(std::span<const std::uint8_t>(bytes, size));
  });
  return true;
}

const std::vector<PlistData>* KeyValueStore::elements(const std::string& key) const {
  auto found = impl_->lists.find(key);
  if (found == impl_->lists.end()) return nullptr;
  impl_->holdAll(key, found->second);
  impl_->fold(key, found->second);
  return &found->second.elements;
}

std::vector<std::size_t> KeyValueStore::elementsToWriteWhole(const std::string& key) const {
  auto found = impl_->lists.find(key);
  if (found == impl_->lists.end() || found->second.changeRowBytes < kChangeRowsBudget) return {};
  const ElementList& list = found->second;
  std::vector<std::size_t> positions(list.changedInRows.begin(), list.changedInRows.end());
  for (const auto& change : list.newChanges) positions.push_back(change.first);
  std::sort(positions.begin(), positions.end());
  positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
  std::erase_if(positions, [&](std::size_t p) { return p >= list.elements.size() || !Impl::isSet(list, p); });
  return positions;
}

const std::vector<PlistData>* KeyValueStore::elementsUnfolded(const std::string& key) const {
  auto found = impl_->lists.find(key);
  if (found == impl_->lists.end()) return nullptr;
  impl_->holdAll(key, found->second);
  return &found->second.elements;
}

bool KeyValueStore::synchronize() {
  if (impl_->actionDepth > 0) return impl_->lastError.empty();
  return impl_->commit();
}

void KeyValueStore::beginAction() {
  ++impl_->actionDepth;
}

void KeyValueStore::endAction() {
  if (impl_->actionDepth == 0) return;
  if (--impl_->actionDepth == 0) impl_->commit();
}

bool KeyValueStore::inAction() const {
  return impl_->actionDepth > 0;
}

void KeyValueStore::setBeforeCommit(std::function<void()> hook) {
  impl_->beforeCommit = std::move(hook);
}

void KeyValueStore::setWriteObserver(std::function<void(const std::string&)> observer) {
  impl_->writeObserver = std::move(observer);
}

void KeyValueStore::setAside(const std::string& key, const PlistData& bytes, const std::string& reason) {
  impl_->pendingAside.push_back({key, bytes, wallSeconds(), reason});
  impl_->damage.setAside.push_back(impl_->pendingAside.back());
  if (impl_->actionDepth == 0) impl_->commit();
}

std::vector<SetAsideValue> KeyValueStore::setAsideValues() const {
  std::vector<SetAsideValue> out;
  Statement s = impl_->prepare("SELECT key, bytes, time, reason FROM set_aside ORDER BY id");
  while (sqlite3_step(s.get()) == SQLITE_ROW) {
    SetAsideValue v;
    v.key = columnText(s.get(), 0);
    const auto* blob = static_cast<const std::uint8_t*>(sqlite3_column_blob(s.get(), 1));
    v.bytes.assign(blob, blob + sqlite3_column_bytes(s.get(), 1));
    v.time = sqlite3_column_double(s.get(), 2);
    v.reason = columnText(s.get(), 3);
    out.push_back(std::move(v));
  }
  out.insert(out.end(), impl_->pendingAside.begin(), impl_->pendingAside.end());
  return out;
}

const SaveDamage& KeyValueStore::damage() const {
  return impl_->damage;
}

void KeyValueStore::noteMended(std::string note) {
  impl_->damage.mended.push_back(std::move(note));
}

void KeyValueStore::setSyncEachCommit(bool sync) {
  impl_->exec(sync ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL");
}

const std::string& KeyValueStore::lastError() const {
  return impl_->lastError;
}

std::string KeyValueStore::takeNotice() {
  return std::exchange(impl_->notice, std::string());
}

std::uint64_t KeyValueStore::committedTransactions() const {
  return impl_->transactions;
}

bool KeyValueStore::checkpoint() {
  // A disk that refused the last commit is not asked for more writes; the checkpoint stays due
  // until a commit goes through again.
  if (impl_->actionDepth > 0 || !impl_->lastError.empty()) return false;
  impl_->checkpointDue = false;
  // The log is emptied too: it holds only what came after the last checkpoint.
  return sqlite3_wal_checkpoint_v2(impl_->db.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) ==
         SQLITE_OK;
}

void KeyValueStore::checkpointSoon() {
  impl_->checkpointDue = true;
}

bool KeyValueStore::checkpointDue() const {
  return impl_->checkpointDue;
}

std::filesystem::path defaultDataDirectory() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // Relative values are invalid for XDG_DATA_HOME and are ignored.
  if (xdg != nullptr && xdg[0] == '/') return std::filesystem::path(xdg) / "lumora";
  const char* home = std::getenv("HOME");
  std::string homeDir = home != nullptr ? home : "";
  if (homeDir.empty()) {
    if (const passwd* pw = getpwuid(getuid()); pw != nullptr && pw->pw_dir != nullptr) homeDir = pw->pw_dir;
  }
  if (homeDir.empty()) return std::filesystem::current_path() / "lumora-data";
  return std::filesystem::path(homeDir) / ".local" / "share" / "lumora";
}

}  // namespace lumora
