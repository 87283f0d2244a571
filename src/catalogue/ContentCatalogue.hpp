#pragma once

#include <string_view>
#include <vector>

#include "state/content/ContentTable.hpp"

// The game's one list of content: every subsystem's tables, gathered from the lists each
// subsystem keeps beside its rules (`*ContentTables()`). A new table joins its subsystem's list;
// a new subsystem's list joins here, one line.

namespace lumora {

// Every content table of the game, each once.
const std::vector<ContentRegistration>& gameContentTables();
// The resource names of every content table ("content/commonFirstNames.tsv", ...).
const std::vector<std::string_view>& gameContentFiles();
// Parses every table now; throws ContentError for the first broken one.
void loadAllGameContent();

}  // namespace lumora
