#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <set>

#include "platform/foundation/Console.hpp"
#include "platform/foundation/store/SqlitePages.hpp"
#include "platform/foundation/store/StoreImpl.hpp"

namespace lumora {

using namespace store;

namespace {

// Makes a damaged header readable again (on a scratch copy): the fixed bytes put back, the
// fields in range, and the size in pages taken from what the file can be.
void mendHeader(const fs::path& file, bool hasLog) {
  std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
  FileHeader h{};
  f.read(reinterpret_cast<char*>(h.data()), h.size());
  if (f.gcount() < static_cast<std::streamsize>(h.size())) return;
  std::memcpy(h.data(), "SQLite format 3", 16);
  mendHeaderFields(h, hasLog);
  unsigned pageSize = (unsigned(h[16]) << 8) | h[17];
  if (pageSize == 1) pageSize = 65536;
  const std::uintmax_t pages = fs::file_size(file) / pageSize;
  for (int i = 0; i < 4; ++i) h[28 + i] = static_cast<unsigned char>(pages >> (24 - 8 * i));
  std::memcpy(h.data() + 92, h.data() + 24, 4);  // the size in pages is valid for this change count
  f.seekp(0);
  f.write(reinterpret_cast<const char*>(h.data()), h.size());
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
    // The marks of the copies the player is yet to be told of (the table made only where the
    // damaged file has one).
    {"set_aside_untold", "id, id", "INSERT OR IGNORE INTO set_aside_untold (id) VALUES (?1)", true},
};

// Copies every row of one table that still reads: forward in order until a damaged page stops
// the scan, backward from the end to the same place, and for a rowid table on past the damage a
// row at a time. Returns how many rows were copied; `whole` says whether the table read to its end.
std::size_t salvageTable(sqlite3* from, sqlite3* to, const SalvagedTable& table, bool* whole = nullptr) {
  if (whole) *whole = false;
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
  if (scan(select + " ORDER BY " + order, std::nullopt, false)) {
    if (whole) *whole = true;
    return copied;
  }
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
// lost) or did not read (its header damaged) are noted. Returns how many rows were added.
std::size_t salvagePages(const fs::path& source, sqlite3* to, SaveDamage& damage) {
  std::vector<std::string> tableOfPage;
  // What broke off or did not read as a record at all, its name still on its page.
  std::set<std::string> broken;
  const std::vector<PageRecord> records = readPageRecords(source, &tableOfPage, &broken);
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
  Statement doubtful = prepare("INSERT INTO set_aside (key, bytes, time, reason) VALUES (?1, ?2, ?3, ?4)");
  if (!value || !count || !element || !change || !aside || !present || !doubtful) return 0;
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
      // else what it holds (changes are packed or a list of pairs, a record a dictionary).
      const std::string& table = r.page < tableOfPage.size() ? tableOfPage[r.page] : std::string();
      bool isChange = table == "list_change";
      if (table != "list_change" && table != "list_element") {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(f[2].bytes.data());
        const std::optional<PlistValue> decoded = decodeBinaryPlist(bytes, f[2].bytes.size());
        isChange = (decoded && decoded->isArray()) || looksLikePackedChangeRow({bytes, f[2].bytes.size()});
      }
      if (isChange && table.empty()) {
        // On a page no table reaches, a row of changes may be one the save dropped long ago (the
        // changes folded into their records, its page freed): applied, it would turn records back
        // into what they were. It is set aside, and said, never applied.
        SetAsideValue kept{f[0].bytes, PlistData(f[2].bytes.begin(), f[2].bytes.end()), wallSeconds(),
                           "changes to records found on a page the save no longer reaches"};
        sqlite3_stmt* s = doubtful.get();
        text(s, 1, f[0]);
        blob(s, 2, f[2]);
        sqlite3_bind_double(s, 3, kept.time);
        sqlite3_bind_text64(s, 4, kept.reason.data(), kept.reason.size(), SQLITE_STATIC, SQLITE_UTF8);
        run(s);
        damage.setAside.push_back(std::move(kept));
        continue;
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

// The names of the values the damaged file held, as far as its list of them still reads: each
// that did not come through is named as lost, as a list's count names the records it lost, even
// where a whole page of values went with their names. A save of a game before the list names only
// what its pages still say. The fresh save's list is then made from the values it holds.
void nameLostValues(sqlite3* from, sqlite3* to, SaveDamage& damage, bool valuesWhole) {
  if (sqlite3_exec(to, kCreateValueKeyTable, nullptr, nullptr, nullptr) != SQLITE_OK) return;
  // Either copy names them; what one damaged page took from one, the other still has.
  bool named = false;
  for (const char* names : kValueKeyTables) {
    bool whole = false;
    salvageTable(from, to, {names, "key, key", "INSERT OR IGNORE INTO value_key (key) VALUES (?1)", false},
                 &whole);
    named = named || whole;
  }
  if (!valuesWhole && !named)
    damage.mended.push_back("values were lost that the save can no longer name; they start again");
  sqlite3_stmt* raw = nullptr;
  sqlite3_prepare_v2(
      to,
      "SELECT key FROM value_key WHERE key NOT IN (SELECT key FROM kv) AND key NOT IN (SELECT key "
      "FROM list) ORDER BY key",
      -1, &raw, nullptr);
  Statement lost(raw);
  while (lost && sqlite3_step(lost.get()) == SQLITE_ROW) {
    std::string key = columnText(lost.get(), 0);
    if (std::find(damage.valuesLost.begin(), damage.valuesLost.end(), key) == damage.valuesLost.end())
      damage.valuesLost.push_back(std::move(key));
  }
  lost.reset();
  sqlite3_exec(to, kValueKeysFromValues, nullptr, nullptr, nullptr);
}

}  // namespace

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
    const bool untold =
        sqlite3_exec(raw, "SELECT 1 FROM set_aside_untold LIMIT 0", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (untold) sqlite3_exec(target.db(), kCreateUntoldTable, nullptr, nullptr, nullptr);
    bool valuesWhole = false;
    for (const SalvagedTable& table : kSalvagedTables)
      damage.rowsRecovered +=
          salvageTable(raw, target.db(), table, std::string(table.name) == "kv" ? &valuesWhole : nullptr);
    damage.rowsRecovered += salvagePages(source, target.db(), damage);
    nameLostValues(raw, target.db(), damage, valuesWhole);
    // A mark whose copy did not come through would mark the next copy given its id.
    if (untold)
      sqlite3_exec(target.db(), "DELETE FROM set_aside_untold WHERE id NOT IN (SELECT id FROM set_aside)",
                   nullptr, nullptr, nullptr);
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

}  // namespace lumora
