/*
 * Turns a film's cinema gross into payout records. payBoxOfficeShares calls a helper for each
 * share with a positive percentage or rate. Each helper builds a TitleShare dated next week,
 * converts it to a record, appends it to its list and writes a feed line using the record's
 * amount.
 */
#include "money/BoxOfficePayouts.hpp"

#include <cstdint>
#include <string>

#include "money/SharePayouts.hpp"
#include "text/NumberText.hpp"
#include "week/ActivityFeed.hpp"

namespace lumora {

namespace {

std::string money(double amount) {
  return compactCurrencyText(toInt64Saturating(amount));
}

void payEquityShare(Game& game, const Film& film, double gross) {
  const GameState& state = game.state;
  const double payout = finiteOrZero(film.equityPercentage / 100.0 * gross);
  // The summary that settles this payout runs after the week counter has moved on.
  TitleShare share{state.weekNumberForTracking + 1, 0, 0, payout, 0.0};
  // An isPrincipal of 2 is paid as payment type 3 with source -1 and no commission, and gets the
  // directing-and-producing feed line.
  if (film.isPrincipal == 2) {
    share.typeOfPayment = 3;
    share.sourceId = -1;
  } else {
    // Commission is taken only when the gross beats the budget. For example, 10% of 2,000,000 pays
    // 200,000, and with a 1,500,000 budget and a 0.1 commission rate it records 20,000 commission.
    if (gross > film.budget) share.commission = finiteOrZero(payout * state.managerCommission);
    share.sourceId = signedRepresentativeId(game.allManagers);
  }
  const EquityPayout record = equityPayoutRow(film, state.yearNumber, share);
  if (film.isPrincipal == 2) {
    addFeedLine(game.state, "You received " + money(record.payOut) +
                                " in box office earnings for directing and producing " + film.title);
  } else {
    addFeedLine(game.state,
                "You received a " + money(record.payOut) + " payout for your investment in " + film.title);
  }
  game.allEquityPayouts.push_back(record);
}

void payBoxOfficeRoyalty(Game& game, const Film& film, double gross) {
  const GameState& state = game.state;
  const double payout = finiteOrZero(film.royaltyRate / 100.0 * gross);
  TitleShare share{state.weekNumberForTracking + 1, 0, signedRepresentativeId(game.allTalentAgents), payout,
                   0.0};
  // The agent's commission follows the same gross-above-budget rule.
  if (gross > film.budget) share.commission = finiteOrZero(payout * state.agentCommission);
  const RoyaltyPayout record = royaltyPayoutRow(film, state.yearNumber, share, gross);
  game.allRoyaltyPayouts.push_back(record);
  addFeedLine(game.state, "You received a box office royalty of " + money(record.payout) + " for " +
                              film.title + " (" + money(gross) + " gross)");
}

}  // namespace

BoxOfficePayoutsAdded payBoxOfficeShares(Game& game, const Film& film, double gross) {
  gross = finiteOrZero(gross);
  BoxOfficePayoutsAdded added;
  if (film.equityPercentage > 0) {
    payEquityShare(game, film, gross);
    added.equity = true;
  }
  if (film.royaltyRate > 0) {
    payBoxOfficeRoyalty(game, film, gross);
    added.royalty = true;
  }
  return added;
}

}  // namespace lumora
