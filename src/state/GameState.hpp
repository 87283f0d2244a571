#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "career/auditions/state/AuditionsState.hpp"
#include "career/database/state/DatabaseState.hpp"
#include "career/representation/state/RepresentationState.hpp"
#include "career/reviews_awards/state/ReviewsAwardsState.hpp"
#include "career/state/CareerState.hpp"
#include "life/family/state/FamilyState.hpp"
#include "life/lifestyle/state/LifestyleState.hpp"
#include "life/relationships/state/RelationshipsState.hpp"
#include "money/state/MoneyState.hpp"
#include "platform/foundation/PlistValue.hpp"
#include "studio/development/state/DevelopmentState.hpp"
#include "studio/finance/state/FinanceState.hpp"
#include "studio/production/state/ProductionState.hpp"
#include "week/state/WeekState.hpp"

// The scalar part of the game's state: one member per fact of the current life, each stored
// under a key of the same name (imbdQuotes alone is stored as "saveImbdQuotes").
//
// LUMORA_GAME_STATE_KEYS is the one table of the game's stored values other than the record
// lists: kind, name, first-launch value, when the stored value is read back, and what a restart
// and an heir's take-over do with it. Each subsystem declares its own rows in its folder's
// state/ header (week/state/WeekState.hpp ...), which includes nothing; the table gathers them,
// one line each, after the core block below. It declares the members (with their first-launch
// values as initialisers) and drives Game::loadPlayerState, the typed reads and writes, the
// defaults and the resets of a new life (state/LifeResets.hpp). A key the game stores belongs in
// this table or in LUMORA_RECORD_LISTS (Game.hpp); a test plays a career and finds no other key
// in the save.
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
//
// Take-over (an heir's, life/family/TakeOver.hpp):
//   Reset     back to the first-launch value, in memory and in the store
//   Heir      a value of the new actor's own, set and written by the take-over: the child's
//             name, age, first five talents, energy, fans and sex, the inheritance, 30 % of the
//             experience
//   Kept      carried over (the calendar, the vault, the studio, the counters and bests ...)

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
enum class TakeOver { Reset, Heir, Kept };

// The keys that no one subsystem owns: who the actor is and the first-steps pulse.
#define LUMORA_CORE_KEYS(K, KEYED)                         \
  K(Text, myName, "", AtLaunch, Reset, Heir)               \
  K(Text, aboutDescription, "", AtLaunch, Reset, Reset)    \
  K(Integer, ageCount, 18, AtLaunch, Reset, Heir)          \
  K(Text, birthYear, "2005", Never, Reset, Reset)          \
  K(Boolean, isMale, true, AtLaunch, Reset, Heir)          \
  K(Integer, enterPlayerDetails, 0, AtLaunch, Reset, Kept) \
  K(Integer, tutorialPulse, 0, ByScreen, Kept, Kept)

// K(kind, name, firstLaunch, readBack, restart, takeOver): stored under "name".
// KEYED(kind, name, "key", firstLaunch, readBack, restart, takeOver): stored under another key.
// Each subsystem's rows are in its own folder's state/ header (above); one line each here.
#define LUMORA_GAME_STATE_KEYS(K, KEYED)   \
  LUMORA_CORE_KEYS(K, KEYED)               \
  LUMORA_WEEK_KEYS(K, KEYED)               \
  LUMORA_MONEY_KEYS(K, KEYED)              \
  LUMORA_CAREER_KEYS(K, KEYED)             \
  LUMORA_AUDITIONS_KEYS(K, KEYED)          \
  LUMORA_REPRESENTATION_KEYS(K, KEYED)     \
  LUMORA_REVIEWS_AWARDS_KEYS(K, KEYED)     \
  LUMORA_DATABASE_KEYS(K, KEYED)           \
  LUMORA_FAMILY_KEYS(K, KEYED)             \
  LUMORA_LIFESTYLE_KEYS(K, KEYED)          \
  LUMORA_RELATIONSHIPS_KEYS(K, KEYED)      \
  LUMORA_STUDIO_DEVELOPMENT_KEYS(K, KEYED) \
  LUMORA_STUDIO_PRODUCTION_KEYS(K, KEYED)  \
  LUMORA_STUDIO_FINANCE_KEYS(K, KEYED)
// The checkup's running total, the identifier counters (awardId, chirpId, childId, matchId),
// the completed achievements and the leaderboard bests are read back at launch, so the
// energy breakdown keeps its checkup row, identifiers never repeat, completions are not forgotten
// and bests never drop after a relaunch. This week's activity lines (myActivityFeed) are read
// back by the career hub's load sequence; the picture and the produced scenes by the screens
// that show them. The leaderboards' best submitted scores ("leaderboard.<ID>") are read back by
// the submission, which keeps a better one, and shown by the leaderboard sheet.

#define LUMORA_GAME_STATE_MEMBER_(kind, name, firstLaunch, readBack, restart, takeOver) \
  ::lumora::scalar_kinds::kind name = firstLaunch;
#define LUMORA_GAME_STATE_KEYED_MEMBER_(kind, name, key, firstLaunch, readBack, restart, takeOver) \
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
// Training sets the level of traits 5 and 7 (indexes 4 and 6) to half the cost paid, and raises
// their cost by twice the step.
constexpr bool talentTraitHalvesItsCost(std::size_t index) {
  return index == 4 || index == 6;
}

// One row of the key table, for code that walks every key (loading, tools, tests).
struct ScalarKey {
  const char* name;  // the member's name
  const char* key;   // the store key
  ScalarKind kind;
  ReadBack readBack;
  Restart restart;
  TakeOver takeOver;
  std::int64_t GameState::*integer;  // the member of an Integer key; null for any other kind
};

// Every keyed scalar in table order.
const std::vector<ScalarKey>& scalarKeys();

}  // namespace lumora
