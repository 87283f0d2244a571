#include "support/core/RawSyncs.hpp"

#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <mutex>

namespace lumora::test {

namespace {

std::mutex rawSyncsLock;
std::vector<std::string>* rawSyncsNoted = nullptr;

void noteRawSync(int fd) {
  const int saved = errno;
  std::lock_guard lock(rawSyncsLock);
  if (rawSyncsNoted) {
    char target[PATH_MAX];
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t size = ::readlink(link.c_str(), target, sizeof target);
    rawSyncsNoted->push_back(size > 0 ? std::string(target, std::size_t(size)) : link);
  }
  errno = saved;
}

}  // namespace

RawSyncs::RawSyncs() {
  std::lock_guard lock(rawSyncsLock);
  rawSyncsNoted = new std::vector<std::string>();
}

RawSyncs::~RawSyncs() {
  std::lock_guard lock(rawSyncsLock);
  delete rawSyncsNoted;
  rawSyncsNoted = nullptr;
}

std::vector<std::string> RawSyncs::paths() const {
  std::lock_guard lock(rawSyncsLock);
  return *rawSyncsNoted;
}

}  // namespace lumora::test

// The test programs' own fsync and fdatasync stand in for the C library's (the game's code and
// the engine link to these): each is the system call itself, rawSyncsNoted first.
extern "C" int fsync(int fd) {
  lumora::test::noteRawSync(fd);
  return int(::syscall(SYS_fsync, fd));
}

extern "C" int fdatasync(int fd) {
  lumora::test::noteRawSync(fd);
  return int(::syscall(SYS_fdatasync, fd));
}
