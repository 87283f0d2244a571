/*
 * Builds the residuals report: newestPaymentsFirst picks the positions of payments with residuals,
 * paymentTotals and paymentsSummary sum them, and rowOf turns one position into a screen row on
 * demand.
 */
#include "money/ResidualReport.hpp"

namespace lumora {

PaymentReport residualReport(const Game& game) {
  PaymentReport report;
  report.payments = newestPaymentsFirst(
      game.allWeeklyEarnings, [](const WeeklyEarnings& earning) { return earning.residualsEarned > 0.0; });
  report.summary =
      paymentsSummary("residuals", paymentTotals(game.allWeeklyEarnings, report.payments,
                                                 [](const WeeklyEarnings& e) { return e.residualsEarned; }));

  // rowOf keeps a reference to game and a filmId index built once, so each row finds its film
  // without a scan; a position past the earnings list yields an empty row, and a payment whose
  // film is not found keeps its own title with no kind.
  report.rowOf = [&game, films = firstFilmPositionById(game.allFilmList)](std::size_t position) {
    PaymentRow row;
    if (position >= game.allWeeklyEarnings.size()) return row;
    const WeeklyEarnings& payment = game.allWeeklyEarnings[position];
    row.title = payment.filmTitle;
    std::string kind;
    if (const Film* found = filmAt(game.allFilmList, films, payment.filmId)) {
      const Film& film = *found;
      if (film.typeOfFilm == kCommercial) {
        row.title = "Commercial";
      } else if (film.typeOfFilm == kTelevisionSeries) {
        kind = " | TV-Series";
        if (film.seasonNumber > 1) kind += " • Season " + std::to_string(film.seasonNumber);
      } else if (film.typeOfFilm == kFeatureFilm) {
        kind = " | Feature Film";
      }
    }
    row.subtitle =
        paymentWhenText(game.state.weekNumberForTracking, payment.weekNumberForTracking, payment.yearNumber) +
        kind;
    row.amount = paymentAmountText(payment.residualsEarned, payment.residualsEarned <= 999.0);
    return row;
  };
  return report;
}

}  // namespace lumora
