/*
 * Builds a film's credits list and each credit's second line and picture name. The player leads
 * the list only when they acted; director and writer are always present; otherwise the studio's
 * cast offers for the film follow.
 */
#include "career/database/FilmCastList.hpp"

#include <algorithm>

#include "career/database/ImageNameForTitle.hpp"

namespace lumora {

std::vector<Cast> composeCastList(const Film& film, const std::string& myName,
                                  const std::vector<CastMember>& castMembers) {
  std::vector<Cast> cast;
  // didAct of 1 or more puts the player first with their role and character.
  if (film.didAct >= 1) cast.push_back({myName, film.role, film.characterName});
  cast.push_back({film.directorName, "Director", ""});
  cast.push_back({film.writerName, "Writer", ""});
  if (film.didAct < 1) {
    // Whatever their reply: the studio's offers are its billing.
    for (const CastMember& member : castMembers) {
      if (member.filmId == film.filmId)
        cast.push_back({member.name, member.isLead == 1 ? "Lead" : "Support", ""});
    }
  }
  return cast;
}

std::string castSecondLine(const Cast& cast, const std::string& myName) {
  std::string line = "\n" + cast.role;
  // Other credits always get a blank and the character, even an empty one ("\nDirector "); the
  // player's gets " • " only with a character.
  if (cast.name != myName) return line + " " + cast.characterName;
  if (!cast.characterName.empty()) line += " • " + cast.characterName;
  return line;
}

std::string castPictureName(const Cast& cast, const std::vector<Bankable>& stars) {
  // Stars are matched by name, not id, so a credit whose name differs from the star's listed name
  // gets the cast icon.
  const bool star =
      std::any_of(stars.begin(), stars.end(), [&](const Bankable& s) { return s.name == cast.name; });
  return star ? imageNameForTitle(cast.name) : kCastIconImage;
}

}  // namespace lumora
