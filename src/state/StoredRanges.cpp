/*
 * Keeps one table pairing each stored whole number's key with the range play holds it in, and
 * answers storedRange by searching it. The ranges are built from the bands of StoredRanges.hpp and
 * the week bound of StoredBounds.hpp. Rows that share a band name it once. A row marked as moving
 * is started again when out of range, rather than held at a bound.
 */
#include "state/StoredRanges.hpp"

#include <algorithm>
#include <array>
#include <limits>

#include "state/StoredBounds.hpp"

namespace lumora {

namespace stored_ranges {

// The whole 64-bit top, for a best that only ever rises and so has no cap of its own.
constexpr std::int64_t kMostInteger = std::numeric_limits<std::int64_t>::max();
// An age counted over the longest life: ten thousand years, and a start at 18.
constexpr std::int64_t kMostAge = kMostWeeksPlayed / 52 + 18;
// The calendar year the longest life ends in: 2025 plus 520,000 / 52 = 10,000 years gives 12025.
constexpr std::int64_t kLastCalendarYear = kFirstCalendarYear + kMostWeeksPlayed / 52;

// A key as stored in the save and the range its value is held in. The key is a view of a literal,
// so the whole table can stay constexpr.
struct Row {
  std::string_view key;
  StoredRange range;
};

// Bands shared by many rows: a flag is 0 or 1, a talent runs from 1 to 110, and a training cost
// from 2 to 220.
constexpr StoredRange kFlag{0, 1};
constexpr StoredRange kTalent{1, kMostTalentLevel};
constexpr StoredRange kTalentCost{2, kMostTalentCost};
constexpr StoredRange kEnergy{0, kMostEnergy};
// An energy the weeks add to, or take from.
constexpr StoredRange kEnergyMoved{0, kMostEnergy, true};
// A count of things done, from 0 to 52,000,000 (a hundred a week over 520,000 weeks), marked as
// moving.
constexpr StoredRange kTimesDone{0, kMostTimesDone, true};
// A best only ever rises from 0.
constexpr StoredRange kBest{0, kMostInteger};

// Order carries no meaning, but a key listed twice would always resolve to its first row, since
// the search stops at the first match.
constexpr std::array kRanges = {
    Row{"ageCount", {0, kMostAge, true}},
    Row{"enterPlayerDetails", kFlag},
    Row{"tutorialPulse", kTimesDone},
    Row{"talentTrait1", kTalent},
    Row{"talentTrait2", kTalent},
    Row{"talentTrait3", kTalent},
    Row{"talentTrait4", kTalent},
    Row{"talentTrait5", kTalent},
    Row{"talentTrait6", kTalent},
    Row{"talentTrait7", kTalent},
    Row{"talentTrait8", kTalent},
    Row{"talentTrait9", kTalent},
    Row{"talentTrait10", kTalent},
    Row{"talentTraitCost1", kTalentCost},
    Row{"talentTraitCost2", kTalentCost},
    Row{"talentTraitCost3", kTalentCost},
    Row{"talentTraitCost4", kTalentCost},
    Row{"talentTraitCost5", kTalentCost},
    Row{"talentTraitCost6", kTalentCost},
    Row{"talentTraitCost7", kTalentCost},
    Row{"talentTraitCost8", kTalentCost},
    Row{"talentTraitCost9", kTalentCost},
    Row{"talentTraitCost10", kTalentCost},
    Row{"totalFans", {0, kMostFans, true}},
    Row{"weeklyJobContractRemaining", {0, kMostWeeksPlayed}},
    Row{"totalEnergyAvailable", kEnergyMoved},
    // A checkup may take two points of the maximum at a time.
    Row{"totalEnergyMax", {-kMostEnergy, kMostEnergy, true}},
    Row{"weeklyEnergyCost", kEnergy},
    Row{"writtenReview", kTimesDone},
    Row{"permanentEnergyUpgrade", kEnergy},
    Row{"annualCheckupTotal", {-kMostEnergy, kMostEnergy, true}},
    Row{"bestNetworth", kBest},
    Row{"leaderboard.HIGHESTNET", kBest},
    Row{"leaderboard.MOSTBANKABLE", kBest},
    Row{"leaderboard.BESTRETURNMULTIPLE", kBest},
    Row{"showreelScore", {0, kMostScore}},
    Row{"isSAG", kFlag},
    // A restart makes the membership year 2023.
    Row{"memberSince", {kFirstCalendarYear - 2, kLastCalendarYear}},
    Row{"listPulse", kTimesDone},
    Row{"saveFameLevel", {-kMostScore, kMostScore}},
    Row{"endorsementWeeklyEnergyCost", kEnergy},
    Row{"hasAgentRoyalty", kFlag},
    Row{"childEnergyCost", kEnergyMoved},
    Row{"childAbandonmentEnergyLoss", kEnergyMoved},
    Row{"ageAtTakeover", {0, kMostAge}},
    Row{"securityBonus", {0, kMostScore}},
    Row{"securityConcernEnergyLoss", kEnergyMoved},
    Row{"followerCount", {0, kMostFans, true}},
    Row{"askForMoneyEnergyCost", kEnergyMoved},
    Row{"signPrenup", kFlag},
    Row{"energyLossExDrama", kEnergyMoved},
    Row{"savePulse", kTimesDone},
    Row{"rejectionCount", kTimesDone},
    Row{"slideIntoDmsCount", kTimesDone},
    Row{"isStudioLaunched", kFlag},
    Row{"openStudioEnergyCost", kEnergy},
    Row{"studioCamera", {1, kTopStoredEquipmentLevel}},
    Row{"studioCostume", {1, kTopStoredEquipmentLevel}},
    Row{"studioLighting", {1, kTopStoredEquipmentLevel}},
    Row{"studioSoundStage", {1, kTopStoredEquipmentLevel}},
    Row{"studioSpecialEffects", {1, kTopStoredEquipmentLevel}},
};

}  // namespace stored_ranges

// A linear search comparing keys exactly. For example, "isSAG" yields {0, 1, false}, and a key not
// in the table, or one differing only in case, yields none.
std::optional<StoredRange> storedRange(std::string_view key) {
  using namespace stored_ranges;
  const auto found = std::find_if(kRanges.begin(), kRanges.end(), [&](const Row& row) { return row.key == key; });
  if (found == kRanges.end()) return std::nullopt;
  return found->range;
}

}  // namespace lumora
