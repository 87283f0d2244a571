#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "platform/foundation/BinaryPlistWriter.hpp"
#include "platform/foundation/Console.hpp"
#include "platform/foundation/store/StoreImpl.hpp"

namespace lumora {

using namespace store;

namespace {

// The player-facing message for a commit the disk refused while playing: memory keeps it all.
// `systemError` is the system's own reason (errno), which tells a disk gone read-only from one
// that failed: the engine calls both an I/O error.
std::string describeWriteFailure(const std::filesystem::path& file, int code, const std::string& detail,
                                 int systemError) {
  const std::string name = quoted(file);
  const char* kept = " Everything you played is kept and will be saved as soon as it can be: ";
  const bool refused = (code & 0xFF) == SQLITE_IOERR || (code & 0xFF) == SQLITE_READONLY;
  if (systemError == EROFS || (refused && onReadOnlyDisk(file)))
    return "The disk of the save file " + name + " is read-only, so the save cannot be written." + kept +
           "make the disk writable again.";
  if (systemError == ENOSPC || systemError == EDQUOT) code = SQLITE_FULL;
  if (systemError == EACCES || systemError == EPERM) code = SQLITE_READONLY;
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
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return "The save file " + name + " is damaged (" + detail +
             "), and no fresh file could be made in its place." + kept +
             "check that its disk has room and works.";
    default:
      return "The save file " + name + " could not be written (" + detail + ")." + kept +
             "check that its folder and its disk are still there.";
  }
}

}  // namespace

void KeyValueStore::Impl::changed(const std::string& key) {
  if (writeObserver && !committing) writeObserver(key);
  dirty.insert(key);
  if (actionDepth == 0) commit();
}

bool KeyValueStore::Impl::run(sqlite3_stmt* s) {
  const int rc = sqlite3_step(s);
  sqlite3_reset(s);
  sqlite3_clear_bindings(s);
  return rc == SQLITE_DONE;
}

// One copy set aside, in a savepoint of its own: a copy the database refuses is reported and
// dropped, so that it never holds back the commits after it. False only when the disk failed.
bool KeyValueStore::Impl::writeAside(const SetAsideValue& v) {
  sqlite3* d = db.get();
  if (sqlite3_exec(d, "SAVEPOINT aside", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
  sqlite3_stmt* s = insertAside.get();
  sqlite3_bind_text(s, 1, v.key.data(), static_cast<int>(v.key.size()), SQLITE_STATIC);
  bindBytes(s, 2, v.bytes);
  sqlite3_bind_double(s, 3, v.time);
  sqlite3_bind_text(s, 4, v.reason.data(), static_cast<int>(v.reason.size()), SQLITE_STATIC);
  int rc = sqlite3_step(s);
  sqlite3_reset(s);
  sqlite3_clear_bindings(s);
  // A copy the player has yet to be told of is named in a table of its own, made when first needed.
  if (rc == SQLITE_DONE && v.untilTold) {
    for (const char* sql :
         {kCreateUntoldTable, "INSERT INTO set_aside_untold (id) VALUES (last_insert_rowid())"}) {
      rc = sqlite3_exec(d, sql, nullptr, nullptr, nullptr);
      if (rc != SQLITE_OK) break;
      rc = SQLITE_DONE;
    }
  }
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

bool KeyValueStore::Impl::writeRows() {
  // Before the copies of this commit: those told of are not pending as untold any more.
  if (forgetUntold &&
      sqlite3_exec(db.get(), "DROP TABLE IF EXISTS set_aside_untold", nullptr, nullptr, nullptr) != SQLITE_OK)
    return false;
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
  writtenValues.clear();
  for (const auto& [keyOf, list] : dirtyLists) {
    const std::string& key = *keyOf;
    const auto saved = savedValues.find(key);
    const bool hasRow = saved != savedValues.end();
    const auto removeRow = [&] {
      return bindKey(remove.get(), key) && run(remove.get()) && noteValueKey(key, false);
    };
    if (list != nullptr) {
      if (hasRow && !removeRow()) return false;
      if (!writeElements(key, *list)) return false;
      continue;
    }
    if (committedLists.count(key) != 0 && !removeElements(key)) return false;
    auto it = values.find(key);
    if (it == values.end()) {
      if (hasRow && !removeRow()) return false;
      continue;
    }
    PlistData bytes = encodeBinaryPlist(it->second);
    if (hasRow && saved->second == bytes) continue;
    bindKey(upsert.get(), key);
    bindBytes(upsert.get(), 2, bytes);
    if (!run(upsert.get())) return false;
    if (!hasRow && !noteValueKey(key, true)) return false;
    writtenValues.emplace_back(key, std::move(bytes));
  }
  return writeValueKeys();
}

// Before the transaction: the changes made since the last commit as one change row, or, past
// the rows' budget (or when an element with changes was written whole), the elements with
// changes folded and marked to be written whole. Folding may set aside what does not fold,
// which this commit writes.
void KeyValueStore::Impl::prepareChanges(const std::string& key, ElementList& list) {
  list.changeRow.clear();
  if (!list.compact && !list.newChanges.empty()) {
    list.changeRow = writeChangeRow(list.changeNames.names(), list.namesUsed, list.newChanges);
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
bool KeyValueStore::Impl::writeElements(const std::string& key, ElementList& list) {
  const std::size_t count = list.elements.size();
  auto committed = committedLists.find(key);
  const std::size_t before = committed == committedLists.end() ? 0 : committed->second;
  if (list.compact) {
    if (!bindKey(removeChanges.get(), key) || !run(removeChanges.get())) return false;
  } else if (!list.changeRow.empty()) {
    if (unpackedChangesVersion &&
        sqlite3_exec(db.get(), ("PRAGMA user_version = " + std::to_string(kSchemaVersion)).c_str(), nullptr,
                     nullptr, nullptr) != SQLITE_OK)
      return false;
    bindKey(insertChanges.get(), key);
    sqlite3_bind_int64(insertChanges.get(), 2, list.nextChangeRow);
    bindBytes(insertChanges.get(), 3, list.changeRow);
    if (!run(insertChanges.get())) return false;
  }
  std::vector<std::size_t> positions;
  positions.reserve(list.changed.size());
  for (std::size_t position : list.changed)
    if (position < count && !list.inSave[position]) positions.push_back(position);
  std::sort(positions.begin(), positions.end());
  for (std::size_t from = 0; from < positions.size();) {
    // As many rows at once as the statements take and are left.
    std::size_t i = writeElementRows.size() - 1;
    while ((std::size_t{1} << i) > positions.size() - from) --i;
    sqlite3_stmt* s = writeElementRows[i].get();
    bindKey(s, key);
    for (std::size_t row = 0; row < (std::size_t{1} << i); ++row) {
      const std::size_t position = positions[from + row];
      sqlite3_bind_int64(s, static_cast<int>(2 * row + 2), static_cast<sqlite3_int64>(position));
      // A position grown but never set is kept as an empty element (it reads back as a value
      // that does not decode) rather than failing every commit from now on.
      bindBytes(s, static_cast<int>(2 * row + 3), list.elements[position]);
    }
    if (!run(s)) return false;
    from += std::size_t{1} << i;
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

bool KeyValueStore::Impl::removeElements(const std::string& key) {
  bindKey(trimElements.get(), key);
  sqlite3_bind_int64(trimElements.get(), 2, 0);
  if (!run(trimElements.get())) return false;
  bindKey(removeChanges.get(), key);
  if (!run(removeChanges.get())) return false;
  bindKey(removeList.get(), key);
  return run(removeList.get());
}

bool KeyValueStore::Impl::commit() {
  if (committing) return true;
  committing = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{committing};
  if (beforeCommit) beforeCommit();
  if (!followPath()) return false;
  if (dirty.empty() && pendingAside.empty() && strayChanges.empty() && !strayKeyRows && !forgetUntold)
    return true;
  dirtyLists.clear();
  for (const std::string& key : dirty) {
    auto found = lists.find(key);
    ElementList* list = found == lists.end() ? nullptr : &found->second;
    if (list != nullptr) prepareChanges(key, *list);
    dirtyLists.emplace_back(&key, list);
  }

  sqlite3* d = db.get();
  takeLogFailure();  // one of an earlier call is not this commit's
  bool ok = run(beginWrites.get()) && writeRows() && run(commitWrites.get());
  if (!ok) {
    const int code = sqlite3_extended_errcode(d);
    const std::string detail = sqlite3_errmsg(d);
    // The system's reason: the log's, which the commit writes (the engine keeps none of it).
    const int systemError = (code & 0xFF) == SQLITE_IOERR ? takeLogFailure() : 0;
    if (sqlite3_get_autocommit(d) == 0) sqlite3_exec(d, "ROLLBACK", nullptr, nullptr, nullptr);
    writtenValues.clear();
    // Damage met while playing would refuse every write to come: all of it goes to a fresh file.
    if (isDamage(code) && startAfresh()) {
      committing = false;
      return commit();
    }
    // Memory keeps the values and the keys stay pending, so the next commit retries.
    lastError = describeWriteFailure(path.empty() ? ":memory:" : path, code, detail, systemError);
    consolePrint(lastError);
    return false;
  }
  valueKeysStale = false;  // made afresh by this commit, when it did not agree
  for (const auto& [keyOf, found] : dirtyLists) {
    const std::string& key = *keyOf;
    if (found != nullptr) {
      ElementList& list = *found;
      const std::unordered_set<std::size_t> written = std::move(list.changed);
      list.changed.clear();
      list.fresh = false;
      if (list.compact) {
        list.changedInRows.clear();
        list.changeRowBytes = 0;
        list.nextChangeRow = 0;
        list.compact = false;
      } else if (!list.changeRow.empty()) {
        unpackedChangesVersion = false;
        for (const auto& change : list.newChanges) list.changedInRows.insert(change.first);
        list.changeRowBytes += list.changeRow.size();
        ++list.nextChangeRow;
      }
      list.newChanges.clear();
      list.namesUsed = 0;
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
    if (found != nullptr || values.count(key) == 0) savedValues.erase(key);
  }
  for (auto& [key, bytes] : writtenValues) savedValues.insert_or_assign(std::move(key), std::move(bytes));
  writtenValues.clear();
  dirtyLists.clear();
  dirty.clear();
  strayChanges.clear();
  strayKeyRows = false;
  forgetUntold = false;
  pendingAside.clear();
  lastError.clear();
  ++transactions;
  if (*logFrames >= kLogFramesBound) checkpointLog();
  return true;
}

// In WAL mode a commit need not sync: once COMMIT returns, the operating system holds it, so a
// killed or crashed game never loses it, and a power cut loses at most what came after the last
// checkpoint, never part of an action. The syncs are the checkpoint's (checkpointLog). The engine
// would also sync the log's header at the first commit after each checkpoint (often the week's
// end), lest frames of the log before it be read as new after a power cut; the checkpoint has
// emptied the log on the disk already, so there are none, and the commits ask for no sync at
// all. Its own checkpoints (when the log grows long, at close) would then not sync either: the
// store makes them itself, and closing syncs (DatabaseCloser).
void KeyValueStore::Impl::applySyncs() {
  const char* syncs = beforeMovedIn      ? "PRAGMA synchronous = OFF"
                      : syncEachCommit   ? "PRAGMA synchronous = FULL"
                      : checkpointFailed ? "PRAGMA synchronous = NORMAL"
                                         : "PRAGMA synchronous = OFF";
  exec(syncs);
  sqlite3_wal_hook(
      db.get(),
      [](void* frames, sqlite3*, const char*, int count) {
        *static_cast<int*>(frames) = count;
        return SQLITE_OK;
      },
      logFrames.get());
}

// The log synced, copied into the file, the file synced, the log emptied and that synced too: from
// then on a power cut finds no frame of it.
bool KeyValueStore::Impl::checkpointLog() {
  sqlite3* d = db.get();
  bool done =
      sqlite3_exec(d, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr) == SQLITE_OK &&
      sqlite3_wal_checkpoint_v2(d, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) == SQLITE_OK;
  if (done) {
    *logFrames = 0;
    const char* file = sqlite3_db_filename(d, "main");
    if (file && *file) done = syncPath(sqlite3_filename_wal(file));
  }
  checkpointFailed = !done;
  try {
    applySyncs();
  } catch (const StoreError&) {
    return false;
  }
  return done;
}

KeyValueStore::~KeyValueStore() {
  // What the checks find is dealt with as at any opening, even by a store closed unread.
  try {
    if (impl_) impl_->settle();
  } catch (...) {
  }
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

bool KeyValueStore::synchronize() {
  impl_->settle();
  if (impl_->actionDepth > 0) return impl_->lastError.empty();
  return impl_->commit();
}

void KeyValueStore::beginAction() {
  // A commit the disk refused is tried again before the action writes anything: once the disk
  // takes writes again, the action finds the save written (a week ends only then), and what it
  // writes does not wait on the retry timer. Later in the action, a commit would take its first
  // half with the earlier ones.
  if (impl_->actionDepth == 0 && !impl_->lastError.empty()) {
    impl_->settle();
    impl_->commit();
  }
  ++impl_->actionDepth;
}

void KeyValueStore::endAction() {
  impl_->settle();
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

void KeyValueStore::setStartedAfresh(std::function<void()> hook) {
  impl_->startedAfresh = std::move(hook);
}

void KeyValueStore::setAside(const std::string& key, const PlistData& bytes, const std::string& reason) {
  impl_->settle();
  impl_->pendingAside.push_back({key, bytes, wallSeconds(), reason});
  impl_->damage.setAside.push_back(impl_->pendingAside.back());
  if (impl_->actionDepth == 0) impl_->commit();
}

void KeyValueStore::setAsideUntilTold(const std::string& key, const std::string& reason,
                                      const PlistValue* mended) {
  impl_->settle();
  std::optional<PlistData> bytes = rawBytesForKey(key);
  if (!bytes) return;
  SetAsideValue v{key, std::move(*bytes), wallSeconds(), reason, true};
  impl_->pendingAside.push_back(v);
  impl_->damage.setAside.push_back(std::move(v));
  ++impl_->untold;
  auto observer = std::exchange(impl_->writeObserver, nullptr);
  if (mended)
    setObject(*mended, key);
  else
    removeObjectForKey(key);
  impl_->writeObserver = std::move(observer);
  if (impl_->actionDepth == 0) impl_->commit();
}

void KeyValueStore::damageTold() {
  impl_->settle();
  if (impl_->untold == 0) return;
  impl_->untold = 0;
  impl_->forgetUntold = true;
  for (SetAsideValue& v : impl_->pendingAside) v.untilTold = false;
  if (impl_->actionDepth == 0) impl_->commit();
}

void KeyValueStore::setSyncEachCommit(bool sync) {
  impl_->settle();
  impl_->syncEachCommit = sync;
  impl_->applySyncs();
}

const std::string& KeyValueStore::lastError() const {
  impl_->settle();
  return impl_->lastError;
}

std::uint64_t KeyValueStore::committedTransactions() const {
  impl_->settle();
  return impl_->transactions;
}

bool KeyValueStore::checkpoint() {
  impl_->settle();
  // A disk that refused the last commit is not asked for more writes; the checkpoint stays due
  // until a commit goes through again.
  if (impl_->actionDepth > 0 || !impl_->lastError.empty()) return false;
  impl_->checkpointDue = false;
  // The log is emptied too: it holds only what came after the last checkpoint.
  return impl_->checkpointLog();
}

void KeyValueStore::checkpointSoon() {
  impl_->checkpointDue = true;
}

bool KeyValueStore::checkpointDue() const {
  return impl_->checkpointDue;
}

bool runIdleStep(KeyValueStore& store) {
  if (!store.checkpointDue() || store.inAction()) return false;
  return store.checkpoint();
}

}  // namespace lumora
