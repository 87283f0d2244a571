#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "state/Game.hpp"

// The rules behind the career hub and the new player form; the screens only show the results.

namespace lumora {

inline constexpr std::int64_t kCastingSearchEnergyCost = 5;

// A casting search costs 5 energy and takes the next title id; both are written at once.
// False, with nothing changed, when the energy is short.
bool payForCastingSearch(Game& game);

// Principal roles booked so far: principal auditions that got past the audition itself.
std::int64_t principalRoleCount(const std::vector<Audition>& auditions);

// The new player form: the sex is written the moment it is chosen; saving names the actor
// (any text, kept as typed) and marks the details as entered.
void choosePlayerSex(Game& game, bool isMale);
void savePlayerDetails(Game& game, const std::string& name);

}  // namespace lumora
