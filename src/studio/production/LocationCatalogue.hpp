#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "state/Game.hpp"

namespace lumora {

// A place the studio can film at. Not stored: a chosen place is copied into a StudioLocation.
struct FilmLocation {
  std::int64_t id = 0;
  std::string country;
  std::string city;
  std::string description;
  std::vector<std::string> genres;  // 2 to 4, in the catalogue's order
  std::int64_t exoticRating = 0;    // 10 to 100, drawn once per run
};

// The 93 filming places, built at the first call from the game's random source (one rating draw
// per row, in catalogue order) and kept with the game for the rest of the run. A screen may sort
// it in place; the order it leaves stays until the next sort.
std::vector<FilmLocation>& filmLocationCatalogue(Game& game);

// The first place with this id in the catalogue's current order; none when no row has it.
const FilmLocation* findFilmLocation(Game& game, std::int64_t id);

}  // namespace lumora
