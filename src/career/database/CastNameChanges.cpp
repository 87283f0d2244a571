/*
 * Keeps the player's own names for the bankable stars in the game state's map keyed by star id.
 * Typed text is normalised, stored under the id, the whole map is printed to the console and then
 * saved. Reads look the star up in the list first and only then prefer the map's entry, so a name
 * stored for an id that matches no star is never shown.
 */
#include "career/database/CastNameChanges.hpp"

#include <algorithm>

#include "platform/foundation/Console.hpp"
#include "platform/foundation/TextTransforms.hpp"

namespace lumora {

std::string normalisedArtistName(const std::string& typed) {
  return trimmingWhitespaceAndNewlines(capitalizedText(typed));
}

std::optional<std::string> starDisplayName(const Game& game, std::int64_t starId) {
  const auto& stars = game.listOfBankableStars;
  auto star = std::find_if(stars.begin(), stars.end(), [&](const Bankable& s) { return s.id == starId; });
  if (star == stars.end()) return std::nullopt;
  const auto& names = game.state.featureArtistNamedChanges;
  const auto renamed = names.find(starId);
  return renamed != names.end() ? renamed->second : star->name;
}

// The map's subscript creates or overwrites the entry, so renaming twice keeps only the last name,
// and an empty typed name is stored as an empty name.
void saveArtistName(Game& game, std::int64_t starId, const std::string& typed) {
  game.state.featureArtistNamedChanges[starId] = normalisedArtistName(typed);
  consolePrint("Name Change Dictionary");
  std::string dictionary = "[";
  for (const auto& [id, name] : game.state.featureArtistNamedChanges) {
    // The text starts as "[" with size 1, so the separator goes only before the second and later
    // entries: {3: "Ann", 7: "Bo"} prints [3: "Ann", 7: "Bo"].
    if (dictionary.size() > 1) dictionary += ", ";
    dictionary += std::to_string(id) + ": \"" + name + "\"";
  }
  consolePrint(dictionary + "]");
  game.save(&GameState::featureArtistNamedChanges);
}

}  // namespace lumora
