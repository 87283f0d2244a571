// The files the store opens its saves through: the system's own, but for the log, whose frames
// a commit appends are passed on in one write per commit. The engine writes each frame in two
// parts (its header, then its page), and a long career's week appends a few dozen frames: one
// write instead of two per frame takes most of the commit's time off the week. Every write of
// a commit is passed on before the commit returns (its last frame names the database's size),
// so a killed game keeps it as before; anything else asked of the log (a read, a sync, its
// size, a cut, a write elsewhere in it) passes the gathered writes on first.

#include <sqlite3.h>

#include <cerrno>
#include <cstdint>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

#include "platform/foundation/store/StoreImpl.hpp"

namespace lumora::store {

namespace {

// The most the system's file layer writes at once (it keeps the low 17 bits of a length): a
// commit's frames are passed on before the next would pass it, as a vacuum or a large value
// writes thousands of pages in one transaction.
constexpr std::size_t kLargestWrite = 0x1FFFF;
constexpr int kLogHeaderBytes = 32;
constexpr int kFrameHeaderBytes = 24;
// Room for the system's file, and a layer or two a test puts over it.
constexpr int kRoomForTheSystemsFile = 4096;

// The system's reason (errno) for the last call of a log that failed on this thread: the engine
// calls every such failure an I/O error, a disk gone read-only as much as one that broke.
thread_local int lastFailure = 0;

int noted(int rc) {
  if (rc != SQLITE_OK) lastFailure = errno;
  return rc;
}

struct GatheringLog {
  sqlite3_file base;
  sqlite3_file* file;  // the system's, right after this in the same allocation
  std::vector<std::uint8_t> gathered;
  sqlite3_int64 gatheredAt = 0;
  // Where the next frame's header goes when the log grows frame by frame (-1: not known), and
  // whether a frame's header was gathered without its page yet, and if so whether it ends a
  // commit.
  sqlite3_int64 frontier = -1;
  bool awaitingPage = false;
  bool endsCommit = false;

  sqlite3_int64 gatheredEnd() const { return gatheredAt + static_cast<sqlite3_int64>(gathered.size()); }

  int passOn() {
    if (gathered.empty()) return SQLITE_OK;
    const int rc =
        noted(file->pMethods->xWrite(file, gathered.data(), static_cast<int>(gathered.size()), gatheredAt));
    gathered.clear();
    awaitingPage = false;
    if (rc != SQLITE_OK) frontier = -1;
    return rc;
  }

  void gather(const void* bytes, int n, sqlite3_int64 at) {
    if (gathered.empty()) gatheredAt = at;
    const auto* from = static_cast<const std::uint8_t*>(bytes);
    gathered.insert(gathered.end(), from, from + n);
  }

  int write(const void* bytes, int n, sqlite3_int64 at) {
    if (at == 0 && n == kLogHeaderBytes) {
      // The log started again: its header, then its frames from the start.
      if (const int rc = passOn()) return rc;
      gather(bytes, n, at);
      frontier = at + n;
      return SQLITE_OK;
    }
    const bool continues = gathered.empty() || gatheredEnd() == at;
    if (n == kFrameHeaderBytes && !awaitingPage && at == frontier && continues) {
      gather(bytes, n, at);
      awaitingPage = true;
      // A commit's last frame names the database's size in pages; the others hold 0 there.
      const auto* header = static_cast<const std::uint8_t*>(bytes);
      endsCommit = (header[4] | header[5] | header[6] | header[7]) != 0;
      return SQLITE_OK;
    }
    if (awaitingPage && at == frontier + kFrameHeaderBytes && continues) {
      gather(bytes, n, at);
      awaitingPage = false;
      frontier = at + n;
      if (endsCommit || gathered.size() + kFrameHeaderBytes + static_cast<std::size_t>(n) > kLargestWrite)
        return passOn();
      return SQLITE_OK;
    }
    // Anything else (a frame written again in place, a header's checksum mended) is passed on
    // as it comes, after what was gathered.
    if (const int rc = passOn()) return rc;
    return noted(file->pMethods->xWrite(file, bytes, n, at));
  }
};

GatheringLog* logOf(sqlite3_file* f) {
  return reinterpret_cast<GatheringLog*>(f);
}
sqlite3_file* fileOf(sqlite3_file* f) {
  return logOf(f)->file;
}

const sqlite3_io_methods kLogMethods = {
    1,
    [](sqlite3_file* f) {
      GatheringLog* log = logOf(f);
      const int passed = log->passOn();
      const int rc = log->file->pMethods->xClose(log->file);
      log->~GatheringLog();
      return passed != SQLITE_OK ? passed : rc;
    },
    [](sqlite3_file* f, void* bytes, int n, sqlite3_int64 at) {
      if (const int rc = logOf(f)->passOn()) return rc;
      return fileOf(f)->pMethods->xRead(fileOf(f), bytes, n, at);
    },
    [](sqlite3_file* f, const void* bytes, int n, sqlite3_int64 at) { return logOf(f)->write(bytes, n, at); },
    [](sqlite3_file* f, sqlite3_int64 size) {
      GatheringLog* log = logOf(f);
      if (const int rc = log->passOn()) return rc;
      log->frontier = -1;
      return noted(log->file->pMethods->xTruncate(log->file, size));
    },
    [](sqlite3_file* f, int flags) {
      if (const int rc = logOf(f)->passOn()) return rc;
      return noted(fileOf(f)->pMethods->xSync(fileOf(f), flags));
    },
    [](sqlite3_file* f, sqlite3_int64* size) {
      if (const int rc = logOf(f)->passOn()) return rc;
      return fileOf(f)->pMethods->xFileSize(fileOf(f), size);
    },
    [](sqlite3_file* f, int lock) { return fileOf(f)->pMethods->xLock(fileOf(f), lock); },
    [](sqlite3_file* f, int lock) { return fileOf(f)->pMethods->xUnlock(fileOf(f), lock); },
    [](sqlite3_file* f, int* out) { return fileOf(f)->pMethods->xCheckReservedLock(fileOf(f), out); },
    [](sqlite3_file* f, int op, void* arg) {
      if (const int rc = logOf(f)->passOn()) return rc;
      return fileOf(f)->pMethods->xFileControl(fileOf(f), op, arg);
    },
    [](sqlite3_file* f) { return fileOf(f)->pMethods->xSectorSize(fileOf(f)); },
    [](sqlite3_file* f) { return fileOf(f)->pMethods->xDeviceCharacteristics(fileOf(f)); },
    // No shared memory nor mapped pages: the engine asks those of the save, not of its log.
};

// The layer below is the default one when the file opens (a test may put its own in place).
int openFile(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags) {
  sqlite3_vfs* below = sqlite3_vfs_find(nullptr);
  if ((flags & SQLITE_OPEN_WAL) == 0) return below->xOpen(below, name, f, flags, outFlags);
  if (below->szOsFile > kRoomForTheSystemsFile) return SQLITE_CANTOPEN;
  auto* log = new (f) GatheringLog{};
  log->base.pMethods = nullptr;
  log->file = reinterpret_cast<sqlite3_file*>(log + 1);
  const int rc = below->xOpen(below, name, log->file, flags, outFlags);
  if (rc != SQLITE_OK || log->file->pMethods == nullptr) {
    log->~GatheringLog();
    f->pMethods = nullptr;
    return rc != SQLITE_OK ? rc : SQLITE_CANTOPEN;
  }
  log->base.pMethods = &kLogMethods;
  return SQLITE_OK;
}

}  // namespace

int takeLogFailure() {
  return std::exchange(lastFailure, 0);
}

const char* gatheringFiles() {
  static sqlite3_vfs vfs;
  static std::once_flag registered;
  std::call_once(registered, [] {
    // Before the engine starts (the store's first call to it comes here): no count of its memory,
    // which nothing reads and which would take a lock around every one of its allocations, a few
    // thousand in a long career's week. Refused, and harmless, once the engine has started.
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    // The system's own for all but the files: a layer put over it for a while may not outlive this.
    sqlite3_vfs* system = sqlite3_vfs_find("unix");
    vfs = *(system ? system : sqlite3_vfs_find(nullptr));
    vfs.zName = "lumora-gathered-log";
    vfs.szOsFile = static_cast<int>((sizeof(GatheringLog) + alignof(std::max_align_t) - 1) /
                                    alignof(std::max_align_t) * alignof(std::max_align_t)) +
                   kRoomForTheSystemsFile;
    vfs.xOpen = &openFile;
    sqlite3_vfs_register(&vfs, 0);
  });
  return vfs.zName;
}

}  // namespace lumora::store
