/*
 * Runs the vehicle dealer and the garage. It offers a fixed catalogue, draws the offers and the
 * price factor for each visit, buys and sells vehicles, and builds the alert texts. Buying takes
 * cash, appends an insurance line and an owned record, and raises totalEnergyMax by the row's
 * energy bonus. Selling removes the weekly line whose expense type equals the id, takes back that
 * line's energy boost, drops the owned record and credits the sale value. Each change saves the
 * touched lists and state fields before returning.
 */
#include "life/lifestyle/Vehicles.hpp"

#include <algorithm>
#include <cmath>

#include "life/lifestyle/LifestyleLines.hpp"
#include "platform/foundation/Console.hpp"
#include "platform/foundation/Numbers.hpp"
#include "state/RecordDescription.hpp"

namespace lumora {

namespace {

using lifestyle_lines::currency;
using lifestyle_lines::firstLine;

}  // namespace

// Each row holds title, id, sale price, transportation type, image, weekly insurance cost and
// energy bonus. The static vector is built on the first call and returned by reference after that.
// Rows run by rising price and ids are not in row order (7016 comes before 7014), so never index
// the catalogue by id.
const std::vector<TransportationOptions>& transportationCatalogue() {
  static const std::vector<TransportationOptions> rows{
      {"Scooter", 7001, 500, 0, "transport1.png", 25, 0},
      {"Beater", 7002, 2500, 0, "transport2.png", 30, 0},
      {"Classic 4x4", 7003, 5000, 0, "transport3.png", 30, 0},
      {"Crossover", 7004, 15000, 0, "transport4.png", 50, 0},
      {"Trail Jeep", 7005, 25000, 0, "transport5.png", 50, 0},
      {"Sports Coupé", 7006, 35000, 0, "transport6.png", 75, 0},
      {"Electric Saloon", 7007, 50000, 0, "transport7.png", 75, 0},
      {"Electric Sports Saloon", 7008, 70000, 0, "transport8.png", 100, 0},
      {"Luxury 4x4", 7009, 125000, 0, "transport9.png", 150, 0},
      {"Supercar", 7010, 215000, 0, "transport10.png", 200, 0},
      {"Grand Tourer", 7011, 335000, 0, "transport11.png", 250, 0},
      {"Luxury Grand Tourer", 7012, 450000, 0, "transport12.png", 300, 1},
      {"Limousine", 7013, 675000, 0, "transport13.png", 400, 1},
      {"Prop Plane", 7016, 850000, 2, "transport16.png", 500, 1},
      {"Helicopter", 7017, 1550000, 2, "transport17.png", 750, 1},
      {"Yacht", 7014, 3000000, 1, "transport14.png", 2250, 1},
      {"Mega Yacht", 7015, 9875000, 1, "transport15.png", 2500, 1},
      {"Private Jet", 7018, 45000000, 2, "transport18.png", 5750, 1},
      {"Military Transport", 7019, 250000000, 3, "transport19.png", 12500, 2},
      {"Stealth Bomber", 7020, 700000000, 3, "transport20.png", 25000, 2},
      {"Aircraft Carrier", 7021, 1300000000, 3, "transport21.png", 500000, 5},
  };
  return rows;
}

// One factor is drawn per visit, between 0.85 and 1.15, and askingPrice applies it to every row.
double drawPriceAdjustment(RandomSource& random) {
  return random.randomDouble(0.85, 1.15);
}

std::vector<TransportationOptions> rollVehicleOffers(const Game& game, RandomSource& random) {
  std::vector<TransportationOptions> offers;
  for (const TransportationOptions& row : transportationCatalogue()) {
    // The draw is made for every row, owned or not, so a visit always uses 21 draws whatever the
    // garage holds. A row is offered when the draw is 3 and it is not owned.
    const bool drawn = random.randomBelow(6) == 3;
    const bool owned =
        std::any_of(game.allTransportationOwnedList.begin(), game.allTransportationOwnedList.end(),
                    [&](const Transportation& vehicle) { return vehicle.id == row.id; });
    if (drawn && !owned) offers.push_back(row);
  }
  return offers;
}

// The price is truncated to a whole amount: 2500 × 0.873 = 2182.5 becomes 2182.
double askingPrice(const TransportationOptions& row, double priceAdjustment) {
  return std::trunc(row.salePrice * priceAdjustment);
}

bool purchaseVehicle(Game& game, const TransportationOptions& row, double price, double insurance) {
  consolePrint("purchase transport called");
  GameState& state = game.state;
  // The check is strictly less-than, so cash exactly equal to the price still buys.
  if (state.totalCashAvailable < price) return false;
  state.totalCashAvailable -= price;
  // The row's id goes into the insurance line. sellVehicle later finds the line to remove by a
  // typeOfExpense equal to that id.
  game.allWeeklyLineItems.push_back(insuranceLineItem(insurance, state.yearNumber, row.id, row.energyBonus));
  // weeklyCost comes from the catalogue's insurance cost, not from the insurance argument.
  // weeklyVehicleInsurance sums this field.
  game.allTransportationOwnedList.push_back(Transportation{.title = row.title,
                                                           .id = row.id,
                                                           .pricePaid = price,
                                                           .economyIndex = 1.0,
                                                           .transportationType = row.transportationType,
                                                           .weeklyCost = row.weeklyInsuranceCost,
                                                           .imageName = row.imageName,
                                                           .energyBonus = row.energyBonus,
                                                           .yearPurchased = state.yearNumber});
  consolePrint(recordListDescription(game.allTransportationOwnedList));
  game.save(game.allTransportationOwnedList);
  game.save(game.allWeeklyLineItems);
  // Maximum energy is raised and saved only for rows with a positive energy bonus.
  if (row.energyBonus > 0) {
    state.totalEnergyMax += row.energyBonus;
    game.save(&GameState::totalEnergyMax);
  }
  game.save(&GameState::totalCashAvailable);
  return true;
}

void sellVehicle(Game& game, std::int64_t id, double saleValue) {
  GameState& state = game.state;
  // The energy given back is the line's energyBoost, not the vehicle record's bonus. If no line
  // matches, maximum energy is left as it is.
  auto line = firstLine(game, [&](const WeeklyLineItem& item) { return item.typeOfExpense == id; });
  if (line != game.allWeeklyLineItems.end()) {
    if (line->energyBoost > 0) state.totalEnergyMax -= line->energyBoost;
    game.allWeeklyLineItems.erase(line);
  }
  auto& owned = game.allTransportationOwnedList;
  auto vehicle =
      std::find_if(owned.begin(), owned.end(), [&](const Transportation& v) { return v.id == id; });
  // Cash is credited only when the vehicle is found, but all three saves run in either case.
  if (vehicle != owned.end()) {
    owned.erase(vehicle);
    state.totalCashAvailable += saleValue;
  }
  game.save(owned);
  game.save(game.allWeeklyLineItems);
  game.save(&GameState::totalCashAvailable, &GameState::totalEnergyMax);
}

// The value line shows the untruncated value, while the offer names the truncated amount that the
// sale would pay.
std::string vehicleSaleMessage(const Transportation& vehicle, std::int64_t yearNumber) {
  const double value = vehicleValue(vehicle, yearNumber);
  return "\nYou've owned your " + vehicle.title + " for " +
         std::to_string(subtractSaturating(yearNumber, vehicle.yearPurchased)) +
         " year(s).\n\nPurchase Price\n" + currency(vehicle.pricePaid) + "\n\nValue After Depreciation\n" +
         currency(value) + "\n\nDo you want to sell your " + vehicle.title + " for " +
         currency(std::trunc(value)) + "?";
}

// The insurance rate shown is the catalogue's weekly cost, truncated.
std::string vehiclePurchaseMessage(const TransportationOptions& row, double price) {
  return "\nThanks for your interest in this " + row.title +
         ". Please review the weekly insurance rates below:\n\nPrice\n" + currency(price) +
         "\n\nInsurance Cost\n " + currency(std::trunc(row.weeklyInsuranceCost)) +
         "/wk\n\nVehicles, boats and planes depreciate over time based on length of ownership.";
}

// Gives 0 for an empty garage.
double weeklyVehicleInsurance(const Game& game) {
  double insurance = 0.0;
  for (const Transportation& vehicle : game.allTransportationOwnedList) insurance += vehicle.weeklyCost;
  return insurance;
}

}  // namespace lumora
