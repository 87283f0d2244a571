#pragma once

#include "state/Record.hpp"

// The records that carry money and experience through the week.

namespace lumora {

// One recurring weekly income or cost. category: 0 lifestyle, 1 union dues, 2 insurance,
// 3 property tax, 4 payroll, 5 security. typeOfExpense is the line's identity (codes below,
// or a vehicle's or property's catalogue id).
#define LUMORA_WEEKLY_LINE_ITEM_FIELDS(F) \
  F(Integer, category)                    \
  F(Text, title)                          \
  F(Real, amount)                         \
  F(Integer, year)                        \
  F(Boolean, isExpense)                   \
  F(Integer, typeOfExpense)               \
  F(Integer, energyBoost)
LUMORA_RECORD(WeeklyLineItem, LUMORA_WEEKLY_LINE_ITEM_FIELDS)

// WeeklyLineItem::typeOfExpense codes of the fixed lines.
inline constexpr std::int64_t kBasicNeedsExpense = -1;
inline constexpr std::int64_t kUnionDuesExpense = 1;
inline constexpr std::int64_t kHealthTierExpense = 50;
inline constexpr std::int64_t kFoodTierExpense = 51;
inline constexpr std::int64_t kManagerPayrollExpense = 8000;
inline constexpr std::int64_t kSecurityPlanExpense = 25000;

// The line every life pays from its first week: 50.0 a week for basic needs.
inline WeeklyLineItem basicNeedsLineItem(std::int64_t year) {
  return WeeklyLineItem{.category = 0,
                        .title = "Basic Needs",
                        .amount = 50.0,
                        .year = year,
                        .isExpense = true,
                        .typeOfExpense = kBasicNeedsExpense,
                        .energyBoost = 0};
}

// The categories of the lines an owned vehicle and an owned home pay through, each named by its
// catalogue id (typeOfExpense).
inline constexpr std::int64_t kInsuranceLineCategory = 2;
inline constexpr std::int64_t kPropertyTaxLineCategory = 3;
// The categories of the union's dues, the signed manager's payroll and a security plan, one line
// each at most.
inline constexpr std::int64_t kUnionDuesLineCategory = 1;
inline constexpr std::int64_t kPayrollLineCategory = 4;
inline constexpr std::int64_t kSecurityLineCategory = 5;

// The weekly tax of the home `propertyId`, as its purchase makes it.
inline WeeklyLineItem propertyTaxLineItem(const std::string& title, double tax, std::int64_t year,
                                          std::int64_t propertyId) {
  return WeeklyLineItem{.category = kPropertyTaxLineCategory,
                        .title = title,
                        .amount = tax,
                        .year = year,
                        .isExpense = true,
                        .typeOfExpense = propertyId,
                        .energyBoost = 0};
}

// The weekly insurance of the vehicle `id`, and the energy it gives, as its purchase makes it.
inline WeeklyLineItem insuranceLineItem(double insurance, std::int64_t year, std::int64_t id,
                                        std::int64_t energy) {
  return WeeklyLineItem{.category = kInsuranceLineCategory,
                        .title = "Insurance",
                        .amount = insurance,
                        .year = year,
                        .isExpense = true,
                        .typeOfExpense = id,
                        .energyBoost = energy};
}

// The weekly dues a member of the actors' union pays, and their line, made when joining.
inline constexpr double kUnionWeeklyDues = 20.0;
inline WeeklyLineItem unionDuesLineItem(std::int64_t year) {
  return WeeklyLineItem{.category = kUnionDuesLineCategory,
                        .title = "SAU Monthly Dues",
                        .amount = kUnionWeeklyDues,
                        .year = year,
                        .isExpense = true,
                        .typeOfExpense = kUnionDuesExpense,
                        .energyBoost = 0};
}

// The weekly payroll line of a manager hired at `annualSalary`.
inline WeeklyLineItem managerPayrollLineItem(double annualSalary, std::int64_t year) {
  return WeeklyLineItem{.category = kPayrollLineCategory,
                        .title = "Payroll (Manager)",
                        .amount = annualSalary / 52.0,
                        .year = year,
                        .isExpense = true,
                        .typeOfExpense = kManagerPayrollExpense,
                        .energyBoost = 0};
}

// One gain of experience points in the current week.
#define LUMORA_EXPERIENCE_FIELDS(F) \
  F(Text, title)                    \
  F(Real, experiencePoints)
LUMORA_RECORD(Experience, LUMORA_EXPERIENCE_FIELDS)

// One payment to the player for a title in a week.
#define LUMORA_WEEKLY_EARNINGS_FIELDS(F) \
  F(Integer, filmId)                     \
  F(Text, filmTitle)                     \
  F(Integer, filmType)                   \
  F(Real, sessionEarned)                 \
  F(Real, buyoutEarned)                  \
  F(Real, residualsEarned)               \
  F(Real, royaltyEarned)                 \
  F(Text, earningDescription)            \
  F(Integer, yearNumber)                 \
  F(Integer, weekNumberForTracking)
LUMORA_RECORD(WeeklyEarnings, LUMORA_WEEKLY_EARNINGS_FIELDS)

// One title's syndication offers (four parallel lists) and its running or finished deals
// (three parallel history lists). networkIndexWon is -1 while no deal runs.
#define LUMORA_SYNDICATION_FIELDS(F) \
  F(Integer, filmId)                 \
  F(Text, filmName)                  \
  F(Integer, filmType)               \
  F(Integer, filmReleased)           \
  F(TextList, networkNames)          \
  F(IntegerList, networkOffers)      \
  F(IntegerList, networkYears)       \
  F(TextList, networkImages)         \
  F(Boolean, didAcceptOffer)         \
  F(Integer, networkIndexWon)        \
  F(Integer, weekOfFirstOffer)       \
  F(Integer, weekStarted)            \
  F(Integer, weeksRemaining)         \
  F(Integer, totalEarnings)          \
  F(TextList, networkNameSigned)     \
  F(IntegerList, networkOfferSigned) \
  F(IntegerList, networkYearSigned)  \
  F(Real, payment)                   \
  F(Real, residualRate)              \
  F(Real, royaltyRate)               \
  F(Integer, sourceId)
LUMORA_RECORD(Syndication, LUMORA_SYNDICATION_FIELDS)

// One royalty paid to the player. id is filmId + 100; typeOfPayment 0 box office, 1 syndication.
#define LUMORA_ROYALTY_PAYOUT_FIELDS(F) \
  F(Integer, id)                        \
  F(Integer, filmId)                    \
  F(Integer, yearNumber)                \
  F(Integer, weekNumberForTracking)     \
  F(Real, payout)                       \
  F(Integer, typeOfPayment)             \
  F(Integer, sourceId)                  \
  F(Real, agentEarnings)                \
  F(Real, totalDealGross)               \
  F(Integer, syndicationYears)          \
  F(Text, syndicationName)
LUMORA_RECORD(RoyaltyPayout, LUMORA_ROYALTY_PAYOUT_FIELDS)

// One payout from an equity stake. id is filmId + 100; typeOfPayment 0 box office and
// 1 syndication of an investment, 3 box office and 4 syndication of an own studio title.
#define LUMORA_EQUITY_PAYOUT_FIELDS(F) \
  F(Integer, id)                       \
  F(Integer, filmId)                   \
  F(Integer, yearNumber)               \
  F(Integer, weekNumberForTracking)    \
  F(Real, payOut)                      \
  F(Integer, typeOfPayment)            \
  F(Integer, sourceId)                 \
  F(Real, managerEarnings)
LUMORA_RECORD(EquityPayout, LUMORA_EQUITY_PAYOUT_FIELDS)

// The sale of a studio title to a network.
#define LUMORA_CONTENT_SALE_FIELDS(F) \
  F(Integer, filmId)                  \
  F(Text, network)                    \
  F(Text, networkImage)               \
  F(Real, purchasePrice)              \
  F(Integer, bids)                    \
  F(Integer, bidders)
LUMORA_RECORD(ContentSale, LUMORA_CONTENT_SALE_FIELDS)

// A studio title's budget and spending by area.
#define LUMORA_BUDGET_FIELDS(F) \
  F(Integer, filmId)            \
  F(Real, totalBudget)          \
  F(Real, screenplay)           \
  F(Real, cast)                 \
  F(Real, castSpent)            \
  F(Real, marketing)            \
  F(Real, marketingSpent)       \
  F(Real, editing)              \
  F(Real, editingSpent)         \
  F(Real, location)             \
  F(Real, locationSpent)        \
  F(Real, capitalRaised)
LUMORA_RECORD(Budget, LUMORA_BUDGET_FIELDS)

}  // namespace lumora
