#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "state/Bands.hpp"

// What play can reach: the range each keyed whole number of GameState is held in as the launch
// reads it (by its member, so a range cannot name a key that is not there), from the bands of
// Bands.hpp that the records' ranges are written with too. The rules compute with these values: the talents
// and their training costs, the energies, counts and flags, the studio's equipment. One outside its range (a
// damaged byte, an edited file) would otherwise reach the rules' arithmetic, and past the 64-bit bounds undo
// it (a training cost of -2^63 leaves the energy near -2^63). Such a value is set aside as it is read, the
// copy kept, and mended by the row's Mend. Values the rules keep in step with others (a talent and its cost,
// the flags that a life or a studio has begun and what they open) are mended together once all are read, as
// the week counter, the calendar, the interest counts and the id counters are checked against the rest of the
// save (SaveAgreement.hpp).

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

struct ScalarRange : Band {
  Mend mend = Mend::Nearest;
};

// The range of `member`; none for a member without one (or a null member: a key of another kind).
std::optional<ScalarRange> scalarRange(IntegerMember member);

// The table: a row for each keyed whole number the game reads back (a test holds it to exactly
// one each).
struct ScalarRangeRow {
  IntegerMember member;
  ScalarRange range;
};
std::span<const ScalarRangeRow> scalarRangeRows();

// Agents take interest at most on weeks 10, 20 ... 50 of a year, managers on weeks 15, 30 and 45:
// never more than one in ten (fifteen) of the weeks played, and a year's worth (5, 3) at most
// in the first weeks. A take-over may leave fewer than the records of the list, down to minus
// their number.
std::int64_t mostInterestedTalentAgents(const GameState& state);
std::int64_t mostInterestedManagers(const GameState& state);

}  // namespace lumora
