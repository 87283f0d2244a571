#pragma once

#include <vector>

#include "actions/Action.hpp"

// The player's own actions outside any one subsystem (see actions/Action.hpp): the new-player
// form, the career hub's load and the restart.

namespace lumora {

// The new-player form's segment: choice is "male" or "female".
extern const ActionEntry kChooseSexAction;
// The new-player form's save: choice is the name as typed. Posts "mainNotification".
extern const ActionEntry kSavePlayerDetailsAction;
// The career hub's load: the casting button pulses until the hub has been seen once (value: true
// when it pulses).
extern const ActionEntry kCareerHubAction;
// The settings' restart, once confirmed: a new life.
extern const ActionEntry kRestartAction;

const std::vector<const ActionEntry*>& playerActions();

}  // namespace lumora
