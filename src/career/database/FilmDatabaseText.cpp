/*
 * Formats the small texts the database pages share: running times, ordinals, ratings, fixed and
 * grouped numbers, and the featured review's teaser. Ratings and counts go through a locale-aware
 * NumberFormatter made anew on each call, while fixed decimals use snprintf.
 */
#include "career/database/FilmDatabaseText.hpp"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/foundation/Formatting.hpp"

namespace lumora {

std::string runtimeText(std::int64_t minutes) {
  std::string text;
  // 125 gives "2h 5m", 120 gives "2h " and 45 gives "45m"; zero or negative minutes give an empty
  // text.
  if (minutes > 59) text += std::to_string(minutes / 60) + "h ";
  if (minutes % 60 > 0) text += std::to_string(minutes % 60) + "m";
  return text;
}

std::string ordinalText(std::int64_t n) {
  // Negative remainders never match, so a negative number takes "th".
  const char* suffix = "th";
  // When the last two digits are 11, 12 or 13 the number takes "th": 111 gives "111th", while 21
  // gives "21st".
  if (n % 100 < 11 || n % 100 > 13) {
    switch (n % 10) {
      case 1:
        suffix = "st";
        break;
      case 2:
        suffix = "nd";
        break;
      case 3:
        suffix = "rd";
        break;
      default:
        break;
    }
  }
  return std::to_string(n) + suffix;
}

std::string ratingText(double rating) {
  NumberFormatter formatter(NumberFormatter::Style::Decimal);
  formatter.setMaximumFractionDigits(1);
  return formatter.format(rating);
}

std::string fixedDecimalText(double value, int decimals) {
  char text[400];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

std::string groupedCountText(double count) {
  NumberFormatter formatter(NumberFormatter::Style::Decimal);
  formatter.setMaximumFractionDigits(0);
  return formatter.format(count);
}

std::string featuredReviewTeaser(const std::string& review) {
  std::vector<std::string> words;
  std::size_t start = 0;
  // The text is split at single blanks. Runs of blanks and leading or trailing blanks give no
  // empty words, and without a further blank the last word ends at the end of the text.
  while (start <= review.size()) {
    const std::size_t blank = std::min(review.find(' ', start), review.size());
    if (blank > start) words.push_back(review.substr(start, blank - start));
    start = blank + 1;
  }
  if (words.size() <= 2) return {};
  std::string teaser;
  for (std::size_t i = 0; i < 3; ++i) teaser += words[i] + " ";
  // "..." is added only when there is a fourth word, and it is glued to that word unless the word
  // is a stop word.
  if (words.size() > 3) {
    const std::string& fourth = words[3];
    const bool stop =
        std::any_of(stopWordsToExcludeInFeaturedReview.begin(), stopWordsToExcludeInFeaturedReview.end(),
                    [&](const char* word) { return fourth == word; });
    if (!stop) teaser += fourth;
    teaser += "...";
  }
  return teaser;
}

}  // namespace lumora
