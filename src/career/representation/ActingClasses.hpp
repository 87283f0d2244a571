#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "state/Game.hpp"

// Acting classes: the offers of the classes screen, the sign-up, and the tracker's overview of
// the fifteen classes and their three levels.

namespace lumora {

// A class's name by its classId (1 to 15) and a level's name by its difficulty (0 to 2); empty
// for a number outside the table, so a damaged record names nothing rather than reading past it.
std::string actingClassNameFor(std::int64_t classId);
std::string actingClassLevelNameFor(std::int64_t difficulty);

struct ActingClassOffer {
  std::string name;
  std::int64_t level = 0;
  std::int64_t price = 0;
  std::int64_t weeks = 0;
  std::int64_t energy = 0;  // taken from the weekly energy while the class runs
  std::int64_t classId = 0;
  std::int64_t experience = 0;  // experience points per week
};
// The offers on the classes screen, in row order; fresh on every visit.
using ActingClassOffers = std::vector<ActingClassOffer>;

// The level a class is offered at: one above the highest ever taken, at most Advanced.
std::int64_t nextClassLevel(const Game& game, std::int64_t classId);

// Two to six offers of classes drawn at random, each at its next level.
ActingClassOffers buildClassOffers(Game& game);

// Whether a record of this class at this level exists, running or finished.
bool alreadySignedUp(const Game& game, const ActingClassOffer& offer);

bool hasRunningClass(const Game& game);
// The weekly energy the running classes take.
std::int64_t runningClassLoad(const Game& game);

// The confirmation alert of an offer.
std::string classConfirmationTitle(const ActingClassOffer& offer);
std::string classConfirmationMessage(const ActingClassOffer& offer);

enum class SignUpResult { NotEnoughWeeklyEnergy, NotEnoughCash, SignedUp };

// Checks the weekly energy (only while a class runs; the new class's own energy is not
// counted) and the cash, then takes the price and adds the class, running. The cash and the
// class are written together by the action that runs this, so no save holds one without the
// other.
SignUpResult signUpForClass(Game& game, const ActingClassOffer& offer);

// ---- the tracker -----------------------------------------------------------------------------

struct ActingTrackerRow {
  enum class Progress { NotTaken, InProgress, Completed };
  std::string name;
  Progress progress = Progress::NotTaken;
  std::int64_t weeksRemaining = 0;  // of the class's first record, while it runs
  std::string levels;               // "B", "B I" or "B I A" once completed
};

// One row per class, in the table's order. A class's first record decides whether it shows as
// in progress or completed; the completed letters count the highest level of all its records.
std::vector<ActingTrackerRow> actingTrackerRows(const Game& game);

// Finished records, each level of each class once, whatever their classId.
std::int64_t completedClassCount(const Game& game);

// Counts the running acting classes down a week and credits their experience; a class that
// reaches its last week is reported in the feed.
void advanceActingClasses(Game& game);

}  // namespace lumora
