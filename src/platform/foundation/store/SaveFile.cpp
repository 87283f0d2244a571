#include <fcntl.h>
#include <pwd.h>
#include <sqlite3.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>

#include "platform/foundation/Console.hpp"
#include "platform/foundation/store/SqlitePages.hpp"
#include "platform/foundation/store/StoreImpl.hpp"

namespace lumora {
namespace store {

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

bool syncPath(const fs::path& p) {
  const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = fsync(fd) == 0;
  close(fd);
  return synced;
}

bool onReadOnlyDisk(const fs::path& file) {
  struct statvfs disk {};
  const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
  return ::statvfs(folder.c_str(), &disk) == 0 && (disk.f_flag & ST_RDONLY) != 0;
}

void removeWithLog(const fs::path& file) {
  std::error_code ignored;
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) fs::remove(sibling(file, suffix), ignored);
}

}  // namespace store

using namespace store;

namespace {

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

// Moves what stands at the place of a log of the save (`suffix`: "-wal" or "-journal") and is not
// its own aside under a dated name, with the shared-memory file beside it; only the newest few
// are kept.
LogSetAside moveLogAside(const fs::path& file, const char* suffix,
                         LogSetAside::Kind kind = LogSetAside::Kind::AnotherFilesLog,
                         const fs::path& linkedTo = {}) {
  const fs::path place = sibling(file, suffix);
  const fs::path aside = datedSibling(file, "unused-log");
  std::error_code ec;
  fs::rename(place, aside, ec);
  if (ec) {
    throw StoreError("The save file " + quoted(file) +
                     " has a log beside it that is not its own, and it could " + "not be moved away (" +
                     ec.message() + "). Nothing was changed. Move " + quoted(place) +
                     " away, then start Lumora again.");
  }
  if (fs::exists(sibling(file, "-shm"))) fs::rename(sibling(file, "-shm"), sibling(aside, "-shm"), ec);
  syncPath(file.parent_path().empty() ? fs::path(".") : file.parent_path());
  const std::string what = kind == LogSetAside::Kind::Link       ? "was a link to " + quoted(linkedTo)
                           : kind == LogSetAside::Kind::Folder   ? std::string("was a folder")
                           : kind == LogSetAside::Kind::NotAFile ? std::string("was a pipe or a device")
                                                                 : std::string("was not its own");
  consolePrint("A log beside the save file " + quoted(file) + " " + what + "; it is kept as " + quoted(aside) +
               " and was not used.");
  pruneCopies(file, "unused-log");
  return {kind, place, aside, linkedTo};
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

}  // namespace

// Whether the save file read alone, without the log beside it, is a whole save of ours: read
// from a scratch copy, so that neither the file nor its log is touched.
bool KeyValueStore::fileAloneIsGood(const std::filesystem::path& file) {
  if (headerOutOfRange(file)) return false;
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
  // A link to a save that is not there (on a disk not connected, say): a fresh career in its
  // place would take the link's place, and the save would no longer be found once it is back.
  if (fs::is_symlink(file, ec) && !fs::exists(file, ec)) {
    throw StoreError("The save file " + quoted(file) + " is a link to " + quoted(fs::read_symlink(file, ec)) +
                     ", which is not there (a disk or a folder that is not connected can do this). It has "
                     "been left untouched. Connect what holds the save, or move the link away to start a new "
                     "career, " +
                     kElsewhere + ".");
  }
  // A device or a pipe takes writes it does not keep, or waits for ever to be read.
  if (const fs::file_status status = fs::status(file, ec);
      fs::exists(status) && !fs::is_regular_file(status)) {
    throw StoreError("The save file " + quoted(file) +
                     " is not a file (a device or a pipe is there). It has been left untouched. Move it "
                     "away, " +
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
  // What stands at the place of a log and is no file is no log of the save's, and is moved aside
  // before the engine looks there. A link: the engine would read the pages of the file it names
  // into the save and write the save's log over that file, or fail to open the save where it
  // names none; what it names is left as it is. A folder: the save would not open at all. A pipe
  // or a device: it would take the log's writes and keep none of them, or wait for ever.
  for (const char* suffix : {"-wal", "-journal"}) {
    const fs::path log = sibling(file, suffix);
    const fs::file_status status = fs::symlink_status(log, ec);
    if (!fs::exists(status) || fs::is_regular_file(status)) continue;
    using Kind = LogSetAside::Kind;
    const Kind kind = fs::is_symlink(status)     ? Kind::Link
                      : fs::is_directory(status) ? Kind::Folder
                                                 : Kind::NotAFile;
    found.logsSetAside.push_back(
        moveLogAside(file, suffix, kind, kind == Kind::Link ? fs::read_symlink(log, ec) : fs::path()));
  }
  // The save keeps a write-ahead log: a rollback journal beside it is another file's, and played
  // back it would write that file's pages into the save.
  if (fs::exists(sibling(file, "-journal")) && inWalMode(file))
    found.logsSetAside.push_back(moveLogAside(file, "-journal"));
  if (looksLikeOurSave(file) && logIsNotTheFilesOwn(file))
    found.logsSetAside.push_back(moveLogAside(file, "-wal"));
  return openExisting(file, std::move(found));
}

std::unique_ptr<KeyValueStore> KeyValueStore::openExisting(const std::filesystem::path& file,
                                                           SaveDamage found) {
  std::unique_ptr<KeyValueStore> store(new KeyValueStore());
  Impl::openFile(store->impl_, file, std::move(found), true);
  return store;
}

void KeyValueStore::Impl::openFile(std::unique_ptr<Impl>& impl, const std::filesystem::path& file,
                                   SaveDamage found, bool mayLeaveChecksRunning) {
  impl = std::make_unique<Impl>();
  impl->path = file;
  impl->damage = impl->foundBeforeOpening = found;
  std::string problem;
  bool foreign = false;
  try {
    impl->openDatabase(file.string(), mayLeaveChecksRunning);
    return;
  } catch (const ForeignFile&) {
    // Another database's log over our save reads as that database: the file alone is ours.
    foreign = fs::exists(sibling(file, "-wal")) && looksLikeOurSave(file);
    if (!foreign) {
      impl.reset();
      throw;
    }
  } catch (const SqliteFailure& e) {
    if (!isDamage(e.code) || !looksLikeOurSave(file)) {
      impl.reset();
      throw;
    }
    problem = e.detail;
  } catch (...) {
    // Closed as it stands: nothing is written into a file that did not open whole.
    impl.reset();
    throw;
  }
  // A log that is not the file's own (another database's, or one left by another copy of the
  // save) is moved aside, never played into the save; the file then opens alone.
  // Once: a file that fails alone as well is damaged itself, and salvaged below.
  const bool logMoved =
      std::any_of(found.logsSetAside.begin(), found.logsSetAside.end(),
                  [&](const LogSetAside& log) { return log.place == sibling(file, "-wal"); });
  if (!logMoved && fs::exists(sibling(file, "-wal")) && (foreign || fileAloneIsGood(file))) {
    impl.reset();
    found.logsSetAside.push_back(moveLogAside(file, "-wal"));
    openFile(impl, file, std::move(found), mayLeaveChecksRunning);
    return;
  }
  // The damaged file is copied as it is, with its log, before the connection that read it closes.
  const fs::path copy = keepDamagedCopy(file);
  impl = std::make_unique<Impl>();
  impl->path = file;
  SaveDamage damage = salvage(file, problem, copy);
  damage.logsSetAside = found.logsSetAside;
  impl->damage = std::move(damage);
  // Opened with its checks ended: an opening again would not know what the salvage found.
  impl->openDatabase(file.string());
}

// The engine refused a write as malformed, or the check at close found the file damaged: it was
// damaged after its checks at opening (a disk that failed, another program). It would refuse
// every write to come, or the next launch would lose what its damaged pages held. Memory holds
// every value and the layer above every list: the game goes on in a fresh file at the save's
// place, which the commit under way fills with all of it, and what the damaged file had set
// aside is carried over as far as it reads.
// The damaged file is kept beside it as it was. Only with a layer above that writes its lists
// into this commit (a store alone, or one settling its opening, holds no copy of what it wrote),
// and a few times a run at most: a disk that damages each fresh file too is said as the failed
// write it is.
bool KeyValueStore::Impl::startAfresh() {
  constexpr int kMostFreshStarts = 3;
  if (path.empty() || !beforeCommit || !startedAfresh || freshStarts >= kMostFreshStarts) return false;
  const fs::path file = path;
  fs::path copy;
  try {
    copy = keepDamagedCopy(file);
  } catch (const StoreError& e) {
    consolePrint(e.what());
    return false;
  }
  std::vector<SetAsideValue> aside;
  try {
    aside = storedAside();
  } catch (const StoreError&) {
    aside = pendingAside;
  }
  std::unordered_map<std::string, PlistValue> kept = std::move(values);
  auto hook = std::move(beforeCommit);
  auto observer = std::move(writeObserver);
  auto refill = std::move(startedAfresh);
  const int depth = actionDepth;
  const int starts = freshStarts;
  const bool syncs = syncEachCommit;
  // What this run's opening found and mended, as the game has told it so far.
  SaveDamage report = std::move(damage);
  closeConnections();
  std::unique_ptr<Impl> fresh;
  try {
    createSave(file);
    openFile(fresh, file, SaveDamage{}, false);
  } catch (const std::exception& e) {
    consolePrint(e.what());
    // Whatever is at the place now opens as at a launch: the fresh file, or the damaged one
    // salvaged. Memory is written over it all the same.
    try {
      openFile(fresh, file, SaveDamage{}, false);
    } catch (const std::exception& again) {
      consolePrint(again.what());
      fresh.reset();
    }
  }
  if (fresh) *this = std::move(*fresh);
  beforeCommit = std::move(hook);
  writeObserver = std::move(observer);
  startedAfresh = std::move(refill);
  actionDepth = depth;
  freshStarts = starts;
  if (!fresh || !damage.any()) damage = std::move(report);
  if (!fresh) {
    // No file opened: each commit tries to open the one at the place again (followPath), the
    // fresh one or the damaged one, and writes all of memory into it, whichever it is.
    values = std::move(kept);
    for (const auto& [key, value] : values) dirty.insert(key);
    savedValues.clear();
    lists.clear();
    committedLists.clear();
    lastList = nullptr;
    lastListKey.clear();
    fileAtPath = std::pair<dev_t, ino_t>{0, 0};
    startedAfresh();
    return false;
  }
  ++freshStarts;
  // Memory's values, and no other: a salvaged file may still hold values since removed.
  for (const auto& [key, bytes] : savedValues)
    if (kept.count(key) == 0 && lists.count(key) == 0) dirty.insert(key);
  values = std::move(kept);
  for (const auto& [key, value] : values) dirty.insert(key);
  pendingAside = std::move(aside);
  // What the player is yet to be told of stays so in the fresh file (written with its mark).
  untold += static_cast<std::size_t>(std::count_if(pendingAside.begin(), pendingAside.end(),
                                                   [](const SetAsideValue& v) { return v.untilTold; }));
  if (syncs) {
    syncEachCommit = true;
    applySyncs();
  }
  notice = "The save file " + quoted(file) +
           " was found damaged while you played. Everything played so far is saved again, in a fresh "
           "file at its place; the damaged file is kept as " +
           quoted(copy) + ".";
  consolePrint(notice);
  startedAfresh();
  return true;
}

// A new save appears whole or not at all: made beside its place, then moved in.
void KeyValueStore::createSave(const std::filesystem::path& file) {
  const fs::path next = sibling(file, ".new");
  removeWithLog(next);
  // A log left without its file belongs to no save we can open: kept aside, never replayed.
  for (const char* suffix : {"-wal", "-journal"}) {
    const fs::path log = sibling(file, suffix);
    if (std::error_code ec; fs::exists(fs::symlink_status(log, ec))) {
      std::error_code ignored;
      fs::rename(log, datedSibling(file, std::string("orphaned") + suffix), ignored);
    }
  }
  {
    KeyValueStore fresh;
    fresh.impl_->path = file;
    fresh.impl_->beforeMovedIn = true;
    fresh.impl_->openDatabase(next.string());
    // The log folded into the file and emptied unsynced, so closing has nothing to copy or sync:
    // the one sync below puts the whole file on the disk before it takes the save's place.
    fresh.impl_->exec("PRAGMA wal_checkpoint(TRUNCATE)");
    fresh.impl_.reset();
  }
  if (!syncPath(next))
    throw StoreError("The save file " + quoted(file) +
                     " could not be made: the disk did not keep it. Try again, " + kElsewhere + ".");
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
