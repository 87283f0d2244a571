#pragma once

#include <cstdint>
#include <string>

#include "state/Game.hpp"

namespace lumora {

// The six parts of the actor's fame and the score they add up to (out of 100; the two
// 325-point caps let it reach 105). The fame breakdown screen shows every part; the weekly
// security check needs only the level.
struct FameBreakdown {
  std::int64_t talent = 0;
  bool hasReleasedTitles = false;  // films or series released before this week
  double returnMultiple = 0.0;     // box-office gross over budget of principal films
  double reviewScore = 0.0;        // mean of user rating and metascore, out of 10
  double loyalty = 0.0;            // last week's viewers over premiere viewers
  double boxOfficePoints = 0.0;    // of 300 (325 above 300)
  double reviewPoints = 0.0;       // of 100
  double loyaltyPoints = 0.0;      // of 300 (325 above 300)
  double charityPoints = 0.0;      // of 50
  std::int64_t fanPoints = 0;      // of 100
  std::string fanTitle;
  std::string charityTitle;
  double score = 0.0;
  std::int64_t level = 0;
  std::string grade;      // "D" ... "A+"
  std::string fameTitle;  // "Unknown Dreamer" ... "Hollywood Royalty"
};

FameBreakdown computeFameBreakdown(const Game& game);

std::string fameGradeForLevel(std::int64_t level);
std::string fameTitleForLevel(std::int64_t level);

}  // namespace lumora
