/*
 * Books one payment as an earnings row after union dues and agent commission, adding the dues to
 * the state's running total.
 */
#include "money/Payments.hpp"

namespace lumora {

const WeeklyEarnings& payForTitle(Game& game, const TitlePayment& payment) {
  GameState& state = game.state;
  double rate = 1.0;
  if (state.isSAG == 1 && state.workDuesPaidSAG < kUnionDuesCap) {
    state.workDuesPaidSAG += payment.gross * 0.03;
    rate = 0.97;
  }
  // Commission comes off the rate, not the remainder: a member with a 10 % agent on a 10,000 gross
  // gets 0.97 − 0.10 = 0.87, so 8,700 net and 300 in dues.
  if (state.agentCommission > 0.0 && payment.sourceId > 0) rate -= state.agentCommission;

  WeeklyEarnings row;
  row.filmId = payment.filmId;
  row.filmTitle = payment.title;
  row.filmType = payment.filmType;
  row.earningDescription = "";
  row.yearNumber = state.yearNumber;
  row.weekNumberForTracking = state.weekNumberForTracking;
  const double net = payment.gross * rate;
  switch (payment.column) {
    case PaymentColumn::Session:
      row.sessionEarned = net;
      row.buyoutEarned = payment.buyout;
      break;
    case PaymentColumn::Residuals:
      row.residualsEarned = net;
      break;
    case PaymentColumn::Royalty:
      row.royaltyEarned = net;
      break;
  }
  game.allWeeklyEarnings.push_back(std::move(row));
  return game.allWeeklyEarnings.back();
}

}  // namespace lumora
