#pragma once

#include <vector>

#include "actions/Action.hpp"

// The award pages' player actions (see actions/Action.hpp).

namespace lumora {

// The nominations page's load: this year's nominees of the show weeklyAwardIsEmme names (value:
// the AwardAnnouncement); stores the award id counter.
extern const ActionEntry kAwardNominationsAction;
// The achievements screen's load: records what the career proves (AllCompletedAchievements).
extern const ActionEntry kAchievementsAction;

const std::vector<const ActionEntry*>& awardsActions();

}  // namespace lumora
