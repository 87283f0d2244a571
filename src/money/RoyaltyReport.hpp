#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "state/Game.hpp"
#include "ui/common/StyledText.hpp"

// The payment reports of the money tab: every royalty payout, and (ResidualReport.hpp) every
// residual payment, newest first under a sentence of the total, the titles paying, the number of
// payments and the largest. Figures only; nothing changes.

namespace lumora {

struct PaymentRow {
  std::string title;
  std::string subtitle;  // when, and what kind
  std::string amount;    // up to two fraction digits up to 999
};

struct PaymentReport {
  StyledText summary;
  std::vector<PaymentRow> rows;
};

// By weekNumberForTracking, largest first; payouts of one week keep their order.
void sortRoyaltyPayoutsNewestFirst(std::vector<RoyaltyPayout>& payouts);

// "Last week" for a payment of the current week, "3 week(s) ago" within a year, else the year
// it was paid (a payment stamped later than now too).
std::string paymentWhenText(std::int64_t now, std::int64_t paidWeek, std::int64_t paidYear);
// An amount as currency with its cents ("$0.50"), or in whole units.
std::string paymentAmountText(double amount, bool withCents);
// The sentence's figures over a report's payments.
struct PaymentTotals {
  double total = 0.0;
  double largest = 0.0;  // 0 with no payment
  std::size_t titles = 0;
  std::size_t payments = 0;
};
template <class Payment, class Amount>
PaymentTotals paymentTotals(const std::vector<Payment>& payments, Amount amount) {
  PaymentTotals totals;
  std::unordered_set<std::int64_t> titles;
  for (const Payment& payment : payments) {
    totals.total += amount(payment);
    totals.largest = std::max(totals.largest, amount(payment));
    titles.insert(payment.filmId);
  }
  totals.titles = titles.size();
  totals.payments = payments.size();
  return totals;
}

// "You have made $X in <what> from N different projects. Out of M payments, your largest payment
// was $Y ".
StyledText paymentsSummary(const std::string& what, const PaymentTotals& totals);

PaymentReport royaltyReport(const Game& game);

// The first film of each id, for looking a row's title up once.
std::unordered_map<std::int64_t, const Film*> firstFilmById(const std::vector<Film>& films);

}  // namespace lumora
