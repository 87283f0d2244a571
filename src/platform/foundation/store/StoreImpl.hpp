#pragma once

// What the store's files share: the database handle, the failures that opening tells apart, the
// lists as memory holds them, and the store's state (KeyValueStore::Impl). Private to the store.

#include <sqlite3.h>
#include <sys/types.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/foundation/KeyValueStore.hpp"
#include "platform/foundation/store/ChangeRows.hpp"

namespace lumora {
namespace store {

namespace fs = std::filesystem;

// "LMRA": marks a database as ours, so another program's SQLite file is recognised as foreign.
constexpr int kApplicationId = 0x4C4D5241;
// 2: lists kept element by element (tables "list" and "list_element"). A version-1 save is
// upgraded in place when it is opened; its lists stay whole until they are next written.
// 3: changes to single elements kept as rows of changed fields (table "list_change").
// 4: change rows packed (ChangeRows.hpp); rows of the earlier form are still read. A save of
// version 3 is marked 4 by the commit that first writes it a packed row.
constexpr int kSchemaVersion = 4;
constexpr int kUnpackedChangesVersion = 3;
// The ids of the copies set aside that the player is yet to be told of, made when first needed.
constexpr const char* kCreateUntoldTable =
    "CREATE TABLE IF NOT EXISTS set_aside_untold (id INTEGER PRIMARY KEY)";

// The names of the values the save holds (ValueKeys.cpp), twice, in tables of their own pages:
// made by the first commit of a save without them, so that a game before them still opens the
// save.
constexpr const char* kValueKeyTables[] = {"value_key", "value_key_copy"};
constexpr const char* kCreateValueKeyTable =
    "CREATE TABLE IF NOT EXISTS value_key (key TEXT PRIMARY KEY NOT NULL) WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS value_key_copy (key TEXT PRIMARY KEY NOT NULL) WITHOUT ROWID";
// The lists made afresh from the values the save holds.
constexpr const char* kValueKeysFromValues =
    "DELETE FROM value_key; INSERT INTO value_key (key) SELECT key FROM kv WHERE typeof(key) = 'text';"
    "DELETE FROM value_key_copy; INSERT INTO value_key_copy (key) SELECT key FROM value_key";

struct StatementDeleter {
  void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

struct DatabaseCloser {
  // Closing copies the log into the file and removes it: with a checkpoint's syncs, whatever the
  // commits before asked for (KeyValueStore::Impl::applySyncs).
  void operator()(sqlite3* db) const {
    sqlite3_exec(db, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
    sqlite3_close_v2(db);
  }
};
using Database = std::unique_ptr<sqlite3, DatabaseCloser>;

double wallSeconds();
std::string quoted(const std::filesystem::path& file);

inline constexpr const char* kElsewhere = "or start Lumora with --data-dir and another folder";

std::string columnText(sqlite3_stmt* s, int column);
PlistData columnBytes(sqlite3_stmt* s, int column);
// A blob column never takes NULL: an empty value is bound as an empty blob.
void bindBytes(sqlite3_stmt* s, int index, const PlistData& bytes);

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

bool isDamage(int code);

// The name of the file layer the store opens its saves through (GatheredLog.cpp): the system's
// own, but for the log, whose frames are written once per commit. Its first call also sets the
// engine up, before it starts.
const char* gatheringFiles();
// The system's reason (errno) for the last failed write, cut or sync of a log on this thread,
// 0 when none failed since the last call.
int takeLogFailure();

// Files beside the save (SaveFile.cpp): `file` with `suffix` added to its name; a free dated name
// for a copy made now; a file (or folder) synced to the disk (false when it could not be); a file
// removed with its log; whether the disk that holds it (its folder's) is mounted read-only.
fs::path sibling(const fs::path& file, const std::string& suffix);
fs::path datedSibling(const fs::path& file, const std::string& what);
bool syncPath(const fs::path& p);
void removeWithLog(const fs::path& file);
bool onReadOnlyDisk(const fs::path& file);

// The change rows of one list may hold this many bytes before the changed elements are
// written whole again and the rows dropped: a few weeks of a long career's changes.
constexpr std::size_t kChangeRowsBudget = 1 << 20;

// The log's frames (pages) past which a commit is followed by a checkpoint, when the game has not
// asked for one meanwhile: 16 MB.
constexpr int kLogFramesBound = 4096;

// Rows summed as a hash of each row's number and key (columns 0, 1 and 2 of `s`), in any order.
struct RowSum {
  std::uint64_t total = 0;
  std::uint64_t rows = 0;
  void add(sqlite3_stmt* s) {
    std::uint64_t h = 14695981039346656037ull ^ static_cast<std::uint64_t>(sqlite3_column_int64(s, 0));
    for (int column : {1, 2}) {
      // A whole number as it is (its text would be made for each row), anything else as text, of
      // its own type: a name whose type a damaged row header turned from text to a blob keeps its
      // bytes, yet no index entry of the text names the row.
      const int type = sqlite3_column_type(s, column);
      if (type == SQLITE_INTEGER) {
        h = (h ^ static_cast<std::uint64_t>(sqlite3_column_int64(s, column))) * 1099511628211ull;
        h = (h ^ 0xFE) * 1099511628211ull;
        continue;
      }
      const auto* text = sqlite3_column_text(s, column);
      const int size = sqlite3_column_bytes(s, column);
      for (int i = 0; i < size; ++i) h = (h ^ text[i]) * 1099511628211ull;
      h = (h ^ (0xF0 | static_cast<unsigned>(type))) * 1099511628211ull;
    }
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ull;
    total += h ^ (h >> 32);
    ++rows;
  }
  bool operator==(const RowSum&) const = default;
};

// What a check of the file's pages found: its lines other than "ok", or the failure that stopped it.
struct PageCheck {
  std::string problems;
  int rc = SQLITE_DONE;
  std::string error;
};

// The lines of a check of the file's pages (`sql`: a quick or an integrity check) on `db`
// (OpeningChecks.cpp).
PageCheck checkPages(sqlite3* db, const char* sql);
// A connection that reads the file as it is on disk, taking no lock and reading no log; none when
// it cannot be opened.
Database openFileAlone(const std::string& file);

// The entries of the indexes of the elements' and the changes' tables, and the changes' rows,
// summed on a connection of their own (the elements' rows are summed by the pass that reads them).
struct IndexSums {
  bool read = false;  // every sum made to its end
  RowSum elementIndex, changeRows, changeIndex;
};

// One pass over the element rows: each list's positions in the table's own order, those of its
// empty elements, whether any row's key is no text, and the rows' sum.
struct ElementScan {
  std::map<std::string, std::vector<std::int64_t>> positions, emptyPositions;
  bool underDamagedName = false;
  bool broken = false;  // stopped before the last row
  RowSum sum;
  // Columns 0, 1 and 2 of `s`: the row's number, key and position.
  void add(sqlite3_stmt* s, bool empty);

 private:
  std::vector<std::int64_t>* last = nullptr;
  std::string lastKey;
};

// A list kept element by element, as memory holds it.
struct ElementList {
  // An element memory does not hold (empty here) may be the save's row: `inSave` says so (a
  // byte each, read at each element's write). A list is read from the save when the game asks
  // for it, and what a commit wrote leaves memory.
  std::vector<PlistData> elements;
  std::vector<std::uint8_t> inSave;
  std::unordered_set<std::size_t> changed;  // positions written since the last commit
  bool fresh = false;                       // made in this run: the database may hold stray rows
  // Changes to single elements (the entries that changed, over the element's own dictionary,
  // packed with names from `changeNames`), by position in the order made, not yet folded into
  // `elements`.
  UnfoldedChanges unfolded;
  ChangeNames changeNames;
  // The changes made since the last commit, written as one change row, and how many of
  // `changeNames` they use.
  store::NewChanges newChanges;
  std::size_t namesUsed = 0;
  // Positions with changes in the database's change rows, the rows' bytes, and the next row's number.
  PositionSet changedInRows;
  std::size_t changeRowBytes = 0;
  std::int64_t nextChangeRow = 0;
  PlistData changeRow;  // the row the commit under way writes
  // At the next commit: the elements with changes are written whole and the change rows dropped.
  bool compact = false;
  // The whole list as one data value, made when a getter first asks for it.
  mutable std::optional<PlistValue> whole;
  mutable bool wholeFailed = false;
};

}  // namespace store

// The store's state. Its work is shared out by what it is about: the database (Database.cpp), the
// checks at opening (OpeningChecks.cpp), the rows read at opening (Loading.cpp), the change
// journal (ChangeJournal.cpp) and the lists as memory holds them (ElementLists.cpp; the typed
// front is KeyValueStore.cpp), all in this folder.
struct KeyValueStore::Impl {
  std::filesystem::path path;
  // The frames in the log after the last commit, as the engine's hook on `db` tells them: kept
  // apart from the store's state, which moves, and alive until `db` closes (declared before it).
  std::unique_ptr<int> logFrames = std::make_unique<int>(0);
  // The connection that checked the pages of a save closed cleanly beside `db` (checkIntegrity):
  // closed only after `db`, since closing a file the system knows drops every lock this program
  // holds on it.
  store::Database pageChecker, indexChecker;
  store::Database db;
  // A save closed cleanly opens before its checks end ("unsettled"): its pages and its indexes
  // are checked on connections of their own while the game's first pass reads every list's rows
  // (readElementsOfLists), which it scans as the check's own pass would. Until settle() every
  // list is taken to be whole and in place, nothing is written and nothing is said; settle() joins
  // the checks and, unless they and the scan found the file as it was taken, opens it again from
  // the start as if nothing had been read, so that what they find is said and mended as at any
  // other opening. Joined before the checkers close (declared after them).
  bool unsettled = false;
  std::future<store::PageCheck> pagesChecked;
  std::future<store::IndexSums> indexesChecked;
  std::string cacheWhenSettled;  // the statement that gives the page cache its size back
  // What was found before the database opened (a log set aside), for an opening again.
  SaveDamage foundBeforeOpening;
  // The commit's own two statements, made once: made again for each commit, they cost it more
  // than a small week's rows.
  store::Statement beginWrites, commitWrites;
  store::Statement upsert, remove, insertAside, selectRow;
  store::Statement upsertList, removeList, trimElements, insertChanges, removeChanges;
  store::Statement selectElement, selectElements;
  // The list of the values' names (ValueKeys.cpp), made once it agrees with the values.
  std::array<store::Statement, 2> addValueKey, dropValueKey;
  bool valueKeysStale = true;
  // Elements written (inserted, or over the row at their position) 1, 2, 4, 8 and 16 at a time:
  // a long career's week appends a dozen records to a few lists, and each statement's own work
  // is paid once for many rows.
  std::array<store::Statement, 5> writeElementRows;
  std::unordered_map<std::string, PlistValue> values;
  // The bytes of each value's row as the save holds them, read or committed: a value written
  // again as it was is not written, and a key with no such row needs none removed. What a
  // commit writes joins them once it is committed.
  std::unordered_map<std::string, PlistData> savedValues;
  std::vector<std::pair<std::string, PlistData>> writtenValues;
  // Keys kept element by element (never also in `values`), and the element count of each as
  // the database holds it.
  std::unordered_map<std::string, store::ElementList> lists;
  std::unordered_map<std::string, std::size_t> committedLists;
  std::unordered_set<std::string> dirty;
  // The commit under way's keys (in `dirty`), each with its list (null for a value), found once.
  std::vector<std::pair<const std::string*, store::ElementList*>> dirtyLists;
  // Keys whose change rows go at the next commit, the list they changed being gone.
  std::unordered_set<std::string> strayChanges;
  // Rows whose key a damaged file stored as something other than text: set aside at opening,
  // and removed by their type at the next commit (a text key would never match them).
  bool strayKeyRows = false;
  std::vector<SetAsideValue> pendingAside;
  // Set-aside copies the player has not been told of yet (SetAsideValue::untilTold), and whether
  // the save is to forget them all at the next commit (damageTold).
  std::size_t untold = 0;
  bool forgetUntold = false;
  std::function<void()> beforeCommit;
  std::function<void(const std::string&)> writeObserver;
  std::function<void()> startedAfresh;
  // The fresh files made in this run for a save found damaged while playing (startAfresh).
  int freshStarts = 0;
  int actionDepth = 0;
  bool committing = false;
  std::uint64_t transactions = 0;
  // A save of kUnpackedChangesVersion, until a commit writes it a packed change row.
  bool unpackedChangesVersion = false;
  bool checkpointDue = false;
  // Syncs: every commit's (setSyncEachCommit), or the checkpoints' alone; after a checkpoint that
  // failed, also the log's first header written after it (applySyncs).
  bool syncEachCommit = false;
  bool checkpointFailed = false;
  // A new save made beside its place (createSave): nothing is synced while it is made, since no
  // launch reads it until it is moved in, after one sync of the whole file.
  bool beforeMovedIn = false;
  std::string lastError;
  SaveDamage damage;
  // The file the connection writes, as its path found it at opening (device, inode), and what
  // the game says once when it had to write the save again at its place.
  std::optional<std::pair<dev_t, ino_t>> fileAtPath;
  std::filesystem::path keptAtPath;
  std::string notice;

  // ---- the database (Database.cpp) ----
  store::Statement prepare(const char* sql);
  [[noreturn]] void fail(int rc) const;
  void exec(const char* sql);
  std::int64_t pragmaInteger(const char* sql);
  bool hasTable(const char* name);
  // A save closed cleanly may be left unsettled when `mayLeaveChecksRunning`.
  void openDatabase(const std::string& location, bool mayLeaveChecksRunning = false);
  // The log mode and its bounds, the schema, the statements, then every row read; each list taken
  // as its count says when `listsAsCounted` (an unsettled opening), else as the checked rows lie.
  void setUpAndRead(const std::string& location, bool listsAsCounted);
  void openAgain();
  // Opens `file` with what was found before (a log set aside) into `impl`, kept aside and
  // salvaged when damaged (SaveFile.cpp).
  static void openFile(std::unique_ptr<Impl>& impl, const std::filesystem::path& file, SaveDamage found,
                       bool mayLeaveChecksRunning);
  // The log's bound and the pages a commit writes to it (limitLogWrites in Database.cpp).
  void limitLogWrites();
  void prepareStatements();
  // Each statement finalized, before the connection that made them closes.
  void finalizeStatements();
  bool followPath();
  // A save the engine finds damaged while playing: the game goes on in a fresh file at its
  // place, which memory fills (SaveFile.cpp). False when it could not be made.
  bool startAfresh();
  // The values set aside: the table's rows, as far as they read, then those still to be written.
  // The copies set aside, and those pending; or only the stored ones the condition `only` picks.
  // Each stored one the player is yet to be told of is marked so (untilTold).
  std::vector<SetAsideValue> storedAside(const char* only = "");
  [[noreturn]] void failWith(int rc, std::string detail) const;

  // Each list's element positions in the table's own order (no index is trusted before the
  // check) and those of its empty elements, kept for loadLists; whether any row's key is no text.
  std::map<std::string, std::vector<std::int64_t>> elementPositions, emptyElementPositions;
  bool elementsUnderDamagedName = false;

  void closeConnections();
  void checkOrCreateSchema(bool create);
  void createListTables();
  void createChangeTable();
  void vacuumIfMuchIsFree();

  // ---- the checks at opening (OpeningChecks.cpp) ----
  void openUnsettled(const std::string& location);
  // Joins the checks of an unsettled opening, given the scan of the element rows made by the pass
  // that read them (else scanned now); opens the file again from the start unless all is as taken.
  // True when the opening stands.
  bool settle(store::ElementScan* scanned = nullptr);
  bool listsAreAsScanned(store::ElementScan& scan);
  // `fileAlone`, when given, is the file as closed cleanly: its pages are then checked on a
  // connection of their own while this one reads the rows.
  void checkIntegrity(bool closedCleanly, const std::string& fileAlone = {});
  std::optional<store::RowSum> scanElementRows();
  std::optional<store::ElementScan> scanElements();
  bool indexMatchesRows(const char* table, std::optional<store::RowSum> inTable = std::nullopt);

  // ---- the rows read at opening (Loading.cpp) ----
  void loadRows();
  void loadLists();
  // Each list as its count says, every row at its place: the positions loadLists takes.
  void takeListsAsCounted();
  static std::vector<PlistData> arrange(std::vector<std::pair<std::int64_t, PlistData>>& found,
                                        std::size_t count);
  void loadChanges();
  // The rows of the lists in `wanted` (by key: their index and list) read in the table's own
  // order, each at a position its list holds in the save, given to `read` on the calling thread
  // while a thread of the pass steps the table (and scans every row into `scan`, if given), a
  // batch ahead. Returns how the statement ended; `read` must not use the store.
  using WantedLists = std::unordered_map<std::string_view, std::pair<std::size_t, const store::ElementList*>>;
  int passOverElements(
      const WantedLists& wanted, store::ElementScan* scan,
      const std::function<void(std::size_t, std::size_t, std::span<const std::uint8_t>)>& read);
  void setAsideAtOpen(const std::string& key, PlistData bytes, std::string reason);
  bool textKey(sqlite3_stmt* s);

  // ---- the lists as memory holds them (ElementLists.cpp) ----
  // The list kept under `key`, or null. The last one found is kept at hand: a list's elements
  // are written one by one, hundreds of them in a long career's week.
  store::ElementList* findList(const std::string& key);
  void eraseList(const std::string& key);
  std::string lastListKey;
  store::ElementList* lastList = nullptr;
  static bool isSet(const store::ElementList& list, std::size_t position) {
    // The flags first: they lie close together, where a long list's elements do not.
    return list.inSave[position] || !list.elements[position].empty();
  }
  PlistData& hold(const std::string& key, store::ElementList& list, std::size_t position);
  void holdAll(const std::string& key, store::ElementList& list);
  template <class Read>
  void readList(const std::string& key, const store::ElementList& list, Read&& read);
  // Calls `read` with the save's row of the element at `position` (empty when there is none),
  // read in place: the bytes are valid during the call only.
  template <class Read>
  void readRow(const std::string& key, std::size_t position, Read&& read);
  void fold(const std::string& key, store::ElementList& list);
  // The same for the elements at `positions` alone (ascending), the others' changes left to fold.
  void foldAt(const std::string& key, store::ElementList& list, std::span<const std::size_t> positions);
  void foldOne(const std::string& key, store::ElementList& list, std::size_t position,
               std::vector<std::span<const std::uint8_t>>& changes);
  store::ElementList& listToChange(const std::string& key, std::size_t position);
  void addChange(const std::string& key, store::ElementList& list, std::size_t position,
                 std::span<const std::uint8_t> change);
  // The same, but for marking the key as written.
  static void takeChange(store::ElementList& list, std::size_t position,
                         std::span<const std::uint8_t> change);
  // The same, for a change packed in place at the end of the list's new changes (NewChanges::room
  // for `position`).
  static void takePacked(store::ElementList& list, std::size_t position,
                         std::span<const std::uint8_t> change) {
    list.unfolded.add(position, change);
    list.newChanges.take(change.size());
    list.whole.reset();
    list.wholeFailed = false;
  }
  // The element at `position` set whole, dropping its changes, the key not marked yet.
  static void set(store::ElementList& list, std::size_t position, PlistData bytes);
  // `fields` packed into `packing`.
  std::span<const std::uint8_t> pack(store::ElementList& list, std::span<const PlistField> fields);
  PlistData packing;  // a change as it is packed, before the list takes it
  const PlistValue* wholeList(const std::string& key, store::ElementList& list);
  const PlistValue* find(const std::string& key);

  // ---- the names of the values the save holds (ValueKeys.cpp) ----
  // After the rows are read: whether the list names them all, and no other.
  void checkValueKeys();
  bool noteValueKey(const std::string& key, bool stored);
  bool writeValueKeys();

  // ---- the change journal (ChangeJournal.cpp) ----
  void changed(const std::string& key);
  bool run(sqlite3_stmt* s);
  bool writeAside(const SetAsideValue& v);
  void loadUntold();
  bool writeRows();
  static bool bindKey(sqlite3_stmt* s, const std::string& key) {
    return sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC) == SQLITE_OK;
  }
  void prepareChanges(const std::string& key, store::ElementList& list);
  bool writeElements(const std::string& key, store::ElementList& list);
  bool removeElements(const std::string& key);
  bool commit();
  // The syncs the commits ask of the disk, set on `db` with the hook that counts the log's frames.
  void applySyncs();
  // The log copied into the file and emptied, each step synced; false when it could not be.
  bool checkpointLog();
};

}  // namespace lumora
