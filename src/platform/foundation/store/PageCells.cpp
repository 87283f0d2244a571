#include <algorithm>
#include <cstring>
#include <optional>

#include "platform/foundation/store/PageReading.hpp"

// The cells of a page and the records they hold, read as far as they go: by the page's pointers,
// and from its content where its header or pointers are damaged.

namespace lumora::store {

namespace {

// The longest record the engine writes (its default length limit).
constexpr std::uint64_t kLongestRecord = 1000000000;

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

bool validUtf8(const std::string& text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    const std::size_t length = c < 0x80           ? 1
                               : (c >> 5) == 0x6  ? 2
                               : (c >> 4) == 0xE  ? 3
                               : (c >> 3) == 0x1E ? 4
                                                  : 0;
    if (length == 0 || i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    i += length;
  }
  return true;
}

// A cell found at `offset` of page `n` read as a page of `type`, when it reads as one: a record of
// at least two fields, each text of it UTF-8; one that breaks off (a page of its chain lost) only
// when its first field names a value, so that the value can be said to be lost.
std::optional<Cell> soundCell(const Pages& pages, std::uint32_t n, std::uint8_t type, std::uint32_t offset) {
  Cell cell;
  cell.begin = offset;
  if (!readCell(pages, n, pages.page(n), offset, type, cell.record, cell.overflow, cell.end))
    return std::nullopt;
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

}  // namespace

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

bool looksLikeAName(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '-' || c == '.';
  });
}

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

}  // namespace lumora::store
