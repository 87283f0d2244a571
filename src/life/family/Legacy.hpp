#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "state/Game.hpp"

// The record of a finished life, written when an heir takes over, and the dynasty's texts:
// the list's title, each life's row, its header and its story with the career statistics.

namespace lumora {

// The tribute that stands in for an empty biography.
std::string defaultLegacyBio(const std::string& name);

// Builds the retiring actor's record from the whole life (before any reset), appends it to
// allLegacyList and saves the list. `heirRow` names the heir in allChildList; `netWorth` is
// the estate made whole.
Legacy buildLegacy(const Game& game, std::size_t heirRow, std::int64_t netWorth);
void recordLegacy(Game& game, std::size_t heirRow, std::int64_t netWorth);

// ---- the dynasty's texts ----------------------------------------------------------------------

// The founder's name (the first retired life), or the player's while none retired, + "'s Dynasty".
std::string dynastyTitle(const Game& game);
// "\nA LIST (2005 - 2070)", under the name of a row.
std::string dynastyRowLine(const Legacy& legacy);
// "(child of A and B)", "(child of A)" with one name, empty without parents.
std::string dynastyParentText(const Legacy& legacy);
// "Beloved (2005 - 2070)".
std::string dynastySubtitle(const Legacy& legacy);
// The net worth at death as short money ("$1.2T"); empty below 0.
std::string dynastyNetWorthText(const Legacy& legacy);
// The life story's two paragraphs, after the biography.
std::string dynastyStory(const Legacy& legacy);

struct DynastyStatistic {
  std::string heading;
  std::string value;
};
// The nine statistics under the story, headings as the screen writes them.
std::vector<DynastyStatistic> dynastyStatistics(const Legacy& legacy);

// The record a dynasty row names; null when the row names none.
const Legacy* legacyAt(const Game& game, std::int64_t row);

}  // namespace lumora
