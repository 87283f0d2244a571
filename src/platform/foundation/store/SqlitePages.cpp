#include "platform/foundation/store/SqlitePages.hpp"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace lumora {
namespace {

namespace fs = std::filesystem;

constexpr std::uint8_t kIndexInterior = 0x02;
constexpr std::uint8_t kTableInterior = 0x05;
constexpr std::uint8_t kIndexLeaf = 0x0A;
constexpr std::uint8_t kTableLeaf = 0x0D;
// The longest record the engine writes (its default length limit).
constexpr std::uint64_t kLongestRecord = 1000000000;

std::uint32_t be16(const std::uint8_t* p) {
  return (std::uint32_t(p[0]) << 8) | p[1];
}
std::uint32_t be32(const std::uint8_t* p) {
  return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}
std::uint32_t le32(const std::uint8_t* p) {
  return (std::uint32_t(p[3]) << 24) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[1]) << 8) | p[0];
}

// A variable-length integer at `p`; the bytes it took, 0 when it runs past `end`.
int varint(const std::uint8_t* p, const std::uint8_t* end, std::uint64_t& out) {
  out = 0;
  for (int i = 0; i < 9; ++i) {
    if (p + i >= end) return 0;
    if (i == 8) {
      out = (out << 8) | p[i];
      return 9;
    }
    out = (out << 7) | (p[i] & 0x7F);
    if ((p[i] & 0x80) == 0) return i + 1;
  }
  return 0;
}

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
  const bool bigEndian = (magic & 1) != 0;
  const std::uint32_t size = be32(log.data() + 8);
  if (size != pages.pageSize) return;
  std::uint32_t s0 = 0, s1 = 0;
  checksum(log.data(), 24, bigEndian, s0, s1);
  if (s0 != be32(log.data() + 24) || s1 != be32(log.data() + 28)) return;
  const std::uint32_t salt1 = be32(log.data() + 16), salt2 = be32(log.data() + 20);
  std::unordered_map<std::uint32_t, std::size_t> uncommitted;
  std::uint32_t committedCount = 0;
  for (std::size_t at = 32; at + 24 + size <= log.size(); at += 24 + size) {
    const std::uint8_t* frame = log.data() + at;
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
  if (committedCount != 0) pages.count = committedCount;
}

Pages load(const fs::path& file) {
  Pages pages;
  pages.file = readAll(file);
  const std::vector<std::uint8_t>& f = pages.file;
  if (f.size() >= 100 && std::memcmp(f.data(), "SQLite format 3", 16) == 0) {
    std::uint32_t size = be16(f.data() + 16);
    if (size == 1) size = 65536;
    if (validPageSize(size)) {
      pages.pageSize = size;
      pages.usable = size - f[20];
      if (pages.usable < 480) pages.usable = size;
    }
  }
  pages.count = std::uint32_t(f.size() / pages.pageSize);
  readLog(pages, file);
  return pages;
}

// The free list's pages (from the header of page 1 as it reads); they hold nothing live. None
// when the list does not read whole or does not add up to the count the header gives (damaged).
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

bool readField(std::uint64_t type, const std::uint8_t* p, PageField& field) {
  field = PageField{};
  switch (type) {
    case 0:
      return true;
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6: {
      static const int kWidth[] = {0, 1, 2, 3, 4, 6, 8};
      const int width = kWidth[type];
      std::int64_t v = (p[0] & 0x80) ? -1 : 0;
      for (int i = 0; i < width; ++i)
        v = static_cast<std::int64_t>((static_cast<std::uint64_t>(v) << 8) | p[i]);
      field.type = PageField::Type::Integer;
      field.integer = v;
      return true;
    }
    case 7: {
      std::uint64_t bits = 0;
      for (int i = 0; i < 8; ++i) bits = (bits << 8) | p[i];
      field.type = PageField::Type::Real;
      std::memcpy(&field.real, &bits, sizeof bits);
      return true;
    }
    case 8:
    case 9:
      field.type = PageField::Type::Integer;
      field.integer = type == 9 ? 1 : 0;
      return true;
    default:
      return false;
  }
}

std::uint64_t fieldSize(std::uint64_t type) {
  static const std::uint64_t kSize[] = {0, 1, 2, 3, 4, 6, 8, 8, 0, 0};
  if (type < 10) return kSize[type];
  return (type - 12 - (type & 1)) / 2;
}

// A record's fields from its payload (`payload` may stop short of `total`: a lost overflow page).
bool readRecord(const std::vector<std::uint8_t>& payload, std::uint64_t total, PageRecord& record) {
  const std::uint8_t* begin = payload.data();
  const std::uint8_t* end = begin + payload.size();
  std::uint64_t headerSize = 0;
  const int used = varint(begin, end, headerSize);
  if (used == 0 || headerSize < std::uint64_t(used) || headerSize > payload.size() || headerSize > 4096)
    return false;
  std::vector<std::uint64_t> types;
  std::uint64_t bodySize = 0;
  for (const std::uint8_t* p = begin + used; p < begin + headerSize;) {
    std::uint64_t type = 0;
    const int n = varint(p, begin + headerSize, type);
    if (n == 0 || type == 10 || type == 11) return false;
    types.push_back(type);
    bodySize += fieldSize(type);
    p += n;
  }
  if (types.empty() || headerSize + bodySize != total) return false;
  std::uint64_t at = headerSize;
  for (std::uint64_t type : types) {
    const std::uint64_t size = fieldSize(type);
    if (at + size > payload.size()) {
      record.whole = false;
      break;
    }
    PageField field;
    if (type >= 12) {
      field.type = (type & 1) ? PageField::Type::Text : PageField::Type::Blob;
      field.bytes.assign(reinterpret_cast<const char*>(begin + at), std::size_t(size));
    } else if (!readField(type, begin + at, field)) {
      return false;
    }
    record.fields.push_back(std::move(field));
    at += size;
  }
  return !record.fields.empty();
}

// One cell of page `n` (whose bytes are `p`) at `offset`, read as a page of `type`; `end` is
// where the cell's bytes on the page end.
bool readCell(const Pages& pages, std::uint32_t n, const std::uint8_t* p, std::uint32_t offset,
              std::uint8_t type, PageRecord& record, std::vector<std::uint32_t>& overflow,
              std::uint32_t& end) {
  const std::uint32_t usable = pages.usable;
  const std::uint8_t* c = p + offset;
  const std::uint8_t* last = p + usable;
  if (type == kIndexInterior) c += 4;
  std::uint64_t total = 0;
  int used = varint(c, last, total);
  if (used == 0 || total == 0 || total > kLongestRecord) return false;
  c += used;
  record = PageRecord{};
  record.page = n;
  if (type == kTableLeaf) {
    std::uint64_t rowid = 0;
    used = varint(c, last, rowid);
    if (used == 0) return false;
    c += used;
    record.tableLeaf = true;
    record.rowid = static_cast<std::int64_t>(rowid);
  }
  // How much of the payload stays on the page (the rest goes to overflow pages).
  const std::uint64_t most = type == kTableLeaf ? usable - 35 : (usable - 12) * 64 / 255 - 23;
  const std::uint64_t least = (usable - 12) * 32 / 255 - 23;
  std::uint64_t local = total;
  if (total > most) {
    const std::uint64_t k = least + (total - least) % (usable - 4);
    local = k <= most ? k : least;
  }
  if (c + local > last) return false;
  std::vector<std::uint8_t> payload(c, c + local);
  end = std::uint32_t(c + local - p);
  if (local < total) {
    if (c + local + 4 > last) return false;
    end += 4;
    std::uint32_t next = be32(c + local);
    std::unordered_set<std::uint32_t> seen;
    while (payload.size() < total) {
      const std::uint8_t* o = next >= 2 ? pages.page(next) : nullptr;
      if (!o || !seen.insert(next).second) break;
      overflow.push_back(next);
      const std::size_t take = std::min<std::uint64_t>(usable - 4, total - payload.size());
      payload.insert(payload.end(), o + 4, o + 4 + take);
      next = be32(o);
    }
  }
  return readRecord(payload, total, record);
}

// A cell read from a page, with where its bytes lie on it.
struct Cell {
  std::uint32_t begin = 0, end = 0;
  PageRecord record;
  std::vector<std::uint32_t> overflow;
};

// Every cell of page `n` read as a page of `type`: the cells its pointers name, and past a count
// that a damaged header may have cut, the further pointers that still name a cell. `failed` says
// whether a pointer within the count named no cell (a damaged pointer, or a damaged cell).
std::vector<Cell> pointedCells(const Pages& pages, std::uint32_t n, std::uint8_t type, bool& failed) {
  std::vector<Cell> cells;
  failed = false;
  const std::uint8_t* p = pages.page(n);
  if (!p || type == kTableInterior) return cells;
  const std::uint32_t header = n == 1 ? 100 : 0;
  const std::uint32_t pointers = header + (type == kIndexInterior ? 12 : 8);
  if (pointers >= pages.usable) return cells;
  const std::uint32_t declared = be16(p + header + 3);
  std::uint32_t contentStart = be16(p + header + 5);
  if (contentStart == 0) contentStart = 65536;
  const std::uint32_t most = (pages.usable - pointers) / 2;
  failed = declared > most;
  for (std::uint32_t i = 0; i < most; ++i) {
    const bool past = i >= declared;
    const std::uint32_t offset = be16(p + pointers + 2 * i);
    const bool inside = offset >= pointers + 2 * (i + 1) && offset < pages.usable;
    if (past && (!inside || offset < contentStart)) break;
    Cell cell;
    cell.begin = offset;
    if (inside && readCell(pages, n, p, offset, type, cell.record, cell.overflow, cell.end)) {
      cells.push_back(std::move(cell));
    } else if (past) {
      break;
    } else {
      failed = true;
    }
  }
  return cells;
}

bool validUtf8(const std::string& text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    const std::size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    i += length;
  }
  return true;
}

// A name as the store's keys are: letters, digits and a few marks, nothing else.
bool looksLikeAName(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '-' || c == '.';
  });
}

// A cell found at `offset` of page `n` read as a page of `type`, when it reads as one: a record of
// at least two fields, each text of it UTF-8; one that breaks off (a page of its chain lost) only
// when its first field names a value, so that the value can be said to be lost.
std::optional<Cell> soundCell(const Pages& pages, std::uint32_t n, std::uint8_t type, std::uint32_t offset) {
  Cell cell;
  cell.begin = offset;
  if (!readCell(pages, n, pages.page(n), offset, type, cell.record, cell.overflow, cell.end)) return std::nullopt;
  const auto& fields = cell.record.fields;
  const bool texts = std::all_of(fields.begin(), fields.end(), [](const PageField& f) {
    return f.type != PageField::Type::Text || validUtf8(f.bytes);
  });
  const bool sound = cell.record.whole ? fields.size() >= 2
                                       : fields.front().type == PageField::Type::Text &&
                                             looksLikeAName(fields.front().bytes);
  if (!texts || !sound) return std::nullopt;
  return cell;
}

// The cells of page `n` read from its content alone, as a page of `type`, for a page whose header
// or cell pointers are damaged. The engine writes cells from the page's end down, each where the
// one before it begins, but for a freed cell (zeroed, behind a freeblock's four bytes) or a
// fragment of a few bytes: the cells are found from the end back, each ending where the next
// begins. Below the last of them lies space the engine leaves unwritten, which may hold a stale
// cell running into the first live one: what the walk back did not reach is read forward, a cell
// at a time, each ending before the cells found.
std::vector<Cell> scannedCells(const Pages& pages, std::uint32_t n, std::uint8_t type) {
  std::vector<Cell> cells;
  const std::uint8_t* p = pages.page(n);
  if (!p || type == kTableInterior) return cells;
  // A page holds at least one cell pointer before its cells.
  const std::uint32_t first = (n == 1 ? 100 : 0) + (type == kIndexInterior ? 12 : 8) + 2;
  if (first >= pages.usable) return cells;
  std::unordered_map<std::uint32_t, Cell> endingAt;  // the longest sound cell ending at each place
  for (std::uint32_t offset = first; offset < pages.usable; ++offset) {
    std::optional<Cell> cell = soundCell(pages, n, type, offset);
    if (cell && endingAt.count(cell->end) == 0) endingAt.emplace(cell->end, std::move(*cell));
  }
  const auto zeros = [&](std::uint32_t from, std::uint32_t to) {
    return std::all_of(p + from, p + to, [](std::uint8_t b) { return b == 0; });
  };
  std::uint32_t limit = pages.usable;
  while (limit > first) {
    if (auto found = endingAt.find(limit); found != endingAt.end()) {
      limit = found->second.begin;
      cells.push_back(std::move(found->second));
      endingAt.erase(found);
      continue;
    }
    // A freeblock ending here: its size in its header, zeros after it.
    std::uint32_t freeblock = 0;
    for (std::uint32_t at = first; at + 4 <= limit && freeblock == 0; ++at)
      if (be16(p + at + 2) == limit - at && zeros(at + 4, limit)) freeblock = at;
    if (freeblock != 0) {
      limit = freeblock;
      continue;
    }
    // A fragment.
    std::uint32_t fragment = 0;
    for (std::uint32_t gap = 1; gap <= 3 && fragment == 0 && limit - gap >= first; ++gap)
      if (endingAt.count(limit - gap) != 0) fragment = limit - gap;
    if (fragment == 0) break;
    limit = fragment;
  }
  for (std::uint32_t offset = first; offset < limit;) {
    std::optional<Cell> cell = soundCell(pages, n, type, offset);
    if (!cell || cell->end > limit) {
      ++offset;
      continue;
    }
    offset = cell->end;
    cells.push_back(std::move(*cell));
  }
  return cells;
}

// The cells of a page whose header or pointers are damaged, read as a page of `type`: from its
// content, and when its header still reads, those its pointers name beside them. Of a table's
// rows with one number, the one nearer the page's end is kept (the other, a stale copy).
std::vector<Cell> cellsOfDamagedPage(const Pages& pages, std::uint32_t n, std::uint8_t type) {
  std::vector<Cell> cells = scannedCells(pages, n, type);
  const std::uint8_t* p = pages.page(n);
  const std::uint32_t header = n == 1 ? 100 : 0;
  if (p && p[header] == type) {
    bool failed = false;
    for (Cell& cell : pointedCells(pages, n, type, failed)) {
      const bool overlaps = std::any_of(cells.begin(), cells.end(), [&](const Cell& o) {
        return cell.begin < o.end && o.begin < cell.end;
      });
      if (!overlaps) cells.push_back(std::move(cell));
    }
  }
  std::sort(cells.begin(), cells.end(), [](const Cell& a, const Cell& b) { return a.begin > b.begin; });
  if (type == kTableLeaf) {
    std::unordered_set<std::int64_t> rows;
    cells.erase(std::remove_if(cells.begin(), cells.end(),
                               [&](const Cell& c) { return !rows.insert(c.record.rowid).second; }),
                cells.end());
  }
  return cells;
}

std::vector<PageRecord> recordsOf(std::vector<Cell>& cells, std::vector<std::uint32_t>& overflow) {
  std::vector<PageRecord> records;
  for (Cell& cell : cells) {
    overflow.insert(overflow.end(), cell.overflow.begin(), cell.overflow.end());
    records.push_back(std::move(cell.record));
  }
  return records;
}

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
  const Pages pages = load(file);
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
    // A damaged page's pointers past its true count lead to freed cells: its content's reading wins.
    std::size_t most = damaged ? 0 : byPage[n].size();
    for (std::uint8_t type : {kTableLeaf, kIndexLeaf, kIndexInterior}) {
      bool failed = false;
      std::vector<Cell> cells = damaged ? cellsOfDamagedPage(pages, n, type) : pointedCells(pages, n, type, failed);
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
