#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "state/Game.hpp"

// Awards as the film database shows them: the player's own, a title's, their one-line
// summaries and the texts of an award row.

namespace lumora {

// The entries whose name is exactly `myName`, in list order (an award won under another name is
// not the player's).
std::vector<Award> playerAwards(const std::vector<Award>& awards, const std::string& myName);
// The entries of one title, in list order.
std::vector<Award> titleAwards(const std::vector<Award>& awards, std::int64_t filmId);

struct AwardSummary {
  std::string headline;  // "Won 2 Oskars, 1 Emmes", "Nominated for 1 Oskar", "No Awards" ...
  std::int64_t wins = 0;
  std::int64_t nominations = 0;  // wins included
  friend bool operator==(const AwardSummary&, const AwardSummary&) = default;
};

// The profile's summary of the player's awards: film wins count as Oskars, television wins as
// Emmes; a single win is named by its text, the last such win in list order.
AwardSummary playerAwardSummary(const std::vector<Award>& awards);

// One title's summary: a feature film counts Oskars, every other kind Emmes.
AwardSummary titleAwardSummary(const std::vector<Award>& awards, std::int64_t typeOfFilm);
// The text of a title's win, by category ("Oskar Winner for Best Director" ...).
std::string titleWinnerText(const Award& award);

// "1 wins & 2 nominations" (no singular forms).
std::string winsAndNominationsText(std::int64_t wins, std::int64_t nominations);

// The three lines of an award row.
struct AwardRowText {
  std::string heading;   // "Oskar [Winner] (2027)"; empty for a filmType other than 0 and 1
  std::string category;  // without its line break
  std::string filmTitle;
  std::string releaseYear;  // " (2026)": the year before the ceremony
  friend bool operator==(const AwardRowText&, const AwardRowText&) = default;
};
// The profile's short list names every category "Best Performance by an ...".
AwardRowText profileAwardRow(const Award& award);
// The awards list names the category by its id.
AwardRowText awardsListRow(const Award& award);

// The awards list: one title's entries in list order (`onlySelectedFilm`) when that title exists,
// else the player's entries, latest ceremony first. The subheader is the title with its season
// and year, or the player's name; nothing when the selected title does not exist.
struct AwardsListContent {
  std::vector<Award> allAwards;
  std::optional<std::string> subHeader;
};
AwardsListContent awardsListContent(const Game& game);

}  // namespace lumora
