#include "money/BoxOfficePayouts.hpp"

#include <cstdint>
#include <string>

#include "text/NumberText.hpp"
#include "week/ActivityFeed.hpp"

namespace lumora {

namespace {

std::string money(double amount) {
  return compactCurrencyText(toInt64Saturating(amount));
}

template <class Person>
std::int64_t signedId(const std::vector<Person>& people) {
  for (const Person& person : people) {
    if (person.isSigned == 1) return person.id;
  }
  return 0;
}

void payEquityShare(Game& game, const Film& film, double gross) {
  const GameState& state = game.state;
  double payout = finiteOrZero(film.equityPercentage / 100.0 * gross);
  EquityPayout record{};
  record.id = film.filmId + 100;
  record.filmId = film.filmId;
  record.yearNumber = state.yearNumber;
  // The summary that settles this payout runs after the week counter has moved on.
  record.weekNumberForTracking = state.weekNumberForTracking + 1;
  if (film.isPrincipal == 2) {
    record.payOut = payout;
    record.typeOfPayment = 3;
    record.sourceId = -1;
    record.managerEarnings = 0.0;
    addFeedLine(game.state, "You received " + money(payout) +
                                " in box office earnings for directing and producing " + film.title);
  } else {
    double cut = 0.0;
    if (gross > film.budget) {
      cut = finiteOrZero(payout * state.managerCommission);
      payout -= cut;
    }
    record.payOut = payout;
    record.typeOfPayment = 0;
    record.sourceId = signedId(game.allManagers);
    record.managerEarnings = cut;
    addFeedLine(game.state,
                "You received a " + money(payout) + " payout for your investment in " + film.title);
  }
  game.allEquityPayouts.push_back(record);
}

void payBoxOfficeRoyalty(Game& game, const Film& film, double gross) {
  const GameState& state = game.state;
  double payout = finiteOrZero(film.royaltyRate / 100.0 * gross);
  double cut = 0.0;
  if (gross > film.budget) {
    cut = finiteOrZero(payout * state.agentCommission);
    payout -= cut;
  }
  RoyaltyPayout record{};
  record.id = film.filmId + 100;
  record.filmId = film.filmId;
  record.yearNumber = state.yearNumber;
  record.weekNumberForTracking = state.weekNumberForTracking + 1;
  record.payout = payout;
  record.typeOfPayment = 0;
  record.sourceId = signedId(game.allTalentAgents);
  record.agentEarnings = cut;
  record.totalDealGross = gross;
  record.syndicationYears = 0;
  record.syndicationName = "";
  game.allRoyaltyPayouts.push_back(record);
  addFeedLine(game.state, "You received a box office royalty of " + money(payout) + " for " + film.title +
                              " (" + money(gross) + " gross)");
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
