#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "state/Game.hpp"
#include "text/StyledText.hpp"

// The payment reports of the money tab: every royalty payout, and (ResidualReport.hpp) every
// residual payment, newest first under a sentence of the total, the titles paying, the number of
// payments and the largest. Figures only; nothing changes.

namespace lumora {

struct PaymentRow {
  std::string title;
  std::string subtitle;  // when, and what kind
  std::string amount;    // up to two fraction digits up to 999
};

// A long career pays thousands of times: the report keeps where each payment sits in the game's
// list, and a row's texts are made only when the row is asked for (as it comes into view).
struct PaymentReport {
  StyledText summary;
  std::vector<std::size_t> payments;  // positions in the game's list, in the rows' order
  std::function<PaymentRow(std::size_t position)> rowOf;

  std::size_t size() const { return payments.size(); }
  PaymentRow row(std::size_t i) const { return rowOf(payments[i]); }
};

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
// Over the payments at `positions` of `list`, in that order.
template <class Payment, class Amount>
PaymentTotals paymentTotals(const std::vector<Payment>& list, const std::vector<std::size_t>& positions,
                            Amount amount) {
  PaymentTotals totals;
  std::unordered_set<std::int64_t> titles;
  for (const std::size_t position : positions) {
    const Payment& payment = list[position];
    totals.total += amount(payment);
    totals.largest = std::max(totals.largest, amount(payment));
    titles.insert(payment.filmId);
  }
  totals.titles = titles.size();
  totals.payments = positions.size();
  return totals;
}

// The positions of `list`'s payments that `keep` accepts, largest weekNumberForTracking first;
// payments of one week keep their order.
template <class Payment, class Keep>
std::vector<std::size_t> newestPaymentsFirst(const std::vector<Payment>& list, Keep keep) {
  std::vector<std::size_t> positions;
  bool oldestFirst = true;
  auto week = [&list](std::size_t position) { return list[position].weekNumberForTracking; };
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (!keep(list[i])) continue;
    oldestFirst = oldestFirst && (positions.empty() || week(positions.back()) <= week(i));
    positions.push_back(i);
  }
  if (!oldestFirst) {
    std::stable_sort(positions.begin(), positions.end(),
                     [&week](std::size_t a, std::size_t b) { return week(a) > week(b); });
    return positions;
  }
  // A list paid week by week is oldest first: its weeks only need turning round, each week's
  // payments in their order, without sorting tens of thousands of them.
  std::vector<std::size_t> newest;
  newest.reserve(positions.size());
  for (std::size_t end = positions.size(); end > 0;) {
    std::size_t begin = end - 1;
    while (begin > 0 && week(positions[begin - 1]) == week(positions[end - 1])) --begin;
    newest.insert(newest.end(), positions.begin() + std::ptrdiff_t(begin),
                  positions.begin() + std::ptrdiff_t(end));
    end = begin;
  }
  return newest;
}

// "You have made $X in <what> from N different projects. Out of M payments, your largest payment
// was $Y ".
StyledText paymentsSummary(const std::string& what, const PaymentTotals& totals);

PaymentReport royaltyReport(const Game& game);

// The position of the first film of each id, for looking a row's title up once.
using FilmPositions = std::unordered_map<std::int64_t, std::size_t>;
FilmPositions firstFilmPositionById(const std::vector<Film>& films);
// The film `filmId` through such an index; none when it has none or the list changed since.
const Film* filmAt(const std::vector<Film>& films, const FilmPositions& positions, std::int64_t filmId);

}  // namespace lumora
