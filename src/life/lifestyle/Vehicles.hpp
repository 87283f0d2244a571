#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "money/NetWorth.hpp"
#include "platform/foundation/RandomSource.hpp"
#include "state/Game.hpp"

// The dealer and the garage: vehicles, boats and planes, each with its weekly insurance line.

namespace lumora {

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

}  // namespace lumora
