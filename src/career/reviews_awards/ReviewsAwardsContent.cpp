/*
 * Declares each fixed table's file, header and size, and gives one accessor per table; each
 * accessor returns a table parsed once and kept for the program. The ten review pools are reached
 * by band through poolOfBand. Its arrays of pointers take all five critic and all five audience
 * pools on its first call. The registration list pairs each file with a call that forces its
 * parse, for the game's content list.
 */
#include "career/reviews_awards/ReviewsAwardsContent.hpp"

#include <stdexcept>
#include <utility>

namespace lumora {
namespace {

// The header names the columns in the order achievementTable reads them, 0 to 6; the last field is
// the 61 rows the header lists for the table.
constexpr ContentTableFile kAchievements{"content/achievementTable.tsv",
                                         "id\ttitle\tcategory\tdescription\temoji\tthreshold\tkind", 61};
// Indexed from 0, so band n sits at index n - 1; only the fifth critic pool differs in size.
constexpr ContentTableFile kCriticReviewTexts[] = {{"content/criticReviewTextTier1.tsv", "line", 25},
                                                   {"content/criticReviewTextTier2.tsv", "line", 25},
                                                   {"content/criticReviewTextTier3.tsv", "line", 25},
                                                   {"content/criticReviewTextTier4.tsv", "line", 25},
                                                   {"content/criticReviewTextTier5.tsv", "line", 45}};
constexpr ContentTableFile kAudienceReviewTexts[] = {{"content/audienceReviewTextTier1.tsv", "line", 42},
                                                     {"content/audienceReviewTextTier2.tsv", "line", 42},
                                                     {"content/audienceReviewTextTier3.tsv", "line", 42},
                                                     {"content/audienceReviewTextTier4.tsv", "line", 40},
                                                     {"content/audienceReviewTextTier5.tsv", "line", 40}};
constexpr ContentTableFile kCriticOutlets{"content/criticOutlets.tsv", "name", 27};
constexpr ContentTableFile kNegativeReviewHeadlines{"content/negativeReviewHeadlines.tsv", "headline", 80};
constexpr ContentTableFile kMixedReviewHeadlines{"content/mixedReviewHeadlines.tsv", "headline", 75};
constexpr ContentTableFile kPositiveReviewHeadlines{"content/positiveReviewHeadlines.tsv", "headline", 110};
constexpr ContentTableFile kInterviewQuestions{"content/interviewQuestions.tsv", "question", 51};
constexpr ContentTableFile kTalkShowHostNames{"content/talkShowHostNames.tsv", "name", 12};

// The review pools by band, each parsed on first use.
template <std::size_t Band>
const TextTable& criticPool() {
  // Band here is a template index from 0 to 4, not the 1-based band of the public calls.
  return textTable<kCriticReviewTexts[Band]>();
}
template <std::size_t Band>
const TextTable& audiencePool() {
  return textTable<kAudienceReviewTexts[Band]>();
}
template <std::size_t... Bands>
const TextTable& poolOfBand(std::size_t band, bool critic, std::index_sequence<Bands...>) {
  // Both arrays are filled together on the first call of either public band function, since both
  // use the same instantiation. The band check runs only after that.
  static const TextTable* const critics[] = {&criticPool<Bands>()...};
  static const TextTable* const audience[] = {&audiencePool<Bands>()...};
  if (band < 1 || band > kReviewBandCount) throw std::out_of_range("no review band " + std::to_string(band));
  // Example: band 3 picks index 2 of the critic or the audience array.
  return *(critic ? critics : audience)[band - 1];
}

}  // namespace

const std::vector<Achievement>& achievementTable() {
  // The lambda runs once; the rows keep the file's order, which is the display order.
  static const std::vector<Achievement> table = [] {
    auto t = openTable(kAchievements);
    std::vector<Achievement> rows;
    for (std::size_t r = 0; r < t.size(); ++r) {
      // Columns 0, 5 and 6 are read as integers and the rest as text, matching id, threshold and
      // kind.
      rows.push_back({t.integer(r, 0), t.text(r, 1), t.text(r, 2), t.text(r, 3), t.text(r, 4),
                      t.integer(r, 5), t.integer(r, 6)});
    }
    return rows;
  }();
  return table;
}
const TextTable& criticReviewLines(std::size_t band) {
  // Both band functions pass the same index sequence, so they share one pair of pool arrays.
  return poolOfBand(band, true, std::make_index_sequence<kReviewBandCount>());
}
const TextTable& audienceReviewLines(std::size_t band) {
  return poolOfBand(band, false, std::make_index_sequence<kReviewBandCount>());
}
const TextTable& criticOutlets() {
  return textTable<kCriticOutlets>();
}
const TextTable& negativeReviewHeadlines() {
  return textTable<kNegativeReviewHeadlines>();
}
const TextTable& mixedReviewHeadlines() {
  return textTable<kMixedReviewHeadlines>();
}
const TextTable& positiveReviewHeadlines() {
  return textTable<kPositiveReviewHeadlines>();
}
const TextTable& interviewQuestions() {
  return textTable<kInterviewQuestions>();
}
const TextTable& talkShowHostNames() {
  return textTable<kTalkShowHostNames>();
}

const std::vector<ContentRegistration>& reviewsAwardsContentTables() {
  // Each lambda discards its result: calling the accessor is what parses and keeps the table. The
  // bands are 1-based while the file arrays are 0-based, so entry [k] pairs with band k + 1.
  static const std::vector<ContentRegistration> all = {
      {&kAchievements, [] { achievementTable(); }},
      {&kCriticReviewTexts[0], [] { criticReviewLines(1); }},
      {&kCriticReviewTexts[1], [] { criticReviewLines(2); }},
      {&kCriticReviewTexts[2], [] { criticReviewLines(3); }},
      {&kCriticReviewTexts[3], [] { criticReviewLines(4); }},
      {&kCriticReviewTexts[4], [] { criticReviewLines(5); }},
      {&kAudienceReviewTexts[0], [] { audienceReviewLines(1); }},
      {&kAudienceReviewTexts[1], [] { audienceReviewLines(2); }},
      {&kAudienceReviewTexts[2], [] { audienceReviewLines(3); }},
      {&kAudienceReviewTexts[3], [] { audienceReviewLines(4); }},
      {&kAudienceReviewTexts[4], [] { audienceReviewLines(5); }},
      {&kCriticOutlets, [] { criticOutlets(); }},
      {&kNegativeReviewHeadlines, [] { negativeReviewHeadlines(); }},
      {&kMixedReviewHeadlines, [] { mixedReviewHeadlines(); }},
      {&kPositiveReviewHeadlines, [] { positiveReviewHeadlines(); }},
      {&kInterviewQuestions, [] { interviewQuestions(); }},
      {&kTalkShowHostNames, [] { talkShowHostNames(); }},
  };
  return all;
}

}  // namespace lumora
