#pragma once

#include <cstdint>
#include <string_view>

#include "actions/Action.hpp"
#include "state/Game.hpp"
#include "state/TypedNumber.hpp"

namespace lumora {

// What a screenplay's rights fetch at this fame level before its quality and the writer's skill.
double screenplayWorthBase(std::int64_t fameLevel);

// The estimated worth of a screenplay in whole hundreds: its quality over 100 times the fame's
// base times the writer's factor (the two writing traits and the experience).
std::int64_t screenplayWorth(const GameState& state, const Screenplay& screenplay);

// The price field's alert for a typed price that is no sum of money (text, "12abc", "-500",
// "nan"), as the other money fields refuse them; yes for any sum, 0 included.
Verdict typedPriceVerdict(std::string_view typed);

enum class ListingResult { Listed, NotAPrice };
// Lists the screenplay with the id at `askingPrice`: its chance of sale is the worth over the
// price. A price that is not above 0 (or not finite) lists nothing. The list is stored.
ListingResult listScreenplayForSale(Game& game, std::int64_t screenplayId, double askingPrice);

}  // namespace lumora
