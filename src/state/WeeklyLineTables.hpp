#pragma once

#include <array>
#include <cstdint>

#include "state/MoneyRecords.hpp"

// The tables of the weekly lines the player chooses: the food and health tiers, each held as one
// line of the lifestyle's category whose type is the tier's kind (kFoodTierExpense,
// kHealthTierExpense), and the security plans, one line of the security's category at a time.
// Kept beside the records: the rules choose and clear them, and the launch knows a damaged line by
// them.

namespace lumora {

struct LifestyleTier {
  const char* title;
  double cost;
  std::int64_t boost;
};

inline constexpr std::array<LifestyleTier, 5> kFoodTiers{{{"Junk Food", 100, 0},
                                                          {"Balanced", 150, 2},
                                                          {"Organic", 300, 4},
                                                          {"Fine Dining", 750, 6},
                                                          {"House Chef", 1500, 10}}};
inline constexpr std::array<LifestyleTier, 5> kHealthTiers{{{"Gym Membership", 25, 0},
                                                            {"Bootcamp", 50, 1},
                                                            {"Cryotherapy", 100, 2},
                                                            {"Personal Trainer", 200, 4},
                                                            {"Celebrity Trainer", 500, 8}}};

struct SecurityPlan {
  const char* title;
  double price;
  std::int64_t bonus;
};

inline constexpr std::array<SecurityPlan, 4> kSecurityPlans{{{"Estate Security", 199, 20},
                                                             {"Bodyguard", 1499, 40},
                                                             {"Executive Protection", 9999, 75},
                                                             {"Discrete VIP Security", 24999, 125}}};

// The lifestyle's category of weekly lines: the basic needs and the tiers.
inline constexpr std::int64_t kLifestyleLineCategory = 0;

}  // namespace lumora
