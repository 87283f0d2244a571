#pragma once

#include <string>
#include <vector>

#include "state/Game.hpp"

// The "TOP BILLED CAST" of a title's page: the player (when the player acted in it), the
// director, the writer and, for titles the player did not act in, the studio's cast offers.

namespace lumora {

struct Cast {
  std::string name;
  std::string role;
  std::string characterName;  // empty when the role has no character
  friend bool operator==(const Cast&, const Cast&) = default;
};

// Names as the records hold them (the stars' new display names are not used here).
std::vector<Cast> composeCastList(const Film& film, const std::string& myName,
                                  const std::vector<CastMember>& castMembers);

// The row's second line, with its line break: "\nLead • Rosa" for the player ("\nLead" without a
// character), "\nDirector " for anyone else (a blank and the character name).
std::string castSecondLine(const Cast& cast, const std::string& myName);

// The row's picture: a bankable star's portrait when the name is a star's, else "castIcon.png".
// The player's row shows the player's own picture instead (the screen's to load).
inline constexpr const char* kCastIconImage = "castIcon.png";
std::string castPictureName(const Cast& cast, const std::vector<Bankable>& stars);

}  // namespace lumora
