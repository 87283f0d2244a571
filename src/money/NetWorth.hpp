#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "state/Game.hpp"

// What the actor owns and what the rich list says about it: the value of homes and vehicles,
// the real-time net worth and its change since the rich list was last opened, the list's money,
// grade and date texts, and the career statistics of the profile.

namespace lumora {

// A home at today's real-estate index: its price scaled by how far the index moved since the
// purchase.
double propertyValueToday(const Property& home, double realEstateIndex);
// A vehicle loses 2.5 % of its price per calendar year held, with no floor.
double vehicleValue(const Transportation& vehicle, std::int64_t yearNumber);
// A stake the actor bought without acting in the title. The actor's own studio titles
// (isPrincipal 2) hold the studio's equity, not outside cash, so they are no stake.
bool isAngelStake(const Audition& audition);

struct NetWorthParts {
  double property = 0.0;      // at today's index
  double propertyPaid = 0.0;  // what the homes cost
  double vehicles = 0.0;      // depreciated
  double vehiclesPaid = 0.0;
  double stakes = 0.0;  // cash put into stakes, at cost while their rows stay
  double cash = 0.0;
  double total() const { return stakes + (property + (vehicles + cash)); }
};
NetWorthParts netWorthParts(const Game& game);
double realTimeNetWorth(const Game& game);

// The rich list's look at the net worth: the worth now and its change since the last look.
struct NetWorthCheck {
  double netWorth = 0.0;
  double change = 0.0;
};
// Replaces netWorthSinceLastChecked in memory with the worth now (the caller stores it).
NetWorthCheck checkNetWorth(Game& game);

// Short money of the rich list: whole below 1,000, then at most one fraction digit and "K",
// "M", "B" or "T"; empty below 0, from 1,000 trillion on and for a non-finite amount.
std::string richListMoneyText(double amount);
// A change: the signed whole amount below 1,000 either way, else the size in the bands above
// (the screen's arrow gives the direction).
std::string richListChangeText(double change);
// "D" to "A+" in bands of ten fame levels ("A" 91 to 95); "D" below 0.
std::string fameGradeText(std::int64_t fameLevel);
// The rich list's date of a game week, month/day/year: week 7 of 2025 is "2/14/2025".
std::string richListDateText(std::int64_t weekNumber, std::int64_t yearNumber);

struct TitledAmount {
  double amount = 0.0;
  std::string title;
};

struct DirectorialDebut {
  std::string title;
  std::int64_t yearReleased = 0;
  double earnings = 0.0;
};

struct CareerStatistics {
  std::int64_t age = 0;
  double philanthropy = 0.0;
  TitledAmount bestDomesticOpening;
  std::int64_t domesticCount = 0;
  double domesticTotal = 0.0;
  double domesticAverage = 0.0;
  std::int64_t leadCount = 0;
  double leadTotal = 0.0;
  double leadAverage = 0.0;
  std::int64_t supportCount = 0;
  double supportTotal = 0.0;
  double supportAverage = 0.0;
  TitledAmount highestGrossing;                // amount 0 and no title when none grossed
  std::optional<TitledAmount> lowestGrossing;  // only below 1,000,000,000
  TitledAmount bestPremiere;
  std::int64_t mostSeasons = 0;
  std::string mostSeasonsTitle;
  std::int64_t principalRoles = 0;
  std::int64_t backgroundRoles = 0;
  std::int64_t totalCredits = 0;
  std::optional<DirectorialDebut> debut;  // a directed feature with box office
  std::string residence;                  // empty when the locale names no known region
};
// Every statistic afresh, each in one or two passes over its list (films and box office are
// indexed by filmId once, so a long career stays quick).
CareerStatistics careerStatistics(const Game& game, const std::string& regionCode);

// One line of the profile's statistics: a heading and its value.
struct StatisticLine {
  std::string heading;
  std::string value;
};
std::vector<StatisticLine> careerStatisticsLines(const CareerStatistics& stats);

}  // namespace lumora
