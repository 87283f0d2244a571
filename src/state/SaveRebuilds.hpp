#pragma once

#include "state/Game.hpp"

// Values found past their bands as the save was read, taken again from what the rest of the save
// says play gave, once every value and record is read: a band's edge would be a value no play
// gives, and one that costs the player (a deal taking 50 energy a week, a home taxed $200,000).
// A deal's weekly energy is what the week's total for the deals leaves it, a home's tax is its
// tax line's, else a hundredth a year of the price it was bought at, and an agent's penalty is the
// least the tier its other terms were drawn in asks (AgentTiers.hpp); each stays at the least play
// gives where nothing says (RecordRanges.hpp). The energy maximum is the one the life's age and
// what the player holds give. Each is said with what it is now.

namespace lumora {

void rebuildFromTheSave(Game& game);

}  // namespace lumora
