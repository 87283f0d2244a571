#pragma once

#include "state/Game.hpp"

// A weekly line's type says what it is for, and the rules find a line by it: a tier's line by its
// tier's kind, the plan's, the dues' and the payroll's by their codes, a vehicle's or a home's by
// its catalogue id. A damaged type that its kind of line never has would charge for good with no
// screen able to clear it, or part the line from what owns it. As the save is opened, each line
// whose type is not one its kind has is given its owner's again (the tier its title names, the
// category's one code, the vehicle or home that has no line of its own), or, where nothing the
// player has owns it, dropped with what it gave; each is said.

namespace lumora {

void giveWeeklyLinesTheirOwnersTypes(Game& game);

}  // namespace lumora
