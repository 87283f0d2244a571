#pragma once

#include "state/Game.hpp"
#include "state/ScalarRanges.hpp"

// After the launch has read the whole save: the values that play keeps in step with each other or
// with the records are made to agree again, where a damaged byte, a lost key or an edited file
// parted them. A hung week's end, a title released twice or a talent trained from 50 to 1 would
// otherwise follow.

namespace lumora {

// The week counter, the calendar and the interest counts are checked against what play can reach
// (ScalarRanges.hpp). A value past them is set aside (a copy kept in the save), replaced by what
// the rest of the save says (the week counter from the calendar, a count by the records that
// exist) and reported with the rest of the damage. A lost count of fans is counted again from the
// followers. An id counter behind any id its records carry (a title's id by every record that
// carries one) is raised to the highest, the week
// counter to the last week a payment or a release was booked in, and the counter and the calendar
// are made to agree again: values that each read well are said as parts that did not agree, the
// value each held named, no copy set aside. The energy the brand deals take is counted again from the running
// deals, when the save says otherwise. The weekly lines are made to agree with what the player
// has: a line whose type is not its own is given its owner's (WeeklyLineTypes.hpp), a line lost
// is made again from its home, vehicle, membership or manager, and a line whose owner is gone, or
// a second one of an owner, is dropped. Each talent and its training cost are bounded together;
// the flag that a life (a studio) has begun stays set while the save holds one, a named life whose
// name was lost is asked for it again, and the studio's weekly energy is the running studio's, or
// none.
void makeSavedValuesAgree(Game& game);

}  // namespace lumora
