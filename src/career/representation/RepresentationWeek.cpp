/*
 * Supplies this subsystem's rows of the week's table. The agent and manager interest rolls run in
 * the end-of-week half, while acting classes, agent bookings and expiring endorsements run when
 * summaries load.
 */
#include "career/representation/RepresentationWeek.hpp"

#include "career/representation/ActingClasses.hpp"
#include "career/representation/AgentBookings.hpp"
#include "career/representation/AgentInterest.hpp"
#include "career/representation/Endorsements.hpp"

namespace lumora::representation {

WeekSteps weekSteps() {
  using H = WeekHalf;
  using O = WeekOrder;
  // Each row gives a label, its half of the week and a WeekOrder slot; none of the handlers writes
  // to the WeekOutcome.
  return {
      {"talent agent interest", H::EndWeek, O::TalentAgentInterest,
       [](Game& game, WeekOutcome&) { rollTalentAgentInterest(game); }},
      {"manager interest", H::EndWeek, O::ManagerInterest,
       [](Game& game, WeekOutcome&) { rollManagerInterest(game); }},
      {"acting classes", H::SummaryLoads, O::ActingClasses,
       [](Game& game, WeekOutcome&) { advanceActingClasses(game); }},
      {"agent bookings", H::SummaryLoads, O::AgentBookings,
       [](Game& game, WeekOutcome&) { runAgentBooking(game); }},
      {"expired endorsements", H::SummaryLoads, O::ExpiredEndorsements,
       [](Game& game, WeekOutcome&) { expireEndorsements(game); }},
  };
}

}  // namespace lumora::representation
