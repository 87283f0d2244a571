#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "state/Game.hpp"

// The money screens' figures: the balance sheet, the weekly expense rows and the box-office
// and syndication sales report, each computed from the game state and the lists when a screen
// opens; nothing here changes the game.

namespace lumora {

// The percentage change of a block, taken against its current value: (value - paid) / value,
// in per cent; 0 when the value is not above 0 (or not finite).
double changeAgainstValue(double value, double paid);
// A change with one decimal and "%": "+16.7%" for a rise, "-3.2%" for a fall, empty for 0.
std::string changePercentText(double change);

struct BalanceSheet {
  // Weekly expenses by category, every line counted whatever its isExpense.
  double lifestyle = 0.0;    // category 0
  double insurance = 0.0;    // 2
  double propertyTax = 0.0;  // 3
  double payroll = 0.0;      // 4
  double security = 0.0;     // 5
  std::int64_t acting = 0;   // acting classes started this year
  // This year's income.
  double session = 0.0;
  double buyout = 0.0;
  double residuals = 0.0;     // positive residuals only
  double endorsements = 0.0;  // the weekly pay of running deals
  double royalties = 0.0;
  // What the actor owns, each with its change against the current value.
  double property = 0.0;
  double propertyChange = 0.0;
  double angelInvested = 0.0;  // stakes at cost
  double angelReturned = 0.0;  // every equity payout, the studio's own included
  double angelChange = 0.0;
  double garage = 0.0;
  double garageChange = 0.0;
  double netWorth = 0.0;  // cash + property + stakes + vehicles
};
BalanceSheet balanceSheet(const Game& game);

// The expense list's rows, largest first (ties in the order built): lifestyle and union lines
// that are costs and every payroll line each on its own row, one "Insurance" row and one
// "Property Tax" row summing their lines, and the first security line.
std::vector<WeeklyLineItem> expenseRows(const std::vector<WeeklyLineItem>& items, std::int64_t yearNumber);
// The sum of every line's amount, whatever its category or isExpense.
double weeklyLineItemsTotal(const std::vector<WeeklyLineItem>& items);

// The money of the sales report's columns: whole below 1,000 (the formatter rounds a fraction),
// one fraction digit and "K" below 10,000, then whole thousands, millions or billions with the
// remainder dropped; empty below 0, from 1,000 billion on and for a non-finite amount.
std::string salesAmountText(double amount);

// The report's two modes (the hub's movieSalesSection).
inline constexpr std::int64_t kSalesBoxOffice = 0;
inline constexpr std::int64_t kSalesSyndication = 1;

// A title of the report with its figures; its texts are made only when its row shows (a long
// career has thousands of released titles, and a screen shows a few).
struct SalesEntry {
  std::string title;
  std::int64_t yearReleased = 0;
  std::string genre;  // the first; empty without one
  double budget = 0.0;
  // Box office: the opening weekends and the domestic and global gross.
  double opening = 0.0;
  double domestic = 0.0;
  double global = 0.0;
  // Syndication: the residuals earned, the years running and the worth.
  double residuals = 0.0;
  std::int64_t years = 0;
  std::int64_t worth = 0;
};
struct SalesRow {
  std::string title;      // upper case
  std::string details;    // year " | " first genre "\nBudget: " budget
  std::string roi;        // " 12.50%" (box office, a budget above 0); empty otherwise
  bool roiRises = false;  // the return is 0 or more
  std::string column1;
  std::string column2;
  std::string column3;
};
struct SalesReport {
  std::int64_t mode = kSalesBoxOffice;
  std::string header;
  std::string columnTitle1;
  std::string columnTitle2;
  std::string columnTitle3;
  std::vector<SalesEntry> rows;  // newest release first
};
// The report of one mode; another mode gives an empty report with no titles.
SalesReport salesReport(const Game& game, std::int64_t mode);
// The texts of a row of a report of `mode`.
SalesRow salesRow(const SalesEntry& entry, std::int64_t mode);

}  // namespace lumora
