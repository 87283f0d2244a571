#include "platform/foundation/KeyValueStore.hpp"

#include <pwd.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>
#include <unordered_map>
#include <unordered_set>

#include "platform/foundation/Console.hpp"

namespace lumora {
namespace {

// "LMRA": marks a database as ours, so another program's SQLite file is recognised as foreign.
constexpr int kApplicationId = 0x4C4D5241;
// 2: lists kept element by element (tables "list" and "list_element"). A version-1 save is
// upgraded in place when it is opened; its lists stay whole until they are next written.
constexpr int kSchemaVersion = 2;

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

std::int64_t integerFromDouble(double v) {
  if (std::isnan(v)) return 0;
  if (v >= 9223372036854775807.0) return std::numeric_limits<std::int64_t>::max();
  if (v <= -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(v);  // toward zero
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

}  // namespace

// A list kept element by element, as memory holds it.
struct ElementList {
  std::vector<PlistData> elements;
  std::unordered_set<std::size_t> changed;  // positions written since the last commit
  bool fresh = false;                       // made in this run: the database may hold stray rows
  // The whole list as one data value, made when a getter first asks for it.
  mutable std::optional<PlistValue> whole;
  mutable bool wholeFailed = false;
};

struct KeyValueStore::Impl {
  std::filesystem::path path;
  Database db;
  Statement upsert, remove, insertAside, selectRow;
  Statement upsertList, removeList, upsertElement, trimElements;
  std::unordered_map<std::string, PlistValue> values;
  // Keys kept element by element (never also in `values`), and the element count of each as
  // the database holds it.
  std::unordered_map<std::string, ElementList> lists;
  std::unordered_map<std::string, std::size_t> committedLists;
  // Rows that did not decode: set aside automatically before they are overwritten.
  std::unordered_map<std::string, PlistData> undecodable;
  std::unordered_set<std::string> dirty;
  std::vector<SetAsideValue> pendingAside;
  std::function<void()> beforeCommit;
  int actionDepth = 0;
  bool committing = false;
  std::string lastError;

  Statement prepare(const char* sql) {
    sqlite3_stmt* s = nullptr;
    const int rc = sqlite3_prepare_v3(db.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr);
    if (rc != SQLITE_OK) fail(rc);
    return Statement(s);
  }

  [[noreturn]] void fail(int rc) const {
    throw StoreError(describeFailure(path.empty() ? ":memory:" : path, rc, sqlite3_errmsg(db.get())));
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
    sqlite3* raw = nullptr;
    const int rc =
        sqlite3_open_v2(location.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db.reset(raw);
    if (rc != SQLITE_OK) fail(rc);
    sqlite3_extended_result_codes(db.get(), 1);
    // Opened read-only without an error of its own: the reason is the file's permissions.
    if (sqlite3_db_readonly(db.get(), "main") == 1)
      throw StoreError(describeFailure(path, SQLITE_READONLY, "the file is read-only"));
    // One process owns the save: exclusive locking keeps a second copy of the game out
    // and lets WAL work without a shared-memory file.
    exec("PRAGMA locking_mode = EXCLUSIVE");
    exec("PRAGMA busy_timeout = 250");
    // Recognise the file before changing anything in it: a foreign database stays as it was.
    checkOrCreateSchema(false);
    Statement journal = prepare("PRAGMA journal_mode = WAL");
    const int jrc = sqlite3_step(journal.get());
    if (jrc != SQLITE_ROW) fail(jrc);
    journal.reset();
    // In WAL mode NORMAL syncs only at checkpoints: a committed action is in the
    // operating system's hands once COMMIT returns, so a killed or crashed game never
    // loses it; a power cut can lose the last actions but never splits one.
    exec("PRAGMA synchronous = NORMAL");
    // A checkpoint copies the log into the database and syncs: costly with big lists, so
    // the game asks for one when idle (checkpoint()); this only bounds the log (64 MB).
    exec("PRAGMA wal_autocheckpoint = 16384");
    exec("BEGIN EXCLUSIVE");
    try {
      checkOrCreateSchema(true);
      exec("COMMIT");
    } catch (...) {
      sqlite3_exec(db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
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
    trimElements = prepare("DELETE FROM list_element WHERE key = ?1 AND position >= ?2");
    loadRows();
    loadLists();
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
      exec(("PRAGMA application_id = " + std::to_string(kApplicationId)).c_str());
      exec(("PRAGMA user_version = " + std::to_string(kSchemaVersion)).c_str());
      return;
    }
    if (appId != kApplicationId) {
      throw StoreError("The file " + name +
                       " is a database of another program, not a Lumora save. It has been left untouched. "
                       "Move it away to start a new save, " +
                       kElsewhere + ".");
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
  }

  void createListTables() {
    exec("CREATE TABLE list (key TEXT PRIMARY KEY NOT NULL, count INTEGER NOT NULL) WITHOUT ROWID");
    // A rowid table: an element (often near a kilobyte) stays on its page, where a table
    // without rowids would spill most of it to an overflow page of its own.
    exec(
        "CREATE TABLE list_element (key TEXT NOT NULL, position INTEGER NOT NULL, bytes BLOB NOT NULL, "
        "PRIMARY KEY (key, position))");
  }

  // A list whose rows do not add up (an element missing) reads as absent and is set aside,
  // as an undecodable row is: its elements, as one array of data values.
  void loadLists() {
    std::unordered_map<std::string, std::size_t> counts;
    {
      Statement s = prepare("SELECT key, count FROM list");
      int rc;
      while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
        std::string key = columnText(s.get(), 0);
        counts[key] = static_cast<std::size_t>(std::max<sqlite3_int64>(0, sqlite3_column_int64(s.get(), 1)));
      }
      if (rc != SQLITE_DONE) fail(rc);
    }
    std::unordered_map<std::string, std::vector<std::pair<std::int64_t, PlistData>>> rows;
    {
      Statement s = prepare("SELECT key, position, bytes FROM list_element ORDER BY key, position");
      int rc;
      while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
        std::string key = columnText(s.get(), 0);
        const auto* blob = static_cast<const std::uint8_t*>(sqlite3_column_blob(s.get(), 2));
        const auto size = static_cast<std::size_t>(sqlite3_column_bytes(s.get(), 2));
        rows[key].emplace_back(sqlite3_column_int64(s.get(), 1), PlistData(blob, blob + size));
      }
      if (rc != SQLITE_DONE) fail(rc);
    }
    for (auto& [key, count] : counts) {
      auto& found = rows[key];
      bool whole = found.size() == count;
      for (std::size_t i = 0; whole && i < found.size(); ++i) whole = found[i].first == std::int64_t(i);
      committedLists[key] = count;
      // Written both ways by a damaged file: the whole value wins, the elements go aside.
      if (values.count(key) != 0 || undecodable.count(key) != 0) whole = false;
      if (!whole) {
        PlistArray kept;
        for (auto& row : found) kept.emplace_back(std::move(row.second));
        PlistData bytes = encodeBinaryPlist(PlistValue(std::move(kept)));
        if (values.count(key) == 0 && undecodable.count(key) == 0) {
          undecodable.emplace(key, std::move(bytes));
        } else {
          pendingAside.push_back({key, std::move(bytes), wallSeconds(), "list elements that do not add up"});
        }
        continue;
      }
      ElementList list;
      list.elements.reserve(found.size());
      for (auto& row : found) list.elements.push_back(std::move(row.second));
      lists.emplace(key, std::move(list));
    }
  }

  // The whole list as one data value; nullptr when an element is not a property list.
  const PlistValue* wholeList(const ElementList& list) const {
    if (list.whole) return &*list.whole;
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

  void loadRows() {
    Statement s = prepare("SELECT key, value FROM kv");
    int rc;
    while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
      std::string key = columnText(s.get(), 0);
      const auto* blob = static_cast<const std::uint8_t*>(sqlite3_column_blob(s.get(), 1));
      const auto size = static_cast<std::size_t>(sqlite3_column_bytes(s.get(), 1));
      if (auto value = decodeBinaryPlist(blob, size)) {
        values.emplace(std::move(key), std::move(*value));
      } else {
        undecodable.emplace(std::move(key), PlistData(blob, blob + size));
      }
    }
    if (rc != SQLITE_DONE) fail(rc);
  }

  void changed(const std::string& key) {
    dirty.insert(key);
    if (actionDepth == 0) commit();
  }

  bool run(sqlite3_stmt* s) {
    const int rc = sqlite3_step(s);
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    return rc == SQLITE_DONE;
  }

  bool writeAside(const SetAsideValue& v) {
    sqlite3_stmt* s = insertAside.get();
    sqlite3_bind_text(s, 1, v.key.data(), static_cast<int>(v.key.size()), SQLITE_STATIC);
    sqlite3_bind_blob64(s, 2, v.bytes.data(), v.bytes.size(), SQLITE_STATIC);
    sqlite3_bind_double(s, 3, v.time);
    sqlite3_bind_text(s, 4, v.reason.data(), static_cast<int>(v.reason.size()), SQLITE_STATIC);
    return run(s);
  }

  bool writeRows() {
    for (const SetAsideValue& v : pendingAside) {
      if (!writeAside(v)) return false;
    }
    for (const std::string& key : dirty) {
      auto bad = undecodable.find(key);
      if (bad != undecodable.end() &&
          !writeAside({key, bad->second, wallSeconds(), "stored value could not be decoded"})) {
        return false;
      }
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
      sqlite3_bind_blob64(upsert.get(), 2, bytes.data(), bytes.size(), SQLITE_STATIC);
      if (!run(upsert.get())) return false;
    }
    return true;
  }

  static bool bindKey(sqlite3_stmt* s, const std::string& key) {
    return sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC) == SQLITE_OK;
  }

  // Only the elements changed since the last commit, and the count.
  bool writeElements(const std::string& key, const ElementList& list) {
    const std::size_t count = list.elements.size();
    auto committed = committedLists.find(key);
    const std::size_t before = committed == committedLists.end() ? 0 : committed->second;
    for (std::size_t position : list.changed) {
      if (position >= count) continue;
      const PlistData& bytes = list.elements[position];
      bindKey(upsertElement.get(), key);
      sqlite3_bind_int64(upsertElement.get(), 2, static_cast<sqlite3_int64>(position));
      // A position grown but never set is kept as an empty element (it reads back as a value
      // that does not decode) rather than failing every commit from now on.
      if (bytes.empty()) {
        sqlite3_bind_zeroblob(upsertElement.get(), 3, 0);
      } else {
        sqlite3_bind_blob64(upsertElement.get(), 3, bytes.data(), bytes.size(), SQLITE_STATIC);
      }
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
    if (dirty.empty() && pendingAside.empty()) return true;

    sqlite3* d = db.get();
    bool ok = sqlite3_exec(d, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK && writeRows() &&
              sqlite3_exec(d, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!ok) {
      const int code = sqlite3_extended_errcode(d);
      const std::string detail = sqlite3_errmsg(d);
      if (sqlite3_get_autocommit(d) == 0) sqlite3_exec(d, "ROLLBACK", nullptr, nullptr, nullptr);
      // Memory keeps the values and the keys stay pending, so the next commit retries.
      lastError = describeFailure(path.empty() ? ":memory:" : path, code, detail);
      consolePrint(lastError);
      return false;
    }
    for (const std::string& key : dirty) {
      undecodable.erase(key);
      if (auto list = lists.find(key); list != lists.end()) {
        list->second.changed.clear();
        list->second.fresh = false;
        committedLists[key] = list->second.elements.size();
      } else {
        committedLists.erase(key);
      }
    }
    dirty.clear();
    pendingAside.clear();
    lastError.clear();
    return true;
  }

  const PlistValue* find(const std::string& key) const {
    auto it = values.find(key);
    if (it != values.end()) return &it->second;
    auto list = lists.find(key);
    return list == lists.end() ? nullptr : wholeList(list->second);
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
      impl_->commit();
    } catch (...) {
    }
  }
}

std::unique_ptr<KeyValueStore> KeyValueStore::open(const std::filesystem::path& file) {
  std::unique_ptr<KeyValueStore> store(new KeyValueStore());
  store->impl_->path = file;
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  if (ec) {
    throw StoreError("The folder of the save file " + quoted(file) + " cannot be created (" + ec.message() +
                     "). Check its permissions, " + kElsewhere + ".");
  }
  if (std::filesystem::is_directory(file, ec)) {
    throw StoreError("The save file " + quoted(file) + " is a folder, not a file. Move it away, " +
                     kElsewhere + ".");
  }
  store->impl_->openDatabase(file.string());
  return store;
}

std::unique_ptr<KeyValueStore> KeyValueStore::openInMemory() {
  std::unique_ptr<KeyValueStore> store(new KeyValueStore());
  store->impl_->openDatabase(":memory:");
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
    if (const PlistValue* whole = impl_->wholeList(list->second)) return encodeBinaryPlist(*whole);
    PlistArray kept(list->second.elements.begin(), list->second.elements.end());
    return encodeBinaryPlist(PlistValue(std::move(kept)));
  }
  if (impl_->dirty.count(key) != 0) {
    const PlistValue* v = impl_->find(key);
    return v ? std::optional<PlistData>(encodeBinaryPlist(*v)) : std::nullopt;
  }
  auto bad = impl_->undecodable.find(key);
  if (bad != impl_->undecodable.end()) return bad->second;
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
  if (auto d = v->asReal()) return integerFromDouble(*d);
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
  if (auto d = v->asReal()) return *d != 0.0 && !std::isnan(*d);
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
  if (present || impl_->undecodable.count(key) != 0) impl_->changed(key);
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
  list.elements.resize(count);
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
  list.changed.insert(position);
  list.whole.reset();
  list.wholeFailed = false;
  impl_->changed(key);
}

const std::vector<PlistData>* KeyValueStore::elements(const std::string& key) const {
  auto found = impl_->lists.find(key);
  return found == impl_->lists.end() ? nullptr : &found->second.elements;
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

void KeyValueStore::setAside(const std::string& key, const PlistData& bytes, const std::string& reason) {
  impl_->pendingAside.push_back({key, bytes, wallSeconds(), reason});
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

const std::string& KeyValueStore::lastError() const {
  return impl_->lastError;
}

bool KeyValueStore::checkpoint() {
  if (impl_->actionDepth > 0) return false;
  return sqlite3_wal_checkpoint_v2(impl_->db.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) ==
         SQLITE_OK;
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
