#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "career/database/DatabaseContent.hpp"
#include "state/TitleRecords.hpp"

// The all-time worldwide chart: the 200 fixed rows with the player's big openers merged in.

namespace lumora {

// A film qualifies with any territory opening above this.
inline constexpr double kTopGrossingOpeningThreshold = 50'000'000.0;

// The fixed table plus every career film that opened above the threshold somewhere and has a
// "Domestic" row (once each, worldwide = all its territories, realOrGame 1), largest worldwide
// gross first; a merged title that ties a fixed row stays below it.
std::vector<MovieRecord> topGrossingFilms(const std::vector<BoxOffice>& boxOffice);

// The 1-based position of the first row with exactly this title; nothing when none has it.
std::optional<std::size_t> topGrossingRank(const std::vector<MovieRecord>& chart, const std::string& title);
// "#12", or "Unranked".
std::string topGrossingRankText(std::optional<std::size_t> rank);

}  // namespace lumora
