/*
 * Derives a title's critic and audience percentages from its metascore and rating, each scaled by
 * a factor taken from its first plain letter and capped at 100. It then maps the scores to icons,
 * to bands 1 to 5 and, through a band, to a random review line and a star count. firstLetter is
 * the one gate both factors share: any title it rejects gets a factor of 1.0. Review lines come
 * from the band pools of ReviewsAwardsContent, with the title spliced in.
 */
#include "career/reviews_awards/ReviewScores.hpp"

#include <array>
#include <cmath>

#include "career/reviews_awards/ReviewsAwardsContent.hpp"
#include "platform/foundation/Numbers.hpp"
#include "platform/foundation/TextTransforms.hpp"

namespace lumora {

namespace {

// Percent of each letter a to z for the audience; the values follow no rule of their own.
constexpr std::array<int, 26> kTitleLetterTable{-12, 6,  -7, 11,  -17, 1,  -10, 15,  -8, 3,   -18, 14,  -5,
                                                5,   -9, 18, -14, 2,   -6, 9,   -15, 13, -13, 10,  -16, 8};

// The title's first character as a letter 0 (a) to 25 (z), when it is one plain letter: a
// letter followed by a combining accent is another character.
std::optional<int> firstLetter(std::string_view title) {
  if (title.empty()) return std::nullopt;
  // Lower-casing first lets "Night" and "night" take the same letter.
  const std::string lower = lowercasedText(title);
  if (lower.empty()) return std::nullopt;
  const auto c = static_cast<unsigned char>(lower[0]);
  // A title that starts with a digit, a sign or a multi-byte character yields no letter.
  if (c < 'a' || c > 'z') return std::nullopt;
  // U+0300 to U+036F, the combining diacritical marks, are CC 80 to CD AF in UTF-8.
  if (lower.size() >= 3) {
    const auto lead = static_cast<unsigned char>(lower[1]);
    const auto next = static_cast<unsigned char>(lower[2]);
    if ((lead == 0xCC && next >= 0x80) || (lead == 0xCD && next <= 0xAF)) return std::nullopt;
  }
  return c - 'a';
}

double capped(double score) {
  return score > 100.0 ? 100.0 : score;
}

const TextTable& emptyPool() {
  static const TextTable none;
  return none;
}

std::string drawLine(const TextTable& pool, std::string_view title, RandomSource& random) {
  // An empty pool yields "", which is how a missing band gives an empty review.
  if (pool.empty()) return {};
  return spliceTitle(pool[static_cast<std::size_t>(random.randomBelow(std::int64_t(pool.size())))], title);
}

}  // namespace

double titleLetterFactor(std::string_view title) {
  const std::optional<int> i = firstLetter(title);
  if (!i) return 1.0;
  // Example: "d" is 3, so 1 - 9/100 = 0.91; "q" is 16, so 1 + 9/100 = 1.09.
  return *i <= 12 ? 1.0 - (*i + 6) / 100.0 : 1.0 + (*i - 7) / 100.0;
}

double titleLetterTableFactor(std::string_view title) {
  const std::optional<int> i = firstLetter(title);
  if (!i) return 1.0;
  // firstLetter only gives 0 to 25, so the index stays inside the table.
  return 1.0 + kTitleLetterTable[static_cast<std::size_t>(*i)] / 100.0;
}

double criticScore(const Film& film) {
  return capped(titleLetterFactor(film.title) * static_cast<double>(film.imbdMetascore));
}

double audienceScore(const Film& film) {
  return capped(titleLetterTableFactor(film.title) * (film.imbdRating * 10.0));
}

std::string criticIconName(const Film& film) {
  const double score = criticScore(film);
  // A score of 80 from 50 ratings falls to the middle icon: the top icon needs both conditions.
  if (score >= 75.0 && film.numImbdRatings >= 80) return "certifiedFreshBanana.png";
  if (score >= 60.0) return "bananaOnly.png";
  return "spoiledBanana.png";
}

std::string audienceIconName(const Film& film) {
  const double score = audienceScore(film);
  if (score >= 90.0 && film.numImbdRatings >= 500) return "verifiedHot.png";
  if (score >= 60.0) return "popcornOnly.png";
  return "rottenPopcorn.png";
}

std::int64_t wholeScore(double score) {
  return toInt64Saturating(std::trunc(score));
}

std::string scorePercentText(double score) {
  return std::to_string(wholeScore(score)) + "%";
}

std::optional<std::size_t> reviewBand(std::int64_t score) {
  if (score < 0 || score > 100) return std::nullopt;
  if (score <= 20) return 1;
  // Bands end on multiples of 20: 20 is band 1, 21 gives 20/20 + 1 = 2, 40 gives 39/20 + 1 = 2,
  // and 100 gives 99/20 + 1 = 5.
  return static_cast<std::size_t>((score - 1) / 20 + 1);
}

std::string criticReviewText(std::optional<std::size_t> band, std::string_view title, RandomSource& random) {
  return drawLine(band ? criticReviewLines(*band) : emptyPool(), title, random);
}

std::string audienceReviewText(std::optional<std::size_t> band, std::string_view title,
                               RandomSource& random) {
  return drawLine(band ? audienceReviewLines(*band) : emptyPool(), title, random);
}

std::int64_t audienceStars(std::optional<std::size_t> band, RandomSource& random) {
  if (!band) return 1;
  constexpr std::array<std::pair<std::int64_t, std::int64_t>, 5> kStars{
      {{1, 2}, {1, 3}, {2, 3}, {3, 3}, {4, 2}}};
  const auto [lowest, spread] = kStars[*band - 1];
  // Band 3 reads {2, 3}: 2 plus a draw below 3, so 2 to 4.
  return lowest + random.randomBelow(spread);
}

std::string spliceTitle(std::string_view line, std::string_view title) {
  std::string text(line);
  for (auto at = text.find(kTitleMarker); at != std::string::npos;
       at = text.find(kTitleMarker, at + title.size()))
    text.replace(at, kTitleMarker.size(), title);
  return text;
}

}  // namespace lumora
