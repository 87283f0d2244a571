#pragma once

#include <cstdint>
#include <string>

#include "life/family/Children.hpp"
#include "state/Game.hpp"

// Adoption: the screen draws one candidate when it opens; an attempt costs nothing unless it
// succeeds (5 chances in 11), when the fee is paid and the candidate joins the family.

namespace lumora {

inline constexpr double kAdoptionFee = 50'000.0;

struct AdoptionCandidate {
  std::int64_t scene = 0, movement = 0, improv = 0, voice = 0, charisma = 0;  // -10 to 10
  std::int64_t gender = 0;                                                    // 0 boy, 1 girl
  std::string relationship;                                                   // "Adopted Son" ...
  std::string name;
  std::string imageString;
  std::int64_t age = 0;         // years, 1 to 5; only shown
  std::int64_t energyCost = 0;  // 3 to 10
  std::int64_t maxEnergy = 0;   // 95 to 134
  double weeklyExpense = 0.0;   // 75 to 250
  bool attempted = false;       // another family took the child: no second attempt this visit
};

AdoptionCandidate drawAdoptionCandidate(RandomSource& random);
std::int64_t childTalentScore(const AdoptionCandidate& candidate);

// The spouse an adopted child names: the last match, in list order, who is married (state 3 or
// more); empty without one.
std::string adoptionSpouseName(const Game& game);

// Pays the fee and appends the child (childId rises by two); the caller has checked the cash.
void completeAdoption(Game& game, const AdoptionCandidate& candidate);

// The alerts of an attempt.
FamilyAlert adoptionCashRefusal();
FamilyAlert adoptedByAnotherFamily(const AdoptionCandidate& candidate);
extern const char* const kAdoptionRulesMessage;

}  // namespace lumora
