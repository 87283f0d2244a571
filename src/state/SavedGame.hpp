#pragma once

#include "state/Game.hpp"

namespace lumora {

// Brings the whole save into memory before any screen can act: the scalars, then every record
// list in the career hub's order, then the agreement of the values play keeps in step
// (SaveAgreement.hpp) and the hub's mending of out-of-range auditions. The one
// loader: the app session and the simulator call it, and no screen loads the save again.
void loadSavedGame(Game& game);

}  // namespace lumora
