/*
 * Runs the summary's pay day. It totals the line items and child costs, pays session fees and
 * residuals for roles under way, then sums this week's earnings, payouts and endorsements through
 * the week indexes. Finally it moves the cash and clears the week's fan count. weekSteps hooks it
 * into the week's table, storing the PayDay in the summary.
 */
#include "money/CashSettlement.hpp"

#include "money/Payments.hpp"
#include "week/ActivityFeed.hpp"
#include "week/SummaryFormat.hpp"
#include "week/WeeklySummarySteps.hpp"

namespace lumora {

PayDay settleWeeklyCash(Game& game) {
  GameState& state = game.state;
  const std::int64_t now = state.weekNumberForTracking;
  PayDay payDay;

  double expenses = 0.0;
  double income = 0.0;
  for (const WeeklyLineItem& item : game.allWeeklyLineItems) {
    (item.isExpense ? expenses : income) += item.amount;
  }
  for (const Child& child : game.allChildList) {
    // Only children with a relationship type of 1 or more add their weekly cost.
    if (child.typeOfRelationship >= 1) expenses += child.weeklyFinancialCost;
  }

  bool wroteEarnings = false;
  const std::size_t earningsBefore = game.allWeeklyEarnings.size();  // payments are appended
  // Only roles under way pay or release this week.
  for (std::size_t i : game.running(game.indexes.rolesUnderWay, now)) {
    const Audition& role = game.allAuditionList[i];
    // A role released last week marks the pay day as a release week unless its type is 2.
    if (role.funnelStage == 3 && role.weekReleased == now - 1 && role.typeOfFilm != 2) {
      payDay.isReleasingThisWeek = true;
    }
    // A role pays its session fee the week after its work week and skips the residual check that
    // week.
    if (role.funnelStage == 3 && role.weekToWork + 1 == now) {
      payForTitle(game, {role.filmId, role.title, role.typeOfFilm, role.sourceId, role.payment,
                         PaymentColumn::Session, role.buyout});
      wroteEarnings = true;
      continue;
    }
    const std::int64_t age = now - role.weekReleased;
    if (role.funnelStage >= 3 && role.residual > 0.0 && role.weekReleased < now && age >= 4 && age <= 51 &&
        age % 4 == 0 && role.typeOfFilm == 2) {
      // Residuals pay every fourth week from 4 to 48 after release, falling 2% per check. For
      // example, a 0.05 residual on 1,000 pay at age 12 gives 0.05 × 0.96 × 1,000 = 48.
      const double amount = role.residual * (1.0 - 0.02 * static_cast<double>(age / 4 - 1)) * role.payment;
      payForTitle(game, {role.filmId, role.title, 2, role.sourceId, amount, PaymentColumn::Residuals});
      wroteEarnings = true;
    }
  }
  // Only the rows appended since earningsBefore are saved.
  if (wroteEarnings) game.saveFrom(game.allWeeklyEarnings, earningsBefore);

  // This week's payments, in list order, found by their indexes rather than a pass over every
  // week of the career.
  double residuals = 0.0;
  for (std::size_t i : game.indexed(game.indexes.earningsByWeek, now)) {
    const WeeklyEarnings& row = game.allWeeklyEarnings[i];
    income += row.sessionEarned + row.buyoutEarned + row.royaltyEarned;
    residuals += row.residualsEarned;
  }
  double equity = 0.0;
  for (std::size_t i : game.indexed(game.indexes.equityPayoutsByWeek, now))
    equity += game.allEquityPayouts[i].payOut;
  double royalties = 0.0;
  for (std::size_t i : game.indexed(game.indexes.royaltyPayoutsByWeek, now))
    royalties += game.allRoyaltyPayouts[i].payout;
  double endorsements = 0.0;
  for (std::size_t i : game.running(game.indexes.runningEndorsements, now)) {
    const Endorsement& deal = game.allEndorsements[i];
    // Endorsements pay net of the manager's cut, so 1,000 a week at 0.1 gives 900.
    endorsements += deal.weeklyPay - state.managerCommission * deal.weeklyPay;
  }
  income = state.weeklyJobIncome + income + royalties + residuals + equity + endorsements;

  // One feed line reports all of the week's residuals together.
  if (residuals > 0.0) addFeedLine(state, "You received a residual check for " + moneyText(residuals));

  payDay.income = income;
  payDay.expenses = expenses;
  payDay.incomeText = moneyText(income);
  payDay.expensesText = moneyText(expenses);

  state.totalCashAvailable += income - expenses;
  game.save(&GameState::totalCashAvailable);
  game.save(&GameState::workDuesPaidSAG);

  // The job's last pay ends it here, so the next refill takes no energy for a week it does
  // not pay (the contract countdown alone would charge one week more than it pays).
  if (state.weeklyJobContractRemaining <= 0 &&
      (state.weeklyJobIncome != 0.0 || state.weeklyEnergyCost != 0)) {
    state.weeklyJobIncome = 0.0;
    state.weeklyEnergyCost = 0;
    game.save(&GameState::weeklyJobIncome, &GameState::weeklyEnergyCost);
  }

  // Zero fans leaves fansText empty, and the count is reset after being read either way.
  const std::int64_t fans = state.fansGainedThisWeek;
  if (fans >= 1) {
    payDay.fansText = "+" + decimalText(fans) + " FANS";
    payDay.fansColor = palette::greenPaletteUI;
  } else if (fans < 0) {
    payDay.fansText = decimalText(fans) + " FANS";
    payDay.fansColor = palette::pinkPaletteUI;
  }
  state.fansGainedThisWeek = 0;
  return payDay;
}

namespace money {

WeekSteps weekSteps() {
  return {
      {"cash settlement", WeekHalf::SummaryLoads, WeekOrder::CashSettlement,
       [](Game& game, WeekOutcome& outcome) { outcome.summary.payDay = settleWeeklyCash(game); }},
  };
}

}  // namespace money

}  // namespace lumora
