#pragma once

#include <vector>

#include "actions/Action.hpp"

// The review site's, the new releases' and the talk show's player actions (see
// actions/Action.hpp). The pages only read the game; their loads are actions because each draws
// fresh reviews.

namespace lumora {

// The actor's review page: choice is the filter, "0" films or "1" series (value: the
// ActorReviewPage).
extern const ActionEntry kActorReviewPageAction;
// A title's review page, of selection.selectedReviewFilmId (value: the FilmReviewPage).
extern const ActionEntry kFilmReviewPageAction;
// The week's new releases (value: the page's ReleaseBlocks).
extern const ActionEntry kNewReleasePageAction;
// The talk show's load: draws the show, the question and the hype (value: the TalkShow).
extern const ActionEntry kTalkShowAction;
// The talk show's skip: the hype is added to the promoted role. Posts "mainNotification".
extern const ActionEntry kSkipTalkShowAction;
// The talk show's answer: choice is the answer as typed; the hype is added and the answer kept
// as the film's quote. Posts "mainNotification".
extern const ActionEntry kAnswerTalkShowAction;

const std::vector<const ActionEntry*>& reviewActions();

}  // namespace lumora
