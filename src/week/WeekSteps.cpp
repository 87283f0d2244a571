/*
 * Builds the week's single table of steps and runs it one half at a time. orderWeekSteps joins the
 * rows each subsystem returns, sorts them by WeekOrder and throws std::logic_error on a shared
 * key, a shared name, or a half that disagrees with the key's place. weekStepsOf and runWeekHalf
 * both read the gathered table from weekStepTable() and pick out one half, keeping the sorted
 * order. runWeekHalf wraps each step in the game's observer and the caller's observer.
 * week::weekSteps supplies the rows this folder owns.
 */
#include "week/WeekSteps.hpp"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>

#include "week/WeeklySummarySteps.hpp"
#include "week/WeeklyUpkeep.hpp"

namespace lumora {

namespace {

// The first key of each half after the end-week tap's: a key belongs to the half it lies in.
WeekHalf halfOf(WeekOrder order) {
  // The comparisons depend on the declared order of WeekOrder: a key below SummaryFilmId (e.g.
  // WeekCounters) is in the end-week tap, and one from SummaryFilmId up to, but not including,
  // FreeEnergyQuestion is in the summary's load. A new half needs a new boundary here.
  if (order < WeekOrder::SummaryFilmId) return WeekHalf::EndWeek;
  if (order < WeekOrder::FreeEnergyQuestion) return WeekHalf::SummaryLoads;
  if (order < WeekOrder::RealEstateIndex) return WeekHalf::SummaryAppears;
  return WeekHalf::SummaryCloses;
}

}  // namespace

WeekSteps orderWeekSteps(const std::vector<WeekSteps>& parts) {
  WeekSteps table;
  for (const WeekSteps& part : parts) table.insert(table.end(), part.begin(), part.end());
  // The sort uses the key alone. Once the table is sorted, equal keys sit side by side, so the
  // loop below only has to compare each step with the one before it.
  std::sort(table.begin(), table.end(),
            [](const WeekStep& a, const WeekStep& b) { return a.order < b.order; });
  std::set<std::string> names;
  for (std::size_t i = 0; i < table.size(); ++i) {
    const WeekStep& step = table[i];
    if (i > 0 && table[i - 1].order == step.order)
      throw std::logic_error(std::string("two week steps share one order key: ") + table[i - 1].name + ", " +
                             step.name);
    // The second member of set::insert's result is false when the name is already present.
    if (!names.insert(step.name).second)
      throw std::logic_error(std::string("two week steps share one name: ") + step.name);
    // A step whose key lies in one half but which is tagged with another would run out of its
    // declared sequence, so it is rejected here.
    if (halfOf(step.order) != step.half)
      throw std::logic_error(std::string("the week step ") + step.name +
                             " runs in another half than its key");
  }
  return table;
}

// The pointers point into the table that weekStepTable() returns, not into a copy.
std::vector<const WeekStep*> weekStepsOf(WeekHalf half) {
  std::vector<const WeekStep*> steps;
  for (const WeekStep& step : weekStepTable())
    if (step.half == half) steps.push_back(&step);
  return steps;
}

// The table is filtered on every call, so steps keep their WeekOrder within the half. At the start
// of a step the game's observer fires before the caller's, and at the end it fires after, so the
// caller's timing sits inside the game's.
void runWeekHalf(Game& game, WeekHalf half, WeekOutcome& outcome, const WeekStepObserver& observer) {
  for (const WeekStep& step : weekStepTable()) {
    if (step.half != half) continue;
    if (game.weekStepObserver) game.weekStepObserver(step.name, false);
    if (observer) observer(step, false);
    step.run(game, outcome);
    if (observer) observer(step, true);
    if (game.weekStepObserver) game.weekStepObserver(step.name, true);
  }
}

namespace week {

// The rows may be listed in any order; orderWeekSteps sorts them by key when the table is
// gathered.
WeekSteps weekSteps() {
  using H = WeekHalf;
  using O = WeekOrder;
  return {
      {"weekly energy", H::EndWeek, O::WeeklyEnergy,
       [](Game& game, WeekOutcome&) { refillWeeklyEnergy(game); }},
      {"job contract", H::EndWeek, O::JobContract,
       [](Game& game, WeekOutcome&) { advanceJobContract(game); }},
      // The year does not roll here: the home screen's redraw does it (rollOverYear), after the
      // weekly summary has seen week 53 of the old year.
      {"week counters", H::EndWeek, O::WeekCounters,
       [](Game& game, WeekOutcome&) {
         GameState& state = game.state;
         // Both week counters move by one. filmId moves by two here and by one more in the
         // summary-load step below.
         state.weekNumber += 1;
         state.weekNumberForTracking += 1;
         state.filmId += 2;
         game.save(&GameState::filmId, &GameState::weekNumber, &GameState::weekNumberForTracking);
       }},

      {"summary film id", H::SummaryLoads, O::SummaryFilmId,
       [](Game& game, WeekOutcome&) { game.state.filmId += 1; }},
      // The energy after syndication, before anything else moves it.
      {"energy display", H::SummaryLoads, O::EnergyDisplay,
       [](Game& game, WeekOutcome& outcome) { outcome.summary.energy = game.state.totalEnergyAvailable; }},
      {"random events", H::SummaryLoads, O::RandomEvents,
       [](Game& game, WeekOutcome& outcome) { outcome.summary.events = pickWeeklyEvents(game); }},
      {"activity feed", H::SummaryLoads, O::ActivityFeed,
       [](Game& game, WeekOutcome& outcome) { outcome.summary.feed = mergeWeeklyActivityFeed(game); }},
      {"release and award buttons", H::SummaryLoads, O::ReleaseAndAwardButtons,
       [](Game& game, WeekOutcome& outcome) {
         // payDay is filled by the cash settlement step, whose key comes earlier in the summary's
         // load, so the flag is already set when this step reads it.
         outcome.summary.showsReleaseButton = outcome.summary.payDay.isReleasingThisWeek;
         outcome.summary.nominationsTitle = nominationsButtonTitle(game);
       }},

      {"free energy question", H::SummaryAppears, O::FreeEnergyQuestion,
       [](Game& game, WeekOutcome& outcome) {
         // Only the flag is set here; the summary screen presents the question.
         outcome.appearance.offersFreeEnergy = shouldOfferFreeEnergy(game.state);
       }},
  };
}

}  // namespace week

}  // namespace lumora
