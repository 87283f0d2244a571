#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lumora {

class Game;

// Points every selection a screen reads at something the save holds, as a player's taps would
// have left them: the latest released film and its review page, the newest studio title, the
// first child, an agent's and a manager's offer where there is one (else the signed one), the
// running brand deal, a screenplay, a stake, a renewable title, a syndicated title. A selection
// with nothing to point at keeps its value. So every screen opened directly shows content.
void pointSelectionsAtContent(Game& game);

// The same for the one screen about to be shown, where it shares a selection with others but is
// opened on records of its own kind: the episode ratings on a series, the box office on a feature
// film, the renewal negotiation on a season its button offers, the marketing plans and the auction
// on a title whose production page opens them, the award show on a show with this year's
// nominations. Each record is chosen by the test the game's own tap makes; where the save holds
// none, the selection points at nothing and the screen shows its empty page, never a record the
// game would not open it on. The title the screen then shows (for a check that it is not left
// empty), or none where there is no such record or the screen is not one of these.
std::optional<std::string> pointSelectionsAtContent(Game& game, std::string_view screen);

}  // namespace lumora
