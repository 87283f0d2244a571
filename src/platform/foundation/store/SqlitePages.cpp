#include "platform/foundation/store/SqlitePages.hpp"

#include <algorithm>
#include <string_view>
#include <unordered_set>

#include "platform/foundation/store/PageReading.hpp"

namespace lumora {
namespace {

using namespace store;

// The pages below each root of the schema, marked with the name of the table or index they hold.
// Returns whether every tree reads whole: each page reached once, and each a page of a tree.
bool markTrees(const Pages& pages, const std::vector<PageRecord>& schema,
               std::vector<std::string>& tableOfPage) {
  bool whole = true;
  tableOfPage.assign(std::size_t(pages.count) + 1, std::string());
  std::vector<std::pair<std::uint32_t, std::string>> roots = {{1, "sqlite_master"}};
  for (const PageRecord& r : schema) {
    const auto& f = r.fields;
    if (f.size() == 5 && f[1].type == PageField::Type::Text && f[3].type == PageField::Type::Integer &&
        f[3].integer > 0 && f[3].integer <= std::int64_t(pages.count))
      roots.emplace_back(std::uint32_t(f[3].integer), f[1].bytes);
  }
  std::unordered_set<std::uint32_t> seen;
  for (const auto& [root, name] : roots) {
    std::vector<std::uint32_t> stack = {root};
    while (!stack.empty()) {
      const std::uint32_t n = stack.back();
      stack.pop_back();
      const std::uint8_t* p = pages.page(n);
      if (!p || !seen.insert(n).second) {
        whole = false;
        continue;
      }
      tableOfPage[n] = name;
      const std::uint32_t header = n == 1 ? 100 : 0;
      const std::uint8_t type = p[header];
      if (type != kTableInterior && type != kIndexInterior) {
        whole = whole && (type == kTableLeaf || type == kIndexLeaf);
        continue;
      }
      const std::uint32_t cells =
          std::min<std::uint32_t>(be16(p + header + 3), (pages.usable - header - 12) / 2);
      for (std::uint32_t i = 0; i < cells; ++i) {
        const std::uint32_t offset = be16(p + header + 12 + 2 * i);
        if (offset + 4 <= pages.usable) stack.push_back(be32(p + offset));
      }
      stack.push_back(be32(p + header + 8));
    }
  }
  return whole;
}

// Adds to `names` the name of each value page `p` holds, whatever became of the rest of its cell:
// the row's header (its size, the key's text type, the value's blob type), the key, "bplist00".
void addValueNames(const std::uint8_t* p, std::uint32_t usable, std::set<std::string>& names) {
  static constexpr std::string_view kPlist = "bplist00";
  const std::string_view page(reinterpret_cast<const char*>(p), usable);
  for (std::size_t at = page.find(kPlist); at != std::string_view::npos; at = page.find(kPlist, at + 1)) {
    // A key of the store is short: its text type takes one byte, the blob's one to three.
    for (std::size_t length = 1; length <= 57 && length + 3 <= at; ++length) {
      const std::string name(page.substr(at - length, length));
      if (!looksLikeAName(name)) break;
      for (std::size_t blobBytes = 1; blobBytes <= 3 && length + blobBytes + 2 <= at; ++blobBytes) {
        const std::size_t header = at - length - blobBytes - 2;
        std::uint64_t blob = 0;
        if (p[header] == blobBytes + 2 && p[header + 1] == 13 + 2 * length &&
            varint(p + header + 2, p + at - length, blob) == int(blobBytes) && blob >= 12 && blob % 2 == 0)
          names.insert(name);
      }
    }
  }
}

}  // namespace

std::vector<PageRecord> readPageRecords(const std::filesystem::path& file,
                                        std::vector<std::string>* tableOfPage,
                                        std::set<std::string>* valueNames) {
  const Pages pages = loadPages(file);
  const std::optional<std::unordered_set<std::uint32_t>> listed = freePages(pages);
  const std::unordered_set<std::uint32_t> free = listed.value_or(std::unordered_set<std::uint32_t>{});
  std::vector<std::vector<PageRecord>> byPage(std::size_t(pages.count) + 1);
  std::unordered_set<std::uint32_t> overflow;
  std::vector<std::uint32_t> chain;
  // First each page as its header says; the pages of the overflow chains found are then known.
  std::vector<std::pair<std::uint32_t, bool>> unread;  // a page, and whether it is damaged
  for (std::uint32_t n = 1; n <= pages.count; ++n) {
    const std::uint8_t* p = pages.page(n);
    if (!p || free.count(n) != 0) continue;
    const std::uint8_t type = p[n == 1 ? 100 : 0];
    bool failed = false;
    chain.clear();
    if (type == kTableLeaf || type == kIndexLeaf || type == kIndexInterior) {
      std::vector<Cell> cells = pointedCells(pages, n, type, failed);
      byPage[n] = recordsOf(cells, chain);
    }
    overflow.insert(chain.begin(), chain.end());
    const bool damaged = failed || (type != kTableInterior && type != kTableLeaf && type != kIndexLeaf &&
                                    type != kIndexInterior);
    if (damaged || byPage[n].empty()) unread.emplace_back(n, damaged);
  }
  // A page that read nothing is read as each kind of page that holds records, the best kept; one
  // whose header or pointers are damaged, from its content as well.
  std::vector<std::uint32_t> laterOverflow;
  for (const auto& [n, damaged] : unread) {
    if (overflow.count(n) != 0) continue;
    chain.clear();
    // A damaged page's pointers past its true count name what their bytes hold (cells long freed,
    // bytes of cells): no measure for the reading from its content, which takes in those that fit.
    std::size_t most = damaged ? 0 : byPage[n].size();
    for (std::uint8_t type : {kTableLeaf, kIndexLeaf, kIndexInterior}) {
      bool failed = false;
      std::vector<Cell> cells =
          damaged ? cellsOfDamagedPage(pages, n, type) : pointedCells(pages, n, type, failed);
      if (cells.size() <= most) continue;
      most = cells.size();
      chain.clear();
      byPage[n] = recordsOf(cells, chain);
    }
    laterOverflow.insert(laterOverflow.end(), chain.begin(), chain.end());
  }
  // A record found so holds the pages of its chain: what such a page seemed to hold, read as
  // above, is not kept. A page that read whole as its header says is no chain's.
  std::unordered_set<std::uint32_t> readAbove;
  for (const auto& entry : unread) readAbove.insert(entry.first);
  for (std::uint32_t n : laterOverflow)
    if (readAbove.count(n) != 0) byPage[n].clear();
  std::vector<std::string> trees;
  std::vector<std::string>& marked = tableOfPage ? *tableOfPage : trees;
  const bool treesWhole = markTrees(pages, byPage.size() > 1 ? byPage[1] : std::vector<PageRecord>{}, marked);
  // A free list that no longer reads leaves its pages looking like any others. While every tree
  // still reads whole, the pages no tree reaches are those free pages: what they hold was deleted
  // or moved long ago, and read back it would come back beside what replaced it.
  const bool unreachedAreFree = !listed && treesWhole;
  std::vector<PageRecord> all;
  for (std::size_t n = 0; n < byPage.size(); ++n) {
    if (unreachedAreFree && marked[n].empty()) continue;
    for (auto& record : byPage[n]) all.push_back(std::move(record));
    if (valueNames && n > 0 && free.count(std::uint32_t(n)) == 0)
      if (const std::uint8_t* p = pages.page(std::uint32_t(n))) addValueNames(p, pages.usable, *valueNames);
  }
  return all;
}

}  // namespace lumora
