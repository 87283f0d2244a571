#pragma once

#include <cstdint>
#include <optional>

// What play can reach: the limits of the stored whole numbers, and the range each keyed whole
// number of GameState is held in as the launch reads it (by its member, so a range cannot name a
// key that is not there). The rules compute with these values: the talents and their training
// costs, the energies, counts and flags, the studio's equipment. One outside its range (a damaged
// byte, an edited file) would otherwise reach the rules' arithmetic, and past the 64-bit bounds
// undo it (a training cost of -2^63 leaves the energy near -2^63). Such a value is set aside as it
// is read, the copy kept, and mended by the row's Mend. Values the rules keep in step with others
// (a talent and its cost, the flags that a life or a studio has begun and what they open) are mended together
// once all are read, as the week counter, the calendar, the interest counts and the id counters are checked
// against the rest of the save (SaveAgreement.hpp).

namespace lumora {

struct GameState;

// A keyed whole number of the game state.
using IntegerMember = std::int64_t GameState::*;

// How a value outside its range is mended.
enum class Mend {
  // Held at the nearest bound.
  Nearest,
  // Play moves it a step at a time with no cap (a count, an energy lost week by week): it starts
  // again where a new life starts it, since one held at a bound would pass it again with the next
  // step.
  FirstLaunch,
  // Mended with the values it is kept in step with, after the whole save is read (SaveAgreement).
  Together,
};

struct ScalarRange {
  std::int64_t low;
  std::int64_t high;
  Mend mend = Mend::Nearest;
};

// The range of `member`; none for a member without one (or a null member: a key of another kind).
std::optional<ScalarRange> scalarRange(IntegerMember member);

// The most weeks a life can have run: ten thousand years, a week a second for six days and nights.
inline constexpr std::int64_t kMostWeeksPlayed = 52 * 10'000;
inline constexpr std::int64_t kFirstCalendarYear = 2025;
// Play gives a handful of ids a week; an id past this many a week of the longest life came from
// a damaged record, and no counter will ever reach it.
inline constexpr std::int64_t kMostIdsGiven = kMostWeeksPlayed * 1'000;
// The ids a save may carry: a record's id past play's reach is mended to kMostIdsGiven
// (RecordRanges.hpp), and the counter goes on from there, as many ids again.
inline constexpr std::int64_t kMostIdsKept = 2 * kMostIdsGiven;
// The highest level of a talent: an heir's (a child's talent reaches 110 at most), above a
// trained one's (training stops past 99, a step of at most 3 beyond).
inline constexpr std::int64_t kMostTalentLevel = 110;
// The largest step a training press adds to a talent's cost (twice it for a halving talent).
inline constexpr std::int64_t kMostTalentStep = 3;
// The highest cost of training a talent: a halving talent costs twice the level it trains to next.
inline constexpr std::int64_t kMostTalentCost = 2 * (kMostTalentLevel + kMostTalentStep);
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
// The energy a running studio takes each week (none once it is closed).
inline constexpr std::int64_t kStudioWeeklyEnergyCost = 30;

// Agents take interest at most on weeks 10, 20 ... 50 of a year, managers on weeks 15, 30 and 45:
// never more than one in ten (fifteen) of the weeks played, and a year's worth (5, 3) at most
// in the first weeks. A take-over may leave fewer than the records of the list, down to minus
// their number.
std::int64_t mostInterestedTalentAgents(const GameState& state);
std::int64_t mostInterestedManagers(const GameState& state);

}  // namespace lumora
