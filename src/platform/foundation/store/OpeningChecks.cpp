// The checks of a save at opening: its pages and indexes, on the store's own connection or on
// connections of their own while the game's first pass reads the rows (an unsettled opening,
// joined by settle()).
#include <sqlite3.h>

#include <future>
#include <limits>
#include <string_view>

#include "platform/foundation/Console.hpp"
#include "platform/foundation/store/StoreImpl.hpp"

namespace lumora {
namespace store {

PageCheck checkPages(sqlite3* db, const char* sql) {
  PageCheck found;
  sqlite3_stmt* raw = nullptr;
  found.rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
  Statement s(raw);
  if (found.rc == SQLITE_OK) {
    while ((found.rc = sqlite3_step(s.get())) == SQLITE_ROW) {
      const std::string line = columnText(s.get(), 0);
      if (line == "ok") continue;
      found.problems += (found.problems.empty() ? "" : "; ") + line;
    }
  }
  if (found.rc != SQLITE_DONE) found.error = sqlite3_errmsg(db);
  return found;
}

// A connection that reads the file as it is on disk, taking no lock (the store's own connection
// holds it) and reading no log (a save closed cleanly has none).
Database openFileAlone(const std::string& file) {
  std::string uri = "file:";
  for (const char c : file) {
    if (c == '%' || c == '?' || c == '#') {
      static constexpr char kHex[] = "0123456789ABCDEF";
      uri += '%';
      uri += kHex[static_cast<unsigned char>(c) >> 4];
      uri += kHex[static_cast<unsigned char>(c) & 0xF];
    } else {
      uri += c;
    }
  }
  uri += "?immutable=1";
  sqlite3* raw = nullptr;
  const int rc =
      sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
  Database opened(raw);
  if (rc != SQLITE_OK) opened.reset();
  return opened;
}

}  // namespace store

using namespace store;

namespace {

// The rows `sql` selects (a row's number, key and second key column) summed; nothing when the
// statement does not run to its end.
std::optional<RowSum> sumRows(sqlite3* db, const std::string& sql) {
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &raw, nullptr) != SQLITE_OK) return std::nullopt;
  Statement s(raw);
  RowSum rows;
  int rc;
  while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) rows.add(s.get());
  if (rc != SQLITE_DONE) return std::nullopt;
  return rows;
}

std::string rowsOf(const char* table, bool throughIndex) {
  const std::string second = std::string_view(table) == "list_change" ? "number" : "position";
  const std::string columns = "SELECT rowid, key, " + second + " FROM " + table;
  if (!throughIndex) return columns + " NOT INDEXED";
  return columns + " INDEXED BY sqlite_autoindex_" + table + "_1 ORDER BY key, " + second;
}

IndexSums sumIndexes(sqlite3* db) {
  IndexSums sums;
  const auto elementIndex = sumRows(db, rowsOf("list_element", true));
  const auto changeRows = sumRows(db, rowsOf("list_change", false));
  const auto changeIndex = sumRows(db, rowsOf("list_change", true));
  sums.read = elementIndex && changeRows && changeIndex;
  if (sums.read) {
    sums.elementIndex = *elementIndex;
    sums.changeRows = *changeRows;
    sums.changeIndex = *changeIndex;
  }
  return sums;
}

}  // namespace

// As openDatabase goes on after its check, with every list taken as its count says (settle()
// finds whether it is) and nothing written: the file keeps its log already, its tables are of
// this version, and what opening sets aside is written once settled.
void KeyValueStore::Impl::openUnsettled(const std::string& location) {
  unsettled = true;
  // Every page is read once, in order, until settled: a small cache does, and fresh memory is
  // dear to touch.
  cacheWhenSettled = "PRAGMA cache_size = " + std::to_string(pragmaInteger("PRAGMA cache_size"));
  for (sqlite3* connection : {pageChecker.get(), indexChecker.get(), db.get()})
    sqlite3_exec(connection, "PRAGMA cache_size = -256", nullptr, nullptr, nullptr);
  pagesChecked = std::async(std::launch::async, [checker = pageChecker.get()] {
    return checkPages(checker, "PRAGMA quick_check(5)");
  });
  indexesChecked =
      std::async(std::launch::async, [checker = indexChecker.get()] { return sumIndexes(checker); });
  setUpAndRead(location, true);
}

// Every list's rows each at their place, no empty one, no row under a damaged name or of a list
// not counted, and no other row: as openUnsettled took them.
bool KeyValueStore::Impl::listsAreAsScanned(ElementScan& scan) {
  if (scan.underDamagedName || !scan.emptyPositions.empty()) return false;
  for (const auto& entry : scan.positions)
    if (lists.count(entry.first) == 0) return false;
  for (const auto& [key, list] : lists) {
    auto found = scan.positions.find(key);
    if (found == scan.positions.end()) {
      if (!list.elements.empty()) return false;
      continue;
    }
    std::vector<std::int64_t>& positions = found->second;
    if (positions.size() != list.elements.size()) return false;
    std::sort(positions.begin(), positions.end());
    for (std::size_t i = 0; i < positions.size(); ++i)
      if (positions[i] != static_cast<std::int64_t>(i)) return false;
  }
  return true;
}

bool KeyValueStore::Impl::settle(ElementScan* scanned) {
  if (!unsettled) return true;
  std::optional<ElementScan> own;
  bool asTaken = true;
  if (scanned == nullptr) {
    try {
      own = scanElements();
      scanned = own ? &*own : nullptr;
    } catch (...) {
    }
    asTaken = scanned != nullptr;
  }
  const PageCheck pages = pagesChecked.get();
  const IndexSums sums = indexesChecked.get();
  sqlite3_db_release_memory(pageChecker.get());
  sqlite3_db_release_memory(indexChecker.get());
  asTaken = asTaken && !scanned->broken && pages.rc == SQLITE_DONE && pages.problems.empty() && sums.read &&
            sums.elementIndex == scanned->sum && sums.changeRows == sums.changeIndex &&
            listsAreAsScanned(*scanned);
  unsettled = false;
  if (!asTaken) {
    openAgain();
    return false;
  }
  sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  sqlite3_exec(db.get(), cacheWhenSettled.c_str(), nullptr, nullptr, nullptr);
  // What opening set aside is written before the game reads anything, as at any opening: outside
  // the action under way, without the hooks of the layer above.
  if (!dirty.empty() || !pendingAside.empty() || !strayChanges.empty() || strayKeyRows) {
    auto hook = std::move(beforeCommit);
    auto observer = std::move(writeObserver);
    const int depth = std::exchange(actionDepth, 0);
    beforeCommit = nullptr;
    writeObserver = nullptr;
    commit();
    beforeCommit = std::move(hook);
    writeObserver = std::move(observer);
    actionDepth = depth;
  }
  return true;
}

// Every page and every row of the file read once: a damaged page is found now, before the
// game trusts (and then overwrites) what it holds. After a close that was not clean, every
// index entry is looked up against its row as well; a save closed cleanly gets the quick
// check, and its indexes are compared with their rows in one pass each (indexMatchesRows), the
// pass over the elements' rows being the one that finds each list's positions for loading.
// Nothing is written meanwhile, so the quick check of a file closed cleanly runs on a connection
// of its own at the same time as those passes; what it finds is said first, as when it ran first.
void KeyValueStore::Impl::checkIntegrity(bool closedCleanly, const std::string& fileAlone) {
  if (pragmaInteger("SELECT count(*) FROM sqlite_master") == 0) return;
  const char* pageCheck = closedCleanly ? "PRAGMA quick_check(5)" : "PRAGMA integrity_check(5)";
  std::future<PageCheck> beside;
  if (!fileAlone.empty() && !pageChecker) pageChecker = openFileAlone(fileAlone);
  if (pageChecker) {
    beside = std::async(std::launch::async,
                        [checker = pageChecker.get(), pageCheck] { return checkPages(checker, pageCheck); });
  }
  PageCheck pages;
  if (!beside.valid()) {
    pages = checkPages(db.get(), pageCheck);
    if (pages.rc != SQLITE_DONE) failWith(pages.rc, pages.error);
  }
  std::string indexProblems;
  try {
    const std::optional<RowSum> elementRows = scanElementRows();
    if (closedCleanly) {
      for (const char* table : {"list_element", "list_change"}) {
        const bool elementsTable = std::string_view(table) == "list_element";
        if (!indexMatchesRows(table, elementsTable ? elementRows : std::nullopt))
          indexProblems += (indexProblems.empty() ? "" : "; ") + std::string("the index of ") + table +
                           " does not match its rows";
      }
    }
  } catch (...) {
    if (!beside.valid()) throw;
    pages = beside.get();
    if (pages.rc == SQLITE_DONE && pages.problems.empty()) throw;
  }
  if (beside.valid()) pages = beside.get();
  if (pageChecker) sqlite3_db_release_memory(pageChecker.get());
  if (pages.rc != SQLITE_DONE) failWith(pages.rc, pages.error);
  std::string problems = pages.problems;
  if (!indexProblems.empty()) problems += (problems.empty() ? "" : "; ") + indexProblems;
  if (!problems.empty()) {
    consolePrint("The check of the save file " + quoted(path) + " found: " + problems);
    throw SqliteFailure(problems, SQLITE_CORRUPT, "some of its pages did not pass the check");
  }
}

namespace store {

void ElementScan::add(sqlite3_stmt* s, bool empty) {
  // The types first: reading a value as text converts it.
  const bool text = sqlite3_column_type(s, 1) == SQLITE_TEXT;
  const int type = sqlite3_column_type(s, 2);
  // A position that is no number (a damaged row) sorts after every number, as SQL sorts it.
  const std::int64_t position = type == SQLITE_INTEGER || type == SQLITE_FLOAT
                                    ? sqlite3_column_int64(s, 2)
                                    : std::numeric_limits<std::int64_t>::max();
  sum.add(s);
  if (!text) {
    underDamagedName = true;
    return;
  }
  const std::string_view name(reinterpret_cast<const char*>(sqlite3_column_text(s, 1)),
                              static_cast<std::size_t>(sqlite3_column_bytes(s, 1)));
  if (last == nullptr || name != lastKey) {
    lastKey = name;
    last = &positions[lastKey];
  }
  last->push_back(position);
  if (empty) emptyPositions[lastKey].push_back(position);
}

}  // namespace store

// One pass over the element rows, reading neither their bytes nor any index. Nothing when the
// save has no such table.
std::optional<ElementScan> KeyValueStore::Impl::scanElements() {
  if (!hasTable("list_element")) return std::nullopt;
  Statement s = prepare("SELECT rowid, key, position, length(bytes) = 0 FROM list_element NOT INDEXED");
  ElementScan scan;
  int rc;
  while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) scan.add(s.get(), sqlite3_column_int(s.get(), 3) != 0);
  if (rc != SQLITE_DONE) fail(rc);
  return scan;
}

// The positions of each list, kept for loadLists, and the rows' sum.
std::optional<RowSum> KeyValueStore::Impl::scanElementRows() {
  elementPositions.clear();
  emptyElementPositions.clear();
  elementsUnderDamagedName = false;
  std::optional<ElementScan> scan = scanElements();
  if (!scan) return std::nullopt;
  elementPositions = std::move(scan->positions);
  emptyElementPositions = std::move(scan->emptyPositions);
  elementsUnderDamagedName = scan->underDamagedName;
  return scan->sum;
}

// The rows of a table and the entries of its key's index name the same rows under the same
// keys: the one part of the full check a quick check leaves out that a write would trust (a
// write finds the row it replaces through the index). Compared as sums of a hash of each row's
// number and key, in one pass over each (the table's given as `inTable` when already made),
// with no row looked up one by one.
bool KeyValueStore::Impl::indexMatchesRows(const char* table, std::optional<RowSum> inTable) {
  if (!hasTable(table)) return true;
  if (!inTable) inTable = sumRows(db.get(), rowsOf(table, false));
  const auto inIndex = sumRows(db.get(), rowsOf(table, true));
  return inTable && inIndex && *inTable == *inIndex;
}

}  // namespace lumora
