#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "state/content/ContentTable.hpp"

// The studio's filming places, without the rating each run draws for them.

namespace lumora {

// A filming place of the studio's catalogue, without the rating each run draws for it.
struct FilmLocationRow {
  std::int64_t id = 0;
  std::string country;
  std::string city;
  std::string description;
  std::vector<std::string> genres;  // 2 to 4
};

const std::vector<FilmLocationRow>& filmLocationTable();  // 93, each id once

// Every table above, with a call that parses it, for the game's one list of content.
const std::vector<ContentRegistration>& productionContentTables();

}  // namespace lumora
