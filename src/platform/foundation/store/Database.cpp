#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <future>
#include <limits>
#include <string_view>
#include <system_error>

#include "platform/foundation/Console.hpp"
#include "platform/foundation/store/SqlitePages.hpp"
#include "platform/foundation/store/StoreImpl.hpp"

namespace lumora {
namespace store {

double wallSeconds() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::string quoted(const std::filesystem::path& file) {
  return "\"" + file.string() + "\"";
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

bool isDamage(int code) {
  return (code & 0xFF) == SQLITE_CORRUPT || (code & 0xFF) == SQLITE_NOTADB;
}

}  // namespace store

using namespace store;

namespace {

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

// A file as the system knows it, whatever path reaches it; nothing when the path reaches none.
std::optional<std::pair<dev_t, ino_t>> fileIdentity(const std::filesystem::path& file) {
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0) return std::nullopt;
  return std::pair{st.st_dev, st.st_ino};
}

// The file's header says it keeps a write-ahead log: switching to one would write it.
bool keepsALog(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  char header[20] = {};
  in.read(header, sizeof header);
  return in.gcount() == sizeof header && header[18] == 2 && header[19] == 2;
}

}  // namespace

Statement KeyValueStore::Impl::prepare(const char* sql) {
  sqlite3_stmt* s = nullptr;
  const int rc = sqlite3_prepare_v3(db.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr);
  if (rc != SQLITE_OK) fail(rc);
  return Statement(s);
}

[[noreturn]] void KeyValueStore::Impl::fail(int rc) const {
  failWith(rc, sqlite3_errmsg(db.get()));
}

[[noreturn]] void KeyValueStore::Impl::failWith(int rc, std::string detail) const {
  if (isDamage(rc)) {
    // The engine's words go to the log; the player reads plain ones. An unsettled opening says
    // nothing: the opening from the start that follows says it.
    if (!unsettled) consolePrint("The save file " + quoted(path) + ": " + detail);
    detail = "parts of the file could not be read";
  }
  throw SqliteFailure(describeFailure(path.empty() ? ":memory:" : path, rc, detail), rc, detail);
}

void KeyValueStore::Impl::exec(const char* sql) {
  const int rc = sqlite3_exec(db.get(), sql, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) fail(rc);
}

std::int64_t KeyValueStore::Impl::pragmaInteger(const char* sql) {
  Statement s = prepare(sql);
  const int rc = sqlite3_step(s.get());
  if (rc != SQLITE_ROW) fail(rc);
  return sqlite3_column_int64(s.get(), 0);
}

bool KeyValueStore::Impl::hasTable(const char* name) {
  Statement s = prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1");
  sqlite3_bind_text(s.get(), 1, name, -1, SQLITE_STATIC);
  return sqlite3_step(s.get()) == SQLITE_ROW;
}

void KeyValueStore::Impl::openDatabase(const std::string& location, bool mayLeaveChecksRunning) {
  // A clean close folds the log into the file and removes it: a log left beside the file
  // means the game was killed, crashed or lost its power since. A log too short to hold a page
  // (emptied by the checkpoint after a week's end, nothing written since) leaves the file whole
  // and on the disk, as a clean close does.
  constexpr std::uintmax_t kShortestLogWithAPage = 32 + 24 + 512;
  std::error_code noLog;
  const std::uintmax_t logSize = std::filesystem::file_size(location + "-wal", noLog);
  const bool closedCleanly = location == ":memory:" || noLog || logSize < kShortestLogWithAPage;
  // Read before the connection opens: closing a file drops every lock this program holds on it.
  const bool inWalMode = mayLeaveChecksRunning && closedCleanly && keepsALog(location);
  // A header field out of range (a damaged header) is damage before the engine reads it: it
  // would refuse the file as one of another format, or take a writable file as read-only and
  // fail every save after as if the file's permissions were at fault.
  if (headerOutOfRange(location)) failWith(SQLITE_CORRUPT, "a field of the file's header is out of range");
  sqlite3* raw = nullptr;
  // Each connection is used by one thread at a time (a checker's by its own until joined): the
  // engine need not lock it around every call, hundreds of thousands in the launch's pass.
  const int rc =
      sqlite3_open_v2(location.c_str(), &raw,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, gatheringFiles());
  db.reset(raw);
  if (rc != SQLITE_OK) fail(rc);
  sqlite3_extended_result_codes(db.get(), 1);
  // Closing must not move a log into the file before the file and its log are known to be this
  // save, whole: a foreign log would overwrite it, a damaged one spread its damage.
  sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  // Opened read-only without an error of its own: the reason is the disk, or else the file's
  // permissions.
  if (sqlite3_db_readonly(db.get(), "main") == 1) {
    if (onReadOnlyDisk(location))
      throw StoreError("The disk of the save file " + quoted(path) +
                       " is read-only, so the save cannot be written. It has been left untouched. Make the "
                       "disk writable again, " +
                       kElsewhere + ".");
    throw StoreError(describeFailure(path, SQLITE_READONLY, "the file is read-only"));
  }
  // One process owns the save: exclusive locking keeps a second copy of the game out
  // and lets WAL work without a shared-memory file.
  exec("PRAGMA locking_mode = EXCLUSIVE");
  exec("PRAGMA busy_timeout = 250");
  if (beforeMovedIn) exec("PRAGMA synchronous = OFF");  // its tables are made before the log
  // The file is read through the engine's small page cache, never mapped: the check reads every
  // page of it, and mapped pages would count as the game's memory, a long career's whole file.
  // Recognise the file before changing anything in it: a foreign database stays as it was,
  // and a damaged save is copied aside as it was.
  checkOrCreateSchema(false);
  const bool onDisk = location != ":memory:" && !location.empty();
  // Unsettled only when nothing is written before the checks end: the tables are of this
  // version and the file keeps its log already.
  const std::int64_t version = pragmaInteger("PRAGMA user_version");
  if (inWalMode && onDisk && (version == kSchemaVersion || version == kUnpackedChangesVersion)) {
    pageChecker = openFileAlone(location);
    indexChecker = openFileAlone(location);
    if (pageChecker && indexChecker) {
      try {
        openUnsettled(location);
        return;
      } catch (...) {
      }
      // Whatever stopped it is found, and said, by the opening from the start.
      closeConnections();
      Impl fresh;
      fresh.path = path;
      fresh.damage = fresh.foundBeforeOpening = foundBeforeOpening;
      *this = std::move(fresh);
      openDatabase(location);
      return;
    }
  }
  checkIntegrity(closedCleanly, closedCleanly && onDisk ? location : std::string());
  sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  setUpAndRead(location, false);
  // What opening set aside or mended is written before the game reads anything.
  if (!dirty.empty() || !pendingAside.empty() || !strayChanges.empty() || strayKeyRows) commit();
}

void KeyValueStore::Impl::setUpAndRead(const std::string& location, bool listsAsCounted) {
  Statement journal = prepare("PRAGMA journal_mode = WAL");
  const int jrc = sqlite3_step(journal.get());
  if (jrc != SQLITE_ROW) fail(jrc);
  journal.reset();
  // Syncs only at checkpoints: the game checkpoints after each week's end and when it is hidden
  // or closed, the store when the log grows long (applySyncs).
  applySyncs();
  limitLogWrites();
  // Holds the save against another copy of the game from the start; tables of this version
  // (as an unsettled opening's are) need nothing written.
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
  checkValueKeys();
  if (listsAsCounted) takeListsAsCounted();
  loadLists();
  loadChanges();
  if (location == path.string()) fileAtPath = fileIdentity(path);
}

// The checks joined, the statements, the connection and then the checkers closed.
void KeyValueStore::Impl::closeConnections() {
  if (pagesChecked.valid()) pagesChecked.wait();
  if (indexesChecked.valid()) indexesChecked.wait();
  finalizeStatements();
  db.reset();
  pageChecker.reset();
  indexChecker.reset();
}

// The file opened from the start, as if nothing had been read: the layer above keeps its hooks
// and the action it has under way.
void KeyValueStore::Impl::openAgain() {
  auto hook = std::move(beforeCommit);
  auto observer = std::move(writeObserver);
  const int depth = actionDepth;
  const std::filesystem::path file = path;
  const SaveDamage found = foundBeforeOpening;
  closeConnections();
  std::unique_ptr<Impl> fresh;
  openFile(fresh, file, found, false);
  *this = std::move(*fresh);
  beforeCommit = std::move(hook);
  writeObserver = std::move(observer);
  actionDepth = depth;
}

// The log kept at most a megabyte long after a checkpoint. The system's engine is built to write
// over every page a commit frees with zeros, each one more page in the log: a long career's week
// frees a few (a value written again over its old pages, a leaf moved), and a close that writes
// its lists whole a hundred or more. Data a commit drops is still wiped from the pages it writes
// anyway.
void KeyValueStore::Impl::limitLogWrites() {
  exec("PRAGMA journal_size_limit = 1048576");
  exec("PRAGMA secure_delete = FAST");
}

void KeyValueStore::Impl::finalizeStatements() {
  for (Statement* made :
       {&beginWrites, &commitWrites, &upsert, &remove, &insertAside, &selectRow, &upsertList, &removeList,
        &trimElements, &insertChanges, &removeChanges, &selectElement, &selectElements, &addValueKey[0],
        &addValueKey[1], &dropValueKey[0], &dropValueKey[1]})
    made->reset();
  for (Statement& made : writeElementRows) made.reset();
}

void KeyValueStore::Impl::prepareStatements() {
  beginWrites = prepare("BEGIN IMMEDIATE");
  commitWrites = prepare("COMMIT");
  upsert = prepare(
      "INSERT INTO kv (key, value) VALUES (?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value");
  remove = prepare("DELETE FROM kv WHERE key = ?1");
  insertAside = prepare("INSERT INTO set_aside (key, bytes, time, reason) VALUES (?1, ?2, ?3, ?4)");
  selectRow = prepare("SELECT value FROM kv WHERE key = ?1");
  upsertList = prepare(
      "INSERT INTO list (key, count) VALUES (?1, ?2) ON CONFLICT(key) DO UPDATE SET count = "
      "excluded.count");
  removeList = prepare("DELETE FROM list WHERE key = ?1");
  for (std::size_t i = 0; i < writeElementRows.size(); ++i) {
    std::string sql = "INSERT INTO list_element (key, position, bytes) VALUES ";
    for (std::size_t row = 0; row < (std::size_t{1} << i); ++row)
      sql += (row == 0 ? "(?1, ?" : ", (?1, ?") + std::to_string(2 * row + 2) + ", ?" +
             std::to_string(2 * row + 3) + ")";
    writeElementRows[i] =
        prepare((sql + " ON CONFLICT(key, position) DO UPDATE SET bytes = excluded.bytes").c_str());
  }
  // Also rows whose position a damaged file made no whole number inside the list.
  trimElements = prepare(
      "DELETE FROM list_element WHERE key = ?1 AND NOT (typeof(position) = 'integer' AND position >= 0 AND "
      "position < ?2)");
  insertChanges = prepare("INSERT INTO list_change (key, number, changes) VALUES (?1, ?2, ?3)");
  removeChanges = prepare("DELETE FROM list_change WHERE key = ?1");
  selectElement = prepare("SELECT bytes FROM list_element WHERE key = ?1 AND position = ?2");
  selectElements = prepare("SELECT position, bytes FROM list_element WHERE key = ?1 ORDER BY position");
}

void KeyValueStore::Impl::checkOrCreateSchema(bool create) {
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
  // A save of a version before the lists has no list tables: with them, the number is damaged.
  if (version < 2 && (hasTable("list") || hasTable("list_element")))
    throw SqliteFailure(name, SQLITE_CORRUPT, "the file's version number is damaged");
  if (version < 2 && create) {
    createListTables();
    exec("PRAGMA user_version = 2");
  } else if (version >= 2 && (!hasTable("list") || !hasTable("list_element"))) {
    fail(SQLITE_CORRUPT);
  }
  if (version < 3 && create) {
    createChangeTable();
  } else if (version >= 3 && !hasTable("list_change")) {
    fail(SQLITE_CORRUPT);
  }
  // Version 4 only packs the change rows it writes: a save of version 3 reads as it is, and is
  // marked 4 when it first holds a packed row (writeRows).
  if (version < kUnpackedChangesVersion && create)
    exec(("PRAGMA user_version = " + std::to_string(kSchemaVersion)).c_str());
  unpackedChangesVersion = version == kUnpackedChangesVersion;
}

void KeyValueStore::Impl::createListTables() {
  exec("CREATE TABLE list (key TEXT PRIMARY KEY NOT NULL, count INTEGER NOT NULL) WITHOUT ROWID");
  // A rowid table: an element (often near a kilobyte) stays on its page, where a table
  // without rowids would spill most of it to an overflow page of its own.
  exec(
      "CREATE TABLE list_element (key TEXT NOT NULL, position INTEGER NOT NULL, bytes BLOB NOT NULL, "
      "PRIMARY KEY (key, position))");
}

// Small changes to single elements of a list, one row per list and commit: a long career
// changes a few entries of hundreds of records every week.
void KeyValueStore::Impl::createChangeTable() {
  exec(
      "CREATE TABLE IF NOT EXISTS list_change (key TEXT NOT NULL, number INTEGER NOT NULL, changes BLOB "
      "NOT NULL, "
      "PRIMARY KEY (key, number))");
}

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
        // Written with the syncs of a checkpoint: it holds everything committed so far.
        exec("PRAGMA synchronous = NORMAL");
        Statement into = prepare("VACUUM INTO ?1");
        sqlite3_bind_text(into.get(), 1, target.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(into.get()) != SQLITE_DONE) fail(sqlite3_extended_errcode(db.get()));
      }
      // The statements go before the connection that made them, and that connection before the
      // new one opens: closing, it folds its log into the file it had and removes that log by its
      // name, which would otherwise be read as the fresh file's.
      finalizeStatements();
      db.reset();
    }
    sqlite3* raw = nullptr;
    const int rc =
        sqlite3_open_v2(target.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, gatheringFiles());
    db.reset(raw);
    if (rc != SQLITE_OK) fail(rc);
    sqlite3_extended_result_codes(raw, 1);
    exec("PRAGMA locking_mode = EXCLUSIVE");
    exec("PRAGMA busy_timeout = 250");
    exec("PRAGMA journal_mode = WAL");
    applySyncs();
    limitLogWrites();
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

bool KeyValueStore::checkBeforeClosing() {
  impl_->settle();
  Impl& s = *impl_;
  if (s.path.empty() || !s.db || s.actionDepth > 0 || !s.lastError.empty()) return s.lastError.empty();
  if (!s.checkpointLog()) return false;
  PageCheck found;
  if (Database alone = openFileAlone(s.path.string()))
    found = checkPages(alone.get(), "PRAGMA quick_check(5)");
  if (found.rc == SQLITE_DONE && found.problems.empty()) return true;
  consolePrint("The check of the save file " + quoted(s.path) +
               " at close found: " + (found.problems.empty() ? found.error : found.problems));
  return s.startAfresh() && s.commit() && s.checkpointLog();
}

// A long career frees many pages (lists rewritten, change rows dropped); they are reused,
// but the file never shrinks by itself. At close, once a third of it is free, it is written
// again without them, in one transaction: a game killed meanwhile keeps the file as it was.
void KeyValueStore::Impl::vacuumIfMuchIsFree() {
  if (path.empty() || !lastError.empty()) return;
  const std::int64_t pages = pragmaInteger("PRAGMA page_count");
  const std::int64_t free = pragmaInteger("PRAGMA freelist_count");
  if (free * 3 <= pages) return;
  sqlite3_exec(db.get(), "VACUUM", nullptr, nullptr, nullptr);
}

}  // namespace lumora
