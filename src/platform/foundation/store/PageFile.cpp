/*
 * Builds a Pages value as the engine would see the file: loadPages reads the whole file, takes
 * page size and usable size from its header, then readLog lays the log's committed frames over it.
 * The order matters, since readLog accepts a log only if its page size equals the one loadPages
 * just set. freePages then walks the free list through Pages::page, so a page rewritten in the log
 * is read from the log.
 */
#include <algorithm>
#include <cstring>
#include <fstream>

#include "platform/foundation/store/PageReading.hpp"

// A database file's pages as the engine reads them: the file, its log's committed frames over it,
// and its free list.

namespace lumora::store {

namespace fs = std::filesystem;

namespace {

std::uint32_t le32(const std::uint8_t* p) {
  return (std::uint32_t(p[3]) << 24) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[1]) << 8) | p[0];
}

// Empty on an unopenable or empty file; the final resize keeps only the bytes a short read
// actually delivered.
std::vector<std::uint8_t> readAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {};
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  if (size <= 0) return {};
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  in.seekg(0);
  in.read(reinterpret_cast<char*>(bytes.data()), size);
  bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(0, in.gcount())));
  return bytes;
}

bool validPageSize(std::uint32_t size) {
  return size >= 512 && size <= 65536 && (size & (size - 1)) == 0;
}

// Two running sums over 32-bit word pairs; s0 and s1 carry over between calls, so each frame's
// sums chain from the header's and every frame before it.
void checksum(const std::uint8_t* p, std::size_t n, bool bigEndian, std::uint32_t& s0, std::uint32_t& s1) {
  for (std::size_t i = 0; i + 8 <= n; i += 8) {
    s0 += (bigEndian ? be32(p + i) : le32(p + i)) + s1;
    s1 += (bigEndian ? be32(p + i + 4) : le32(p + i + 4)) + s0;
  }
}

// The log's frames up to its last commit that checks out (salts and checksums), as the engine
// replays them; a log of another page size is not the file's.
void readLog(Pages& pages, const fs::path& file) {
  std::vector<std::uint8_t>& log = pages.log;
  log = readAll(fs::path(file).concat("-wal"));
  if (log.size() < 32) return;
  const std::uint32_t magic = be32(log.data());
  if (magic != 0x377f0682 && magic != 0x377f0683) return;
  // The magic's low bit says whether checksum words are read big- or little-endian.
  const bool bigEndian = (magic & 1) != 0;
  const std::uint32_t size = be32(log.data() + 8);
  if (size != pages.pageSize) return;
  std::uint32_t s0 = 0, s1 = 0;
  checksum(log.data(), 24, bigEndian, s0, s1);
  if (s0 != be32(log.data() + 24) || s1 != be32(log.data() + 28)) return;
  const std::uint32_t salt1 = be32(log.data() + 16), salt2 = be32(log.data() + 20);
  // Frames wait here until a commit frame arrives; frames after the last commit are never applied,
  // and a later frame for a page replaces an earlier one.
  std::unordered_map<std::uint32_t, std::size_t> uncommitted;
  std::uint32_t committedCount = 0;
  for (std::size_t at = 32; at + 24 + size <= log.size(); at += 24 + size) {
    const std::uint8_t* frame = log.data() + at;
    // Replay stops at the first frame with other salts or a failed checksum, as everything after
    // it is discarded.
    if (be32(frame + 8) != salt1 || be32(frame + 12) != salt2) break;
    checksum(frame, 8, bigEndian, s0, s1);
    checksum(frame + 24, size, bigEndian, s0, s1);
    if (s0 != be32(frame + 16) || s1 != be32(frame + 20)) break;
    uncommitted[be32(frame)] = at + 24;
    if (const std::uint32_t commit = be32(frame + 4); commit != 0) {
      for (const auto& [page, offset] : uncommitted) pages.fromLog[page] = offset;
      uncommitted.clear();
      committedCount = commit;
    }
  }
  // A commit frame's count is the database's size in pages after that commit.
  if (committedCount != 0) pages.count = committedCount;
}

}  // namespace

Pages loadPages(const fs::path& file) {
  Pages pages;
  pages.file = readAll(file);
  const std::vector<std::uint8_t>& f = pages.file;
  if (f.size() >= 100 && std::memcmp(f.data(), "SQLite format 3", 16) == 0) {
    std::uint32_t size = be16(f.data() + 16);
    if (size == 1) size = 65536;
    if (validPageSize(size)) {
      pages.pageSize = size;
      // Byte 20 is reserved space at each page's end; a usable size below 480 is ignored and the
      // whole page is used.
      pages.usable = size - f[20];
      if (pages.usable < 480) pages.usable = size;
    }
  }
  // With an unreadable header this divides by the default 4096.
  pages.count = std::uint32_t(f.size() / pages.pageSize);
  readLog(pages, file);
  return pages;
}

std::optional<std::unordered_set<std::uint32_t>> freePages(const Pages& pages) {
  std::unordered_set<std::uint32_t> free;
  const std::uint8_t* first = pages.page(1);
  if (!first || std::memcmp(first, "SQLite format 3", 16) != 0) return std::nullopt;
  const std::uint32_t expected = be32(first + 36);
  std::uint32_t trunk = be32(first + 32);
  while (trunk != 0) {
    const std::uint8_t* p = trunk >= 2 ? pages.page(trunk) : nullptr;
    if (!p || !free.insert(trunk).second || free.size() > expected) return std::nullopt;
    const std::uint32_t leaves = be32(p + 4);
    // Leaf numbers start at byte 8, four bytes each: a 4096-byte usable page holds at most (4096 -
    // 8) / 4 = 1022.
    if (leaves > (pages.usable - 8) / 4) return std::nullopt;
    for (std::uint32_t i = 0; i < leaves; ++i) {
      const std::uint32_t leaf = be32(p + 8 + 4 * i);
      if (leaf < 2 || leaf > pages.count || !free.insert(leaf).second) return std::nullopt;
    }
    trunk = be32(p);
  }
  if (free.size() != expected) return std::nullopt;
  return free;
}

}  // namespace lumora::store
