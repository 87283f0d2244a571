/*
 * Registers the week's player actions as ActionEntry values. Each entry pairs a title and a
 * description of its choice with an availability check that returns a Verdict and a run that
 * returns an ActionOutcome. Entries share state through game.selection.shown: the summary's load
 * shows the WeeklyEvents, event taps read and empty their slots, and the close forgets them. In
 * the same way, the job board shows the openings that signing reads. weekActions gathers all
 * twelve entries in one static vector.
 */
#include "week/WeekActions.hpp"

#include "week/EndWeek.hpp"
#include "week/HomeScreen.hpp"
#include "week/JobBoard.hpp"
#include "week/RandomEvents.hpp"
#include "week/WeeklySummarySteps.hpp"

namespace lumora {

namespace {
// A week ends only once it can be kept: played on while the disk refuses the save, the weeks
// would be lost at the next launch. What was played so far stays in memory meanwhile. The save is
// tried again first: the disk may have room again (or its error may have cleared) since the last
// try, which the window makes only every few seconds.
Verdict saveIsWritten(const Game& game) {
  // Only a standing error starts a new synchronize. lastError is read again afterwards, so a retry
  // that succeeds clears the refusal within this same check.
  if (!game.store.lastError().empty()) game.store.synchronize();
  const std::string& failure = game.store.lastError();
  if (failure.empty()) return Verdict::yes();
  // The message carries the store's own error text, then a blank line, then the hint.
  return Verdict::no(kSaveFailedTitle, failure + "\n\nThe week can end once the game is saved again.");
}
}  // namespace

const ActionEntry kEndWeekAction{"End Week", "", saveIsWritten,
                                 [](Game& game, const ActionChoice&) -> ActionOutcome {
                                   // Runs only once saveIsWritten has said yes, and returns an
                                   // outcome with no value.
                                   endWeek(game);
                                   return {};
                                 }};

const ActionEntry kWeeklySummaryAction{"Weekly Summary",
                                       "",
                                       alwaysAvailable,
                                       [](Game& game, const ActionChoice&) {
                                         // The second half of the week runs here, on the summary's
                                         // load, and not in the end-week tap.
                                         WeeklySummary summary = runWeeklySummarySecondHalf(game);
                                         // Showing must come before the move below, because
                                         // afterwards summary is in a moved-from state.
                                         // kWeeklyEventAction finds and empties these buttons, and
                                         // kCloseSummaryAction forgets them.
                                         game.selection.shown.show(summary.events);
                                         return ActionOutcome::with(std::move(summary));
                                       },
                                       {},
                                       true};

const ActionEntry kRollOverYearAction{"Roll Over Year",
                                      "",
                                      alwaysAvailable,
                                      [](Game& game, const ActionChoice&) -> ActionOutcome {
                                        rollOverYear(game);
                                        return {};
                                      },
                                      {},
                                      true};

const ActionEntry kLeaderboardScoresAction{
    "Leaderboard Scores",
    "",
    alwaysAvailable,
    [](Game& game, const ActionChoice&) {
      std::vector<LeaderboardScore> scores;
      // The callback collects each score the call reports, so the scores reach the caller as the
      // outcome's value.
      reportLeaderboardScoresIfDue(game, [&](const LeaderboardScore& score) { scores.push_back(score); });
      return ActionOutcome::with(std::move(scores));
    },
    {},
    true};

namespace {

// "HIGHESTNET 120000": the board's best and the score; none for another board or no whole score.
std::optional<std::pair<std::int64_t GameState::*, std::int64_t>> submittedScore(std::string_view choice) {
  // Without a space, find gives npos and substr(0, npos) takes the whole text as the board's name.
  // The score is then absent, so the choice is rejected.
  const std::size_t space = choice.find(' ');
  const auto best = leaderboardBest(choice.substr(0, space));
  const auto score = space == std::string_view::npos ? std::nullopt : choiceNumber(choice.substr(space + 1));
  if (!best || !score) return std::nullopt;
  // For "HIGHESTNET 120000", the pair holds the GameState member that leaderboardBest gives for
  // HIGHESTNET, and 120000.
  return std::pair(best, *score);
}

}  // namespace

const ActionEntry kSubmitLeaderboardScoreAction{
    "Submit Leaderboard Score",
    "the board's identifier and the whole score, \"HIGHESTNET 120000\"",
    [](const Game&, const ActionChoice& choice) {
      // An unknown board or a score that is not a whole number gives the unknown-choice verdict,
      // so the run is reached only with a parsable choice.
      return submittedScore(choice) ? Verdict::yes() : unknownChoice(kSubmitLeaderboardScoreAction, choice);
    },
    [](Game& game, const ActionChoice& choice) -> ActionOutcome {
      // The choice is parsed again and dereferenced without a test; the run relies on the check
      // above having accepted the same choice.
      const auto [best, score] = *submittedScore(choice);
      submitLeaderboardScore(game, best, score);
      return {};
    },
    {},
    true};

const ActionEntry kSummaryAppearsAction{
    "Summary Appears",
    "",
    alwaysAvailable,
    [](Game& game, const ActionChoice&) { return ActionOutcome::with(runWeeklySummaryAppearance(game)); },
    {},
    true};

const ActionEntry kFreeEnergyAction{"Free Energy", "the answer's position, 0 to 3",
                                    [](const Game& game) {
                                      // Unavailable in any week where shouldOfferFreeEnergy says
                                      // no, whatever the answer.
                                      if (!shouldOfferFreeEnergy(game.state))
                                        return Verdict::no(kFreeEnergyTitle, "\nNot this week.");
                                      return Verdict::yes();
                                    },
                                    [](Game& game, const ActionChoice& choice) -> ActionOutcome {
                                      // Every valid position leads to the same grantFreeEnergy
                                      // call, so the answer picked does not change the effect.
                                      // Only a position outside the answer list is refused.
                                      if (!choiceRow(choice, freeEnergyAnswers().size()))
                                        return unknownChoice(kFreeEnergyAction, choice);
                                      grantFreeEnergy(game);
                                      return {};
                                    },
                                    // Posted once the answer has committed: the home screen's
                                    // redraw runs actions of its own, which come after it.
                                    {"mainNotification"}};

const ActionEntry kWeeklyEventAction{"Weekly Event", "the event button's position, 0 to 2",
                                     [](const Game& game) {
                                       // Available only while a summary's WeeklyEvents are shown
                                       // and at least one slot still holds a button.
                                       const auto* events = game.selection.shown.find<WeeklyEvents>();
                                       if (!events)
                                         return Verdict::no("WEEKLY SUMMARY", "\nNo summary is open.");
                                       for (const auto& button : events->buttons)
                                         if (button) return Verdict::yes();
                                       return Verdict::no("WEEKLY SUMMARY", "\nNo event is left this week.");
                                     },
                                     [](Game& game, const ActionChoice& choice) -> ActionOutcome {
                                       // Dereferenced without a null test: the check above has
                                       // required the WeeklyEvents to be shown.
                                       auto* events = game.selection.shown.find<WeeklyEvents>();
                                       const auto row = choiceRow(choice, events->buttons.size());
                                       // A position out of 0 to 2, or a slot already emptied, is
                                       // refused as an unknown choice.
                                       if (!row || !events->buttons[*row])
                                         return unknownChoice(kWeeklyEventAction, choice);
                                       // An event runs at most once per summary.
                                       const WeeklyEventButton button = *events->buttons[*row];
                                       // The button is copied before the slot is reset, because
                                       // reset destroys the value that handleWeeklyEvent needs. A
                                       // second tap on the same row then finds the empty slot and
                                       // is refused.
                                       events->buttons[*row].reset();
                                       return ActionOutcome::with(handleWeeklyEvent(game, button));
                                     }};

const ActionEntry kAwardShowAction{"Award Show", "",
                                   [](const Game& game) {
                                     // Offered only when nominationsButtonTitle yields a title
                                     // this week.
                                     if (!nominationsButtonTitle(game))
                                       return Verdict::no("WEEKLY SUMMARY", "\nNo nominations this week.");
                                     return Verdict::yes();
                                   },
                                   [](Game& game, const ActionChoice&) -> ActionOutcome {
                                     chooseWeeklyAwardShow(game);
                                     return {};
                                   }};

const ActionEntry kCloseSummaryAction{"Close Summary", "", alwaysAvailable,
                                      [](Game& game, const ActionChoice&) -> ActionOutcome {
                                        // Forgetting the WeeklyEvents first makes any later event
                                        // tap unavailable with "No summary is open."
                                        game.selection.shown.forget<WeeklyEvents>();
                                        closeWeeklySummary(game);
                                        return {};
                                      }};

const ActionEntry kJobBoardAction{
    "Job Board",
    "",
    alwaysAvailable,
    [](Game& game, const ActionChoice&) {
      // Each load draws a new board from game.random and shows it, so kSignJobAction finds these
      // openings.
      return ActionOutcome::with(game.selection.shown.show(drawJobBoard(game.random)));
    },
    {},
    true};

const ActionEntry kSignJobAction{"Sign Job", "the panel's position, 0 to 4",
                                 [](const Game& game) {
                                   // A running job contract blocks signing before the board is
                                   // looked at, and its alert comes from the contract itself.
                                   if (hasRunningJobContract(game.state))
                                     return Verdict::no(runningContractAlertTitle(),
                                                        runningContractAlertMessage(game.state));
                                   // Signing needs a shown board, so the job board's load must
                                   // come first.
                                   if (!game.selection.shown.find<std::vector<JobOpening>>())
                                     return Verdict::no("NO JOBS AVAILABLE", "\nOpen the job board first.");
                                   return Verdict::yes();
                                 },
                                 [](Game& game, const ActionChoice& choice) -> ActionOutcome {
                                   const auto* board = game.selection.shown.find<std::vector<JobOpening>>();
                                   const auto row = choiceRow(choice, board->size());
                                   if (!row) return unknownChoice(kSignJobAction, choice);
                                   // A refused signJob is reported as an unknown choice, the same
                                   // as a position out of range.
                                   if (!signJob(game, (*board)[*row]))
                                     return unknownChoice(kSignJobAction, choice);
                                   return {};
                                 }};

const std::vector<const ActionEntry*>& weekActions() {
  // Built once, on the first call, and listed in the order the header declares the entries.
  static const std::vector<const ActionEntry*> entries{&kEndWeekAction,
                                                       &kWeeklySummaryAction,
                                                       &kRollOverYearAction,
                                                       &kLeaderboardScoresAction,
                                                       &kSubmitLeaderboardScoreAction,
                                                       &kSummaryAppearsAction,
                                                       &kFreeEnergyAction,
                                                       &kWeeklyEventAction,
                                                       &kAwardShowAction,
                                                       &kCloseSummaryAction,
                                                       &kJobBoardAction,
                                                       &kSignJobAction};
  return entries;
}

}  // namespace lumora
