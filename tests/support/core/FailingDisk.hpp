#pragma once

#include <sqlite3.h>

#include <cerrno>
#include <cstring>

// A disk that refuses writes on demand: while one of these is alive, every database opened goes
// through it, and after fail(code) each write, truncation and sync returns `code` (SQLITE_FULL for
// a full disk, SQLITE_IOERR_WRITE, SQLITE_READONLY) until recover() is called. Reads go on. It
// counts the syncs asked of the saves and of their logs, and the writes of the logs.
namespace lumora::test {

// The ways a disk refuses writes that the game tells apart, each with words of what it says.
struct DiskFailure {
  const char* name;
  int code;
  int systemError;
  const char* said;
};
inline constexpr DiskFailure kDiskFailures[] = {
    {"a full disk", SQLITE_FULL, 0, "no room left on the disk"},
    {"an I/O error", SQLITE_IOERR_WRITE, EIO, "could not be written"},
    {"a disk gone read-only", SQLITE_IOERR_WRITE, EROFS, "is read-only"},
};

class FailingDisk {
 public:
  FailingDisk() {
    real_ = sqlite3_vfs_find(nullptr);
    vfs_ = *real_;
    vfs_.zName = "failing-disk";
    vfs_.szOsFile = int(sizeof(File)) + real_->szOsFile;
    vfs_.pAppData = this;
    vfs_.xOpen = &FailingDisk::open;
    sqlite3_vfs_register(&vfs_, 1);
  }
  ~FailingDisk() {
    sqlite3_vfs_unregister(&vfs_);
    sqlite3_vfs_register(real_, 1);
  }
  FailingDisk(const FailingDisk&) = delete;
  FailingDisk& operator=(const FailingDisk&) = delete;

  // `systemError`, when given, is the system's reason the engine is told (errno: EROFS for a
  // disk gone read-only).
  void fail(int code, int systemError = 0) {
    code_ = code;
    systemError_ = systemError;
  }
  void recover() { code_ = SQLITE_OK; }
  int refusedWrites() const { return refused_; }

  int fileSyncs = 0, logSyncs = 0, logWrites = 0;

 private:
  // Our file, with the real one right after it in the same allocation.
  struct File {
    sqlite3_file base;
    FailingDisk* disk;
    int* syncs;  // the count of the file's kind, if counted
    int* writes;
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
  };

  static File* self(sqlite3_file* f) { return reinterpret_cast<File*>(f); }
  static sqlite3_file* real(sqlite3_file* f) { return self(f)->real(); }
  int refuse() {
    if (code_ == SQLITE_OK) return SQLITE_OK;
    ++refused_;
    if (systemError_ != 0) errno = systemError_;
    return code_;
  }

  static int open(sqlite3_vfs* vfs, const char* name, sqlite3_file* f, int flags, int* outFlags) {
    auto* disk = static_cast<FailingDisk*>(vfs->pAppData);
    File* file = self(f);
    std::memset(file, 0, sizeof(File));
    file->disk = disk;
    if (flags & SQLITE_OPEN_WAL) {
      file->syncs = &disk->logSyncs;
      file->writes = &disk->logWrites;
    }
    if (flags & SQLITE_OPEN_MAIN_DB) file->syncs = &disk->fileSyncs;
    const int rc = disk->real_->xOpen(disk->real_, name, file->real(), flags, outFlags);
    if (rc != SQLITE_OK) return rc;
    disk->methods_ = *file->real()->pMethods;
    disk->methods_.xClose = [](sqlite3_file* g) { return real(g)->pMethods->xClose(real(g)); };
    disk->methods_.xRead = [](sqlite3_file* g, void* b, int n, sqlite3_int64 at) {
      return real(g)->pMethods->xRead(real(g), b, n, at);
    };
    disk->methods_.xWrite = [](sqlite3_file* g, const void* b, int n, sqlite3_int64 at) {
      if (int* writes = self(g)->writes) ++*writes;
      if (const int refused = self(g)->disk->refuse()) return refused;
      return real(g)->pMethods->xWrite(real(g), b, n, at);
    };
    disk->methods_.xTruncate = [](sqlite3_file* g, sqlite3_int64 size) {
      if (const int refused = self(g)->disk->refuse()) return refused;
      return real(g)->pMethods->xTruncate(real(g), size);
    };
    disk->methods_.xSync = [](sqlite3_file* g, int syncFlags) {
      if (int* syncs = self(g)->syncs) ++*syncs;
      if (const int refused = self(g)->disk->refuse()) return refused;
      return real(g)->pMethods->xSync(real(g), syncFlags);
    };
    disk->methods_.xFileSize = [](sqlite3_file* g, sqlite3_int64* size) {
      return real(g)->pMethods->xFileSize(real(g), size);
    };
    disk->methods_.xLock = [](sqlite3_file* g, int l) { return real(g)->pMethods->xLock(real(g), l); };
    disk->methods_.xUnlock = [](sqlite3_file* g, int l) { return real(g)->pMethods->xUnlock(real(g), l); };
    disk->methods_.xCheckReservedLock = [](sqlite3_file* g, int* out) {
      return real(g)->pMethods->xCheckReservedLock(real(g), out);
    };
    disk->methods_.xFileControl = [](sqlite3_file* g, int op, void* arg) {
      return real(g)->pMethods->xFileControl(real(g), op, arg);
    };
    disk->methods_.xSectorSize = [](sqlite3_file* g) { return real(g)->pMethods->xSectorSize(real(g)); };
    disk->methods_.xDeviceCharacteristics = [](sqlite3_file* g) {
      return real(g)->pMethods->xDeviceCharacteristics(real(g));
    };
    // No shared memory nor memory mapping through the wrapper: the store keeps its log's index in
    // its own memory (exclusive locking), and every write goes through xWrite.
    disk->methods_.iVersion = 1;
    f->pMethods = &disk->methods_;
    return SQLITE_OK;
  }

  sqlite3_vfs* real_ = nullptr;
  sqlite3_vfs vfs_{};
  sqlite3_io_methods methods_{};
  int code_ = SQLITE_OK;
  int systemError_ = 0;
  int refused_ = 0;
};

}  // namespace lumora::test
