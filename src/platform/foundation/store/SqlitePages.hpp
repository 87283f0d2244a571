#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace lumora {

// One field of a record read straight from a page.
struct PageField {
  enum class Type { Null, Integer, Real, Text, Blob };
  Type type = Type::Null;
  std::int64_t integer = 0;
  double real = 0;
  std::string bytes;  // text or blob
};

// One record found on a b-tree page of a database file.
struct PageRecord {
  std::uint32_t page = 0;
  bool tableLeaf = false;  // a rowid table's leaf: `rowid` holds the row's id
  std::int64_t rowid = 0;
  std::vector<PageField> fields;
  // False when the record could not be read to its end (a page of its overflow chain lost): only
  // the fields read whole before the break are there.
  bool whole = true;
};

// Reads a database file the way a damaged one can still be read: page by page, every record of
// every b-tree page that holds records (the leaves, and the interior pages of tables without rowids),
// whatever became of the pages above them. The write-ahead log beside it (when there is one) is
// read as the database would: its committed frames over the file's pages. A page whose header is
// damaged is read as each kind of page in turn, and keeps what reads best; a cell that does not
// parse is skipped. Pages on the free list are not read.
//
// `tableOfPage` (when given) is filled with, for each page reached from a table's root page
// through its interior pages, the name of that table (from the file's own schema, as far as it
// reads).
//
// `valueNames` (when given) is filled with the name of every value whose row's start is on a page
// read, whether or not its record reads: a key followed by its value's property list, as the
// store writes them.
std::vector<PageRecord> readPageRecords(const std::filesystem::path& file,
                                        std::vector<std::string>* tableOfPage = nullptr,
                                        std::set<std::string>* valueNames = nullptr);

// A database file's header, its first 100 bytes.
using FileHeader = std::array<unsigned char, 100>;

// Puts the header's fields back in range where they are not: those the engine refuses a file
// for ("unsupported file format", "not a database") or opens it read-only for. The page size
// becomes 4096, the read and write versions those of a file with (`hasLog`) or without a log, the
// fixed fields their values, the schema format 4, the text encoding UTF-8. Returns whether any
// field was out of range.
bool mendHeaderFields(FileHeader& header, bool hasLog);

// Whether the header of `file` has a field out of range (mendHeaderFields); false when the file
// is shorter than a header.
bool headerOutOfRange(const std::filesystem::path& file);

}  // namespace lumora
