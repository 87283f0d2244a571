#pragma once

#include <vector>

#include "actions/Action.hpp"

// The social network's player actions (see actions/Action.hpp).

namespace lumora {

// The profile coming into view: true (value: bool) when the follow button pulses, on the first
// visit of the player's life only.
extern const ActionEntry kSocialProfileAction;
// The post menu of the player's own posts: choice is the post's id.
extern const ActionEntry kPinChirpAction;
extern const ActionEntry kUnpinChirpAction;
extern const ActionEntry kDeleteChirpAction;
// The composer's post button: choice is the text as typed. Posts "twitterNotification", then
// "mainNotification".
extern const ActionEntry kPostChirpAction;
// An answer to the follow button's thank-you prompt: choice is the answer's row, 0 to 2 (the
// screen asks for the store's review on row 0). Posts "mainNotification".
extern const ActionEntry kThankYouAnswerAction;

const std::vector<const ActionEntry*>& socialActions();

}  // namespace lumora
