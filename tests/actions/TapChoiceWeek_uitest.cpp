#include <string>
#include <vector>

#include "actions/TapChoice.hpp"
#include "week/RandomEvents.hpp"
#include "week/WeeklySummarySteps.hpp"

// The week's screens of the tap table (see TapChoice.hpp): the weekly summary's events and question,
// and the money the weeks bring.

namespace lumora::testing {

namespace {

// The summary of week 2 (of week 31 with `asksForEnergy`), its draws scripted to show three events.
std::function<void(Game&)> summaryOfTheWeek(bool asksForEnergy) {
  return [asksForEnergy](Game& game) {
    game.state.weekNumber = asksForEnergy ? 31 : 2;
    game.state.weekNumberForTracking = game.state.weekNumber;
    game.state.totalEnergyAvailable = 500;
    game.state.totalCashAvailable = 1e7;
    dynamic_cast<ScriptedRandom&>(game.random).ints({95, 0, 1, 2});
  };
}

}  // namespace

std::vector<TapChoiceCase> weekTapChoiceCases() {
  return {

      {"WeeklySummaryViewController",
       panelRows("randomEventButton", {"randomEventButton"}, 3),
       "Weekly Event",
       summaryOfTheWeek(false),
       {},
       [](UiHarness& ui, int row) { ui.tap("randomEventButton" + std::to_string(row + 1)); },
       [](const Game& game) {
         ChoiceNames names;
         const auto* events = game.selection.shown.find<WeeklyEvents>();
         for (std::size_t button = 0; events && button < events->buttons.size(); ++button)
           if (events->buttons[button])
             names.push_back({std::to_string(button), {events->buttons[button]->title}});
         return names;
       }},
      // The week's question comes up with the summary; each answer is a row.
      {"WeeklySummaryViewController",
       alertRows(),
       "Free Energy",
       summaryOfTheWeek(true),
       {},
       answerRow,
       [](const Game&) {
         ChoiceNames names;
         for (std::size_t answer = 0; answer < freeEnergyAnswers().size(); ++answer)
           names.push_back({std::to_string(answer), {freeEnergyAnswers()[answer]}});
         return names;
       }},
      // A stake's row opens its detail, whose load acts on the stake the row chose.
      {"AngelInvestmentListViewController",
       tableRows("angelInvestmentListTableView"),
       "Angel Investment Detail",
       [](Game& game) {
         game.state.weekNumber = 30;
         game.state.weekNumberForTracking = 82;
         for (const char* name : {"Quiet Harbour", "Neon Tide", "Paper Kings"}) {
           Audition stake;
           stake.filmId = 5 + std::int64_t(game.allAuditionList.size());
           stake.title = name;
           stake.didAct = 0;
           stake.isPrincipal = 1;
           stake.funnelStage = 3;
           stake.weekAudition = 40;
           stake.weekReleased = 70;
           stake.equityPercentage = 20;
           stake.equityDollarsInvested = 400'000;
           game.allAuditionList.push_back(stake);
           Film film;
           film.filmId = stake.filmId;
           film.title = name;
           film.didAct = 0;
           film.isPrincipal = 1;
           film.yearReleased = 2026;
           film.equityPercentage = 20;
           film.equityDollarsInvested = 400'000;
           game.allFilmList.push_back(film);
         }
       },
       {},
       [](UiHarness& ui, int row) { ui.tapRow("angelInvestmentListTableView", row); },
       [](const Game& game) {
         ChoiceNames names;
         for (const Audition& stake : game.allAuditionList)
           names.push_back({std::to_string(stake.filmId), {stake.title}});
         return names;
       }},
  };
}

}  // namespace lumora::testing
