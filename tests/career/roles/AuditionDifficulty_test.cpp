/*
 * Checks that auditionDifficulty adds six terms: billing, union standing, budget, pay, production
 * type and residual share. Each case lists its inputs in DifficultyCase order. Where a case
 * isolates a term, the expected sum is written out term by term.
 */
#include "career/roles/AuditionDifficulty.hpp"

#include <gtest/gtest.h>

namespace lumora {
namespace {

struct DifficultyCase {
  const char* name;
  std::int64_t isSAG, isPrincipal, isUnion, pay, budget, type, episodes;
  double residual;
  double difficulty;
};

TEST(AuditionDifficulty, SixTermsAddUp) {
  // For the feature: 25 principal + 10 union term for a member + 7,500/1,000 = 7 pay +
  // 3,460,000/100,000 = 34 budget + 25 for type 0 = 101. For the series: 25 + 40 for a union role
  // before joining + 29 + 12 + 45 for 10 episodes + 0.0137 × 100 = 152.37. Budget and pay truncate
  // and cap at 100.
  const DifficultyCase cases[] = {
      {"a royalty offer's feature film", 1, 1, 1, 7'500, 3'460'000, 0, 0, 0, 101},
      {"an agent's series role outside the union", 0, 1, 1, 29'000, 1'250'000, 1, 10, 0.0137, 152.37},
      {"budget 9,999,999 gives 99", 1, 1, 1, 0, 9'999'999, 7, 0, 0, 25 + 99 + 10},
      {"any budget from 10,000,000 gives 100", 1, 1, 1, 0, 10'000'000'000, 7, 0, 0, 25 + 100 + 10},
      {"pay 999 gives 0", 1, 1, 1, 999, 0, 7, 0, 0, 25 + 10},
      {"pay from 100,000 gives 100", 1, 1, 1, 250'000, 0, 7, 0, 0, 25 + 100 + 10},
      {"a series of 1 episode", 1, 1, 1, 0, 0, 1, 1, 0, 25 + 10 + 25},
      {"a series of 4 episodes", 1, 1, 1, 0, 0, 1, 4, 0, 25 + 10 + 35},
      {"a series of 5 episodes", 1, 1, 1, 0, 0, 1, 5, 0, 25 + 10 + 45},
      {"a series of 0 episodes", 1, 1, 1, 0, 0, 1, 0, 0, 25 + 10 + 45},
      {"a commercial", 1, 1, 1, 0, 0, 2, 0, 0, 25 + 10 + 5},
      {"a student film", 1, 1, 1, 0, 0, 3, 0, 0, 25 + 10 + 1},
      {"a short film", 1, 1, 1, 0, 0, 4, 0, 0, 25 + 10 + 10},
      {"an unknown type", 1, 1, 1, 0, 0, -1, 0, 0, 25 + 10},
      {"a union role before joining", 0, 1, 1, 0, 0, 7, 0, 0, 25 + 40},
      {"a non-union role before joining", 0, 1, 0, 0, 0, 7, 0, 0, 25 + 10},
      {"a background role", 0, 0, 0, 0, 0, 7, 0, 0, 5 + 10},
      {"a negative budget and pay truncate toward zero", 1, 1, 1, -1'500, -250'000, 7, 0, 0, 25 - 2 - 1 + 10},
  };
  for (const auto& c : cases) {
    // A fresh state for each case; only isSAG is set on it.
    GameState state;
    state.isSAG = c.isSAG;
    EXPECT_DOUBLE_EQ(
        auditionDifficulty(state, c.isPrincipal, c.isUnion, c.pay, c.budget, c.type, c.episodes, c.residual),
        c.difficulty)
        << c.name;
  }
}

}  // namespace
}  // namespace lumora
