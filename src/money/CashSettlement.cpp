#include "money/CashSettlement.hpp"

#include "week/ActivityFeed.hpp"
#include "week/SummaryFormat.hpp"
#include "week/WeeklySummarySteps.hpp"

namespace lumora {

namespace {

WeeklyEarnings earningsRow(const Audition& role, const GameState& state) {
  WeeklyEarnings row;
  row.filmId = role.filmId;
  row.filmTitle = role.title;
  row.filmType = role.typeOfFilm;
  row.earningDescription = "";
  row.yearNumber = state.yearNumber;
  row.weekNumberForTracking = state.weekNumberForTracking;
  return row;
}

// Union dues on one payment: the share left after dues, and the dues added to the total.
double afterUnionDues(GameState& state, double amount) {
  if (state.isSAG != 1 || state.workDuesPaidSAG >= kUnionDuesCap) return 1.0;
  state.workDuesPaidSAG += amount * 0.03;
  return 0.97;
}

double afterAgent(const GameState& state, const Audition& role, double rate) {
  if (state.agentCommission > 0.0 && role.sourceId > 0) return rate - state.agentCommission;
  return rate;
}

}  // namespace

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
    if (child.typeOfRelationship >= 1) expenses += child.weeklyFinancialCost;
  }

  bool wroteEarnings = false;
  for (const Audition& role : game.allAuditionList) {
    if (role.funnelStage == 3 && role.weekReleased == now - 1 && role.typeOfFilm != 2) {
      payDay.isReleasingThisWeek = true;
    }
    if (role.funnelStage == 3 && role.weekToWork + 1 == now) {
      const double rate = afterAgent(state, role, afterUnionDues(state, role.payment));
      WeeklyEarnings row = earningsRow(role, state);
      row.sessionEarned = role.payment * rate;
      row.buyoutEarned = role.buyout;
      game.allWeeklyEarnings.push_back(row);
      wroteEarnings = true;
      continue;
    }
    const std::int64_t age = now - role.weekReleased;
    if (role.funnelStage >= 3 && role.residual > 0.0 && role.weekReleased < now && age >= 4 && age <= 51 &&
        age % 4 == 0 && role.typeOfFilm == 2) {
      const double amount = role.residual * (1.0 - 0.02 * static_cast<double>(age / 4 - 1)) * role.payment;
      const double rate = afterAgent(state, role, afterUnionDues(state, amount));
      WeeklyEarnings row = earningsRow(role, state);
      row.filmType = 2;
      row.residualsEarned = amount * rate;
      game.allWeeklyEarnings.push_back(row);
      wroteEarnings = true;
    }
  }
  if (wroteEarnings) game.save(game.allWeeklyEarnings);

  double residuals = 0.0;
  for (const WeeklyEarnings& row : game.allWeeklyEarnings) {
    if (row.weekNumberForTracking != now) continue;
    income += row.sessionEarned + row.buyoutEarned + row.royaltyEarned;
    residuals += row.residualsEarned;
  }
  double equity = 0.0;
  for (const EquityPayout& payout : game.allEquityPayouts) {
    if (payout.weekNumberForTracking == now) equity += payout.payOut;
  }
  double royalties = 0.0;
  for (const RoyaltyPayout& payout : game.allRoyaltyPayouts) {
    if (payout.weekNumberForTracking == now) royalties += payout.payout;
  }
  double endorsements = 0.0;
  for (const Endorsement& deal : game.allEndorsements) {
    if (deal.weeksRemaining >= 1) endorsements += deal.weeklyPay - state.managerCommission * deal.weeklyPay;
  }
  income = state.weeklyJobIncome + income + royalties + residuals + equity + endorsements;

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

  const std::int64_t fans = state.fansGainedThisWeek;
  if (fans >= 1) {
    payDay.fansText = "+" + decimalText(fans) + " FANS";
    payDay.fansColor = greenPaletteUI;
  } else if (fans < 0) {
    payDay.fansText = decimalText(fans) + " FANS";
    payDay.fansColor = pinkPaletteUI;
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
