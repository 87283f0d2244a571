#pragma once

#include <cstdint>

#include "platform/foundation/RandomSource.hpp"

// The terms an agent offers, drawn by the tier of the actor's talent. Kept beside the records:
// the rules draw an agent from them, and the launch takes a damaged penalty from the tier the
// agent's other terms say it was drawn in.

namespace lumora {

// base + randomBelow(spread); a spread of 0 draws nothing.
struct DrawnInteger {
  std::int64_t base = 0;
  std::int64_t spread = 0;

  std::int64_t draw(RandomSource& random) const {
    return spread > 0 ? base + random.randomBelow(spread) : base;
  }
  constexpr bool gives(std::int64_t value) const {
    return value >= base && value <= base + (spread > 0 ? spread - 1 : 0);
  }
};

// A double between two bounds; equal bounds draw nothing.
struct DrawnBetween {
  double low = 0.0;
  double high = 0.0;

  double draw(RandomSource& random) const { return low < high ? random.randomDouble(low, high) : low; }
  constexpr bool gives(double value) const { return value >= low && value <= high; }
};

struct AgentTier {
  std::int64_t lowestTalent;
  std::int64_t highestTalent;
  DrawnInteger budget;  // in `budgetUnit`s
  std::int64_t budgetUnit;
  DrawnInteger commission;  // in percent
  DrawnInteger weeksBetweenLeads;
  DrawnInteger contractYears;
  DrawnInteger penalty;  // in thousands
  DrawnBetween fanBonus;
  DrawnBetween residualBonus;
  DrawnInteger negotiationBonus;
  std::int64_t ratingFloor;
};

inline constexpr AgentTier kAgentTiers[] = {
    {21, 30, {1, 0}, 1'500'000, {35, 6}, {9, 0}, {1, 0}, {5, 6}, {1.05, 1.1}, {0.15, 0.3}, {1, 2}, 5},
    {31, 40, {1, 3}, 1'500'000, {30, 6}, {7, 3}, {1, 2}, {10, 16}, {1.05, 1.15}, {0.25, 0.4}, {1, 3}, 10},
    {41, 50, {2, 4}, 2'000'000, {25, 6}, {6, 3}, {1, 3}, {25, 26}, {1.1, 1.2}, {0.4, 0.55}, {2, 4}, 15},
    {51, 60, {3, 5}, 2'500'000, {20, 6}, {5, 3}, {2, 2}, {50, 51}, {1.1, 1.25}, {0.55, 0.7}, {3, 5}, 20},
    {61, 70, {4, 6}, 3'000'000, {15, 6}, {4, 3}, {2, 3}, {100, 151}, {1.2, 1.3}, {0.75, 0.9}, {5, 6}, 25},
    {71, 80, {5, 11}, 5'000'000, {12, 4}, {3, 3}, {3, 3}, {250, 251}, {1.2, 1.4}, {0.95, 1.1}, {7, 9}, 30},
    {81, 90, {10, 21}, 5'000'000, {10, 3}, {2, 3}, {4, 4}, {500, 501}, {1.4, 1.5}, {1.2, 1.35}, {10, 11}, 40},
    {91,
     200,
     {20, 81},
     10'000'000,
     {8, 3},
     {1, 3},
     {5, 6},
     {1'000, 1'501},
     {1.5, 1.75},
     {1.45, 1.6},
     {15, 11},
     50},
};

// Below 21 (and beyond 200): no budget, a quarter cut, a lead every 8 weeks, no contract.
inline constexpr AgentTier kUntalentedAgentTier{0,      0,      {0, 0},     1,          {25, 0}, {8, 0},
                                                {0, 0}, {0, 0}, {1.0, 1.0}, {0.0, 0.0}, {0, 0},  0};

}  // namespace lumora
