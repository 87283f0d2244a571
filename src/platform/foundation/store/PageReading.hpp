#pragma once

// The reading of a database file's pages, shared by the files that read a damaged save page by
// page (SqlitePages.hpp): the pages as the engine would read them (PageFile.cpp) and the cells
// and records on a page (PageCells.cpp). Private to the store.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/foundation/store/SqlitePages.hpp"

namespace lumora::store {

// The kinds of b-tree page, by their first byte.
constexpr std::uint8_t kIndexInterior = 0x02;
constexpr std::uint8_t kTableInterior = 0x05;
constexpr std::uint8_t kIndexLeaf = 0x0A;
constexpr std::uint8_t kTableLeaf = 0x0D;

inline std::uint32_t be16(const std::uint8_t* p) {
  return (std::uint32_t(p[0]) << 8) | p[1];
}
inline std::uint32_t be32(const std::uint8_t* p) {
  return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

// A variable-length integer at `p`; the bytes it took, 0 when it runs past `end`.
int varint(const std::uint8_t* p, const std::uint8_t* end, std::uint64_t& out);

// The file with its log's committed pages over it, as the database reads it.
struct Pages {
  std::vector<std::uint8_t> file;
  std::vector<std::uint8_t> log;
  std::unordered_map<std::uint32_t, std::size_t> fromLog;  // page -> offset of its bytes in `log`
  std::uint32_t pageSize = 4096;
  std::uint32_t usable = 4096;
  std::uint32_t count = 0;

  const std::uint8_t* page(std::uint32_t n) const {
    if (n == 0 || n > count) return nullptr;
    if (auto found = fromLog.find(n); found != fromLog.end()) return log.data() + found->second;
    const std::size_t at = std::size_t(n - 1) * pageSize;
    return at + pageSize <= file.size() ? file.data() + at : nullptr;
  }
};

// `file` and the committed frames of its log (PageFile.cpp).
Pages loadPages(const std::filesystem::path& file);
// The free list's pages (from the header of page 1 as it reads); they hold nothing live. None
// when the list does not read whole or does not add up to the count the header gives (damaged).
std::optional<std::unordered_set<std::uint32_t>> freePages(const Pages& pages);

// A cell read from a page, with where its bytes lie on it.
struct Cell {
  std::uint32_t begin = 0, end = 0;
  PageRecord record;
  std::vector<std::uint32_t> overflow;
};

// Every cell of page `n` read as a page of `type`: the cells its pointers name, and past a count
// that a damaged header may have cut, the further pointers that still name a cell. `failed` says
// whether a pointer within the count named no cell (a damaged pointer, or a damaged cell).
std::vector<Cell> pointedCells(const Pages& pages, std::uint32_t n, std::uint8_t type, bool& failed);
// The cells of a page whose header or pointers are damaged, read as a page of `type`: from its
// content, and when its header still reads, those its pointers name beside them. Of a table's
// rows with one number, the one nearer the page's end is kept (the other, a stale copy).
std::vector<Cell> cellsOfDamagedPage(const Pages& pages, std::uint32_t n, std::uint8_t type);
// The records of `cells`, the pages of their overflow chains added to `overflow`.
std::vector<PageRecord> recordsOf(std::vector<Cell>& cells, std::vector<std::uint32_t>& overflow);
// A name as the store's keys are: letters, digits and a few marks, nothing else.
bool looksLikeAName(const std::string& text);

}  // namespace lumora::store
