#pragma once

namespace lumora {

class Game;

// Points every selection a screen reads at something the save holds, as a player's taps would
// have left them: the latest released film and its review page, the newest studio title, the
// first child, an agent's and a manager's offer where there is one (else the signed one), the
// running brand deal, a screenplay, a stake, a renewal, a syndicated title. A selection with
// nothing to point at keeps its value. So every screen opened directly shows content.
void pointSelectionsAtContent(Game& game);

}  // namespace lumora
