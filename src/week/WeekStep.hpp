#pragma once

#include <vector>

// One rule of the week as a row of the week's table. Each subsystem returns its rows from its
// own folder (`weekSteps()` in its sub-namespace); catalogue/WeekStepTable.cpp gathers them and
// week/WeekSteps.hpp orders them by WeekOrder into one table, which the home screen, the weekly
// summary, the simulator and the benchmarks all walk.

namespace lumora {

class Game;
struct WeekOutcome;

// The player actions that run the week: the end-week tap, the summary's load (the second
// half), the summary coming into view, and its close.
enum class WeekHalf { EndWeek, SummaryLoads, SummaryAppears, SummaryCloses };

// The rules' sequence across all halves, which is also the order of the week's random draws:
// a new step takes the place here where its rule runs. Each key belongs to exactly one step.
enum class WeekOrder {
  // the end-week tap, with the counters of the week that is ending
  AuditionFunnel,
  WeeklyEnergy,
  JobContract,
  TalentAgentInterest,
  ManagerInterest,
  FilmAwardNominations,
  TelevisionAwardNominations,
  BankableStarsDrift,
  WeekCounters,
  // the summary's load
  SummaryFilmId,
  Syndication,
  EnergyDisplay,
  CashSettlement,
  ActingClasses,
  AgentBookings,
  TelevisionRenewals,
  Screenplays,
  FilmPopularity,
  StudioCastReplies,
  SecurityCheck,
  RandomEvents,
  ActivityFeed,
  ReleaseAndAwardButtons,
  ExpiredEndorsements,
  // the summary comes into view
  FreeEnergyQuestion,
  FamilyAndPartner,
  // the summary closes
  RealEstateIndex,
};

struct WeekStep {
  const char* name;  // shown by the benchmark and the order test
  WeekHalf half;
  WeekOrder order;
  // Runs the rule; what the summary shows goes into the outcome.
  void (*run)(Game& game, WeekOutcome& outcome);
};

using WeekSteps = std::vector<WeekStep>;

}  // namespace lumora
