/*
 * Holds the real-estate rules: a fixed catalogue of homes and land whose energy boosts are drawn
 * once per game, the weekly offers, prices and taxes, and the text of the market's messages.
 * Buying takes cash and energy, adds a weekly tax line and a Property that remembers the
 * real-estate index at purchase; later values scale the paid price by how far the index has moved
 * since. Selling removes the tax line and the record and adds the net sale to cash, and the
 * primary-residence flag decides which property's boost counts in totalEnergyMax. Each call that
 * changes the game saves the lists and state fields it touched.
 */
#include "life/lifestyle/Homes.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "life/lifestyle/LifestyleLines.hpp"
#include "platform/foundation/Console.hpp"
#include "platform/foundation/Formatting.hpp"
#include "platform/foundation/TextTransforms.hpp"
#include "state/RecordDescription.hpp"

namespace lumora {

namespace {

using lifestyle_lines::currency;
using lifestyle_lines::firstLine;

std::string decimal(double amount) {
  NumberFormatter formatter(NumberFormatter::Style::Decimal);
  return formatter.format(amount);
}

// Rounds to one place for the change percentages: 16.666 becomes "16.7".
std::string oneDecimal(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.1f", value);
  return buffer;
}

}  // namespace

// The three band-0 land rows draw nothing, so the 27 rows make 24 draws in row order; reordering
// rows or changing a band shifts every later boost drawn from the same random source.
std::vector<PropertyOptions> buildPropertyCatalogue(RandomSource& random) {
  // Boost bands: 0 none, then 2..8, 4..10, 8..15, 15..25.
  struct Row {
    std::int64_t id;
    const char* title;
    const char* location;
    double price;
    std::int64_t beds, baths, sqft;
    double acres;
    std::int64_t type;
    int picture;
    double fee;
    int band;
  };
  static constexpr Row kRows[] = {
      {5000, "Quaint and Cute", "Washington, DC", 500000, 2, 1, 1437, 0.26, 0, 1, 0.06, 1},
      {5001, "Peak Living", "Portland, OR", 1250000, 4, 3, 2750, 1.54, 0, 2, 0.06, 1},
      {5002, "Modern Farmhouse", "Waco, TX", 1499000, 5, 4, 3356, 3.21, 0, 3, 0.06, 1},
      {5003, "Tropical Taste", "Miami, FL", 4335000, 6, 7, 3899, 1.07, 0, 4, 0.06, 2},
      {5004, "Clean Lines", "Los Angeles, CA", 7500000, 8, 8, 4523, 0.57, 0, 5, 0.06, 2},
      {5005, "Barnyard Red", "Denver, CO", 5699000, 5, 4, 3412, 10.03, 0, 6, 0.06, 2},
      {5006, "Lake Life", "Lake Tahoe, CA", 11500000, 7, 6, 4342, 2.59, 0, 7, 0.04, 3},
      {5007, "Estate and Vineyard", "Sonoma, CA", 24999999, 10, 12, 5088, 25.12, 0, 17, 0.04, 3},
      {5008, "Coastal View", "Shelter Cove, CA", 15000000, 7, 5, 3492, 0.84, 0, 8, 0.04, 3},
      {5009, "Edge of the World", "Porto Seguro, Brazil", 34675000, 15, 18, 3292, 98.5, 0, 9, 0.04, 3},
      {5010, "Yellowstone Ranch (Land)", "Yellowstone, MT", 300000000, 0, 0, 0, 266000, 1, 10, 0.03, 0},
      {5011, "Mountain Ranch", "Mount Princeton, CO", 125000000, 5, 4, 3562, 400, 0, 11, 0.03, 4},
      {5012, "Toes in the Sand (Land)", "Gros Islet, St. Lucia", 85000000, 0, 0, 0, 360, 1, 12, 0.04, 3},
      {5013, "Privacy Island", "Other Panama, Panama", 60000000, 5, 5, 2870, 1.45, 0, 13, 0.04, 3},
      {5014, "Seaside Castle", "Côte d'Azur, France", 49000000, 9, 7, 4306, 3.4, 0, 14, 0.04, 3},
      {5015, "Heart Key (Land)", "Harbour Island, Bahamas", 189000000, 0, 0, 0, 75, 0, 15, 0.03, 0},
      {5016, "Family Relaxation", "Nantucket, MA", 5578000, 4, 5, 3178, 1.02, 0, 16, 0.06, 3},
      {5018, "Lavish Luxury", "Caesarea, Israel", 3245000, 3, 3, 2603, 0.45, 0, 18, 0.06, 2},
      {5019, "Private Hawaiian Beach (Land)", "Maui, HI", 8500000, 0, 0, 0, 31.96, 1, 19, 0.06, 0},
      {5020, "The Stone Estate", "Southampton, NY", 55750000, 12, 15, 15427, 10.0, 0, 20, 0.04, 3},
      {5021, "Manhattan Penthouse", "New York, NY", 70000000, 3, 4, 5700, 0.0, 0, 21, 0.04, 3},
      {5022, "Modern Country", "Riverton, WY", 9750000, 5, 4, 4243, 52.43, 0, 22, 0.06, 2},
      {5023, "Oceanside Villa", "Palma De Mallorca, Spain", 7722000, 5, 5, 1542, 0.17, 0, 23, 0.06, 2},
      {5024, "Billionaires Row (Oceanfront)", "Palm Beach, FL", 150000000, 16, 14, 12532, 2.1, 0, 24, 0.03,
       4},
      {5025, "Pacific Coast Dreams", "Malibu, CA", 225000000, 18, 22, 25027, 4.71, 0, 25, 0.03, 4},
      {5026, "Quiet Serenity", "Canton, GA", 13865000, 8, 11, 6748, 37.81, 0, 26, 0.04, 3},
      {5027, "Crystal Waters", "Lake Como, Italy", 22500000, 11, 9, 14850, 6.37, 0, 27, 0.04, 3},
  };
  std::vector<PropertyOptions> catalogue;
  for (const Row& row : kRows) {
    std::int64_t boost = 0;
    switch (row.band) {
      case 1:
        boost = random.randomBelow(7) + 2;
        break;
      case 2:
        boost = random.randomBelow(7) + 4;
        break;
      case 3:
        boost = random.randomBelow(8) + 8;
        break;
      case 4:
        boost = random.randomBelow(11) + 15;
        break;
      default:
        break;
    }
    // The picture number becomes the image name, so picture 17 gives "house17.png".
    catalogue.push_back(PropertyOptions{row.id, row.title, row.location, row.price, row.beds, row.baths,
                                        row.sqft, row.acres, row.type,
                                        "house" + std::to_string(row.picture) + ".png", row.fee, boost});
  }
  return catalogue;
}

namespace {

// The catalogue a game drew at its first visit of the market, kept with that game alone: a second
// game in the same program (a test, a replay) draws its own at the same point of its play.
struct DrawnPropertyCatalogue {
  std::vector<PropertyOptions> rows;
};

}  // namespace

// The first call draws the catalogue from game.random and stores it in the game's shown selection;
// every later call returns that stored vector, so boosts stay fixed for the game.
const std::vector<PropertyOptions>& propertyCatalogue(Game& game) {
  if (const auto* drawn = game.selection.shown.find<DrawnPropertyCatalogue>()) return drawn->rows;
  return game.selection.shown.show(DrawnPropertyCatalogue{buildPropertyCatalogue(game.random)}).rows;
}

std::vector<PropertyOptions> rollPropertyOffers(const Game& game,
                                                const std::vector<PropertyOptions>& catalogue,
                                                RandomSource& random) {
  std::vector<PropertyOptions> offers;
  for (const PropertyOptions& row : catalogue) {
    // Drawn before the ownership test, so every row uses one draw whether owned or not and the
    // random sequence does not depend on what the player owns.
    const bool drawn = random.randomBelow(6) == 3;
    const bool owned =
        std::any_of(game.allPropertyList.begin(), game.allPropertyList.end(),
                    [&](const Property& property) { return property.propertyId == row.propertyId; });
    if (drawn && !owned) offers.push_back(row);
  }
  return offers;
}

double propertyPrice(const PropertyOptions& row, double realEstateIndex) {
  // Scales the base price by today's index and drops any fraction: 1,499,000 at index 1.05 gives
  // 1,573,950.
  return std::trunc(row.salePrice * realEstateIndex);
}

double propertyTax(const PropertyOptions& row) {
  // One percent of the base price a year, spread over 52 weeks and truncated; it ignores the
  // index, so 500,000 gives a tax of 96 a week.
  return std::trunc(row.salePrice * 0.01 / 52);
}

double propertyValueAtIndex(const Property& property, double realEstateIndex) {
  // Paid price times (index now minus index at purchase plus one): bought for 1,000,000 at index
  // 1.2, it is worth 1,200,000 at 1.4 and 800,000 at 1.0.
  return property.pricePaid * (realEstateIndex - property.realEstateIndex + 1);
}

namespace {
double changePercent(const Property& property, double realEstateIndex) {
  const double value = propertyValueAtIndex(property, realEstateIndex);
  // The value is zero when the index has fallen exactly one below the purchase index; returning 0
  // avoids dividing by it.
  if (value == 0) return 0;
  // The percent is taken against today's value, not the paid price: paid 1,000,000 and worth
  // 1,200,000 gives 200,000 / 1,200,000, about 16.7.
  return (value - property.pricePaid) / value * 100;
}
}  // namespace

std::string propertyEstimateText(const Property& property, double realEstateIndex) {
  return "Estimate: " + currency(propertyValueAtIndex(property, realEstateIndex));
}

int propertyChangeSign(const Property& property, double realEstateIndex) {
  const double percent = changePercent(property, realEstateIndex);
  return percent > 0 ? 1 : percent < 0 ? -1 : 0;
}

std::string propertyChangeText(const Property& property, double realEstateIndex) {
  const double change = propertyValueAtIndex(property, realEstateIndex) - property.pricePaid;
  const double percent = changePercent(property, realEstateIndex);
  if (percent > 0) return "\t" + currency(change) + "↑ (+" + oneDecimal(percent) + "%)";
  if (percent < 0) return "\t" + currency(change) + "↓ (" + oneDecimal(percent) + "%)";
  // No change, or a zero value, shows "\t0.0%" with no amount or arrow.
  return "\t" + oneDecimal(0) + "%";
}

std::string propertyDetailsText(std::int64_t bedrooms, std::int64_t bathrooms, std::int64_t sqft,
                                double acres) {
  // Bedroom and bathroom counts print as raw integers; square feet and acres go through the
  // decimal formatter.
  return "\n" + std::to_string(bedrooms) + " Bedrooms • " + std::to_string(bathrooms) + " Bathrooms • " +
         decimal(double(sqft)) + " Sq Ft. • " + decimal(acres) + " Acre(s)";
}

std::string propertyPurchaseMessage(const PropertyOptions& row, double realEstateIndex) {
  return "\nThanks for your interest in this property. Please review the weekly property tax rates "
         "below:\n\nPrice\n" +
         currency(propertyPrice(row, realEstateIndex)) + "\n\nProperty Tax\n " + currency(propertyTax(row)) +
         "/wk\n\nIf you decide to sell this property, a " +
         std::to_string(std::int64_t(row.transactionFee * 100)) +
         "% transaction fee will be charged.\n\nAre you sure you want to purchase this property?";
}

// Each figure is truncated before the next uses it: worth 1,200,000 with a 0.04 fee and 1,000,000
// paid gives commission 48,000, net sale 1,152,000 and net profit 152,000.
PropertySale propertySale(const Property& property, double realEstateIndex) {
  PropertySale sale;
  sale.value = propertyValueAtIndex(property, realEstateIndex);
  sale.commission = std::trunc(property.transactionFee * sale.value);
  sale.netSale = std::trunc(sale.value) - sale.commission;
  sale.netProfit = sale.netSale - std::trunc(property.pricePaid);
  return sale;
}

std::string propertySaleMessage(const Property& property, double realEstateIndex) {
  const PropertySale sale = propertySale(property, realEstateIndex);
  return "\nYou are listing " + property.propertyTitle + " in " + property.propertyLocation + ".\n\nPrice\n" +
         currency(sale.value) + "\n\n" + std::to_string(std::int64_t(property.transactionFee * 100)) +
         "% Commission\n" + currency(sale.commission) + "\n\nNet Sale\n" + currency(sale.netSale) +
         "\n\nNet Profit\n" + currency(sale.netProfit) + "\n\nAre you sure you want to sell this property?";
}

// Only cash is checked against the price; the deal energy is subtracted whatever energy is
// available.
bool purchaseProperty(Game& game, const PropertyOptions& row, double price, double tax) {
  consolePrint("purchase property called");
  GameState& state = game.state;
  if (state.totalCashAvailable < price) return false;
  const bool first = game.allPropertyList.empty();
  // The first property bought becomes primary, so its boost is added now; later purchases change
  // max energy only through setPrimaryResidence.
  if (first) state.totalEnergyMax += row.energyBoost;
  state.totalCashAvailable -= price;
  state.totalEnergyAvailable -= kPropertyDealEnergy;
  // The tax line is tied to the property's id; sellProperty finds it again by matching
  // typeOfExpense to that id.
  game.allWeeklyLineItems.push_back(
      propertyTaxLineItem(row.propertyTitle, tax, state.yearNumber, row.propertyId));
  // realEstateIndex records today's index, which propertyValueAtIndex later subtracts to measure
  // the change since purchase.
  game.allPropertyList.push_back(Property{.propertyTitle = row.propertyTitle,
                                          .propertyId = row.propertyId,
                                          .propertyLocation = row.propertyLocation,
                                          .pricePaid = price,
                                          .realEstateIndex = state.realEstateIndex,
                                          .bedrooms = row.bedrooms,
                                          .bathrooms = row.bathrooms,
                                          .sqft = row.sqft,
                                          .acres = row.acres,
                                          .propertyTax = std::int64_t(tax),
                                          .monthlyRent = 0,
                                          .rentalWeeksRemaining = 0,
                                          .propertyType = row.propertyType,
                                          .imageName = trimmingWhitespaceAndNewlines(row.imageName),
                                          .transactionFee = row.transactionFee,
                                          .isPrimary = first ? 1 : 0,
                                          .energyBoost = row.energyBoost});
  consolePrint(recordListDescription(game.allPropertyList));
  game.save(game.allPropertyList);
  game.save(game.allWeeklyLineItems);
  game.save(&GameState::totalCashAvailable, &GameState::totalEnergyAvailable, &GameState::totalEnergyMax);
  return true;
}

void sellProperty(Game& game, std::int64_t propertyId, double netSale) {
  GameState& state = game.state;
  // Removes only the first line whose typeOfExpense equals the id.
  auto line = firstLine(game, [&](const WeeklyLineItem& item) { return item.typeOfExpense == propertyId; });
  if (line != game.allWeeklyLineItems.end()) game.allWeeklyLineItems.erase(line);
  auto& owned = game.allPropertyList;
  auto property =
      std::find_if(owned.begin(), owned.end(), [&](const Property& p) { return p.propertyId == propertyId; });
  // With an unknown id, cash and energy stay the same, but the saves below still run.
  if (property != owned.end()) {
    // The boost leaves max energy only if the sold home was primary, and no other home is made
    // primary in its place.
    if (property->isPrimary > 0) state.totalEnergyMax -= property->energyBoost;
    state.totalCashAvailable += netSale;
    state.totalEnergyAvailable -= kPropertyDealEnergy;
    owned.erase(property);
  }
  game.save(owned);
  game.save(game.allWeeklyLineItems);
  game.save(&GameState::totalCashAvailable, &GameState::totalEnergyAvailable, &GameState::totalEnergyMax);
}

// Choosing the current primary clears it and sets it again, so max energy ends unchanged but
// kMoveEnergy is still spent; an id not owned clears the old primary, removes its boost and leaves
// no primary, with no move energy spent.
void setPrimaryResidence(Game& game, std::int64_t propertyId) {
  GameState& state = game.state;
  auto& owned = game.allPropertyList;
  if (!owned.empty()) {
    auto old = std::find_if(owned.begin(), owned.end(), [](const Property& p) { return p.isPrimary == 1; });
    if (old != owned.end()) {
      state.totalEnergyMax -= old->energyBoost;
      old->isPrimary = 0;
    }
    auto chosen = std::find_if(owned.begin(), owned.end(),
                               [&](const Property& p) { return p.propertyId == propertyId; });
    if (chosen != owned.end()) {
      if (chosen->isPrimary == 0) {
        state.totalEnergyMax += chosen->energyBoost;
        chosen->isPrimary = 1;
      }
      state.totalEnergyAvailable -= kMoveEnergy;
    }
  }
  game.save(owned);
  game.save(&GameState::totalEnergyAvailable, &GameState::totalEnergyMax);
}

std::string primaryResidenceMessage(const Property& property) {
  return "\n" + property.propertyTitle + " helps you recharge and gives you an energy boost of +" +
         std::to_string(property.energyBoost) + " max energy.";
}

// Asked before setPrimaryResidence; primaryResidenceMessage describes the home that is already
// primary.
std::string moveMessage(const Property& property) {
  return "\nWould you like to set " + property.propertyTitle +
         " as your primary residence?\n\nThis property has a max energy bonus of +" +
         std::to_string(property.energyBoost) + ".";
}

}  // namespace lumora
