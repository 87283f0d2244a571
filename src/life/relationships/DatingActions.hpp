#pragma once

#include <vector>

#include "actions/Action.hpp"

// The dating app's player actions (see actions/Action.hpp). Notifications that depend on what
// the tap did ("relationshipNotification" after a caught slide or a yes) are posted by the screen.

namespace lumora {

// The start screen's switch: choice "1" looks for women, "0" for men.
extern const ActionEntry kSeekingAction;
// The swipe screen loading: the first profile, shown (value: Suitor), at no cost.
extern const ActionEntry kSwipeScreenAction;
// A pass, like or super like: choice "left", "right", "cross", "heart" or "star" (value:
// SwipeResult; the next profile is in selection.shown).
extern const ActionEntry kSwipeAction;
// The match screen's message bubble (value: DatingAlert, none after the first send).
extern const ActionEntry kSendFirstMessageAction;
// The match list loading or told of a change: the list sorted, partners first.
extern const ActionEntry kMatchListAction;
// A tap on the match list: choice is the row (value: MatchTapResult).
extern const ActionEntry kChooseMatchAction;
// The match card loading: its counters read back.
extern const ActionEntry kMatchCardAction;
// The card's ask-out button (value: AskOutResult); refused while it is not offered.
extern const ActionEntry kAskOutAction;

const std::vector<const ActionEntry*>& datingActions();

}  // namespace lumora
