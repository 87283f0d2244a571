#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The scalar part of the game's state: one member per fact of the current life, each stored
// under a key of the same name (imbdQuotes alone is stored as "saveImbdQuotes").
//
// LUMORA_GAME_STATE_KEYS is the one table of the keyed scalars: kind, name, first-launch value
// and when the stored value is read back. It declares the members (with their first-launch
// values as initialisers) and drives Game::loadPlayerState, the typed writes and the defaults.
//
// Kinds and how each is stored:
//   Integer               std::int64_t                          integer
//   Real                  double                                real
//   Boolean               bool                                  Boolean
//   Text                  std::string                           string
//   TextList              std::vector<std::string>              array of strings
//   IntegerList           std::vector<std::int64_t>             array of integers
//   IntegerTextDictionary std::map<std::int64_t, std::string>   keyed-archive data
//
// Read back:
//   AtLaunch  by loadPlayerState, in table order
//   ByScreen  by the screen that uses it, with Game::load(&GameState::x), when its view loads
//   Never     written but never read back: every launch starts from the first-launch value

namespace lumora {

namespace scalar_kinds {
using Integer = std::int64_t;
using Real = double;
using Boolean = bool;
using Text = std::string;
using TextList = std::vector<std::string>;
using IntegerList = std::vector<std::int64_t>;
using IntegerTextDictionary = std::map<std::int64_t, std::string>;
}  // namespace scalar_kinds

enum class ScalarKind { Integer, Real, Boolean, Text, TextList, IntegerList, IntegerTextDictionary };
enum class ReadBack { AtLaunch, ByScreen, Never };

// K(kind, name, firstLaunch, readBack): stored under "name".
// KEYED(kind, name, "key", firstLaunch, readBack): stored under another key.
#define LUMORA_GAME_STATE_KEYS(K, KEYED)                                   \
  K(Text, myName, "", AtLaunch)                                            \
  K(Text, aboutDescription, "", AtLaunch)                                  \
  K(Integer, weekNumber, 1, AtLaunch)                                      \
  K(Integer, yearNumber, 2025, AtLaunch)                                   \
  K(Integer, weekNumberForTracking, 1, AtLaunch)                           \
  K(Integer, weeklyJobContractRemaining, 0, AtLaunch)                      \
  K(Integer, totalEnergyAvailable, 100, AtLaunch)                          \
  K(Real, totalCashAvailable, 0.0, AtLaunch)                               \
  K(Integer, totalEnergyMax, 100, AtLaunch)                                \
  K(Real, experiencePoints, 0.0, AtLaunch)                                 \
  K(Real, weeklyJobIncome, 0.0, AtLaunch)                                  \
  K(Integer, weeklyEnergyCost, 0, AtLaunch)                                \
  K(Integer, talentTrait1, 1, AtLaunch)                                    \
  K(Integer, talentTrait2, 1, AtLaunch)                                    \
  K(Integer, talentTrait3, 1, AtLaunch)                                    \
  K(Integer, talentTrait4, 1, AtLaunch)                                    \
  K(Integer, talentTrait5, 1, AtLaunch)                                    \
  K(Integer, talentTrait6, 1, AtLaunch)                                    \
  K(Integer, talentTrait7, 1, AtLaunch)                                    \
  K(Integer, talentTrait8, 1, AtLaunch)                                    \
  K(Integer, talentTrait9, 1, AtLaunch)                                    \
  K(Integer, talentTrait10, 1, AtLaunch)                                   \
  K(Integer, talentTraitCost1, 2, AtLaunch)                                \
  K(Integer, talentTraitCost2, 2, AtLaunch)                                \
  K(Integer, talentTraitCost3, 2, AtLaunch)                                \
  K(Integer, talentTraitCost4, 2, AtLaunch)                                \
  K(Integer, talentTraitCost5, 4, AtLaunch)                                \
  K(Integer, talentTraitCost6, 2, AtLaunch)                                \
  K(Integer, talentTraitCost7, 2, AtLaunch)                                \
  K(Integer, talentTraitCost8, 2, AtLaunch)                                \
  K(Integer, talentTraitCost9, 2, AtLaunch)                                \
  K(Integer, talentTraitCost10, 4, AtLaunch)                               \
  K(Integer, filmId, 0, AtLaunch)                                          \
  K(Integer, showreelScore, 5, AtLaunch)                                   \
  K(Integer, isSAG, 0, AtLaunch)                                           \
  K(Real, workDuesPaidSAG, 0.0, AtLaunch)                                  \
  K(Integer, numberOfInterestedTalentAgents, 0, AtLaunch)                  \
  K(Real, agentRoyaltyBonus, 0.0, AtLaunch)                                \
  K(Real, agentResidualBonus, 0.0, AtLaunch)                               \
  K(Real, agentCommission, 0.0, AtLaunch)                                  \
  K(Real, agentFanBonus, 1.0, AtLaunch)                                    \
  K(Integer, writtenReview, 0, AtLaunch)                                   \
  K(Integer, totalFans, 0, AtLaunch)                                       \
  K(Integer, followerCount, 0, AtLaunch)                                   \
  K(Real, realEstateIndex, 1.0, AtLaunch)                                  \
  K(Integer, numberOfInterestedManagers, 0, AtLaunch)                      \
  K(Real, managerPromotionBoost, 0.0, AtLaunch)                            \
  K(Real, managerCommission, 0.0, AtLaunch)                                \
  K(Real, philanthropyBonus, 0.0, AtLaunch)                                \
  K(Integer, enterPlayerDetails, 0, AtLaunch)                              \
  K(Integer, permanentEnergyUpgrade, 0, AtLaunch)                          \
  K(Boolean, isMale, true, AtLaunch)                                       \
  K(Integer, listPulse, 0, AtLaunch)                                       \
  K(Integer, securityBonus, 0, AtLaunch)                                   \
  K(Integer, saveFameLevel, 0, AtLaunch)                                   \
  K(Integer, securityConcernEnergyLoss, 0, AtLaunch)                       \
  K(Real, mostBankableStar, 0.0, AtLaunch)                                 \
  K(Real, mostReturnPerDollar, 0.0, AtLaunch)                              \
  K(Integer, endorsementId, 0, AtLaunch)                                   \
  K(Integer, endorsementWeeklyEnergyCost, 0, AtLaunch)                     \
  K(Integer, hasAgentRoyalty, 0, AtLaunch)                                 \
  K(Text, myStudioName, "", AtLaunch)                                      \
  K(Text, myStudioLogo, "", AtLaunch)                                      \
  K(Text, myStudioSlogan, "", AtLaunch)                                    \
  K(Integer, isStudioLaunched, 0, AtLaunch)                                \
  K(Integer, screenplayId, 0, AtLaunch)                                    \
  K(Integer, openStudioEnergyCost, 0, AtLaunch)                            \
  K(Integer, studioCamera, 1, AtLaunch)                                    \
  K(Integer, studioCostume, 1, AtLaunch)                                   \
  K(Integer, studioLighting, 1, AtLaunch)                                  \
  K(Integer, studioSoundStage, 1, AtLaunch)                                \
  K(Integer, studioSpecialEffects, 1, AtLaunch)                            \
  K(Integer, savePulse, 0, AtLaunch)                                       \
  K(Real, myVault, 0.0, AtLaunch)                                          \
  K(Integer, askForMoneyEnergyCost, 5, AtLaunch)                           \
  K(Integer, childEnergyCost, 0, AtLaunch)                                 \
  K(Integer, childAbandonmentEnergyLoss, 0, AtLaunch)                      \
  K(Integer, signPrenup, 0, AtLaunch)                                      \
  K(Integer, ageAtTakeover, 0, AtLaunch)                                   \
  K(Integer, energyLossExDrama, 0, AtLaunch)                               \
  K(Integer, ageCount, 18, AtLaunch)                                       \
  K(Real, headshotScore, 0.0, AtLaunch)                                    \
  K(TextList, savedActivityFeed, {}, AtLaunch)                             \
  K(Integer, memberSince, 2024, ByScreen)                                  \
  K(Real, netWorthSinceLastChecked, 0.0, ByScreen)                         \
  K(Integer, rejectionCount, 0, ByScreen)                                  \
  K(Integer, slideIntoDmsCount, 0, ByScreen)                               \
  K(Real, existingFootageScore, 0.0, ByScreen)                             \
  K(Integer, tutorialPulse, 0, ByScreen)                                   \
  KEYED(IntegerTextDictionary, imbdQuotes, "saveImbdQuotes", {}, ByScreen) \
  K(IntegerTextDictionary, featureArtistNamedChanges, {}, ByScreen)        \
  K(Text, birthYear, "2005", Never)                                        \
  K(Real, weeklyExpenses, 0.0, Never)                                      \
  K(Integer, annualCheckupTotal, 0, AtLaunch)                              \
  K(Integer, auditionSelection, 0, Never)                                  \
  K(Integer, awardId, 0, AtLaunch)                                         \
  K(Integer, chirpId, 0, AtLaunch)                                         \
  K(Integer, childId, 0, AtLaunch)                                         \
  K(Integer, matchId, 0, AtLaunch)                                         \
  K(Text, saveRingImage, "", Never)                                        \
  K(IntegerList, AllCompletedAchievements, {}, Never)                      \
  K(Integer, bestNetworth, 0, AtLaunch)                                    \
  K(Real, bankableStarHighscore, 0.0, AtLaunch)                            \
  K(Real, returnMultipleHighscore, 0.0, AtLaunch)
// The checkup's running total, the identifier counters (awardId, chirpId, childId, matchId) and
// the leaderboard bests are read back at launch too, so the energy breakdown keeps its checkup
// row, identifiers never repeat and bests never drop after a relaunch.

#define LUMORA_GAME_STATE_MEMBER_(kind, name, firstLaunch, readBack) \
  ::lumora::scalar_kinds::kind name = firstLaunch;
#define LUMORA_GAME_STATE_KEYED_MEMBER_(kind, name, key, firstLaunch, readBack) \
  ::lumora::scalar_kinds::kind name = firstLaunch;

struct GameState {
  LUMORA_GAME_STATE_KEYS(LUMORA_GAME_STATE_MEMBER_, LUMORA_GAME_STATE_KEYED_MEMBER_)

  // In memory only (no key); each starts at 0 or empty on every launch.
  std::int64_t fansGainedThisWeek = 0;
  std::int64_t gameCenterScoresSubmitted = 0;  // used as a flag
  std::int64_t weeklyAwardIsEmme = 0;          // used as a flag: 1 television awards, 0 film awards
  std::int64_t eventEndorsementCompanyId = 0;  // -1 means no company was chosen
  std::vector<std::string> myActivityFeed;     // this week's activity lines (read once from "myActivityFeed")
};

// The ten talent traits and their training costs, by number (index 0 is trait 1).
inline constexpr std::array<std::int64_t GameState::*, 10> kTalentTraits = {
    &GameState::talentTrait1, &GameState::talentTrait2, &GameState::talentTrait3, &GameState::talentTrait4,
    &GameState::talentTrait5, &GameState::talentTrait6, &GameState::talentTrait7, &GameState::talentTrait8,
    &GameState::talentTrait9, &GameState::talentTrait10};
inline constexpr std::array<std::int64_t GameState::*, 10> kTalentTraitCosts = {
    &GameState::talentTraitCost1, &GameState::talentTraitCost2, &GameState::talentTraitCost3,
    &GameState::talentTraitCost4, &GameState::talentTraitCost5, &GameState::talentTraitCost6,
    &GameState::talentTraitCost7, &GameState::talentTraitCost8, &GameState::talentTraitCost9,
    &GameState::talentTraitCost10};

// One row of the key table, for code that walks every key (loading, tools, tests).
struct ScalarKey {
  const char* name;  // the member's name
  const char* key;   // the store key
  ScalarKind kind;
  ReadBack readBack;
};

// Every keyed scalar in table order.
const std::vector<ScalarKey>& scalarKeys();

}  // namespace lumora
