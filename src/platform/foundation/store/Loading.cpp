#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <deque>
#include <exception>
#include <limits>
#include <mutex>
#include <set>
#include <system_error>
#include <thread>
#include <tuple>

#include "platform/foundation/BinaryPlistWriter.hpp"
#include "platform/foundation/store/StoreImpl.hpp"

namespace lumora {

using namespace store;

namespace {

// The most records a list of a played career can hold: a stored count past it is itself damage.
constexpr std::int64_t kMostRecords = std::int64_t{1} << 24;
// The most change rows a list keeps before they are folded: a row number past it is damage.
constexpr std::int64_t kMostChangeRows = std::int64_t{1} << 40;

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

}  // namespace

// A row that is no property list (damaged bytes, an SQL value, nothing) is set aside now and
// its key removed, in the commit that ends opening: the game goes on without it.
void KeyValueStore::Impl::loadRows() {
  Statement s = prepare("SELECT key, value FROM kv");
  int rc;
  while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
    const bool text = textKey(s.get());  // before the key is read as text, which converts it
    std::string key = columnText(s.get(), 0);
    const auto* blob = static_cast<const std::uint8_t*>(sqlite3_column_blob(s.get(), 1));
    const auto size = static_cast<std::size_t>(sqlite3_column_bytes(s.get(), 1));
    if (text) savedValues.emplace(key, PlistData(blob, blob + size));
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
  loadUntold();
}

// What was set aside, by a run that ended before the player was told of it, is said again.
void KeyValueStore::Impl::loadUntold() {
  if (!hasTable("set_aside_untold")) return;
  for (SetAsideValue& v : storedAside("WHERE id IN (SELECT id FROM set_aside_untold)")) {
    v.untilTold = true;
    damage.setAside.push_back(std::move(v));
    ++untold;
  }
}

// False for a key a damaged file stored as a blob or a number: its row is marked for removal.
bool KeyValueStore::Impl::textKey(sqlite3_stmt* s) {
  if (sqlite3_column_type(s, 0) == SQLITE_TEXT) return true;
  strayKeyRows = true;
  return false;
}

void KeyValueStore::Impl::takeListsAsCounted() {
  elementPositions.clear();
  emptyElementPositions.clear();
  elementsUnderDamagedName = false;
  Statement s = prepare("SELECT key, count FROM list");
  int rc;
  while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
    if (sqlite3_column_type(s.get(), 0) != SQLITE_TEXT) continue;
    const std::int64_t count = std::max<std::int64_t>(0, sqlite3_column_int64(s.get(), 1));
    if (count > kMostRecords) throw StoreError("a list's count past any career");
    std::vector<std::int64_t>& positions = elementPositions[columnText(s.get(), 0)];
    positions.resize(static_cast<std::size_t>(count));
    for (std::int64_t i = 0; i < count; ++i) positions[std::size_t(i)] = i;
  }
  if (rc != SQLITE_DONE) fail(rc);
}

// A list whose rows do not add up keeps the elements it has, in their order: its count is
// taken from them, an element at a position out of place fills the first gap, and the whole
// list is written again at once. Elements of a key also stored whole are set aside.
void KeyValueStore::Impl::loadLists() {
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
    bool inPlace = counted != counts.end() && counted->second <= kMostRecords &&
                   std::max<std::int64_t>(0, counted->second) == static_cast<std::int64_t>(positions.size());
    for (std::size_t i = 0; inPlace && i < positions.size(); ++i)
      inPlace = positions[i] == static_cast<std::int64_t>(i);
    if (!inPlace || values.count(key) != 0) toMend.insert(key);
  }
  // An unsettled opening takes every list to be whole: one that is not is for the opening from
  // the start to mend.
  if (unsettled && (!toMend.empty() || strayKeyRows)) throw StoreError("a list to mend at opening");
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
    committedLists[key] = hasCount ? static_cast<std::size_t>(std::max<std::int64_t>(0, counted->second)) : 0;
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
std::vector<PlistData> KeyValueStore::Impl::arrange(std::vector<std::pair<std::int64_t, PlistData>>& found,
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
void KeyValueStore::Impl::loadChanges() {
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
  // Names the changes read use; only what is written needs to know (ElementList::namesUsed).
  std::size_t unusedNames = 0;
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
    std::optional<std::vector<RowChange>> changes = readChangeRow(bytes);
    if (!changes) {
      setAsideAtOpen(key, std::move(bytes), "not a list of changes to records");
      list.compact = true;
      dirty.insert(key);
      continue;
    }
    for (RowChange& c : *changes) {
      if (!c.change || !c.positionIsNumber || c.position < 0 ||
          static_cast<std::size_t>(c.position) >= list.elements.size() ||
          !isSet(list, static_cast<std::size_t>(c.position))) {
        // An entry of the earlier form goes aside as that form held it.
        PlistData aside = !c.change       ? std::move(c.unread)
                          : c.earlierForm ? encodeBinaryPlist(PlistValue(*c.change->given))
                                          : c.change->bytes();
        setAsideAtOpen(key, std::move(aside), "a change to a record that is not in the list");
        list.compact = true;
        dirty.insert(key);
        continue;
      }
      // Held in memory packed, its names the list's own, as the changes made while playing are.
      std::optional<PlistData> packed;
      if (!c.change->given) packed = packChange(c.change->fields, list.changeNames, unusedNames);
      const auto at = static_cast<std::size_t>(c.position);
      list.unfolded.add(at, packed ? std::move(*packed) : packUnreadChange(c.change->bytes()));
      list.changedInRows.insert(at);
    }
  }
}

namespace {

// Rows the pass's thread read, handed to the reading thread together: each row's list, position
// and bytes (at `offset` in `bytes`).
struct RowBatch {
  struct Row {
    std::size_t list;
    std::size_t position;
    std::size_t offset;
    std::size_t size;
  };
  std::vector<Row> rows;
  std::vector<std::uint8_t> bytes;
};

}  // namespace

int KeyValueStore::Impl::passOverElements(
    const WantedLists& wanted, ElementScan* scan,
    const std::function<void(std::size_t, std::size_t, std::span<const std::uint8_t>)>& read) {
  Statement s = prepare("SELECT rowid, key, position, bytes FROM list_element NOT INDEXED");
  // A few batches go round: one filled while another is read. They are made here, in memory the
  // reading thread has ready; a batch is handed over once its bytes would outgrow it.
  constexpr std::size_t kBatchBytes = std::size_t{512} << 10;
  std::array<RowBatch, 3> batches;
  std::deque<RowBatch*> empty, filled;
  for (RowBatch& batch : batches) {
    batch.bytes.reserve(kBatchBytes);
    batch.rows.reserve(kBatchBytes / 64);
    empty.push_back(&batch);
  }
  std::mutex handing;
  std::condition_variable handed;
  bool stopped = false, finished = false, alone = false;
  int rc = SQLITE_OK;
  std::exception_ptr failed;
  // Steps the table until done or stopped.
  const auto stepAll = [&] {
    RowBatch* batch = nullptr;
    // The next empty batch, or none once the reading thread has stopped.
    const auto next = [&] {
      std::unique_lock<std::mutex> lock(handing);
      handed.wait(lock, [&] { return stopped || !empty.empty(); });
      if (stopped) return false;
      batch = empty.front();
      empty.pop_front();
      batch->rows.clear();
      batch->bytes.clear();
      return true;
    };
    const auto hand = [&] {
      {
        std::lock_guard<std::mutex> lock(handing);
        filled.push_back(batch);
      }
      handed.notify_all();
    };
    if (!next()) return;
    while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
      if (scan) {
        // As length(bytes) = 0 reads it: a number is never empty, nothing (NULL) is not.
        const int type = sqlite3_column_type(s.get(), 3);
        scan->add(s.get(), type != SQLITE_NULL && type != SQLITE_INTEGER && type != SQLITE_FLOAT &&
                               sqlite3_column_bytes(s.get(), 3) == 0);
      }
      if (sqlite3_column_type(s.get(), 1) != SQLITE_TEXT || sqlite3_column_type(s.get(), 2) != SQLITE_INTEGER)
        continue;
      const std::string_view key(reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 1)),
                                 static_cast<std::size_t>(sqlite3_column_bytes(s.get(), 1)));
      auto found = wanted.find(key);
      if (found == wanted.end()) continue;
      const auto [index, list] = found->second;
      const std::int64_t position = sqlite3_column_int64(s.get(), 2);
      if (position < 0 || static_cast<std::uint64_t>(position) >= list->elements.size() ||
          !list->inSave[std::size_t(position)])
        continue;
      const auto* blob = static_cast<const std::uint8_t*>(sqlite3_column_blob(s.get(), 3));
      const auto size = static_cast<std::size_t>(sqlite3_column_bytes(s.get(), 3));
      if (!alone && !batch->rows.empty() && batch->bytes.size() + size > batch->bytes.capacity()) {
        hand();
        if (!next()) return;
      }
      batch->rows.push_back({index, std::size_t(position), batch->bytes.size(), size});
      batch->bytes.insert(batch->bytes.end(), blob, blob + size);
    }
    hand();
  };
  // However the stepping ends, the reading thread is told.
  const auto step = [&] {
    try {
      stepAll();
    } catch (...) {
      failed = std::current_exception();
    }
    {
      std::lock_guard<std::mutex> lock(handing);
      finished = true;
    }
    handed.notify_all();
  };
  // The reading thread stops the pass at its next batch, and no longer uses a batch.
  const auto stop = [&] {
    {
      std::lock_guard<std::mutex> lock(handing);
      stopped = true;
    }
    handed.notify_all();
  };
  std::thread stepping;
  try {
    stepping = std::thread(step);
  } catch (const std::system_error&) {
    // No thread to be had: every row is stepped here first, into one batch, then read.
    alone = true;
    step();
  }
  std::exception_ptr thrown;
  try {
    for (;;) {
      RowBatch* batch = nullptr;
      {
        std::unique_lock<std::mutex> lock(handing);
        handed.wait(lock, [&] { return finished || !filled.empty(); });
        if (filled.empty()) break;
        batch = filled.front();
        filled.pop_front();
      }
      if (!thrown) {
        try {
          for (const RowBatch::Row& row : batch->rows)
            read(row.list, row.position,
                 std::span<const std::uint8_t>(batch->bytes.data() + row.offset, row.size));
        } catch (...) {
          thrown = std::current_exception();
          stop();
        }
      }
      {
        std::lock_guard<std::mutex> lock(handing);
        empty.push_back(batch);
      }
      handed.notify_all();
    }
  } catch (...) {
    thrown = std::current_exception();
    stop();
  }
  if (stepping.joinable()) stepping.join();
  if (thrown) std::rethrow_exception(thrown);
  if (failed) std::rethrow_exception(failed);
  return rc;
}

void KeyValueStore::Impl::setAsideAtOpen(const std::string& key, PlistData bytes, std::string reason) {
  SetAsideValue v{key, std::move(bytes), wallSeconds(), std::move(reason)};
  damage.setAside.push_back(v);
  pendingAside.push_back(std::move(v));
}

// What the game's own checks of the loaded save found, said with what the store found.
void KeyValueStore::noteMended(std::string note) {
  impl_->settle();
  impl_->damage.mended.push_back(std::move(note));
}

void KeyValueStore::noteDisagreed(std::string note) {
  impl_->settle();
  impl_->damage.disagreed.push_back(std::move(note));
}

}  // namespace lumora
