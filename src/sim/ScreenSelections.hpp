#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lumora {

class Game;

// Points every selection a screen reads at something the save holds, as a player's taps would
// have left them: the latest released film and its review page, the newest studio title, the
// first child, an agent's and a manager's offer where there is one (else the signed one), the
// running brand deal, a screenplay, a stake, a renewable title, a syndicated title, the food
// page of the lifestyle choices. A selection with nothing to point at keeps its value. So every
// screen opened directly shows content.
void pointSelectionsAtContent(Game& game);

// What pointing the selections for one screen found.
struct ScreenRecord {
  // Whether a player could open the screen on this save: not where it opens on a record of its
  // own (a row of a list, a title its button offers, a match just made) and the save holds none
  // the game would open it on.
  bool opens = true;
  // The title or name the screen then shows (for a check that it is not left empty), where it
  // opens on a record of its own.
  std::optional<std::string> shown;
};

// The same for the one screen about to be shown, where it shares a selection with others but is
// opened on records of its own kind: the episode ratings on a series, the box office on a feature
// film, the renewal negotiation on a season its button offers, the marketing plans and the auction
// on a title whose production page opens them, the award show on a show with this year's
// nominations, a life of the dynasty on a row of its list, the match on a profile just liked
// back. Each record is chosen by the test the game's own tap makes; where the save holds none,
// the selection points at nothing and the screen is one no player opens on this save.
ScreenRecord pointSelectionsAtContent(Game& game, std::string_view screen);

}  // namespace lumora
