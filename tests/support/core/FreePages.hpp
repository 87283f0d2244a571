#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>

// A save's list of free pages, read and damaged on the disk behind the game's back: a write that
// needs a page reads the list's first page, which the opening's checks read on connections of
// their own, so that damage done to it after the opening is met by the game's next such write.
namespace lumora::test {

// The first page of the list (its number, from the file's header); 0 when no page is free.
inline std::uint32_t firstFreePage(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  in.seekg(32);
  unsigned char bytes[4] = {};
  in.read(reinterpret_cast<char*>(bytes), 4);
  return (std::uint32_t(bytes[0]) << 24) | (std::uint32_t(bytes[1]) << 16) | (std::uint32_t(bytes[2]) << 8) |
         bytes[3];
}

// That page's next page and count of pages made past any file's (its pages are of 4096 bytes).
inline void damageFreePage(const std::filesystem::path& file, std::uint32_t page) {
  std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
  f.seekp(std::streamoff(page - 1) * 4096);
  f.write("\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF", 8);
}

}  // namespace lumora::test
