#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/foundation/RandomSource.hpp"
#include "state/TitleRecords.hpp"

// The review site's two scores of a title, derived afresh from its ratings and bent by a factor
// of the title's first letter, so titles rated alike land on different percentages; their icons,
// and the score bands that choose the generated review lines and the audience's stars.

namespace lumora {

// Critic factor: a to m fall from 0.94 to 0.82, n to z rise from 1.06 to 1.18; 1.0 for a title
// that is empty or starts with anything but a plain letter a to z (either case).
double titleLetterFactor(std::string_view title);
// Audience factor: 1 + the letter's entry in the fixed table / 100 (a 0.88, p 1.18, k 0.82).
double titleLetterTableFactor(std::string_view title);

// Critic factor × imbdMetascore, at most 100 (no lower bound).
double criticScore(const Film& film);
// Audience factor × imbdRating × 10, at most 100 (no lower bound).
double audienceScore(const Film& film);

// The top icon of both scores counts audience ratings (numImbdRatings), not critic reviews.
std::string criticIconName(const Film& film);
std::string audienceIconName(const Film& film);

// The whole part of the score, truncated toward zero, then "%": 87.9 gives "87%".
std::string scorePercentText(double score);

// The band of a whole-number score: 1 for 0 to 20, 2 to 40, 3 to 60, 4 to 80, 5 to 100; none
// outside 0 to 100.
std::optional<std::size_t> reviewBand(std::int64_t wholeScore);
// The whole part of a score, as the bands take it.
std::int64_t wholeScore(double score);

// One line of the band's pool with the title spliced in as stored; "" without a band.
std::string criticReviewText(std::optional<std::size_t> band, std::string_view title, RandomSource& random);
std::string audienceReviewText(std::optional<std::size_t> band, std::string_view title, RandomSource& random);
// The audience's stars of the band: 1-2, 1-3, 2-4, 3-5, 4-5; 1 without a band.
std::int64_t audienceStars(std::optional<std::size_t> band, RandomSource& random);

// `line` with the title marker replaced by `title`.
std::string spliceTitle(std::string_view line, std::string_view title);

}  // namespace lumora
