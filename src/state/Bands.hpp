#pragma once

#include <cstdint>

// The bands play keeps the stored whole numbers in, named once for the keyed values
// (ScalarRanges.hpp) and the records' fields (RecordRanges.hpp) alike. Each band is what the
// tables and formulas that set the number can produce, with room to spare, and no wider: a
// damaged byte past it is found as the save is read, where one within a wider band would reach
// the rules (a partner's bonus of 8,388,612 taken back at a break-up, a weekly tax of 10^15) and
// stay there. A test holds each band against the tables it is drawn from.

namespace lumora {

struct Band {
  std::int64_t low;
  std::int64_t high;
  constexpr bool holds(std::int64_t value) const { return value >= low && value <= high; }
};

// The most weeks a life can have run: ten thousand years, a week a second for six days and nights.
inline constexpr std::int64_t kMostWeeksPlayed = 52 * 10'000;
inline constexpr std::int64_t kFirstCalendarYear = 2025;
inline constexpr std::int64_t kLastCalendarYear = kFirstCalendarYear + kMostWeeksPlayed / 52;
// Play gives a handful of ids a week, a thousand at the very most; an id past this many a week of
// the longest life came from a damaged record, and no counter counting from 0 will ever reach it.
inline constexpr std::int64_t kMostIdsAWeek = 1'000;
inline constexpr std::int64_t kMostIdsGiven = kMostWeeksPlayed * kMostIdsAWeek;
// The ids a save may carry: a record's id past them is mended to kMostIdsGiven (RecordRanges.hpp),
// and a counter goes on from there, as many ids again, each within the band (SaveAgreement.hpp).
inline constexpr std::int64_t kMostIdsKept = 2 * kMostIdsGiven;
// The ids a counter is raised past at launch: every id play gives, on from 0 or on from an id
// mended to kMostIdsGiven, with half a life's ids to spare. One beyond (a damaged id in the last
// quarter of the ids a save keeps) is not followed: a counter raised there would give ids past the
// band within a life, which the next launch would mend into one another, and no counter at or
// below here reaches it within half a life's ids.
inline constexpr std::int64_t kMostIdsFollowed = kMostIdsKept - kMostIdsGiven / 2;
// The highest level of a talent: an heir's (a child's talent reaches 110 at most), above a
// trained one's (training stops past 99, a step of at most 3 beyond).
inline constexpr std::int64_t kMostTalentLevel = 110;
// The largest step a training press adds to a talent's cost (twice it for a halving talent).
inline constexpr std::int64_t kMostTalentStep = 3;
// The highest cost of training a talent: a halving talent costs twice the level it trains to next.
inline constexpr std::int64_t kMostTalentCost = 2 * (kMostTalentLevel + kMostTalentStep);
// The energy a running studio takes each week (none once it is closed).
inline constexpr std::int64_t kStudioWeeklyEnergyCost = 30;
// The studio's equipment, level 1 to 20.
inline constexpr std::int64_t kTopStoredEquipmentLevel = 20;
// What a home (25 at most), a vehicle (5), a food or health tier (10) or a partner (a fifth of a
// chemistry of up to 115, and 4 for its upkeep: 27) adds to the energy maximum while it is held.
inline constexpr std::int64_t kMostEnergyBonus = 50;
// What a week's job (17 at most), a brand deal (16), a child (10) or an acting class (21) takes
// each week.
inline constexpr std::int64_t kMostWeeklyEnergy = 50;
// What a brand deal takes each week: 1 to 2 at the lowest fame, 8 to 16 at the highest.
inline constexpr std::int64_t kLeastDealEnergy = 1;
inline constexpr std::int64_t kMostDealEnergy = 16;
// The energy a player has and its maximum: 100, and every bonus play gives at once (homes,
// vehicles, tiers, a partner, an heir's 135 and the thank-yous), many times over.
inline constexpr std::int64_t kMostEnergy = 10'000;
// What the player does at most a hundred times a week (reviews written, screens pulsed, swipes).
inline constexpr std::int64_t kMostTimesDone = kMostWeeksPlayed * 100;
// A life's children: born one a pregnancy, adopted one a tap at $50,000 (5 in 11 taken). The
// centuries of seeds 1-7 and 16 leave 4 at most; a thousand is a child adopted every week for 19
// years, past any family a life keeps (each takes 3 to 10 energy a week).
inline constexpr std::int64_t kMostChildrenInALife = 1'000;
// What happens at most once a week (a security incident tried, or prevented).
inline constexpr std::int64_t kMostWeekly = kMostWeeksPlayed;
// An energy lost or given a few points a week, added up over the longest life.
inline constexpr std::int64_t kMostEnergyAddedUp = kMostWeeksPlayed * 10;
// Fans and followers, and what the world does with a title (its ratings, reviews, likes, hours
// watched): a hundred times the world's people, hundreds of times the most the centuries of seeds
// 1-7 and 16 reach (fans 1.8 x 10^7, a season's hours watched 1.2 x 10^9). Shown in 13 digits at
// most.
inline constexpr std::int64_t kMostFans = 1'000'000'000'000;
// A score or a level the rules draw from the player's figures (fame, the showreel).
inline constexpr std::int64_t kMostScore = 1'000'000'000'000;
// Money a record keeps as a whole number, in a tally of what play has paid (a gross, a net worth,
// a season's earnings): ten trillion, beyond any fortune of the longest career, and shown in 14
// digits at most. Money the rules take or pay each week has a band of its own table's.
inline constexpr std::int64_t kMostMoney = 10'000'000'000'000;
// A home's weekly tax, a hundredth a year of the price (the dearest home is $300M): $57,692.
inline constexpr std::int64_t kMostWeeklyTax = 200'000;
// The cheapest home's ($500,000): $96.
inline constexpr std::int64_t kLeastWeeklyTax = 96;
// An agent's or a manager's deal: $1,010M at most (101 units of $10M).
inline constexpr std::int64_t kMostDeal = 5'000'000'000;
// What breaking a contract costs: an agent's $2.5M at most, a manager's half of ten years' pay.
inline constexpr std::int64_t kMostContractPenalty = 20'000'000;
// An agent's contract: $5,000 for the least talented actor an agent signs, $2.5M for the most.
inline constexpr std::int64_t kLeastAgentPenalty = 5'000;
inline constexpr std::int64_t kMostAgentPenalty = 2'500'000;
// An acting class's price: $200 a week at the top level for its weeks, and $295.
inline constexpr std::int64_t kMostClassPrice = 1'000'000;

namespace bands {

inline constexpr Band kFlag{0, 1};
inline constexpr std::int64_t kMostAge = kMostWeeksPlayed / 52 + 18;
inline constexpr Band kAge{0, kMostAge};
inline constexpr Band kTalent{0, kMostTalentLevel};
inline constexpr Band kEnergy{0, kMostEnergy};
inline constexpr Band kEnergyBonus{0, kMostEnergyBonus};
inline constexpr Band kWeeklyEnergy{0, kMostWeeklyEnergy};
inline constexpr Band kEnergyAddedUp{0, kMostEnergyAddedUp};
inline constexpr Band kTimesDone{0, kMostTimesDone};
inline constexpr Band kWeekly{0, kMostWeekly};
inline constexpr Band kFans{0, kMostFans};
inline constexpr Band kScore{0, kMostScore};
inline constexpr Band kMoney{-kMostMoney, kMostMoney};
// An id counter: it counts on from the highest id its records carry, within the ids a save keeps.
inline constexpr Band kIdCounter{0, kMostIdsKept};

}  // namespace bands

}  // namespace lumora
