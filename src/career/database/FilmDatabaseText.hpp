#pragma once

#include <array>
#include <cstdint>
#include <string>

// Texts and colours shared by the film database's pages.

namespace lumora {

// A running time: "2h 5m", "2h " (whole hours keep their trailing blank), "45m", "" for 0.
std::string runtimeText(std::int64_t minutes);

// "1st", "2nd", "3rd", "4th", "11th", "21st", "111th"; a negative number takes "th".
std::string ordinalText(std::int64_t n);

// A rating out of 10 as the pages write it: the current locale's decimal digits, at most one
// fraction digit ("7.5", "8").
std::string ratingText(double rating);

// A number with a fixed count of decimals, whatever the locale ("12.5", "-20.0", "3"), rounded
// half away from zero as printf does it.
std::string fixedDecimalText(double value, int decimals);

// A whole count with the locale's grouping ("12,345").
std::string groupedCountText(double count);

// The featured review's teaser: the first three words each followed by a blank, then the fourth
// word with "..." right after it, or just "..." when the fourth is one of the stop words.
// Empty for two words or fewer; three words give no "...".
inline const std::array<const char*, 8> stopWordsToExcludeInFeaturedReview = {"this", "or",  "of",   "and",
                                                                              "on",   "was", "were", "with"};
std::string featuredReviewTeaser(const std::string& review);

}  // namespace lumora
