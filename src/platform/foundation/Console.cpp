/*
 * Routes every printed line through one sink that a single mutex guards. consolePrint first gives
 * a line to the innermost ConsoleCapture, which keeps it and, unless it echoes, stops it there. A
 * line that goes on is written to the log file when one is set, and also to the terminal if that
 * was asked for or the write failed; with no log file it goes to the terminal alone. Captures form
 * a stack linked through previous_. The log is a single unique_ptr that is replaced under the
 * mutex, and it moves a full file to FILE.1 before writing on.
 */
#include "platform/foundation/Console.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <mutex>
#include <system_error>

namespace lumora {
namespace {

// Function-local statics are built on first use, so printing works no matter which static objects
// were initialised first.
std::mutex& consoleMutex() {
  static std::mutex m;
  return m;
}

ConsoleCapture*& currentCapture() {
  static ConsoleCapture* current = nullptr;
  return current;
}

struct LogFile {
  std::filesystem::path path;
  int fd = -1;
  std::uintmax_t size = 0;
  std::uintmax_t maxBytes = 0;
  bool alsoToTerminal = false;
  ~LogFile();
};

std::unique_ptr<LogFile>& currentLog() {
  static std::unique_ptr<LogFile> log;
  return log;
}

// A link where the log should be is never followed: a line meant for the log must not land in
// whatever file the link names.
int openLog(const std::filesystem::path& file, int mode) {
  return ::open(file.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | mode, 0644);
}

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    // A write cut short by a signal is retried, and a partial write loops over the rest. A result
    // of 0 counts as failure, so the loop cannot spin forever.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(std::size_t(n));
  }
  return true;
}

LogFile::~LogFile() {
  if (fd >= 0) ::close(fd);
}

void printToTerminal(std::string_view line) {
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

std::string localTimeText() {
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  localtime_r(&now, &parts);
  char text[32] = {};
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
  return text;
}

// Appends one line, moving a full file aside first. False when the file cannot be written.
bool appendToLog(LogFile& log, std::string_view line) {
  const std::string entry = localTimeText() + "  " + std::string(line) + "\n";
  // The size > 0 test means an empty file takes even an entry larger than maxBytes, instead of
  // moving the file aside for every line. Example: with 262144 bytes allowed, size 262000 and a
  // 200-byte entry give 262200, so the file moves aside.
  if (log.size > 0 && log.size + entry.size() > log.maxBytes) {
    ::close(log.fd);
    std::error_code ec;
    std::filesystem::path older = log.path;
    older += ".1";
    // A failed rename is kept in `ec` and not reported; the file at `log.path` is reopened
    // truncated either way.
    std::filesystem::rename(log.path, older, ec);
    log.fd = openLog(log.path, O_TRUNC);
    log.size = 0;
  }
  // After a failed reopen, fd stays negative, so this and every later line reports failure and
  // goes to the terminal.
  if (log.fd < 0 || !writeAll(log.fd, entry)) return false;
  log.size += entry.size();
  return true;
}

}  // namespace

void consolePrint(std::string_view line) {
  std::lock_guard lock(consoleMutex());
  ConsoleCapture* capture = currentCapture();
  if (capture != nullptr) {
    capture->lines_.emplace_back(line);
    if (!capture->echo_) return;
  }
  std::unique_ptr<LogFile>& log = currentLog();
  if (!log) {
    printToTerminal(line);
    return;
  }
  const bool written = appendToLog(*log, line);
  // A line the file refused still reaches the terminal, so it is not lost.
  if (log->alsoToTerminal || !written) printToTerminal(line);
}

std::string logConsoleToFile(const std::filesystem::path& file, bool alsoToTerminal,
                             std::uintmax_t maxBytes) {
  auto log = std::make_unique<LogFile>();
  log->path = file;
  log->maxBytes = maxBytes;
  log->alsoToTerminal = alsoToTerminal;
  log->fd = openLog(file, O_APPEND);
  if (log->fd < 0)
    return "the log file \"" + file.string() + "\" cannot be written (" + std::strerror(errno) + ")";
  struct stat opened {};
  // The existing file's size counts toward maxBytes, so appending to a large log may move it aside
  // at the first line.
  log->size = ::fstat(log->fd, &opened) == 0 ? std::uintmax_t(opened.st_size) : 0;
  // The file is opened without the lock; the lock covers only the swap, and the replaced LogFile's
  // destructor closes its descriptor.
  std::lock_guard lock(consoleMutex());
  currentLog() = std::move(log);
  return {};
}

void logConsoleToTerminal() {
  std::lock_guard lock(consoleMutex());
  currentLog().reset();
}

ConsoleCapture::ConsoleCapture() {
  std::lock_guard lock(consoleMutex());
  previous_ = currentCapture();
  // The new capture becomes the innermost one, and lines stop reaching the capture it hides until
  // it is destroyed.
  currentCapture() = this;
}

ConsoleCapture::~ConsoleCapture() {
  std::lock_guard lock(consoleMutex());
  // Captures nest like scopes; one that ends out of order simply unlinks itself.
  if (currentCapture() == this) {
    currentCapture() = previous_;
  } else {
    // The capture found is the one just inside this one; it is linked to this one's previous
    // capture, which leaves the chain whole.
    for (ConsoleCapture* c = currentCapture(); c != nullptr; c = c->previous_) {
      if (c->previous_ == this) {
        c->previous_ = previous_;
        break;
      }
    }
  }
}

bool ConsoleCapture::contains(std::string_view line) const {
  // Only a whole captured line that equals `line` matches; part of a line does not.
  return std::find(lines_.begin(), lines_.end(), line) != lines_.end();
}

}  // namespace lumora
