/*
 * Values what the actor owns and turns the save's lists into the rich list's figures and the
 * profile's statistics. netWorthParts prices homes, vehicles and stakes through
 * propertyValueToday, vehicleValue and isAngelStake, and checkNetWorth swaps its total into the
 * stored snapshot. The text functions format those figures. careerStatistics indexes films and
 * box-office rows by filmId, then derives each statistic in its own pass, and
 * careerStatisticsLines turns the result into headed lines, adding the optional ones only when
 * their statistic exists.
 */
#include "money/NetWorth.hpp"

#include <cmath>
#include <cstdlib>
#include <unordered_map>

#include "career/database/FilmDatabaseSorts.hpp"
#include "money/MoneyText.hpp"
#include "money/TitleLists.hpp"
#include "platform/foundation/Numbers.hpp"

namespace lumora {

namespace {

// An empty group averages to 0 rather than 0/0, which would be NaN and so print as an empty money
// text.
double averageOf(double total, std::int64_t count) {
  return count == 0 ? 0.0 : total / static_cast<double>(count);
}

}  // namespace

double propertyValueToday(const Property& home, double realEstateIndex) {
  // The index moves are added, not multiplied: a home bought for 500,000 at index 1.2 is worth
  // 500,000 × (1.5 − 1.2 + 1) = 650,000 at index 1.5, and less than its price once the index drops
  // under the purchase one.
  return home.pricePaid * (realEstateIndex - home.realEstateIndex + 1.0);
}

double vehicleValue(const Transportation& vehicle, std::int64_t yearNumber) {
  // The years as reals: a damaged purchase year cannot take the subtraction past the 64-bit range.
  const double years = static_cast<double>(yearNumber) - static_cast<double>(vehicle.yearPurchased);
  // Straight-line loss of 2.5 % a year: 40,000 bought in year 3 is worth 40,000 − 4 × 1,000 =
  // 36,000 in year 7, and passes 0 after 40 years.
  return vehicle.pricePaid + years * -0.025 * vehicle.pricePaid;
}

bool isAngelStake(const Audition& audition) {
  // Only a title the actor did not act in, with isPrincipal 0 or 1, counts; a studio title (2) or
  // any higher value is left out.
  return audition.didAct == 0 && audition.isPrincipal < 2;
}

NetWorthParts netWorthParts(const Game& game) {
  const GameState& state = game.state;
  NetWorthParts parts;
  for (const Property& home : game.allPropertyList) {
    parts.property += propertyValueToday(home, state.realEstateIndex);
    parts.propertyPaid += home.pricePaid;
  }
  for (const Transportation& vehicle : game.allTransportationOwnedList) {
    parts.vehicles += vehicleValue(vehicle, state.yearNumber);
    parts.vehiclesPaid += vehicle.pricePaid;
  }
  for (const Audition& audition : game.allAuditionList)
    if (isAngelStake(audition)) parts.stakes += audition.equityDollarsInvested;
  parts.cash = state.totalCashAvailable;
  return parts;
}

double realTimeNetWorth(const Game& game) {
  return netWorthParts(game).total();
}

NetWorthCheck checkNetWorth(Game& game) {
  NetWorthCheck check;
  check.netWorth = realTimeNetWorth(game);
  // The snapshot is read before it is overwritten on the next line, so the change is against the
  // previous look: 1,200,000 then and 1,500,000 now gives +300,000.
  const double previous = game.state.netWorthSinceLastChecked;
  game.state.netWorthSinceLastChecked = check.netWorth;
  check.change = check.netWorth - previous;
  return check;
}

std::string richListMoneyText(double amount) {
  // The negated comparison refuses NaN along with negatives.
  if (!(amount >= 0.0)) return "";
  if (amount < 1'000.0) return moneyFormatter(0).format(amount);
  NumberFormatter formatter = moneyFormatter(1);
  struct Band {
    double unit;
    const char* letter;
  };
  static constexpr Band kBands[] = {{1e3, "K"}, {1e6, "M"}, {1e9, "B"}, {1e12, "T"}};
  for (const Band& band : kBands)
    if (amount < band.unit * 1'000.0) return formatter.format(amount / band.unit) + band.letter;
  return "";
}

std::string richListChangeText(double change) {
  if (!isFinite(change)) return "";
  // Small changes keep their sign from the formatter; larger ones go through std::abs, so −250,000
  // and +250,000 both read as 250 in the locale's currency followed by "K".
  if (std::abs(change) < 1'000.0) return moneyFormatter(0).format(change);
  return richListMoneyText(std::abs(change));
}

std::string fameGradeText(std::int64_t fameLevel) {
  static constexpr const char* kGrades[] = {"D", "D+", "C-", "C", "C+", "B-", "B", "B+", "A-"};
  // Every level up to 10, negatives included, is "D"; from 11 the table is indexed by (level − 1)
  // / 10, so 11 to 20 give "D+" and 81 to 90 "A-".
  if (fameLevel <= 10) return "D";
  if (fameLevel <= 90) return kGrades[(fameLevel - 1) / 10];
  return fameLevel <= 95 ? "A" : "A+";
}

std::string richListDateText(std::int64_t weekNumber, std::int64_t yearNumber) {
  struct Month {
    std::int64_t lastWeek;
    const char* number;
  };
  static constexpr Month kMonths[] = {{5, "1"},  {9, "2"},  {13, "3"}, {17, "4"},  {21, "5"},  {25, "6"},
                                      {29, "7"}, {33, "8"}, {37, "9"}, {43, "10"}, {47, "11"}, {52, "12"}};
  std::string month;
  if (weekNumber >= 1)
    for (const Month& m : kMonths)
      if (weekNumber <= m.lastWeek) {
        month = m.number;
        break;
      }
  // The day comes from the week's place in a cycle of five: week 7 is 2 in the cycle, day 14; a
  // multiple of five reads as day 1.
  const std::int64_t day = weekNumber % 5 == 0 ? 1 : (weekNumber % 5) * 7;
  return month + "/" + std::to_string(day) + "/" + std::to_string(yearNumber);
}

CareerStatistics careerStatistics(const Game& game, const std::string& regionCode) {
  const GameState& state = game.state;
  CareerStatistics stats;
  stats.age = state.ageCount;
  stats.philanthropy = state.philanthropyBonus;

  // Each title's first film, and the gross of all its territories.
  std::unordered_map<std::int64_t, const Film*> firstFilm;
  // try_emplace keeps the first film seen for each filmId, so a later film with the same id never
  // replaces it.
  for (const Film& film : game.allFilmList) firstFilm.try_emplace(film.filmId, &film);
  std::unordered_map<std::int64_t, double> grossOfFilm;
  std::unordered_map<std::int64_t, const BoxOffice*> firstRowOfFilm;
  std::vector<BoxOffice> domestic;
  for (const BoxOffice& row : game.allBoxOfficeList) {
    // Every territory's gross adds up under the title's filmId, only the first row is kept (for
    // the directorial debut's earnings), and only countryId 0 rows are copied as domestic.
    grossOfFilm[row.filmId] += row.totalGross;
    firstRowOfFilm.try_emplace(row.filmId, &row);
    if (row.countryId == 0) domestic.push_back(row);
  }

  sortBoxOfficeByOpeningWeekend(domestic);
  if (!domestic.empty())
    stats.bestDomesticOpening = {domestic.front().openingWeekend, domestic.front().title};
  for (const BoxOffice& row : domestic) {
    const auto film = firstFilm.find(row.filmId);
    // A domestic row with no film, or whose first film has didAct other than 1, counts nowhere;
    // roles other than "Lead" and "Support" count only toward the domestic total.
    if (film == firstFilm.end() || film->second->didAct != 1) continue;
    ++stats.domesticCount;
    stats.domesticTotal += row.totalGross;
    if (film->second->role == "Lead") {
      ++stats.leadCount;
      stats.leadTotal += row.totalGross;
    } else if (film->second->role == "Support") {
      ++stats.supportCount;
      stats.supportTotal += row.totalGross;
    }
  }
  stats.domesticAverage = averageOf(stats.domesticTotal, stats.domesticCount);
  stats.leadAverage = averageOf(stats.leadTotal, stats.leadCount);
  stats.supportAverage = averageOf(stats.supportTotal, stats.supportCount);

  // The lowest starts at 1,000,000,000, so a gross of that much or more never becomes the lowest;
  // hasLowest keeps lowestGrossing empty when nothing came under it.
  TitledAmount lowest{1'000'000'000.0, ""};
  bool hasLowest = false;
  for (const Film& film : game.allFilmList) {
    if (film.didAct != 1 || film.typeOfFilm != kFeatureFilm ||
        film.weekReleased >= state.weekNumberForTracking || film.isPrincipal != 1)
      continue;
    const auto gross = grossOfFilm.find(film.filmId);
    if (gross == grossOfFilm.end()) continue;
    if (gross->second > stats.highestGrossing.amount) stats.highestGrossing = {gross->second, film.title};
    if (gross->second < lowest.amount) {
      lowest = {gross->second, film.title};
      hasLowest = true;
    }
  }
  if (hasLowest) stats.lowestGrossing = lowest;

  for (const Ratings& season : game.allRatings)
    if (!season.premiereViews.empty() && season.premiereViews.front() > stats.bestPremiere.amount)
      stats.bestPremiere = {season.premiereViews.front(), season.title};

  std::vector<Film> laterSeasons;
  for (const Film& film : game.allFilmList)
    if (film.seasonNumber > 1) laterSeasons.push_back(film);
  sortFilmsBySeasonNumber(laterSeasons);
  if (!laterSeasons.empty()) {
    stats.mostSeasons = laterSeasons.front().seasonNumber;
    stats.mostSeasonsTitle = laterSeasons.front().title;
  }

  for (const Audition& audition : game.allAuditionList) {
    if (audition.funnelStage != kStageWrapped || audition.didAct != 1) continue;
    if (audition.isPrincipal == 1) ++stats.principalRoles;
    if (audition.isPrincipal == 0) ++stats.backgroundRoles;
  }
  for (const Film& film : game.allFilmList)
    if (film.didAct == 1) ++stats.totalCredits;

  // The debut is the first directed feature in list order; the loop stops there even when it has
  // no box-office row, leaving debut empty.
  for (const Film& film : game.allFilmList) {
    if (film.isPrincipal != 2 || film.typeOfFilm != kFeatureFilm) continue;
    const auto row = firstRowOfFilm.find(film.filmId);
    if (row != firstRowOfFilm.end())
      stats.debut = DirectorialDebut{film.title, film.yearReleased, row->second->totalGross};
    break;
  }

  stats.residence = localizedCountryName(regionCode).value_or("");
  return stats;
}

std::vector<StatisticLine> careerStatisticsLines(const CareerStatistics& s) {
  auto titled = [](const std::string& title) { return title.empty() ? std::string() : " (" + title + ")"; };
  std::vector<StatisticLine> lines = {
      {"Age ", "\t" + std::to_string(s.age)},
      {"\n\nSource of Wealth ", "\tMovies"},
      {"\n\nSelf-Made Score ", "\t8"},
      {"\n\nPhilanthropy ", "\t " + wholeCompactMoneyText(s.philanthropy)},
      {"\n\n#1 Weekend (Domestic) ",
       "\t " + wholeCompactMoneyText(s.bestDomesticOpening.amount) + titled(s.bestDomesticOpening.title)},
      {"\n\nDomestic Gross (Total) ", "\t " + wholeCompactMoneyText(s.domesticTotal)},
      {"\n\nDomestic Gross per Film (Avg) ", "\t " + wholeCompactMoneyText(s.domesticAverage)},
      {"\n\nDomestic Gross as Lead (Avg) ",
       "\t " + wholeCompactMoneyText(s.leadAverage) + " (" + wholeCompactMoneyText(s.leadTotal) + " total)"},
      {"\n\nDomestic Gross as Support (Avg) ", "\t " + wholeCompactMoneyText(s.supportAverage) + " (" +
                                                   wholeCompactMoneyText(s.supportTotal) + " total)"},
  };
  if (s.highestGrossing.amount > 0.0)
    lines.push_back(
        {"\n\nHighest Grossing Film (Principal) ",
         "\t " + wholeCompactMoneyText(s.highestGrossing.amount) + " (" + s.highestGrossing.title + ")"});
  if (s.lowestGrossing)
    lines.push_back(
        {"\n\nLowest Grossing Film (Principal) ",
         "\t " + wholeCompactMoneyText(s.lowestGrossing->amount) + " " + s.lowestGrossing->title});
  const double premiere = s.bestPremiere.amount;
  const std::string premiereText =
      premiere == 0.0 ? "0" : (isFinite(premiere) ? compactCountText(toInt64Saturating(premiere)) : "");
  lines.push_back({"\n\n#1 Television Premiere ", "\t " + premiereText + titled(s.bestPremiere.title)});
  lines.push_back({"\n\nMost Seasons ", "\t " + std::to_string(s.mostSeasons) + titled(s.mostSeasonsTitle)});
  lines.push_back({"\n\nPrincipal Roles ", "\t " + std::to_string(s.principalRoles) + " (" +
                                               std::to_string(s.backgroundRoles) + " background)"});
  lines.push_back({"\n\nTotal Credits ", "\t " + std::to_string(s.totalCredits)});
  if (s.debut) {
    lines.push_back(
        {"\n\nDirectorial Debut ", "\t " + s.debut->title + " " + std::to_string(s.debut->yearReleased)});
    lines.push_back({"\n\nDirectorial Debut Earnings", "\t " + wholeCompactMoneyText(s.debut->earnings)});
  }
  lines.push_back({"\n\nResidence ", "\t " + s.residence});
  return lines;
}

}  // namespace lumora
