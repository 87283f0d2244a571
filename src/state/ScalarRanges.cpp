#include "state/ScalarRanges.hpp"

#include <algorithm>
#include <array>
#include <limits>

#include "state/GameState.hpp"

namespace lumora {

std::int64_t mostInterestedTalentAgents(const GameState& state) {
  return std::clamp<std::int64_t>(state.weekNumberForTracking, 1, kMostWeeksPlayed) / 10 + 5;
}

std::int64_t mostInterestedManagers(const GameState& state) {
  return std::clamp<std::int64_t>(state.weekNumberForTracking, 1, kMostWeeksPlayed) / 15 + 3;
}

namespace {

using S = GameState;

constexpr std::int64_t kMostInteger = std::numeric_limits<std::int64_t>::max();
// An age counted over the longest life: ten thousand years, and a start at 18.
constexpr std::int64_t kMostAge = kMostWeeksPlayed / 52 + 18;
constexpr std::int64_t kLastCalendarYear = kFirstCalendarYear + kMostWeeksPlayed / 52;

struct Row {
  IntegerMember member;
  ScalarRange range;
};

constexpr ScalarRange kFlag{0, 1};
// The flag that a life (a studio) has begun: never bounded back to none while the save holds one.
constexpr ScalarRange kBegunFlag{0, 1, Mend::Together};
// A talent and its training cost, kept in step by training (SaveAgreement).
constexpr ScalarRange kTalent{1, kMostTalentLevel, Mend::Together};
constexpr ScalarRange kTalentCost{2, kMostTalentCost, Mend::Together};
constexpr ScalarRange kEnergy{0, kMostEnergy};
// An energy the weeks add to, or take from.
constexpr ScalarRange kEnergyMoved{0, kMostEnergy, Mend::FirstLaunch};
constexpr ScalarRange kTimesDone{0, kMostTimesDone, Mend::FirstLaunch};
// A best only ever rises from 0.
constexpr ScalarRange kBest{0, kMostInteger};
constexpr ScalarRange kEquipment{1, kTopStoredEquipmentLevel};

constexpr std::array kRanges = {
    Row{&S::ageCount, {0, kMostAge, Mend::FirstLaunch}},
    Row{&S::enterPlayerDetails, kBegunFlag},
    Row{&S::tutorialPulse, kTimesDone},
    Row{&S::talentTrait1, kTalent},
    Row{&S::talentTrait2, kTalent},
    Row{&S::talentTrait3, kTalent},
    Row{&S::talentTrait4, kTalent},
    Row{&S::talentTrait5, kTalent},
    Row{&S::talentTrait6, kTalent},
    Row{&S::talentTrait7, kTalent},
    Row{&S::talentTrait8, kTalent},
    Row{&S::talentTrait9, kTalent},
    Row{&S::talentTrait10, kTalent},
    Row{&S::talentTraitCost1, kTalentCost},
    Row{&S::talentTraitCost2, kTalentCost},
    Row{&S::talentTraitCost3, kTalentCost},
    Row{&S::talentTraitCost4, kTalentCost},
    Row{&S::talentTraitCost5, kTalentCost},
    Row{&S::talentTraitCost6, kTalentCost},
    Row{&S::talentTraitCost7, kTalentCost},
    Row{&S::talentTraitCost8, kTalentCost},
    Row{&S::talentTraitCost9, kTalentCost},
    Row{&S::talentTraitCost10, kTalentCost},
    Row{&S::totalFans, {0, kMostFans, Mend::FirstLaunch}},
    Row{&S::weeklyJobContractRemaining, {0, kMostWeeksPlayed}},
    Row{&S::totalEnergyAvailable, kEnergyMoved},
    // A checkup may take two points of the maximum at a time.
    Row{&S::totalEnergyMax, {-kMostEnergy, kMostEnergy, Mend::FirstLaunch}},
    Row{&S::weeklyEnergyCost, kEnergy},
    Row{&S::writtenReview, kTimesDone},
    Row{&S::permanentEnergyUpgrade, kEnergy},
    Row{&S::annualCheckupTotal, {-kMostEnergy, kMostEnergy, Mend::FirstLaunch}},
    Row{&S::bestNetworth, kBest},
    Row{&S::leaderboardNet, kBest},
    Row{&S::leaderboardStar, kBest},
    Row{&S::leaderboardReturn, kBest},
    Row{&S::showreelScore, {0, kMostScore}},
    Row{&S::isSAG, kFlag},
    // A restart makes the membership year 2023.
    Row{&S::memberSince, {kFirstCalendarYear - 2, kLastCalendarYear}},
    Row{&S::listPulse, kTimesDone},
    Row{&S::saveFameLevel, {-kMostScore, kMostScore}},
    Row{&S::endorsementWeeklyEnergyCost, kEnergy},
    Row{&S::hasAgentRoyalty, kFlag},
    Row{&S::childEnergyCost, kEnergyMoved},
    Row{&S::childAbandonmentEnergyLoss, kEnergyMoved},
    Row{&S::ageAtTakeover, {0, kMostAge}},
    Row{&S::securityBonus, {0, kMostScore}},
    Row{&S::securityConcernEnergyLoss, kEnergyMoved},
    Row{&S::followerCount, {0, kMostFans, Mend::FirstLaunch}},
    Row{&S::askForMoneyEnergyCost, kEnergyMoved},
    Row{&S::signPrenup, kFlag},
    Row{&S::energyLossExDrama, kEnergyMoved},
    Row{&S::savePulse, kTimesDone},
    Row{&S::rejectionCount, kTimesDone},
    Row{&S::slideIntoDmsCount, kTimesDone},
    Row{&S::isStudioLaunched, kBegunFlag},
    // The running studio's energy, or none: kept with the studio's flag.
    Row{&S::openStudioEnergyCost, {0, kMostEnergy, Mend::Together}},
    Row{&S::studioCamera, kEquipment},
    Row{&S::studioCostume, kEquipment},
    Row{&S::studioLighting, kEquipment},
    Row{&S::studioSoundStage, kEquipment},
    Row{&S::studioSpecialEffects, kEquipment},
};

}  // namespace

std::optional<ScalarRange> scalarRange(IntegerMember member) {
  if (!member) return std::nullopt;
  const auto found =
      std::find_if(kRanges.begin(), kRanges.end(), [&](const Row& row) { return row.member == member; });
  if (found == kRanges.end()) return std::nullopt;
  return found->range;
}

}  // namespace lumora
