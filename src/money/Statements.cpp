/*
 * Computes the money screens' figures from the game's lists without writing to them. balanceSheet
 * adds up the weekly expense lines, this year's income and the owned assets taken from
 * netWorthParts. expenseRows shapes the weekly line items into sorted rows, and
 * weeklyLineItemsTotal sums them. salesReport gathers one entry per title with its box-office or
 * syndication figures, and salesRow turns an entry into its texts only when the row is shown.
 */
#include "money/Statements.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "money/MoneyText.hpp"
#include "money/NetWorth.hpp"
#include "platform/foundation/Numbers.hpp"
#include "platform/foundation/TextTransforms.hpp"

namespace lumora {

namespace {

// A title's details line: its year, its first genre (none when it has no genre) and budget.
std::string salesDetails(const SalesEntry& entry) {
  return std::to_string(entry.yearReleased) + " | " + entry.genre +
         "\nBudget: " + wholeCompactMoneyText(entry.budget);
}

SalesEntry salesEntry(const Film& film) {
  SalesEntry entry;
  entry.title = film.title;
  entry.yearReleased = film.yearReleased;
  if (!film.genres.empty()) entry.genre = film.genres.front();
  entry.budget = film.budget;
  return entry;
}

// The years and worth of a title's syndication, read only at positions its lists hold (a
// damaged save may hold an index past them or lists of different lengths).
void addSyndication(const Syndication& deal, std::int64_t& years, std::int64_t& worth) {
  const std::int64_t won = deal.networkIndexWon;
  // The won network's years and offer count only for an accepted deal whose index is not negative;
  // otherwise years and worth keep the values they came in with.
  if (deal.didAcceptOffer && won >= 0) {
    const auto at = static_cast<std::size_t>(won);
    if (at < deal.networkYears.size()) years = deal.networkYears[at];
    if (at < deal.networkOffers.size()) worth = deal.networkOffers[at];
  }
  // Signed offers pair with signed years up to the shorter list, so extra entries in the longer
  // list are ignored. Saturating adds keep a huge total at the int64 limit instead of overflowing.
  const std::size_t signedDeals = std::min(deal.networkOfferSigned.size(), deal.networkYearSigned.size());
  for (std::size_t i = 0; i < signedDeals; ++i) {
    worth = addSaturating(worth, deal.networkOfferSigned[i]);
    years = addSaturating(years, deal.networkYearSigned[i]);
  }
}

}  // namespace

// The negated test also catches NaN. For example, value 120 and paid 100 gives (120 - 100) / 120 *
// 100 = 16.67. An infinite paid amount gives 0 through finiteOrZero.
double changeAgainstValue(double value, double paid) {
  if (!(value > 0.0)) return 0.0;
  const double change = (value - paid) / value * 100.0;
  return finiteOrZero(change);
}

// NaN fails both tests and so reads as empty, like 0.
std::string changePercentText(double change) {
  if (change > 0.0) return "+" + fixedPointText(change, 1) + "%";
  if (change < 0.0) return fixedPointText(change, 1) + "%";
  return "";
}

BalanceSheet balanceSheet(const Game& game) {
  const GameState& state = game.state;
  BalanceSheet sheet;
  // Weekly lines of every year are summed, not just this year's; category 1 and any unknown code
  // fall to the default case and are left out.
  for (const WeeklyLineItem& item : game.allWeeklyLineItems) {
    switch (item.category) {
      case 0:
        sheet.lifestyle += item.amount;
        break;
      case 2:
        sheet.insurance += item.amount;
        break;
      case 3:
        sheet.propertyTax += item.amount;
        break;
      case 4:
        sheet.payroll += item.amount;
        break;
      case 5:
        sheet.security += item.amount;
        break;
      default:
        break;  // union dues and unknown codes have no label
    }
  }
  // Only courses started in the current year count; the sum saturates at the int64 limit.
  for (const ActingClass& course : game.allActingClassList)
    if (course.yearStarted == state.yearNumber) sheet.acting = addSaturating(sheet.acting, course.cost);

  for (const WeeklyEarnings& pay : game.allWeeklyEarnings) {
    if (pay.yearNumber != state.yearNumber) continue;
    sheet.session += pay.sessionEarned;
    sheet.buyout += pay.buyoutEarned;
    // Negative residual weeks are skipped, so a clawback never lowers the income shown.
    if (pay.residualsEarned > 0.0) sheet.residuals += pay.residualsEarned;
  }
  for (const Endorsement& deal : game.allEndorsements)
    if (deal.weeksRemaining > 0) sheet.endorsements += deal.weeklyPay;
  for (const RoyaltyPayout& payout : game.allRoyaltyPayouts)
    if (payout.yearNumber == state.yearNumber) sheet.royalties += payout.payout;

  const NetWorthParts parts = netWorthParts(game);
  sheet.property = parts.property;
  sheet.propertyChange = changeAgainstValue(parts.property, parts.propertyPaid);
  sheet.angelInvested = parts.stakes;
  // Returns are summed over every year while stakes are at cost. The change is measured against
  // the returns: invested 100 and returned 150 gives (150 - 100) / 150, about 33.3%, and with no
  // returns it is 0.
  for (const EquityPayout& payout : game.allEquityPayouts) sheet.angelReturned += payout.payOut;
  sheet.angelChange = changeAgainstValue(sheet.angelReturned, sheet.angelInvested);
  sheet.garage = parts.vehicles;
  sheet.garageChange = changeAgainstValue(parts.vehicles, parts.vehiclesPaid);
  sheet.netWorth = parts.vehicles + parts.cash + (parts.property + parts.stakes);
  return sheet;
}

// Lines of categories 0 and 1 are kept only when isExpense is set, while payroll lines are kept
// whatever their flag. yearNumber is stamped only on the two summed rows.
std::vector<WeeklyLineItem> expenseRows(const std::vector<WeeklyLineItem>& items, std::int64_t yearNumber) {
  std::vector<WeeklyLineItem> rows;
  for (const WeeklyLineItem& item : items)
    if ((item.category < 2 && item.isExpense) || item.category == kPayrollLineCategory) rows.push_back(item);
  auto addGroup = [&](std::int64_t category, const char* title) {
    bool any = false;
    double sum = 0.0;
    for (const WeeklyLineItem& item : items)
      if (item.category == category) {
        any = true;
        sum += item.amount;
      }
    // A group gets a row only when some line has its category, and its lines are summed whatever
    // their isExpense: insurance lines of 50 and 30 become one "Insurance" row of 80.
    if (any)
      rows.push_back(WeeklyLineItem{.category = category,
                                    .title = title,
                                    .amount = sum,
                                    .year = yearNumber,
                                    .isExpense = true,
                                    .typeOfExpense = 0,
                                    .energyBoost = 0});
  };
  addGroup(2, "Insurance");
  addGroup(3, "Property Tax");
  // Only the first security line becomes a row; any later security lines are not listed, though
  // balanceSheet still counts them.
  const auto security = std::find_if(items.begin(), items.end(), [](const WeeklyLineItem& item) {
    return item.category == kSecurityLineCategory;
  });
  if (security != items.end()) rows.push_back(*security);
  // Stable, so rows of equal amount keep the order they were added: kept lines first, then
  // Insurance, Property Tax and security.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const WeeklyLineItem& a, const WeeklyLineItem& b) { return a.amount > b.amount; });
  return rows;
}

double weeklyLineItemsTotal(const std::vector<WeeklyLineItem>& items) {
  double total = 0.0;
  for (const WeeklyLineItem& item : items) total += item.amount;
  return total;
}

// For example, 5,432 gives 5.432 with one digit, "5.4K"; 123,456 divides as integers to 123,
// "123K"; 2,500,000 gives "2M".
std::string salesAmountText(double amount) {
  if (!isFinite(amount) || amount < 0.0) return "";
  if (amount < 1'000.0) return moneyFormatter(0).format(amount);
  const std::int64_t whole = toInt64Saturating(amount);
  if (whole < 10'000) return moneyFormatter(1).format(static_cast<double>(whole) / 1'000.0) + "K";
  NumberFormatter formatter = moneyFormatter(0);
  if (whole < 1'000'000) return formatter.format(whole / 1'000) + "K";
  if (whole < 1'000'000'000) return formatter.format(whole / 1'000'000) + "M";
  if (whole < 1'000'000'000'000) return formatter.format(whole / 1'000'000'000) + "B";
  return "";
}

SalesReport salesReport(const Game& game, std::int64_t mode) {
  SalesReport report;
  report.mode = mode;
  std::vector<const Film*> films;
  // Box office lists only feature films whose release week is before the current week, so this
  // week's releases are not yet shown.
  if (mode == kSalesBoxOffice) {
    for (const Film& film : game.allFilmList)
      if (film.typeOfFilm == kFeatureFilm && film.weekReleased < game.state.weekNumberForTracking)
        films.push_back(&film);
    report = {mode, "Box Office", "OPENING WEEKEND", "DOMESTIC GROSS", "GLOBAL GROSS", {}};
  } else if (mode == kSalesSyndication) {
    // Syndication adds one entry per deal whose film id is in the film list, using the first film
    // of that id; a deal with no such film is dropped.
    std::unordered_map<std::int64_t, const Film*> firstFilm;
    for (const Film& film : game.allFilmList) firstFilm.try_emplace(film.filmId, &film);
    for (const Syndication& deal : game.allSyndication) {
      const auto film = firstFilm.find(deal.filmId);
      if (film != firstFilm.end()) films.push_back(film->second);
    }
    report = {mode, "Syndication", "RESIDUALS", "YEARS RUNNING", "WORTH", {}};
  } else {
    return report;
  }
  // Stable, so titles released the same week keep the order they were collected in.
  std::stable_sort(films.begin(), films.end(),
                   [](const Film* a, const Film* b) { return a->weekReleased > b->weekReleased; });
  report.rows.reserve(films.size());

  if (mode == kSalesBoxOffice) {
    std::unordered_map<std::int64_t, std::vector<const BoxOffice*>> rowsOfFilm;
    // Opening and global gross add up every country's rows, while domestic takes the country 0
    // row's total gross, with the last such row winning if there are several.
    for (const BoxOffice& row : game.allBoxOfficeList) rowsOfFilm[row.filmId].push_back(&row);
    for (const Film* film : films) {
      SalesEntry entry = salesEntry(*film);
      if (const auto rows = rowsOfFilm.find(film->filmId); rows != rowsOfFilm.end())
        for (const BoxOffice* row : rows->second) {
          entry.opening += row->openingWeekend;
          entry.global += row->totalGross;
          if (row->countryId == 0) entry.domestic = row->totalGross;
        }
      report.rows.push_back(std::move(entry));
    }
    return report;
  }

  // Residuals are summed per film over all weeks, keeping only positive weeks.
  std::unordered_map<std::int64_t, double> residualsOfFilm;
  for (const WeeklyEarnings& pay : game.allWeeklyEarnings)
    if (pay.residualsEarned > 0.0) residualsOfFilm[pay.filmId] += pay.residualsEarned;
  std::unordered_map<std::int64_t, const Syndication*> dealOfFilm;
  // try_emplace keeps the first deal of each film id, and that deal alone supplies a title's years
  // and worth.
  for (const Syndication& deal : game.allSyndication) dealOfFilm.try_emplace(deal.filmId, &deal);
  for (const Film* film : films) {
    SalesEntry entry = salesEntry(*film);
    if (const auto deal = dealOfFilm.find(film->filmId); deal != dealOfFilm.end())
      addSyndication(*deal->second, entry.years, entry.worth);
    if (const auto residuals = residualsOfFilm.find(film->filmId); residuals != residualsOfFilm.end())
      entry.residuals = residuals->second;
    report.rows.push_back(std::move(entry));
  }
  return report;
}

SalesRow salesRow(const SalesEntry& entry, std::int64_t mode) {
  SalesRow row{uppercasedText(entry.title), salesDetails(entry), "", false, "", "", ""};
  // Any mode other than box office gets the syndication columns: residuals, years running and
  // worth.
  if (mode != kSalesBoxOffice) {
    row.column1 = salesAmountText(entry.residuals);
    row.column2 = std::to_string(entry.years);
    row.column3 = salesAmountText(static_cast<double>(entry.worth));
    return row;
  }
  // Truncating drops the cents before formatting, so 999.9 shows as 999 and does not round up into
  // the "K" range.
  row.column1 = salesAmountText(std::trunc(entry.opening));
  row.column2 = salesAmountText(std::trunc(entry.domestic));
  row.column3 = salesAmountText(std::trunc(entry.global));
  // A title without a budget has no return to show.
  const double roi = entry.budget != 0.0 ? (entry.global - entry.budget) / entry.budget : NAN;
  // For example, a budget of 1,000,000 with a global gross of 1,125,000 gives 0.125, shown as "
  // 12.50%", with roiRises set.
  if (isFinite(roi)) {
    row.roi = " " + fixedPointText(roi * 100.0, 2) + "%";
    row.roiRises = roi >= 0.0;
  }
  return row;
}

}  // namespace lumora
