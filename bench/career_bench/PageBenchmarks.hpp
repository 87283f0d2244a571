#pragma once
// What the screens of a long career add up each time they open, on our store: the agent's and
// manager's pages, the review pages, the screenplay portfolio, the money screens, the legacy and
// the studio's money screens.
#include <benchmark/benchmark.h>

namespace lumora::career_bench {

void benchRepresentationPages(benchmark::State& state);
void benchReviewPages(benchmark::State& state);
void benchScreenplayPortfolio(benchmark::State& state);
void benchMoneyScreens(benchmark::State& state);
void benchLegacyRecord(benchmark::State& state);
void benchStudioFinanceScreens(benchmark::State& state);

}  // namespace lumora::career_bench
