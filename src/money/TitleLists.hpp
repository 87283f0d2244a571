#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "state/MoneyRecords.hpp"
#include "state/TitleRecords.hpp"

// Small orderings and filters of the title lists that the money screens and the rest of the game
// share. Every sort is stable (ties keep their list order) and every filter keeps list order and
// matches on filmId alone.

namespace lumora {

// Largest seasonNumber first.
void sortFilmsBySeasonNumber(std::vector<Film>& films);
// Largest weekReleased first / smallest first.
void sortAuditionsNewestFirst(std::vector<Audition>& auditions);
void sortAuditionsOldestFirst(std::vector<Audition>& auditions);

// The rows of the film at films[index]. The index must be a position of `films` (the callers
// walk that list); it is only looked at when there are rows to test.
std::vector<BoxOffice> boxOfficeEntriesForFilmAt(const std::vector<BoxOffice>& rows,
                                                 const std::vector<Film>& films, std::size_t index);
std::vector<BoxOffice> boxOfficeEntriesForFilm(const std::vector<BoxOffice>& rows, const Film& film);

std::vector<Film> filmsWithFilmId(const std::vector<Film>& films, std::int64_t filmId);
// The payouts of the film at films[index]; the index as for boxOfficeEntriesForFilmAt.
std::vector<EquityPayout> equityPayoutsForFilmAt(const std::vector<EquityPayout>& payouts,
                                                 const std::vector<Film>& films, std::size_t index);
std::vector<EquityPayout> equityPayoutsForFilm(const std::vector<EquityPayout>& payouts, std::int64_t filmId);

// A region's country name in the region's own language ("France" in French: "France",
// "DE": "Deutschland"); none for a region the locale data does not know.
std::optional<std::string> localizedCountryName(const std::string& regionCode);
// The region of the game's current locale ("US" for en_US); empty when it names none.
std::string currentRegionCode();

// The world rank of a net worth on the rich list: "#1" above 151 billion, "#99" down to
// 1.51 billion, "Unranked" below (a negative or non-finite worth included).
std::string richListRankText(double netWorth);

}  // namespace lumora
