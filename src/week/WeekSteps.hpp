#pragma once

#include <functional>
#include <vector>

#include "week/WeekStep.hpp"
#include "week/WeeklySummarySteps.hpp"

namespace lumora {

// Every step of every subsystem, in WeekOrder, built once. The subsystems stand above week/
// and use its step type, so the table is gathered above them all, in catalogue/WeekStepTable.cpp.
const WeekSteps& weekStepTable();

// The rows of every part in one table, in WeekOrder. Two steps with one key or one name, or a
// step whose half does not match its key's place, is a programming error (std::logic_error).
WeekSteps orderWeekSteps(const std::vector<WeekSteps>& parts);

// The steps of one half, in order.
std::vector<const WeekStep*> weekStepsOf(WeekHalf half);

// Called before and after each step (the benchmark's and the simulator's timings).
using WeekStepObserver = std::function<void(const WeekStep& step, bool finished)>;

// Runs one half of the week: each of its steps in order, on `outcome`.
void runWeekHalf(Game& game, WeekHalf half, WeekOutcome& outcome, const WeekStepObserver& observer = {});

namespace week {
// The steps week/ owns itself: the funnel, the upkeep, the awards, the counters and what the
// summary shows.
WeekSteps weekSteps();
}  // namespace week

}  // namespace lumora
