#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "money/NetWorth.hpp"
#include "platform/foundation/RandomSource.hpp"
#include "state/Game.hpp"

// What money buys outside the career: the food and health tiers, vehicles, homes and land, and
// the security plans, as rules over the game's lists. Each rule changes cash, energies, records
// and line items together and saves what it changed; the caller's action makes it one write.

namespace lumora {

// ---- food and health tiers ------------------------------------------------------------------

inline constexpr std::int64_t kLifestyleFoodCategory = kFoodTierExpense;
inline constexpr std::int64_t kLifestyleHealthCategory = kHealthTierExpense;

struct LifestyleTier {
  const char* title;
  double cost;
  std::int64_t boost;
};

// The five tiers of a category, cheapest first; none for a code other than food or health.
const std::array<LifestyleTier, 5>* lifestyleTiers(std::int64_t category);
// "FOOD" or "HEALTH"; empty for any other code.
std::string lifestyleCategoryTitle(std::int64_t category);
// The category's description, naming the tier held; empty for any other code.
std::string lifestyleDescription(const Game& game, std::int64_t category);
// " Weekly Expenses: " and the sum of every expense line as whole currency.
std::string weeklyExpensesText(const Game& game);
// The first line of the category's tier, if one is held.
const WeeklyLineItem* heldLifestyleLine(const Game& game, std::int64_t category);
// The alert of a tier's option before confirming: title, and the message asking to confirm or
// telling the cash is short (`affordable`).
struct TierAlert {
  std::string title;
  std::string message;
  bool affordable = false;
};
TierAlert lifestyleTierAlert(const Game& game, const LifestyleTier& tier, std::size_t option);
// Holds the tier: replaces the category's line and its boost, pays the first week at once.
void recordLifestyleTier(Game& game, std::int64_t category, const LifestyleTier& tier);
// Drops the category's tier and its boost; nothing is refunded.
void clearLifestyleTier(Game& game, std::int64_t category);

// The first extended grapheme cluster of a text; none when it is empty.
std::optional<std::string> firstCharacter(std::string_view text);

// ---- vehicles -------------------------------------------------------------------------------

struct TransportationOptions {
  std::string title;
  std::int64_t id = 0;
  double salePrice = 0;
  std::int64_t transportationType = 0;
  std::string imageName;
  double weeklyInsuranceCost = 0;
  std::int64_t energyBonus = 0;
};

// The dealer's 21 rows, by rising price.
const std::vector<TransportationOptions>& transportationCatalogue();
// A vehicle's value today is the money rules' vehicleValue (money/NetWorth.hpp).
// One dealer visit: the price factor and the rows not owned that came up (one in six each).
struct VehicleOffers {
  double priceAdjustment = 1.0;
  std::vector<TransportationOptions> offers;
};
double drawPriceAdjustment(RandomSource& random);
std::vector<TransportationOptions> rollVehicleOffers(const Game& game, RandomSource& random);
// The asking price at this visit's factor, a whole amount.
double askingPrice(const TransportationOptions& row, double priceAdjustment);
// Buys the row; false (nothing changed) when the cash is short.
bool purchaseVehicle(Game& game, const TransportationOptions& row, double price, double insurance);
// The garage's weekly insurance: every owned vehicle's weekly cost.
double weeklyVehicleInsurance(const Game& game);
// Sells the owned vehicle with this id for the whole sale value (which may take cash).
void sellVehicle(Game& game, std::int64_t id, double saleValue);
// The sale alert's message for an owned vehicle.
std::string vehicleSaleMessage(const Transportation& vehicle, std::int64_t yearNumber);
// The purchase alert's message for a row at a price.
std::string vehiclePurchaseMessage(const TransportationOptions& row, double price);

// ---- property -------------------------------------------------------------------------------

struct PropertyOptions {
  std::int64_t propertyId = 0;
  std::string propertyTitle;
  std::string propertyLocation;
  double salePrice = 0;
  std::int64_t bedrooms = 0;
  std::int64_t bathrooms = 0;
  std::int64_t sqft = 0;
  double acres = 0;
  std::int64_t propertyType = 0;
  std::string imageName;
  double transactionFee = 0;
  std::int64_t energyBoost = 0;
};

// The 27 rows with their boosts drawn now, 24 draws in catalogue order.
std::vector<PropertyOptions> buildPropertyCatalogue(RandomSource& random);
// The catalogue of this launch: drawn from the game's random source by the first call, then kept
// with the game until it ends.
const std::vector<PropertyOptions>& propertyCatalogue(Game& game);
// The rows not owned that came up (one in six each; a draw for every row).
std::vector<PropertyOptions> rollPropertyOffers(const Game& game,
                                                const std::vector<PropertyOptions>& catalogue,
                                                RandomSource& random);
// Today's price and the weekly tax of a row, whole amounts.
double propertyPrice(const PropertyOptions& row, double realEstateIndex);
double propertyTax(const PropertyOptions& row);
// The estimate of an owned property at today's index.
double propertyValueAtIndex(const Property& property, double realEstateIndex);
// The portfolio's "Estimate: $V" and its change text ("\t$200,000↑ (+16.7%)").
std::string propertyEstimateText(const Property& property, double realEstateIndex);
std::string propertyChangeText(const Property& property, double realEstateIndex);
// The change's sign: 1 up, -1 down, 0 none.
int propertyChangeSign(const Property& property, double realEstateIndex);
std::string propertyDetailsText(std::int64_t bedrooms, std::int64_t bathrooms, std::int64_t sqft,
                                double acres);
std::string propertyPurchaseMessage(const PropertyOptions& row, double realEstateIndex);
// The sale's figures: value, commission, net sale, net profit.
struct PropertySale {
  double value = 0;
  double commission = 0;
  double netSale = 0;
  double netProfit = 0;
};
PropertySale propertySale(const Property& property, double realEstateIndex);
std::string propertySaleMessage(const Property& property, double realEstateIndex);
inline constexpr std::int64_t kPropertyDealEnergy = 75;
inline constexpr std::int64_t kMoveEnergy = 25;
// Buys the row; false (nothing changed) when the cash is short.
bool purchaseProperty(Game& game, const PropertyOptions& row, double price, double tax);
void sellProperty(Game& game, std::int64_t propertyId, double netSale);
void setPrimaryResidence(Game& game, std::int64_t propertyId);
// The house button's messages: the primary residence's boost, and the question before a move.
std::string primaryResidenceMessage(const Property& property);
std::string moveMessage(const Property& property);

// ---- security plans and history -------------------------------------------------------------

struct SecurityPlan {
  const char* title;
  double price;
  std::int64_t bonus;
};
const std::array<SecurityPlan, 4>& securityPlans();
// The plan in force, 0 to 3, known by its line's amount; none without a line or a known amount.
std::optional<std::size_t> planInForce(const Game& game);
bool hasSecurityLine(const Game& game);
void selectSecurityPlan(Game& game, const SecurityPlan& plan);
void cancelSecurityPlan(Game& game);
// The risk profile's figures: the risk and the tallies over every record.
struct RiskProfile {
  std::int64_t risk = 0;
  bool hasHistory = false;
  std::int64_t attempts = 0;
  std::int64_t prevented = 0;
  double moneyLosses = 0;
};
RiskProfile riskProfile(const Game& game);
// One history row: the kind's title, its loss and suffix, the prevented share and its tally.
struct SecurityHistoryRow {
  std::string title;
  std::string loss;
  std::string suffix;
  std::string share;
  std::string tally;
};
SecurityHistoryRow securityHistoryRow(const SecurityEvent& event);
// The records, latest incident first (stable); the list itself is never reordered.
std::vector<SecurityEvent> sortSecurityEventsNewestFirst(std::vector<SecurityEvent> events);
// "Most recently, " and the latest sentence in lower case; none without records.
std::optional<std::string> securitySummaryText(const Game& game);

// What is wrong with the possessions' records, if anything: more than one food or health line,
// a vehicle without exactly one insurance line or a property without exactly one tax line (by
// id), or more than one primary residence.
std::optional<std::string> lifestyleRecordsBroken(const Game& game);

// ---- the hub's guards -----------------------------------------------------------------------

inline constexpr std::int64_t kJobBoardEnergy = 5;
inline constexpr std::int64_t kPropertyListingsEnergy = 10;

}  // namespace lumora
