#pragma once

#include <vector>

#include "actions/Action.hpp"

// The week's player actions (see actions/Action.hpp): the end-week tap, the summary's load, taps
// and close, the home screen's redraw, and the part-time job board.

namespace lumora {

// The home screen's end-week button: the week's first half.
extern const ActionEntry kEndWeekAction;
// The summary's load: the week's second half, its event buttons shown to the player (value: the
// WeeklySummary). The home screen's post after it redraws the home screen.
extern const ActionEntry kWeeklySummaryAction;
// The home screen's redraw: the year rolls over after week 52.
extern const ActionEntry kRollOverYearAction;
// The home screen's redraw after a post: the leaderboard scores when due (value: the scores to
// send, a std::vector<LeaderboardScore>).
extern const ActionEntry kLeaderboardScoresAction;
// Sends one of those scores ("HIGHESTNET 120000"): the board keeps it when it is the best.
extern const ActionEntry kSubmitLeaderboardScoreAction;
// The summary comes into view: the free-energy question's turn and the family's week (value:
// the WeeklySummaryAppearance).
extern const ActionEntry kSummaryAppearsAction;
// Any answer to the free-energy question: choice is the answer's position, 0 to 3.
extern const ActionEntry kFreeEnergyAction;
// One of the summary's event buttons: choice is its position, 0 to 2; each runs once (value: the
// WeeklyEventOutcome).
extern const ActionEntry kWeeklyEventAction;
// The summary's nominations button: chooses the award show it opens.
extern const ActionEntry kAwardShowAction;
// The summary's close button.
extern const ActionEntry kCloseSummaryAction;
// The job board's load: a fresh board shown to the player (value: the openings).
extern const ActionEntry kJobBoardAction;
// A job board panel's sign button: choice is the panel's position, 0 to 4.
extern const ActionEntry kSignJobAction;

const std::vector<const ActionEntry*>& weekActions();

}  // namespace lumora
