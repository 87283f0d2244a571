#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "state/Game.hpp"

namespace lumora {

// The player's screenplays, newest (highest id) first.
std::vector<Screenplay> screenplaysNewestFirst(const std::vector<Screenplay>& screenplays);

// A screenplay's stage word on its row: "Writing", "Editing", "Complete", "For Sale", "Acquired".
std::string screenplayStageText(const Screenplay& screenplay);

// The weeks figure on the right of a row: its text, and whether it and the "WEEKS" caption show.
struct ScreenplayWeeksFigure {
  std::string number;
  bool numberShown = false;
  bool captionShown = false;
};
ScreenplayWeeksFigure screenplayWeeksFigure(const Screenplay& screenplay);

// "| Feature Film (Drama)", "| TV-Series (Drama)"; empty for another kind.
std::string screenplayKindText(const Screenplay& screenplay);

}  // namespace lumora
