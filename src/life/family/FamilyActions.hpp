#pragma once

#include <vector>

#include "actions/Action.hpp"
#include "life/family/Adoption.hpp"
#include "life/family/Children.hpp"

// The family screens' player actions (see actions/Action.hpp). A child's actions take the
// child's row of allChildList as their choice and refuse a row that names no child in the
// family. Those that change a child post "mainNotification", then "relationshipNotification".

namespace lumora {

// The adoption screen's load: draws this visit's candidate (value: AdoptionCandidate).
extern const ActionEntry kAdoptionCandidateAction;
// The adopt button: value AdoptionAttempt. Refuses without 50,000 cash, and after another
// family took this visit's candidate.
extern const ActionEntry kAdoptChildAction;

// The child page's buttons (value: FamilyAlert, the outcome to show). Each refuses without its
// energy; quality time needs a child older than 159 weeks.
extern const ActionEntry kComplimentChildAction;
extern const ActionEntry kChildActivityAction;
extern const ActionEntry kChildQualityTimeAction;
// The confirmation's "Abandon".
extern const ActionEntry kAbandonChildAction;

// The name screen's save: choice is "row typed name". A blank name is refused.
extern const ActionEntry kRenameChildAction;

// The take-over's button: choice is the heir's row; the heir must be one the child page offers
// (14 or older, admiration above 80). Needs 75 energy.
extern const ActionEntry kTakeOverAction;

// The vault's confirm: choice is the amount as typed. Posts "mainNotification".
extern const ActionEntry kVaultDepositAction;

struct AdoptionAttempt {
  bool adopted = false;
  FamilyAlert alert;  // the bitter-sweet news when another family was first
};

// Whether the child at the row (the choice) may be given up: the energy refusal the page shows
// before a confirmation, or a row that is no child of the family.
Verdict abandonVerdict(const Game& game, const ActionChoice& choice);

const std::vector<const ActionEntry*>& familyActions();

}  // namespace lumora
