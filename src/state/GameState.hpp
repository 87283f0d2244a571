#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/foundation/PlistValue.hpp"

// The scalar part of the game's state: one member per fact of the current life, each stored
// under a key of the same name (imbdQuotes alone is stored as "saveImbdQuotes").
//
// LUMORA_GAME_STATE_KEYS is the one table of the game's stored values other than the record
// lists: kind, name, first-launch value, when the stored value is read back, and what a restart
// does with it. It declares the members (with their first-launch values as initialisers) and
// drives Game::loadPlayerState, the typed reads and writes and the defaults. A key the game
// stores belongs in this table or in LUMORA_RECORD_LISTS (Game.hpp); a test plays a career and
// finds no other key in the save.
//
// Kinds and how each is stored:
//   Integer               std::int64_t                          integer
//   Real                  double                                real
//   Boolean               bool                                  Boolean
//   Text                  std::string                           string
//   TextList              std::vector<std::string>              array of strings
//   IntegerList           std::vector<std::int64_t>             array of integers
//   IntegerTextDictionary std::map<std::int64_t, std::string>   keyed-archive data
//   ArchivedData          PlistData                             data holding a binary property
//                                                               list of one data value
//
// Read back:
//   AtLaunch  by loadPlayerState, in table order
//   ByScreen  by the screen that uses it, with Game::load(&GameState::x), when its view loads
//   Never     written but never read back: every launch starts from the first-launch value
//
// Restart (restartGame, the settings screen's new life):
//   Reset     back to the first-launch value, in memory and in the store
//   Derived   a value of the new life's own: the cash is the vault, the energy 100 plus the
//             permanent upgrade, memberSince 2023 (the energy maximum reaches the store with the
//             home screen's redraw)
//   Kept      carried into the new life untouched (bests, identifiers, the picture ...)

namespace lumora {

namespace scalar_kinds {
using Integer = std::int64_t;
using Real = double;
using Boolean = bool;
using Text = std::string;
using TextList = std::vector<std::string>;
using IntegerList = std::vector<std::int64_t>;
using IntegerTextDictionary = std::map<std::int64_t, std::string>;
using ArchivedData = PlistData;
}  // namespace scalar_kinds

enum class ScalarKind {
  Integer,
  Real,
  Boolean,
  Text,
  TextList,
  IntegerList,
  IntegerTextDictionary,
  ArchivedData
};
enum class ReadBack { AtLaunch, ByScreen, Never };
enum class Restart { Reset, Derived, Kept };

// K(kind, name, firstLaunch, readBack, restart): stored under "name".
// KEYED(kind, name, "key", firstLaunch, readBack, restart): stored under another key.
#define LUMORA_GAME_STATE_KEYS(K, KEYED)                                          \
  K(Text, myName, "", AtLaunch, Reset)                                            \
  K(Text, aboutDescription, "", AtLaunch, Reset)                                  \
  K(Integer, weekNumber, 1, AtLaunch, Reset)                                      \
  K(Integer, yearNumber, 2025, AtLaunch, Reset)                                   \
  K(Integer, weekNumberForTracking, 1, AtLaunch, Reset)                           \
  K(Integer, weeklyJobContractRemaining, 0, AtLaunch, Reset)                      \
  K(Integer, totalEnergyAvailable, 100, AtLaunch, Derived)                        \
  K(Real, totalCashAvailable, 0.0, AtLaunch, Derived)                             \
  K(Integer, totalEnergyMax, 100, AtLaunch, Derived)                              \
  K(Real, experiencePoints, 0.0, AtLaunch, Reset)                                 \
  K(Real, weeklyJobIncome, 0.0, AtLaunch, Reset)                                  \
  K(Integer, weeklyEnergyCost, 0, AtLaunch, Reset)                                \
  K(Integer, talentTrait1, 1, AtLaunch, Reset)                                    \
  K(Integer, talentTrait2, 1, AtLaunch, Reset)                                    \
  K(Integer, talentTrait3, 1, AtLaunch, Reset)                                    \
  K(Integer, talentTrait4, 1, AtLaunch, Reset)                                    \
  K(Integer, talentTrait5, 1, AtLaunch, Reset)                                    \
  K(Integer, talentTrait6, 1, AtLaunch, Reset)                                    \
  K(Integer, talentTrait7, 1, AtLaunch, Reset)                                    \
  K(Integer, talentTrait8, 1, AtLaunch, Reset)                                    \
  K(Integer, talentTrait9, 1, AtLaunch, Reset)                                    \
  K(Integer, talentTrait10, 1, AtLaunch, Reset)                                   \
  K(Integer, talentTraitCost1, 2, AtLaunch, Reset)                                \
  K(Integer, talentTraitCost2, 2, AtLaunch, Reset)                                \
  K(Integer, talentTraitCost3, 2, AtLaunch, Reset)                                \
  K(Integer, talentTraitCost4, 2, AtLaunch, Reset)                                \
  K(Integer, talentTraitCost5, 4, AtLaunch, Reset)                                \
  K(Integer, talentTraitCost6, 2, AtLaunch, Reset)                                \
  K(Integer, talentTraitCost7, 2, AtLaunch, Reset)                                \
  K(Integer, talentTraitCost8, 2, AtLaunch, Reset)                                \
  K(Integer, talentTraitCost9, 2, AtLaunch, Reset)                                \
  K(Integer, talentTraitCost10, 4, AtLaunch, Reset)                               \
  K(Integer, filmId, 0, AtLaunch, Reset)                                          \
  K(Integer, showreelScore, 5, AtLaunch, Reset)                                   \
  K(Integer, isSAG, 0, AtLaunch, Reset)                                           \
  K(Real, workDuesPaidSAG, 0.0, AtLaunch, Reset)                                  \
  K(Integer, numberOfInterestedTalentAgents, 0, AtLaunch, Reset)                  \
  K(Real, agentRoyaltyBonus, 0.0, AtLaunch, Reset)                                \
  K(Real, agentResidualBonus, 0.0, AtLaunch, Reset)                               \
  K(Real, agentCommission, 0.0, AtLaunch, Reset)                                  \
  K(Real, agentFanBonus, 1.0, AtLaunch, Reset)                                    \
  K(Integer, writtenReview, 0, AtLaunch, Reset)                                   \
  K(Integer, totalFans, 0, AtLaunch, Reset)                                       \
  K(Integer, followerCount, 0, AtLaunch, Reset)                                   \
  K(Real, realEstateIndex, 1.0, AtLaunch, Reset)                                  \
  K(Integer, numberOfInterestedManagers, 0, AtLaunch, Reset)                      \
  K(Real, managerPromotionBoost, 0.0, AtLaunch, Reset)                            \
  K(Real, managerCommission, 0.0, AtLaunch, Reset)                                \
  K(Real, philanthropyBonus, 0.0, AtLaunch, Reset)                                \
  K(Integer, enterPlayerDetails, 0, AtLaunch, Reset)                              \
  K(Integer, permanentEnergyUpgrade, 0, AtLaunch, Kept)                           \
  K(Boolean, isMale, true, AtLaunch, Reset)                                       \
  K(Integer, listPulse, 0, AtLaunch, Kept)                                        \
  K(Integer, securityBonus, 0, AtLaunch, Reset)                                   \
  K(Integer, saveFameLevel, 0, AtLaunch, Reset)                                   \
  K(Integer, securityConcernEnergyLoss, 0, AtLaunch, Reset)                       \
  K(Real, mostBankableStar, 0.0, AtLaunch, Kept)                                  \
  K(Real, mostReturnPerDollar, 0.0, AtLaunch, Kept)                               \
  K(Integer, endorsementId, 0, AtLaunch, Kept)                                    \
  K(Integer, endorsementWeeklyEnergyCost, 0, AtLaunch, Reset)                     \
  K(Integer, hasAgentRoyalty, 0, AtLaunch, Reset)                                 \
  K(Text, myStudioName, "", AtLaunch, Reset)                                      \
  K(Text, myStudioLogo, "", AtLaunch, Reset)                                      \
  K(Text, myStudioSlogan, "", AtLaunch, Reset)                                    \
  K(Integer, isStudioLaunched, 0, AtLaunch, Reset)                                \
  K(Integer, screenplayId, 0, AtLaunch, Reset)                                    \
  K(Integer, openStudioEnergyCost, 0, AtLaunch, Reset)                            \
  K(Integer, studioCamera, 1, AtLaunch, Reset)                                    \
  K(Integer, studioCostume, 1, AtLaunch, Reset)                                   \
  K(Integer, studioLighting, 1, AtLaunch, Reset)                                  \
  K(Integer, studioSoundStage, 1, AtLaunch, Reset)                                \
  K(Integer, studioSpecialEffects, 1, AtLaunch, Reset)                            \
  K(Integer, savePulse, 0, AtLaunch, Kept)                                        \
  K(Real, myVault, 0.0, AtLaunch, Reset)                                          \
  K(Integer, askForMoneyEnergyCost, 5, AtLaunch, Reset)                           \
  K(Integer, childEnergyCost, 0, AtLaunch, Reset)                                 \
  K(Integer, childAbandonmentEnergyLoss, 0, AtLaunch, Reset)                      \
  K(Integer, signPrenup, 0, AtLaunch, Reset)                                      \
  K(Integer, ageAtTakeover, 0, AtLaunch, Reset)                                   \
  K(Integer, energyLossExDrama, 0, AtLaunch, Reset)                               \
  K(Integer, ageCount, 18, AtLaunch, Reset)                                       \
  K(Real, headshotScore, 0.0, AtLaunch, Reset)                                    \
  K(TextList, savedActivityFeed, {}, AtLaunch, Kept)                              \
  K(Integer, memberSince, 2024, ByScreen, Derived)                                \
  K(Real, netWorthSinceLastChecked, 0.0, ByScreen, Reset)                         \
  K(Integer, rejectionCount, 0, ByScreen, Kept)                                   \
  K(Integer, slideIntoDmsCount, 0, ByScreen, Kept)                                \
  K(Real, existingFootageScore, 0.0, ByScreen, Reset)                             \
  K(Integer, tutorialPulse, 0, ByScreen, Kept)                                    \
  KEYED(IntegerTextDictionary, imbdQuotes, "saveImbdQuotes", {}, ByScreen, Reset) \
  K(IntegerTextDictionary, featureArtistNamedChanges, {}, ByScreen, Kept)         \
  K(Text, birthYear, "2005", Never, Reset)                                        \
  K(Real, weeklyExpenses, 0.0, Never, Reset)                                      \
  K(Integer, annualCheckupTotal, 0, AtLaunch, Reset)                              \
  K(Integer, auditionSelection, 0, Never, Reset)                                  \
  K(Integer, awardId, 0, AtLaunch, Reset)                                         \
  K(Integer, chirpId, 0, AtLaunch, Reset)                                         \
  K(Integer, childId, 0, AtLaunch, Kept)                                          \
  K(Integer, matchId, 0, AtLaunch, Kept)                                          \
  K(Text, saveRingImage, "", Never, Kept)                                         \
  K(IntegerList, AllCompletedAchievements, {}, AtLaunch, Kept)                    \
  K(Integer, bestNetworth, 0, AtLaunch, Kept)                                     \
  K(Real, bankableStarHighscore, 0.0, AtLaunch, Kept)                             \
  K(Real, returnMultipleHighscore, 0.0, AtLaunch, Kept)                           \
  K(TextList, myActivityFeed, {}, ByScreen, Reset)                                \
  K(ArchivedData, headshotImage, {}, ByScreen, Kept)                              \
  K(IntegerList, newScenesProduced, {}, ByScreen, Kept)                           \
  K(TextList, newSceneDescriptions, {}, ByScreen, Kept)                           \
  KEYED(Integer, leaderboardNet, "leaderboard.HIGHESTNET", 0, ByScreen, Kept)     \
  KEYED(Integer, leaderboardStar, "leaderboard.MOSTBANKABLE", 0, ByScreen, Kept)  \
  KEYED(Integer, leaderboardReturn, "leaderboard.BESTRETURNMULTIPLE", 0, ByScreen, Kept)
// The checkup's running total, the identifier counters (awardId, chirpId, childId, matchId),
// the completed achievements and the leaderboard bests are read back at launch too, so the
// energy breakdown keeps its checkup row, identifiers never repeat, completions are not forgotten
// and bests never drop after a relaunch. This week's activity lines (myActivityFeed) are read
// back by the career hub's load sequence; the picture and the produced scenes by the screens
// that show them. The leaderboards' best submitted scores ("leaderboard.<ID>") are read back by
// the submission, which keeps a better one, and shown by the leaderboard sheet.

#define LUMORA_GAME_STATE_MEMBER_(kind, name, firstLaunch, readBack, restart) \
  ::lumora::scalar_kinds::kind name = firstLaunch;
#define LUMORA_GAME_STATE_KEYED_MEMBER_(kind, name, key, firstLaunch, readBack, restart) \
  ::lumora::scalar_kinds::kind name = firstLaunch;

struct GameState {
  LUMORA_GAME_STATE_KEYS(LUMORA_GAME_STATE_MEMBER_, LUMORA_GAME_STATE_KEYED_MEMBER_)

  // In memory only (no key); each starts at 0 or empty on every launch.
  std::int64_t fansGainedThisWeek = 0;
  std::int64_t gameCenterScoresSubmitted = 0;  // used as a flag
  std::int64_t weeklyAwardIsEmme = 0;          // used as a flag: 1 television awards, 0 film awards
  std::int64_t eventEndorsementCompanyId = 0;  // -1 means no company was chosen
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
  Restart restart;
};

// Every keyed scalar in table order.
const std::vector<ScalarKey>& scalarKeys();

// What an heir's take-over does with a key (by member name): Reset to its first-launch value by
// the heir resets, Heir for a value of the new actor's own (the child's name, age, talents,
// energy, fans and sex, the inheritance, 30 % of the experience), Kept for the rest (the
// calendar, the vault, the studio, the counters and bests ...).
enum class TakeOver { Reset, Heir, Kept };
TakeOver takeOverRule(std::string_view name);

}  // namespace lumora
