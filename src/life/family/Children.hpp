#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "state/Game.hpp"

// A child's page and what the player does with a child: age and school stage, the buttons
// each age offers, the compliment, the shared activity, quality time, abandonment and the
// child's name. Every rule works on the child at a row of allChildList; a row that names no
// child changes nothing.

namespace lumora {

// The child's talent as the family screens show it ("Musical Talent"): the five talents plus
// the weakest of them (and 100) counted again, over six, toward zero.
std::int64_t childTalentScore(std::int64_t improvization, std::int64_t movement, std::int64_t sceneStudy,
                              std::int64_t charisma, std::int64_t voice);
std::int64_t childTalentScore(const Child& child);

// The child at `row` of allChildList; null when the row names none.
const Child* childAtRow(const Game& game, std::int64_t row);
Child* childAtRow(Game& game, std::int64_t row);

// Weeks since the child joined the family, held at the 64-bit bounds for a damaged record.
std::int64_t childAgeWeeks(const GameState& state, const Child& child);
// "3 weeks old", "6 months old", "1 year old", "10 years old".
std::string childAgeText(std::int64_t ageWeeks);
// The school stage, ending in a line break: "Child\n" to "High School\n"; from 19 the child's
// occupation when it has one, else "Adult\n".
std::string childStageText(std::int64_t ageWeeks, const std::string& occupation);

// Which of the page's buttons a child offers.
struct ChildButtons {
  std::string activityCaption;  // "WATCH MOVIE 5" or "WATCH WITH <NAME> 5"
  bool showsActions = true;     // all four hidden once the child is abandoned
  bool showsQualityTime = false;
  bool showsSwitch = false;  // the take-over: 14 years or more and admiration above 80
};
ChildButtons childButtons(const Child& child, std::int64_t ageWeeks);

// An outcome alert: emoji-framed title, message beginning with a line break, one action that
// only closes it.
struct FamilyAlert {
  std::string title;
  std::string message;
  std::string action;
};

// The page's actions. Each needs its energy (2, 5, 10, 50) and spends it; the caller has
// checked the row and the energy.
FamilyAlert complimentChild(Game& game, std::size_t row);
FamilyAlert childActivity(Game& game, std::size_t row);
FamilyAlert qualityTimeWithChild(Game& game, std::size_t row);
// The confirmation's text of abandoning the child (half its weekly energy cost, lost for good).
FamilyAlert abandonConfirmation(const Child& child);
void abandonChild(Game& game, std::size_t row);

inline constexpr std::int64_t kComplimentEnergy = 2;
inline constexpr std::int64_t kActivityEnergy = 5;
inline constexpr std::int64_t kQualityTimeEnergy = 10;
inline constexpr std::int64_t kAbandonEnergy = 50;

// A typed name as stored: each word capitalised, blanks at both ends dropped. Empty when nothing
// but blanks was typed.
std::string cleanedChildName(const std::string& typed);
void renameChild(Game& game, std::size_t row, const std::string& name);

// The family rules of the child page's info button.
extern const char* const kChildRulesTitle;
extern const char* const kChildRulesMessage;

// The actions' text pools.
const std::vector<std::string>& childCompliments();       // 49
const std::vector<std::string>& babyReactions();          // 11
const std::vector<std::string>& qualityTimeActivities();  // 19

}  // namespace lumora
