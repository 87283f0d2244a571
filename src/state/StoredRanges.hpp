#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The range play keeps each stored whole number in that the rules compute with: the talents and
// their training costs, the energies, counts and flags, the studio's equipment. A stored value
// outside it (a damaged byte, an edited file) would otherwise reach the rules' arithmetic, and
// past the 64-bit bounds undo it (a training cost of -2^63 leaves the energy near -2^63). Such a
// value is set aside as it is read, the copy kept, and mended (below). The week counter, the
// calendar, the interest counts and the id counters are checked against the rest of the save
// instead (StoredBounds.hpp).

namespace lumora {

struct StoredRange {
  std::int64_t low;
  std::int64_t high;
  // Whether play moves the value a step at a time with no cap (a count, an energy lost week by
  // week): one out of range starts again where a new life starts it, since one held at a bound
  // would pass it again with the next step. Any other is held at the nearest bound.
  bool moves = false;
};

// The highest level of a talent: an heir's (a child's talent reaches 110 at most), above a
// trained one's (training stops past 99, a step of at most 3 beyond).
inline constexpr std::int64_t kMostTalentLevel = 110;
// The highest cost of training a talent: a halving talent costs twice its level.
inline constexpr std::int64_t kMostTalentCost = 2 * kMostTalentLevel;
// Energy in every form: what the player has, a week's costs and the losses that add up over a
// life of ten thousand years, two points a week at most.
inline constexpr std::int64_t kMostEnergy = 10'000'000;
// What the player does at most a hundred times a week (reviews written, screens pulsed, swipes).
inline constexpr std::int64_t kMostTimesDone = 52 * 10'000 * 100;
// Fans and followers: far beyond the world's people, far within the 64-bit range.
inline constexpr std::int64_t kMostFans = 1'000'000'000'000'000;
// A score or a level the rules draw from the player's figures (fame, the showreel).
inline constexpr std::int64_t kMostScore = 1'000'000'000'000;
// The studio's equipment, level 1 to 20.
inline constexpr std::int64_t kTopStoredEquipmentLevel = 20;

// The range of the whole number stored under `key`; none for a key without one.
std::optional<StoredRange> storedRange(std::string_view key);

}  // namespace lumora
