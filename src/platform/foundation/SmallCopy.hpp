#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace lumora {

// Copies `size` bytes to `to` from `from` (apart): a few bytes, as a week's hundreds of changes
// and a record's keys and texts are, in a few moves rather than a call, the moves of its two ends
// overlapping in the middle.
[[gnu::always_inline]] inline void copySmall(std::uint8_t* to, const std::uint8_t* from, std::size_t size) {
  const auto move = [&]<class T>(T, std::size_t at) {
    T v;
    std::memcpy(&v, from + at, sizeof v);
    std::memcpy(to + at, &v, sizeof v);
  };
  if (size >= 4 && size <= 8) {
    move(std::uint32_t{}, 0);
    move(std::uint32_t{}, size - 4);
  } else if (size > 8 && size <= 16) {
    move(std::uint64_t{}, 0);
    move(std::uint64_t{}, size - 8);
  } else if (size > 16 && size <= 32) {
    move(std::uint64_t{}, 0);
    move(std::uint64_t{}, 8);
    move(std::uint64_t{}, size - 16);
    move(std::uint64_t{}, size - 8);
  } else if (size != 0) {
    std::memcpy(to, from, size);
  }
}

}  // namespace lumora
