#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "state/content/ContentTable.hpp"

// The film database's fixed tables: the all-time chart and the renewal talks' lines.

namespace lumora {

// A row of the all-time worldwide chart; `realOrGame` is 0 for a fixed row and 1 for
// a title of the player's career merged in by the film page.
struct MovieRecord {
  std::string title;
  std::int64_t year = 0;
  std::int64_t worldwide = 0;
  std::int64_t domestic = 0;
  std::int64_t realOrGame = 0;
};

const std::vector<MovieRecord>& topGrossingFilmsTable();  // 200 fixed chart rows, largest first
const TextTable& negotiationLines();                      // 11 pitch endings
const TextTable& responsesToAgree();                      // 8
const TextTable& reasonsToRefuse();                       // 16

// Every table above, with a call that parses it, for the game's one list of content.
const std::vector<ContentRegistration>& databaseContentTables();

}  // namespace lumora
