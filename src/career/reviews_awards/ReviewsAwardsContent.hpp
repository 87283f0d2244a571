#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "state/content/ContentTable.hpp"

// The reviews', the talk show's and the achievements' fixed tables.

namespace lumora {

// One achievement, in display order. `kind`: 0 general, 1 film, 2 television, 3 awards;
// `threshold` is the number of its rule (a rating, an amount, a count, a season), else 0.
struct Achievement {
  std::int64_t id = 0;
  std::string title;
  std::string category;
  std::string description;
  std::string emoji;
  std::int64_t threshold = 0;
  std::int64_t kind = 0;
};

const std::vector<Achievement>& achievementTable();  // 61, display order

// The review lines of a score band, 1 to 5 (another band throws std::out_of_range). Lines
// that name the title hold kTitleMarker where it goes; every critic line names it once.
inline constexpr std::size_t kReviewBandCount = 5;
inline constexpr std::string_view kTitleMarker = "{title}";
const TextTable& criticReviewLines(std::size_t band);    // 25, 25, 25, 25, 45
const TextTable& audienceReviewLines(std::size_t band);  // 42, 42, 42, 40, 40
const TextTable& criticOutlets();                        // 27, one name stands twice
const TextTable& negativeReviewHeadlines();              // 80
const TextTable& mixedReviewHeadlines();                 // 75
const TextTable& positiveReviewHeadlines();              // 110
const TextTable& interviewQuestions();                   // 51
const TextTable& talkShowHostNames();                    // 12

// Every table above, with a call that parses it, for the game's one list of content.
const std::vector<ContentRegistration>& reviewsAwardsContentTables();

}  // namespace lumora
