#include "state/ScalarRanges.hpp"

#include <algorithm>
#include <array>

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
using namespace bands;

constexpr ScalarRange kBegunFlag{kFlag, Mend::Together};
// A talent and its training cost, kept in step by training (SaveAgreement).
constexpr ScalarRange kTalentLevel{{1, kMostTalentLevel}, Mend::Together};
constexpr ScalarRange kTalentCost{{2, kMostTalentCost}, Mend::Together};
// An energy the weeks add to, or take from.
constexpr ScalarRange kEnergyMoved{kEnergy, Mend::FirstLaunch};
// An energy lost (or a cost raised) a few points at a time, with no cap.
constexpr ScalarRange kEnergyLost{kEnergyAddedUp, Mend::FirstLaunch};
constexpr ScalarRange kCounted{kTimesDone, Mend::FirstLaunch};
// An id counter, checked against the ids its records carry (SaveAgreement).
constexpr ScalarRange kCounter{kIdCounter, Mend::Together};
constexpr ScalarRange kEquipment{{1, kTopStoredEquipmentLevel}};
constexpr Band kBest{0, kMostMoney};

constexpr std::array kRanges = {
    ScalarRangeRow{&S::ageCount, {kAge, Mend::FirstLaunch}},
    ScalarRangeRow{&S::enterPlayerDetails, kBegunFlag},
    ScalarRangeRow{&S::tutorialPulse, kCounted},
    ScalarRangeRow{&S::talentTrait1, kTalentLevel},
    ScalarRangeRow{&S::talentTrait2, kTalentLevel},
    ScalarRangeRow{&S::talentTrait3, kTalentLevel},
    ScalarRangeRow{&S::talentTrait4, kTalentLevel},
    ScalarRangeRow{&S::talentTrait5, kTalentLevel},
    ScalarRangeRow{&S::talentTrait6, kTalentLevel},
    ScalarRangeRow{&S::talentTrait7, kTalentLevel},
    ScalarRangeRow{&S::talentTrait8, kTalentLevel},
    ScalarRangeRow{&S::talentTrait9, kTalentLevel},
    ScalarRangeRow{&S::talentTrait10, kTalentLevel},
    ScalarRangeRow{&S::talentTraitCost1, kTalentCost},
    ScalarRangeRow{&S::talentTraitCost2, kTalentCost},
    ScalarRangeRow{&S::talentTraitCost3, kTalentCost},
    ScalarRangeRow{&S::talentTraitCost4, kTalentCost},
    ScalarRangeRow{&S::talentTraitCost5, kTalentCost},
    ScalarRangeRow{&S::talentTraitCost6, kTalentCost},
    ScalarRangeRow{&S::talentTraitCost7, kTalentCost},
    ScalarRangeRow{&S::talentTraitCost8, kTalentCost},
    ScalarRangeRow{&S::talentTraitCost9, kTalentCost},
    ScalarRangeRow{&S::talentTraitCost10, kTalentCost},
    ScalarRangeRow{&S::totalFans, {kFans, Mend::FirstLaunch}},
    ScalarRangeRow{&S::filmId, kCounter},
    // The calendar and the week counter are bounded against each other (SaveAgreement); between a
    // week's end and the home screen's redraw the week is 53 of the old year.
    ScalarRangeRow{&S::weekNumber, {{1, 53}, Mend::Together}},
    ScalarRangeRow{&S::yearNumber, {{kFirstCalendarYear, kLastCalendarYear}, Mend::Together}},
    ScalarRangeRow{&S::weekNumberForTracking, {{1, kMostWeeksPlayed}, Mend::Together}},
    ScalarRangeRow{&S::weeklyJobContractRemaining, {{0, kMostWeeksPlayed}}},
    ScalarRangeRow{&S::totalEnergyAvailable, kEnergyMoved},
    // A checkup may take two points of the maximum at a time. Past its range, the maximum is the
    // one the life's age and what the player holds give (SaveAgreement).
    ScalarRangeRow{&S::totalEnergyMax, {{-kMostEnergy, kMostEnergy}, Mend::Together}},
    // The week's job's energy (a job of the table takes 17 at most): past it, no job's.
    ScalarRangeRow{&S::weeklyEnergyCost, {kWeeklyEnergy, Mend::FirstLaunch}},
    ScalarRangeRow{&S::writtenReview, kCounted},
    ScalarRangeRow{&S::permanentEnergyUpgrade, {kEnergy}},
    ScalarRangeRow{&S::annualCheckupTotal, {{-kMostEnergyAddedUp, kMostEnergyAddedUp}, Mend::FirstLaunch}},
    // The bests only ever rise from 0: sums of money, and a return in hundredths of a dollar.
    ScalarRangeRow{&S::bestNetworth, {kBest}},
    ScalarRangeRow{&S::leaderboardNet, {kBest}},
    ScalarRangeRow{&S::leaderboardStar, {kBest}},
    ScalarRangeRow{&S::leaderboardReturn, {kBest}},
    ScalarRangeRow{&S::showreelScore, {kScore}},
    ScalarRangeRow{&S::isSAG, {kFlag}},
    // A restart makes the membership year 2023.
    ScalarRangeRow{&S::memberSince, {{kFirstCalendarYear - 2, kLastCalendarYear}}},
    // Counted against the offers the save holds (SaveAgreement).
    ScalarRangeRow{&S::numberOfInterestedTalentAgents, {{-kMostTimesDone, kMostTimesDone}, Mend::Together}},
    ScalarRangeRow{&S::numberOfInterestedManagers, {{-kMostTimesDone, kMostTimesDone}, Mend::Together}},
    ScalarRangeRow{&S::listPulse, kCounted},
    ScalarRangeRow{&S::saveFameLevel, {{-kMostScore, kMostScore}}},
    ScalarRangeRow{&S::endorsementId, kCounter},
    // What the running deals take, counted again from them (SaveAgreement).
    ScalarRangeRow{&S::endorsementWeeklyEnergyCost, {kEnergy}},
    ScalarRangeRow{&S::hasAgentRoyalty, {kFlag}},
    ScalarRangeRow{&S::awardId, kCounter},
    ScalarRangeRow{&S::childEnergyCost, kEnergyMoved},
    ScalarRangeRow{&S::childAbandonmentEnergyLoss, kEnergyLost},
    ScalarRangeRow{&S::ageAtTakeover, {kAge}},
    ScalarRangeRow{&S::childId, kCounter},
    ScalarRangeRow{&S::securityBonus, {kScore}},
    ScalarRangeRow{&S::securityConcernEnergyLoss, kEnergyLost},
    ScalarRangeRow{&S::followerCount, {kFans, Mend::FirstLaunch}},
    ScalarRangeRow{&S::chirpId, kCounter},
    ScalarRangeRow{&S::askForMoneyEnergyCost, kEnergyLost},
    ScalarRangeRow{&S::signPrenup, {kFlag}},
    ScalarRangeRow{&S::energyLossExDrama, kEnergyLost},
    ScalarRangeRow{&S::savePulse, kCounted},
    ScalarRangeRow{&S::rejectionCount, kCounted},
    ScalarRangeRow{&S::slideIntoDmsCount, kCounted},
    ScalarRangeRow{&S::matchId, kCounter},
    ScalarRangeRow{&S::isStudioLaunched, kBegunFlag},
    ScalarRangeRow{&S::screenplayId, kCounter},
    // The running studio's energy, or none: kept with the studio's flag.
    ScalarRangeRow{&S::openStudioEnergyCost, {{0, kStudioWeeklyEnergyCost}, Mend::Together}},
    ScalarRangeRow{&S::studioCamera, kEquipment},
    ScalarRangeRow{&S::studioCostume, kEquipment},
    ScalarRangeRow{&S::studioLighting, kEquipment},
    ScalarRangeRow{&S::studioSoundStage, kEquipment},
    ScalarRangeRow{&S::studioSpecialEffects, kEquipment},
};

}  // namespace

std::span<const ScalarRangeRow> scalarRangeRows() {
  return kRanges;
}

std::optional<ScalarRange> scalarRange(IntegerMember member) {
  if (!member) return std::nullopt;
  const auto found = std::find_if(kRanges.begin(), kRanges.end(),
                                  [&](const ScalarRangeRow& row) { return row.member == member; });
  if (found == kRanges.end()) return std::nullopt;
  return found->range;
}

}  // namespace lumora
