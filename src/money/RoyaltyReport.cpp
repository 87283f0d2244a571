#include "money/RoyaltyReport.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "money/MoneyText.hpp"
#include "theme/Theme.hpp"
#include "week/SummaryFormat.hpp"

namespace lumora {

namespace {}  // namespace

std::unordered_map<std::int64_t, const Film*> firstFilmById(const std::vector<Film>& films) {
  std::unordered_map<std::int64_t, const Film*> byId;
  for (const Film& film : films) byId.try_emplace(film.filmId, &film);
  return byId;
}

void sortRoyaltyPayoutsNewestFirst(std::vector<RoyaltyPayout>& payouts) {
  std::stable_sort(payouts.begin(), payouts.end(), [](const RoyaltyPayout& a, const RoyaltyPayout& b) {
    return a.weekNumberForTracking > b.weekNumberForTracking;
  });
}

std::string paymentWhenText(std::int64_t now, std::int64_t paidWeek, std::int64_t paidYear) {
  const std::int64_t weeksAgo = now - paidWeek;
  if (weeksAgo == 0) return "Last week";
  if (weeksAgo > 52 || weeksAgo < 0) return std::to_string(paidYear);
  return std::to_string(weeksAgo) + " week(s) ago";
}

std::string paymentAmountText(double amount, bool withCents) {
  if (!std::isfinite(amount)) return {};
  NumberFormatter formatter = moneyFormatter(withCents ? 2 : 0);
  if (withCents) formatter.setMinimumFractionDigits(2);
  return formatter.format(amount);
}

StyledText paymentsSummary(const std::string& what, const PaymentTotals& totals) {
  const Ink grey = palette::standardGrey;
  // Amounts below 999 keep their cents; no payment at all reads with cents too.
  auto amount = [&totals](double value) {
    return paymentAmountText(value, totals.payments == 0 || value < 999.0);
  };
  StyledText text;
  text.append("You have made ", Face::DemiBold, TextSize::Footnote, grey);
  text.append(amount(totals.total) + " ", Face::DemiBold, TextSize::Footnote, palette::greenPaletteUI);
  text.append("in " + what + " from ", Face::DemiBold, TextSize::Footnote, grey);
  text.append(std::to_string(totals.titles) + " ", Face::DemiBold, TextSize::Footnote, palette::yellowUI);
  text.append("different projects. Out of ", Face::DemiBold, TextSize::Footnote, grey);
  text.append(std::to_string(totals.payments) + " ", Face::DemiBold, TextSize::Footnote, palette::yellowUI);
  text.append("payments, your largest payment was ", Face::DemiBold, TextSize::Footnote, grey);
  text.append(amount(totals.largest) + " ", Face::DemiBold, TextSize::Footnote, palette::greenPaletteUI);
  return text;
}

PaymentReport royaltyReport(const Game& game) {
  std::vector<RoyaltyPayout> payouts = game.allRoyaltyPayouts;
  sortRoyaltyPayoutsNewestFirst(payouts);
  PaymentReport report;
  report.summary =
      paymentsSummary("royalties", paymentTotals(payouts, [](const RoyaltyPayout& p) { return p.payout; }));

  const auto films = firstFilmById(game.allFilmList);
  const std::int64_t now = game.state.weekNumberForTracking;
  for (const RoyaltyPayout& payout : payouts) {
    PaymentRow row;
    std::string kind;
    if (const auto it = films.find(payout.filmId); it != films.end()) {
      const Film& film = *it->second;
      row.title = film.typeOfFilm == kCommercial ? "Commercial" : film.title;
      if (film.typeOfFilm == kTelevisionSeries)
        kind = " | TV-Series • Season " + std::to_string(film.seasonNumber < 2 ? 1 : film.seasonNumber);
      else if (film.typeOfFilm == kFeatureFilm)
        kind = " | Feature Film";
    }
    row.subtitle = paymentWhenText(now, payout.weekNumberForTracking, payout.yearNumber) + kind + " " +
                   (payout.typeOfPayment == 0 ? "Box Office" : "Syndication");
    // A row of exactly 999 keeps its cents, unlike the summary.
    row.amount = paymentAmountText(payout.payout, payout.payout <= 999.0);
    report.rows.push_back(std::move(row));
  }
  return report;
}

}  // namespace lumora
