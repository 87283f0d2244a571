#pragma once

#include "actions/Action.hpp"
#include "career/representation/ActingClasses.hpp"
#include "career/representation/TraitTraining.hpp"

// The acting tab's and the acting classes' player actions (see actions/Action.hpp).

namespace lumora {

// The acting tab as it loads or comes into view: computes and stores the fame level (value:
// the ActingTabFame to show).
extern const ActionEntry kActingTabAction;
// The acting tab's first load: counts the visit that pulses "LIST" (value: whether it pulses).
extern const ActionEntry kListPulseAction;
// A trait's training button: choice is the trait, 1 to 10 (value: the TraitPress). Posts
// "mainNotification" after a press that trained.
extern const ActionEntry kTrainTraitAction;
// The classes screen's load: fresh offers, shown to the player (value: the ActingClassOffers).
extern const ActionEntry kActingClassesAction;
// The confirmed sign-up: choice is the offer's row on the classes screen. Posts
// "mainNotification".
extern const ActionEntry kSignUpForClassAction;

// What a tap on an offer leads to: yes asks for confirmation; a refusal is the alert to show.
Verdict classOfferVerdict(const Game& game, const ActingClassOffer& offer);

// The class tracker's load (value: its std::vector<ActingTrackerRow>).
extern const ActionEntry kClassTrackerAction;

const std::vector<const ActionEntry*>& actingActions();

}  // namespace lumora
