/*
 * Builds the year-against-year career snapshot from the game's lists without changing the game.
 * careerSnapshot first copies the acted auditions, the weekly earnings and the acted releases of
 * this year and the year before into the snapshot. It then derives each figure from those copies,
 * and the box office and ratings lists, as a value paired with change text. The change text comes
 * from countChangeText for counts, and from percentChange followed by percentChangeText for
 * amounts. Money is formatted by snapshotMoneyText, and the large figures by the compact text
 * helpers.
 */
#include "career/auditions/CareerSnapshot.hpp"

#include <algorithm>
#include <iterator>
#include <limits>

#include "career/auditions/AuditionSorts.hpp"
#include "career/database/FilmDatabaseSorts.hpp"
#include "platform/foundation/Formatting.hpp"
#include "platform/foundation/Numbers.hpp"
#include "text/NumberText.hpp"
#include "week/SummaryFormat.hpp"

namespace lumora {

namespace {

// Copies the elements that pass `keep`, in their original order; an empty or fully rejected list
// gives an empty vector.
template <class R, class Keep>
std::vector<R> recordsWhere(const std::vector<R>& list, Keep keep) {
  std::vector<R> kept;
  std::copy_if(list.begin(), list.end(), std::back_inserter(kept), keep);
  return kept;
}

std::int64_t countOf(const auto& list) {
  return static_cast<std::int64_t>(list.size());
}

// Pairs the current count with the text of its difference: now 3 and before 2 give {3, "+1↑"};
// equal counts give an empty, toneless change.
SnapshotCount countAgainst(std::int64_t now, std::int64_t before) {
  return {now, countChangeText(now - before)};
}

// Counts only auditions at least at the booked stage whose work falls in `year`, so a role booked
// this year but worked next year is not counted.
std::int64_t bookedAndWorkedIn(const std::vector<Audition>& auditions, std::int64_t year) {
  return std::count_if(auditions.begin(), auditions.end(), [year](const Audition& audition) {
    return audition.funnelStage >= kStageBooked && audition.workYear == year;
  });
}

// The domestic opening weekends of a year, largest first: the first one's, or 0.
double biggestDomesticOpening(const std::vector<BoxOffice>& rows, std::int64_t year) {
  // Only rows with countryId 0 and the given year are kept; when none remain the result is 0.0,
  // which percentChange then treats as "nothing before".
  std::vector<BoxOffice> opened =
      recordsWhere(rows, [year](const BoxOffice& row) { return row.countryId == 0 && row.year == year; });
  sortBoxOfficeByOpeningWeekend(opened);
  return opened.empty() ? 0.0 : opened.front().openingWeekend;
}

// Takes the largest first premiereViews entry among the year's seasons; `any` lets the first
// qualifying season set the value even below 0. Seasons with no premiere views are skipped, and
// the result is 0.0 when none qualify.
double biggestPremiereOf(const std::vector<Ratings>& seasons, std::int64_t year) {
  double biggest = 0.0;
  bool any = false;
  for (const Ratings& season : seasons) {
    if (season.year != year || season.premiereViews.empty()) continue;
    if (!any || season.premiereViews.front() > biggest) biggest = season.premiereViews.front();
    any = true;
  }
  return biggest;
}

}  // namespace

// to_string already carries the minus sign, so -4 gives "-4↓"; a change of 0 returns the default:
// empty text, tone None.
ChangeText countChangeText(std::int64_t change) {
  if (change >= 1) return {"+" + std::to_string(change) + "↑", ChangeTone::Rise};
  if (change < 0) return {std::to_string(change) + "↓", ChangeTone::Fall};
  return {};
}

// The sign test uses the unrounded percent, so 0.4 gives "+0%" with a Rise tone, while -0.4 cuts
// to 0 and gives "0%" with a Fall tone.
ChangeText percentChangeText(double percent) {
  const std::int64_t whole = toInt64Saturating(percent);
  if (percent > 0.0) return {"+" + std::to_string(whole) + "%", ChangeTone::Rise};
  if (percent < 0.0) return {std::to_string(whole) + "%", ChangeTone::Fall};
  return {};
}

// Example: now 150 and before 100 give 50. A zero or negative `before` gives 0, so no change is
// shown.
double percentChange(double now, double before) {
  return before > 0.0 ? (now - before) / before * 100.0 : 0.0;
}

// With no minimum fraction digits, trailing zeros are dropped; an amount of exactly 999 still
// allows two fraction digits.
std::string snapshotMoneyText(double amount) {
  NumberFormatter money(NumberFormatter::Style::Currency);
  money.setMinimumFractionDigits(0);
  money.setMaximumFractionDigits(amount > 999.0 ? 0 : 2);
  return money.format(amount);
}

CareerSnapshot careerSnapshot(const Game& game) {
  const std::int64_t year = game.state.yearNumber;
  // At the smallest int64 year, subtracting 1 would overflow, so last year is taken equal to this
  // year there.
  const std::int64_t lastYear = year == std::numeric_limits<std::int64_t>::min() ? year : year - 1;
  CareerSnapshot snapshot;

  // Builds a filter per submission year; only auditions with didAct of 1 or more count as
  // submissions.
  auto actedIn = [](std::int64_t submitted) {
    return [submitted](const Audition& a) { return a.didAct >= 1 && a.submittedYear == submitted; };
  };
  snapshot.allAuditionsThisYear = recordsWhere(game.allAuditionList, actedIn(year));
  snapshot.allAuditionsLastYear = recordsWhere(game.allAuditionList, actedIn(lastYear));
  auto paidIn = [](std::int64_t paid) {
    return [paid](const WeeklyEarnings& e) { return e.yearNumber == paid; };
  };
  snapshot.allWeeklyEarningsThisYear = recordsWhere(game.allWeeklyEarnings, paidIn(year));
  snapshot.allWeeklyEarningsLastYear = recordsWhere(game.allWeeklyEarnings, paidIn(lastYear));
  auto releasedIn = [](std::int64_t released) {
    return [released](const Film& f) { return f.didAct >= 1 && f.yearReleased == released; };
  };
  snapshot.allFilmsReleasedThisYear = recordsWhere(game.allFilmList, releasedIn(year));
  snapshot.allFilmsReleasedLastYear = recordsWhere(game.allFilmList, releasedIn(lastYear));

  const std::int64_t submitted = countOf(snapshot.allAuditionsThisYear);
  const std::int64_t booked = bookedAndWorkedIn(snapshot.allAuditionsThisYear, year);
  const std::int64_t bookedLastYear = bookedAndWorkedIn(snapshot.allAuditionsLastYear, lastYear);
  // The ratio divides this year's bookings (worked this year) by every acted submission: 3 of 8
  // gives "Booking Ratio: 37.5%". A zero count shows "-" and avoids the division.
  snapshot.bookingRatioText =
      submitted == 0
          ? "Booking Ratio: -"
          : "Booking Ratio: " +
                fixedPointText(100.0 * static_cast<double>(booked) / static_cast<double>(submitted), 1) + "%";
  snapshot.submissions = countAgainst(submitted, countOf(snapshot.allAuditionsLastYear));
  snapshot.bookings = countAgainst(booked, bookedLastYear);

  // Pay is the session fee plus the buyout; residuals are summed apart so each gets its own change
  // text.
  auto paySum = [](const std::vector<WeeklyEarnings>& earnings) {
    double sum = 0.0;
    for (const WeeklyEarnings& e : earnings) sum += e.sessionEarned + e.buyoutEarned;
    return sum;
  };
  auto residualSum = [](const std::vector<WeeklyEarnings>& earnings) {
    double sum = 0.0;
    for (const WeeklyEarnings& e : earnings) sum += e.residualsEarned;
    return sum;
  };
  const double pay = paySum(snapshot.allWeeklyEarningsThisYear);
  snapshot.pay = {percentChangeText(percentChange(pay, paySum(snapshot.allWeeklyEarningsLastYear))),
                  snapshotMoneyText(pay)};
  const double residuals = residualSum(snapshot.allWeeklyEarningsThisYear);
  snapshot.residuals = {
      percentChangeText(percentChange(residuals, residualSum(snapshot.allWeeklyEarningsLastYear))),
      snapshotMoneyText(residuals)};

  // Only this year's auditions at least at the wrapped stage compete; the first one after
  // sortAuditionsByPerformanceRating names bestPerformanceTitle, which stays empty when none
  // wrapped.
  std::vector<Audition> wrapped = recordsWhere(
      snapshot.allAuditionsThisYear, [](const Audition& a) { return a.funnelStage >= kStageWrapped; });
  sortAuditionsByPerformanceRating(wrapped);
  if (!wrapped.empty()) snapshot.bestPerformanceTitle = wrapped.front().title;

  snapshot.releases =
      countAgainst(countOf(snapshot.allFilmsReleasedThisYear), countOf(snapshot.allFilmsReleasedLastYear));
  // The fan count is the running total, not a figure for the year.
  snapshot.fansText = decimalText(game.state.totalFans);

  // The field appears once any box office exists, even with none this year: an opening of 0
  // against last year's 200,000 then shows "-100%".
  if (!game.allBoxOfficeList.empty()) {
    const double opening = biggestDomesticOpening(game.allBoxOfficeList, year);
    snapshot.biggestOpeningWeekend = SnapshotAmount{
        percentChangeText(percentChange(opening, biggestDomesticOpening(game.allBoxOfficeList, lastYear))),
        compactCurrencyText(toInt64Saturating(opening))};
  }
  // Same rule as the opening weekend: present whenever any ratings exist, with 0 for a year
  // without premieres.
  if (!game.allRatings.empty()) {
    const double premiere = biggestPremiereOf(game.allRatings, year);
    snapshot.biggestPremiere = SnapshotAmount{
        percentChangeText(percentChange(premiere, biggestPremiereOf(game.allRatings, lastYear))),
        compactCountText(toInt64Saturating(premiere))};
  }
  return snapshot;
}

}  // namespace lumora
