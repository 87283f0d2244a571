#include "money/ResidualReport.hpp"

#include "career/auditions/AuditionDetail.hpp"

namespace lumora {

PaymentReport residualReport(const Game& game) {
  std::vector<WeeklyEarnings> payments;
  for (const WeeklyEarnings& earning : game.allWeeklyEarnings)
    if (earning.residualsEarned > 0.0) payments.push_back(earning);
  sortWeeklyEarningsNewestFirst(payments);
  PaymentReport report;
  report.summary = paymentsSummary(
      "residuals", paymentTotals(payments, [](const WeeklyEarnings& e) { return e.residualsEarned; }));

  const auto films = firstFilmById(game.allFilmList);
  const std::int64_t now = game.state.weekNumberForTracking;
  for (const WeeklyEarnings& payment : payments) {
    PaymentRow row;
    row.title = payment.filmTitle;
    std::string kind;
    if (const auto it = films.find(payment.filmId); it != films.end()) {
      const Film& film = *it->second;
      if (film.typeOfFilm == kCommercial) {
        row.title = "Commercial";
      } else if (film.typeOfFilm == kTelevisionSeries) {
        kind = " | TV-Series";
        if (film.seasonNumber > 1) kind += " • Season " + std::to_string(film.seasonNumber);
      } else if (film.typeOfFilm == kFeatureFilm) {
        kind = " | Feature Film";
      }
    }
    row.subtitle = paymentWhenText(now, payment.weekNumberForTracking, payment.yearNumber) + kind;
    row.amount = paymentAmountText(payment.residualsEarned, payment.residualsEarned <= 999.0);
    report.rows.push_back(std::move(row));
  }
  return report;
}

}  // namespace lumora
