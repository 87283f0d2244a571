#pragma once

#include <cstdint>

#include "state/Game.hpp"

// The stored numbers that drive a loop or a size, bounded by what play can reach. A save that
// holds more (a damaged byte, an edited file) would otherwise hang a week's end or a screen.

namespace lumora {

// The most weeks a life can have run: ten thousand years, a week a second for six days and nights.
inline constexpr std::int64_t kMostWeeksPlayed = 52 * 10'000;
inline constexpr std::int64_t kFirstCalendarYear = 2025;
// Play gives a handful of ids a week; an id past this many a week of the longest life came from
// a damaged record, and no counter will ever reach it.
inline constexpr std::int64_t kMostIdsGiven = kMostWeeksPlayed * 1'000;

// Agents take interest at most on weeks 10, 20 ... 50 of a year, managers on weeks 15, 30 and 45:
// never more than one in ten (fifteen) of the weeks played, and a year's worth (5, 3) at most
// in the first weeks. A take-over may leave fewer than the records of the list, down to minus
// their number.
std::int64_t mostInterestedTalentAgents(const GameState& state);
std::int64_t mostInterestedManagers(const GameState& state);

// At load: the week counter, the calendar and the interest counts are checked against those
// bounds. A value past them is set aside (a copy kept in the save), replaced by what the rest of
// the save says (the week counter from the calendar, a count by the records that exist) and
// reported with the rest of the damage. A lost count of fans is counted again from the followers.
// An id counter behind the ids its records carry is raised to the highest, the week counter
// to the last week a payment or a release was booked in, and the counter and the calendar are
// made to agree again: values that each read well are said as parts that did not agree, the
// value each held named, no copy set aside. The energy the brand deals take is counted again from the running
// deals, when the save says otherwise. The weekly lines are made to agree with what the player has: a line
// lost is made again from its home, vehicle, membership or manager, and a line whose owner is gone, or a
// second one of an owner, is dropped.
void boundStoredValues(Game& game);

}  // namespace lumora
