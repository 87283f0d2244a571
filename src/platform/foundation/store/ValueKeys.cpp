#include <sqlite3.h>

#include "platform/foundation/store/StoreImpl.hpp"

// The names of the values the save holds, kept in a table of their own beside the values: a page
// of values lost whole takes their names with it, and this list still says which were there, as
// each list's count says how many records it had. It is kept twice, in two tables (pages of their
// own), so that one damaged page beside a page of values cannot take both copies. Written in the commit that
// first stores a key or removes it (a value written again changes nothing here), so an action pays for it
// only when it stores a value the save did not hold.

namespace lumora {

using namespace store;

// Whether the table names exactly the values the save holds: a save of a game before the list
// has none, and one that a game of that age played since has a list that no longer agrees. Either
// is made afresh from the values at the next commit.
void KeyValueStore::Impl::checkValueKeys() {
  valueKeysStale = true;
  for (auto* statements : {&addValueKey, &dropValueKey})
    for (store::Statement& statement : *statements) statement.reset();
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db.get(), "SELECT key FROM value_key", -1, &raw, nullptr) != SQLITE_OK) return;
  Statement s(raw);
  std::size_t named = 0;
  std::vector<std::string> missing;
  int rc;
  while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
    if (sqlite3_column_type(s.get(), 0) != SQLITE_TEXT) return;
    std::string key = columnText(s.get(), 0);
    if (savedValues.count(key) == 0)
      missing.push_back(std::move(key));
    else
      ++named;
  }
  if (rc != SQLITE_DONE) return;
  // Every value the save holds named, and names left over: values gone from a file that reads
  // whole (a row lost with no page damaged), said as lost, as a salvage says them. The list is
  // then made again from the values.
  if (named == savedValues.size())
    for (std::string& key : missing) damage.valuesLost.push_back(std::move(key));
  // A save whose list has no copy yet has both made.
  sqlite3_stmt* copy = nullptr;
  const bool copied =
      sqlite3_prepare_v2(db.get(), "SELECT 1 FROM value_key_copy LIMIT 0", -1, &copy, nullptr) == SQLITE_OK;
  Statement copyChecked(copy);
  valueKeysStale = !copied || !missing.empty() || named != savedValues.size();
}

// A value's row stored (`stored`) or removed in the commit under way: its name joins or leaves
// the list. False when the write failed.
bool KeyValueStore::Impl::noteValueKey(const std::string& key, bool stored) {
  // A list made afresh at this commit's end names every value anyway.
  if (valueKeysStale) return true;
  std::array<Statement, 2>& statements = stored ? addValueKey : dropValueKey;
  for (std::size_t i = 0; i < statements.size(); ++i) {
    Statement& statement = statements[i];
    if (!statement)
      statement =
          prepare((stored ? std::string("INSERT OR IGNORE INTO ") + kValueKeyTables[i] + " (key) VALUES (?1)"
                          : std::string("DELETE FROM ") + kValueKeyTables[i] + " WHERE key = ?1")
                      .c_str());
    if (!bindKey(statement.get(), key) || !run(statement.get())) return false;
  }
  return true;
}

// At the end of a commit's writes: a list that did not agree is made afresh from the values.
bool KeyValueStore::Impl::writeValueKeys() {
  if (!valueKeysStale) return true;
  return sqlite3_exec(db.get(), kCreateValueKeyTable, nullptr, nullptr, nullptr) == SQLITE_OK &&
         sqlite3_exec(db.get(), kValueKeysFromValues, nullptr, nullptr, nullptr) == SQLITE_OK;
}

}  // namespace lumora
