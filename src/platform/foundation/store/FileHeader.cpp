// A database file's header put back in range where damage took it out (declared in
// SqlitePages.hpp, beside the reading of the file's pages).
#include <fstream>

#include "platform/foundation/store/SqlitePages.hpp"

namespace lumora {

// Checks a SQLite header's fixed fields (page size, format versions, reserved bytes, payload
// fractions, schema format, text encoding) and resets each out-of-range one to a usable value,
// such as 4096-byte pages or UTF-8, returning whether any byte changed. headerOutOfRange runs this
// on a copy read from disk, so the file itself is never written.
bool mendHeaderFields(FileHeader& h, bool hasLog) {
  bool mended = false;
  const auto set = [&](std::size_t at, unsigned char value) {
    mended = mended || h[at] != value;
    h[at] = value;
  };
  unsigned pageSize = (unsigned(h[16]) << 8) | h[17];
  if (pageSize == 1) pageSize = 65536;
  if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0) {
    set(16, 0x10);
    set(17, 0x00);
  }
  for (std::size_t i : {18, 19}) {
    if (h[i] != 1 && h[i] != 2) set(i, hasLog ? 2 : 1);
  }
  set(20, 0);
  set(21, 64);
  set(22, 32);
  set(23, 32);
  if (h[44] != 0 || h[45] != 0 || h[46] != 0 || h[47] < 1 || h[47] > 4) {
    for (std::size_t i : {44, 45, 46}) set(i, 0);
    set(47, 4);
  }
  if (h[56] != 0 || h[57] != 0 || h[58] != 0 || h[59] < 1 || h[59] > 3) {
    for (std::size_t i : {56, 57, 58}) set(i, 0);
    set(59, 1);
  }
  return mended;
}

bool headerOutOfRange(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  FileHeader header{};
  in.read(reinterpret_cast<char*>(header.data()), header.size());
  // A file shorter than the header is reported as in range, since there is nothing to mend.
  if (in.gcount() < static_cast<std::streamsize>(header.size())) return false;
  // The mended copy is dropped, so hasLog only picks the version byte written and cannot change
  // the answer.
  return mendHeaderFields(header, true);
}

}  // namespace lumora
