#pragma once

#include "actions/Action.hpp"

// The talent agents' and managers' player actions (see actions/Action.hpp).

namespace lumora {

// The agents list's load: tops the offers up to the interest, signed agent first.
extern const ActionEntry kTalentAgentsAction;
// The offer letter's accept: choice is the agent's id; refused while an agent is signed. An id
// that names no agent changes nothing. Posts "talentAgentNotification".
extern const ActionEntry kSignTalentAgentAction;
// The offer letter's reject: choice is the agent's id. Posts "talentAgentNotification".
extern const ActionEntry kRejectTalentAgentAction;
// The signed agent's page: fires the signed agent. Posts "talentAgentNotification",
// "mainNotification".
extern const ActionEntry kFireTalentAgentAction;

// The managers list's load: tops the offers up to the interest, signed manager first.
extern const ActionEntry kManagersAction;
// The offer letter's hire: choice is the manager's id; refused while a manager is signed.
// Posts "managerNotification".
extern const ActionEntry kHireManagerAction;
// The offer letter's reject: choice is the manager's id. Posts "managerNotification".
extern const ActionEntry kRejectManagerAction;
// The signed manager's page: refused while any endorsement deal runs. Posts
// "managerNotification", "mainNotification".
extern const ActionEntry kFireManagerAction;

const std::vector<const ActionEntry*>& representationActions();

}  // namespace lumora
