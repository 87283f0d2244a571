/*
 * Turns the game's royalty payouts into a report for the money tab. newestPaymentsFirst orders the
 * payouts' positions, and paymentTotals over those positions feeds the summary sentence. The rowOf
 * closure makes a row's title, when-and-kind subtitle and amount only when that row is asked for.
 * The closure holds the game by reference and an id index built once per report, so the game must
 * outlive the report; filmAt rechecks each index hit against the live film list.
 */
#include "money/RoyaltyReport.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "money/MoneyText.hpp"
#include "platform/foundation/Numbers.hpp"
#include "theme/Theme.hpp"
#include "week/SummaryFormat.hpp"

namespace lumora {

namespace {}  // namespace

// try_emplace never overwrites, so the first film of a repeated id wins: ids [7, 9, 7] index as 7
// -> 0 and 9 -> 1.
FilmPositions firstFilmPositionById(const std::vector<Film>& films) {
  FilmPositions byId;
  for (std::size_t i = 0; i < films.size(); ++i) byId.try_emplace(films[i].filmId, i);
  return byId;
}

// Gives null when the id is unindexed, when its position lies past the list's end, or when the
// film now at that position carries another id.
const Film* filmAt(const std::vector<Film>& films, const FilmPositions& positions, std::int64_t filmId) {
  const auto it = positions.find(filmId);
  if (it == positions.end() || it->second >= films.size() || films[it->second].filmId != filmId)
    return nullptr;
  return &films[it->second];
}

// A gap of 52 weeks still reads as "52 week(s) ago", 53 gives the year, and a negative gap
// (stamped after now) also gives the year. For example, now 120 and paid 117 gives "3 week(s)
// ago".
std::string paymentWhenText(std::int64_t now, std::int64_t paidWeek, std::int64_t paidYear) {
  const std::int64_t weeksAgo = now - paidWeek;
  if (weeksAgo == 0) return "Last week";
  if (weeksAgo > 52 || weeksAgo < 0) return std::to_string(paidYear);
  return std::to_string(weeksAgo) + " week(s) ago";
}

// A non-finite amount gives an empty string. Without cents the formatter keeps no fraction digits;
// with cents it always shows two.
std::string paymentAmountText(double amount, bool withCents) {
  if (!isFinite(amount)) return {};
  NumberFormatter formatter = moneyFormatter(withCents ? 2 : 0);
  if (withCents) formatter.setMinimumFractionDigits(2);
  return formatter.format(amount);
}

// Grey carries the connecting words, green the two amounts and yellow the two counts; the sentence
// ends in a space after the largest amount.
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
  PaymentReport report;
  report.payments = newestPaymentsFirst(game.allRoyaltyPayouts, [](const RoyaltyPayout&) { return true; });
  report.summary =
      paymentsSummary("royalties", paymentTotals(game.allRoyaltyPayouts, report.payments,
                                                 [](const RoyaltyPayout& p) { return p.payout; }));

  // The film index is captured by value once, so each row costs a hash lookup instead of a scan of
  // the film list.
  report.rowOf = [&game, films = firstFilmPositionById(game.allFilmList)](std::size_t position) {
    PaymentRow row;
    // A position past the payout list, which can happen if the list shrank after the report was
    // built, yields an empty row.
    if (position >= game.allRoyaltyPayouts.size()) return row;
    const RoyaltyPayout& payout = game.allRoyaltyPayouts[position];
    std::string kind;
    if (const Film* found = filmAt(game.allFilmList, films, payout.filmId)) {
      const Film& film = *found;
      // When the film is not found, both the title and the kind stay empty and only the when and
      // payment-type text remain. A season number below 2 shows as Season 1.
      row.title = film.typeOfFilm == kCommercial ? "Commercial" : film.title;
      if (film.typeOfFilm == kTelevisionSeries)
        kind = " | TV-Series • Season " + std::to_string(film.seasonNumber < 2 ? 1 : film.seasonNumber);
      else if (film.typeOfFilm == kFeatureFilm)
        kind = " | Feature Film";
    }
    // A typeOfPayment of 0 reads as Box Office; any other value reads as Syndication.
    row.subtitle =
        paymentWhenText(game.state.weekNumberForTracking, payout.weekNumberForTracking, payout.yearNumber) +
        kind + " " + (payout.typeOfPayment == 0 ? "Box Office" : "Syndication");
    // A row of exactly 999 keeps its cents, unlike the summary.
    row.amount = paymentAmountText(payout.payout, payout.payout <= 999.0);
    return row;
  };
  return report;
}

}  // namespace lumora
