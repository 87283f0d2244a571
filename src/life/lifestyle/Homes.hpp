#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/foundation/RandomSource.hpp"
#include "state/Game.hpp"

// Homes and land: the market, the portfolio at today's real-estate index, each property's weekly
// tax line, and the primary residence whose boost counts.

namespace lumora {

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

}  // namespace lumora
