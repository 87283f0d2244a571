#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/foundation/RandomSource.hpp"
#include "state/Game.hpp"

// The player's page in the film database and the credit rows it shares with the full
// filmography.

namespace lumora {

// Every title but commercials, newest release first (equal weeks in list order).
std::vector<Film> screenCredits(const std::vector<Film>& films);
// The commercials, in list order.
std::vector<Film> commercialCredits(const std::vector<Film>& films);

// "Actor" or "Actress", then "\tInvestor" when any title (commercials too) was not acted in,
// then "\tDirector" once a studio exists.
std::string profileRolesLine(const Game& game);

// The biography, or the default sentence built from the name and birth year. The profile's
// sentence ends with a blank, the mini biography's with its full stop.
std::string profileBiographyText(const GameState& state);
std::string miniBiographyText(const GameState& state);

// Saves a written biography as typed (line breaks and blanks included); an empty text is ignored
// (false), so a biography once written is never cleared here.
bool saveBiographyText(Game& game, const std::string& text);

// The quotes page: every quote trimmed of blanks and line breaks at both ends and ending in one
// line break, in the dictionary's order (ascending title id); and "3 Quotes" (also "1 Quotes").
std::vector<std::string> quoteLines(const std::map<std::int64_t, std::string>& quotes);
std::string quoteCountText(std::size_t count);

// One quote drawn uniformly (one draw), or "No quotes to display..." without drawing.
inline constexpr const char* kNoQuotesText = "No quotes to display...";
std::string anyQuote(const std::map<std::int64_t, std::string>& quotes, RandomSource& random);
// The title's own quote when it has one, else any quote.
std::string quoteForTitle(const std::map<std::int64_t, std::string>& quotes, std::int64_t filmId,
                          RandomSource& random);

// A credit row's texts, piece by piece.
enum class CreditStatus { InDevelopment, PostProduction, Released };
struct FilmCreditRow {
  std::string title;
  std::string kindLine;      // "\nFeature Film", "\nTV Series (2025 - 2027)"...; "" for an unknown kind
  double kindLineSize = 13;  // 14 for a series season
  CreditStatus status = CreditStatus::Released;
  std::string statusText;    // "In Development", "Post-production", or " 7.5  2026" after the star
  std::string episodesText;  // " 10eps" for a series season with auditions, else ""
  std::string detailText;    // "  PG-13  2h 5m\nCharacter"
  friend bool operator==(const FilmCreditRow&, const FilmCreditRow&) = default;
};
FilmCreditRow filmCreditRow(const Game& game, const Film& film);

}  // namespace lumora
