#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "life/lifestyle/Homes.hpp"
#include "life/lifestyle/LifestyleTiers.hpp"
#include "life/lifestyle/SecurityPlans.hpp"
#include "life/lifestyle/Vehicles.hpp"
#include "state/Game.hpp"

// What money buys outside the career: the food and health tiers, vehicles, homes and land, and
// the security plans, as rules over the game's lists, each in its own file. Each rule changes
// cash, energies, records and line items together and saves what it changed; the caller's action
// makes it one write.

namespace lumora {

// The first extended grapheme cluster of a text; none when it is empty.
std::optional<std::string> firstCharacter(std::string_view text);

// What is wrong with the possessions' records, if anything: more than one food or health line,
// a vehicle without exactly one insurance line or a property without exactly one tax line (by
// id), or more than one primary residence.
std::optional<std::string> lifestyleRecordsBroken(const Game& game);

// ---- the hub's guards -----------------------------------------------------------------------

inline constexpr std::int64_t kJobBoardEnergy = 5;
inline constexpr std::int64_t kPropertyListingsEnergy = 10;

}  // namespace lumora
