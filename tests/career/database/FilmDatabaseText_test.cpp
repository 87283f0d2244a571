/*
 * Checks the small text formatters of the database pages: runtimes, ordinals, review teasers, and
 * locale-aware ratings and counts.
 */
#include "career/database/FilmDatabaseText.hpp"

#include <gtest/gtest.h>

#include "platform/foundation/Formatting.hpp"

namespace lumora {
namespace {

TEST(RuntimeText, HoursWithTheirBlankThenMinutes) {
  const std::pair<std::int64_t, const char*> cases[] = {
      {125, "2h 5m"}, {120, "2h "}, {45, "45m"}, {60, "1h "}, {0, ""}, {59, "59m"}, {61, "1h 1m"}, {-5, ""}};
  for (const auto& [minutes, text] : cases) EXPECT_EQ(runtimeText(minutes), text) << minutes;
}

TEST(OrdinalText, SuffixByLastDigitsAndTeens) {
  const std::pair<std::int64_t, const char*> cases[] = {
      {1, "1st"},     {2, "2nd"},   {3, "3rd"},   {4, "4th"},   {11, "11th"},   {12, "12th"},
      {13, "13th"},   {21, "21st"}, {22, "22nd"}, {23, "23rd"}, {111, "111th"}, {112, "112th"},
      {101, "101st"}, {0, "0th"},   {-1, "-1th"}, {-2, "-2th"}, {-11, "-11th"}};
  for (const auto& [n, text] : cases) EXPECT_EQ(ordinalText(n), text) << n;
}

TEST(FeaturedReviewTeaser, ThreeWordsThenTheFourthOrJustDots) {
  // Fewer than three words give nothing, and exactly three give them with a trailing blank. With
  // more, the fourth word is appended with "..." unless it is a stop word such as lowercase
  // "with", which leaves only the dots. Runs of spaces collapse to one.
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"Too short", ""},
      {"Three words here", "Three words here "},
      {"A bold and brave film", "A bold and brave..."},
      {"Funny sad moving with heart", "Funny sad moving ..."},
      {"Funny sad moving With heart", "Funny sad moving With..."},  // stop words are case-sensitive
      {"  Spaced   out  words  here ", "Spaced out words here..."},
  };
  for (const auto& [review, teaser] : cases) EXPECT_EQ(featuredReviewTeaser(review), teaser) << review;
}

TEST(RatingText, OneFractionDigitAtMostInTheLocale) {
  setCurrentLocale("en_US");
  EXPECT_EQ(ratingText(7.46), "7.5");
  EXPECT_EQ(ratingText(8.0), "8");
  EXPECT_EQ(groupedCountText(1234567.4), "1,234,567");
  // The same value reads with the locale's decimal separator; the locale is reset at the end so
  // later tests see the default.
  setCurrentLocale("de_DE");
  EXPECT_EQ(ratingText(7.46), "7,5");
  setCurrentLocale("");
}

}  // namespace
}  // namespace lumora
