#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "state/Game.hpp"

// The player's own display names for the bankable stars, by star id (`featureArtistNamedChanges`,
// kept as a keyed archive under its key). The stars' records keep their names.

namespace lumora {

// What the player typed, each word capitalised, then trimmed of blanks and line breaks at both
// ends; inner blanks stay. May be empty.
std::string normalisedArtistName(const std::string& typed);

// The star's display name: its new name when it has one, else its name in the list; nothing when
// no star has the id.
std::optional<std::string> starDisplayName(const Game& game, std::int64_t starId);

// Gives the star a new name (replacing an earlier one; a star id that matches no star still gets
// its entry), prints the dictionary and stores all of it.
void saveArtistName(Game& game, std::int64_t starId, const std::string& typed);

}  // namespace lumora
