#include "life/lifestyle/Lifestyle.hpp"

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "life/lifestyle/SecurityCheck.hpp"
#include "platform/foundation/Console.hpp"
#include "platform/foundation/Formatting.hpp"
#include "platform/foundation/IcuText.hpp"
#include "platform/foundation/TextTransforms.hpp"
#include "state/RecordDescription.hpp"

namespace lumora {

namespace {

std::string currency(double amount) {
  NumberFormatter formatter(NumberFormatter::Style::Currency);
  formatter.setMaximumFractionDigits(0);
  return formatter.format(amount);
}

std::string decimal(double amount) {
  NumberFormatter formatter(NumberFormatter::Style::Decimal);
  return formatter.format(amount);
}

std::string upper(const std::string& text) {
  return uppercasedText(text);
}

std::string oneDecimal(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.1f", value);
  return buffer;
}

// The first line matching, as an iterator into the game's list.
template <class Match>
std::vector<WeeklyLineItem>::iterator firstLine(Game& game, Match match) {
  return std::find_if(game.allWeeklyLineItems.begin(), game.allWeeklyLineItems.end(), match);
}

constexpr std::array<LifestyleTier, 5> kFoodTiers{{{"Junk Food", 100, 0},
                                                   {"Balanced", 150, 2},
                                                   {"Organic", 300, 4},
                                                   {"Fine Dining", 750, 6},
                                                   {"House Chef", 1500, 10}}};
constexpr std::array<LifestyleTier, 5> kHealthTiers{{{"Gym Membership", 25, 0},
                                                     {"Bootcamp", 50, 1},
                                                     {"Cryotherapy", 100, 2},
                                                     {"Personal Trainer", 200, 4},
                                                     {"Celebrity Trainer", 500, 8}}};

bool isTierLine(const WeeklyLineItem& line, std::int64_t category) {
  return line.category == 0 && line.typeOfExpense == category;
}

bool isSecurityLine(const WeeklyLineItem& line) {
  return line.category == 5 && line.typeOfExpense == kSecurityPlanExpense;
}

}  // namespace

// ---- food and health tiers ------------------------------------------------------------------

const std::array<LifestyleTier, 5>* lifestyleTiers(std::int64_t category) {
  if (category == kLifestyleFoodCategory) return &kFoodTiers;
  if (category == kLifestyleHealthCategory) return &kHealthTiers;
  return nullptr;
}

std::string lifestyleCategoryTitle(std::int64_t category) {
  if (category == kLifestyleFoodCategory) return "FOOD";
  if (category == kLifestyleHealthCategory) return "HEALTH";
  return {};
}

std::string lifestyleDescription(const Game& game, std::int64_t category) {
  std::string opening;
  if (category == kLifestyleFoodCategory) opening = "Eating healthy increases your max energy.";
  if (category == kLifestyleHealthCategory) opening = "Taking care of your body increases your max energy.";
  if (opening.empty()) return {};
  if (const WeeklyLineItem* held = heldLifestyleLine(game, category))
    return opening + " You are currently paying for " + held->title + ".";
  return opening;
}

std::string weeklyExpensesText(const Game& game) {
  double sum = 0;
  for (const WeeklyLineItem& line : game.allWeeklyLineItems)
    if (line.isExpense) sum += line.amount;
  return " Weekly Expenses: " + currency(sum);
}

const WeeklyLineItem* heldLifestyleLine(const Game& game, std::int64_t category) {
  for (const WeeklyLineItem& line : game.allWeeklyLineItems)
    if (isTierLine(line, category)) return &line;
  return nullptr;
}

TierAlert lifestyleTierAlert(const Game& game, const LifestyleTier& tier, std::size_t option) {
  TierAlert alert;
  alert.title = upper(tier.title);
  const std::string cost = currency(tier.cost);
  alert.affordable = tier.cost <= game.state.totalCashAvailable;
  if (alert.affordable) {
    alert.message =
        "DUE NOW: " + cost + "\n\nSelecting this option will increase your weekly expenses by " + cost;
    if (option > 0) alert.message += " and your MAX ENERGY by +" + std::to_string(tier.boost);
  } else {
    alert.message =
        "Selecting this option requires an initial payment of " + cost + " which you do not currently have.";
  }
  return alert;
}

void recordLifestyleTier(Game& game, std::int64_t category, const LifestyleTier& tier) {
  GameState& state = game.state;
  auto held = firstLine(game, [&](const WeeklyLineItem& line) { return isTierLine(line, category); });
  if (held != game.allWeeklyLineItems.end()) {
    state.totalEnergyMax -= held->energyBoost;
    game.allWeeklyLineItems.erase(held);
  }
  state.totalEnergyMax += tier.boost;
  game.allWeeklyLineItems.push_back(WeeklyLineItem{.category = 0,
                                                   .title = tier.title,
                                                   .amount = tier.cost,
                                                   .year = state.yearNumber,
                                                   .isExpense = true,
                                                   .typeOfExpense = category,
                                                   .energyBoost = tier.boost});
  state.totalCashAvailable -= tier.cost;
  game.save(game.allWeeklyLineItems);
  game.save(&GameState::totalEnergyMax, &GameState::totalCashAvailable);
}

void clearLifestyleTier(Game& game, std::int64_t category) {
  auto held = firstLine(game, [&](const WeeklyLineItem& line) { return isTierLine(line, category); });
  if (held != game.allWeeklyLineItems.end()) {
    game.state.totalEnergyMax -= held->energyBoost;
    game.allWeeklyLineItems.erase(held);
  }
  game.save(game.allWeeklyLineItems);
  game.save(&GameState::totalEnergyMax);
}

std::optional<std::string> firstCharacter(std::string_view text) {
  if (text.empty()) return std::nullopt;
  const icu::UnicodeString unicode =
      icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), int32_t(text.size())));
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::BreakIterator> breaks(
      icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
  if (U_FAILURE(status) || !breaks) return toUtf8(unicode.tempSubString(0, unicode.moveIndex32(0, 1)));
  breaks->setText(unicode);
  const int32_t end = breaks->following(0);
  return toUtf8(unicode.tempSubString(0, end == icu::BreakIterator::DONE ? unicode.length() : end));
}

// ---- vehicles -------------------------------------------------------------------------------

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

double drawPriceAdjustment(RandomSource& random) {
  return random.randomDouble(0.85, 1.15);
}

std::vector<TransportationOptions> rollVehicleOffers(const Game& game, RandomSource& random) {
  std::vector<TransportationOptions> offers;
  for (const TransportationOptions& row : transportationCatalogue()) {
    const bool drawn = random.randomBelow(6) == 3;
    const bool owned =
        std::any_of(game.allTransportationOwnedList.begin(), game.allTransportationOwnedList.end(),
                    [&](const Transportation& vehicle) { return vehicle.id == row.id; });
    if (drawn && !owned) offers.push_back(row);
  }
  return offers;
}

double askingPrice(const TransportationOptions& row, double priceAdjustment) {
  return std::trunc(row.salePrice * priceAdjustment);
}

bool purchaseVehicle(Game& game, const TransportationOptions& row, double price, double insurance) {
  consolePrint("purchase transport called");
  GameState& state = game.state;
  if (state.totalCashAvailable < price) return false;
  state.totalCashAvailable -= price;
  game.allWeeklyLineItems.push_back(WeeklyLineItem{.category = 2,
                                                   .title = "Insurance",
                                                   .amount = insurance,
                                                   .year = state.yearNumber,
                                                   .isExpense = true,
                                                   .typeOfExpense = row.id,
                                                   .energyBoost = row.energyBonus});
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
  if (row.energyBonus > 0) {
    state.totalEnergyMax += row.energyBonus;
    game.save(&GameState::totalEnergyMax);
  }
  game.save(&GameState::totalCashAvailable);
  return true;
}

void sellVehicle(Game& game, std::int64_t id, double saleValue) {
  GameState& state = game.state;
  auto line = firstLine(game, [&](const WeeklyLineItem& item) { return item.typeOfExpense == id; });
  if (line != game.allWeeklyLineItems.end()) {
    if (line->energyBoost > 0) state.totalEnergyMax -= line->energyBoost;
    game.allWeeklyLineItems.erase(line);
  }
  auto& owned = game.allTransportationOwnedList;
  auto vehicle =
      std::find_if(owned.begin(), owned.end(), [&](const Transportation& v) { return v.id == id; });
  if (vehicle != owned.end()) {
    owned.erase(vehicle);
    state.totalCashAvailable += saleValue;
  }
  game.save(owned);
  game.save(game.allWeeklyLineItems);
  game.save(&GameState::totalCashAvailable, &GameState::totalEnergyMax);
}

std::string vehicleSaleMessage(const Transportation& vehicle, std::int64_t yearNumber) {
  const double value = vehicleValue(vehicle, yearNumber);
  return "\nYou've owned your " + vehicle.title + " for " +
         std::to_string(yearNumber - vehicle.yearPurchased) + " year(s).\n\nPurchase Price\n" +
         currency(vehicle.pricePaid) + "\n\nValue After Depreciation\n" + currency(value) +
         "\n\nDo you want to sell your " + vehicle.title + " for " + currency(std::trunc(value)) + "?";
}

std::string vehiclePurchaseMessage(const TransportationOptions& row, double price) {
  return "\nThanks for your interest in this " + row.title +
         ". Please review the weekly insurance rates below:\n\nPrice\n" + currency(price) +
         "\n\nInsurance Cost\n " + currency(std::trunc(row.weeklyInsuranceCost)) +
         "/wk\n\nVehicles, boats and planes depreciate over time based on length of ownership.";
}

// ---- property -------------------------------------------------------------------------------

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

const std::vector<PropertyOptions>& propertyCatalogue(Game& game) {
  if (const auto* drawn = game.selection.shown.find<DrawnPropertyCatalogue>()) return drawn->rows;
  return game.selection.shown.show(DrawnPropertyCatalogue{buildPropertyCatalogue(game.random)}).rows;
}

std::vector<PropertyOptions> rollPropertyOffers(const Game& game,
                                                const std::vector<PropertyOptions>& catalogue,
                                                RandomSource& random) {
  std::vector<PropertyOptions> offers;
  for (const PropertyOptions& row : catalogue) {
    const bool drawn = random.randomBelow(6) == 3;
    const bool owned =
        std::any_of(game.allPropertyList.begin(), game.allPropertyList.end(),
                    [&](const Property& property) { return property.propertyId == row.propertyId; });
    if (drawn && !owned) offers.push_back(row);
  }
  return offers;
}

double propertyPrice(const PropertyOptions& row, double realEstateIndex) {
  return std::trunc(row.salePrice * realEstateIndex);
}

double propertyTax(const PropertyOptions& row) {
  return std::trunc(row.salePrice * 0.01 / 52);
}

double propertyValueAtIndex(const Property& property, double realEstateIndex) {
  return property.pricePaid * (realEstateIndex - property.realEstateIndex + 1);
}

namespace {
double changePercent(const Property& property, double realEstateIndex) {
  const double value = propertyValueAtIndex(property, realEstateIndex);
  if (value == 0) return 0;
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
  return "\t" + oneDecimal(0) + "%";
}

std::string propertyDetailsText(std::int64_t bedrooms, std::int64_t bathrooms, std::int64_t sqft,
                                double acres) {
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

bool purchaseProperty(Game& game, const PropertyOptions& row, double price, double tax) {
  consolePrint("purchase property called");
  GameState& state = game.state;
  if (state.totalCashAvailable < price) return false;
  const bool first = game.allPropertyList.empty();
  if (first) state.totalEnergyMax += row.energyBoost;
  state.totalCashAvailable -= price;
  state.totalEnergyAvailable -= kPropertyDealEnergy;
  game.allWeeklyLineItems.push_back(WeeklyLineItem{.category = 3,
                                                   .title = row.propertyTitle,
                                                   .amount = tax,
                                                   .year = state.yearNumber,
                                                   .isExpense = true,
                                                   .typeOfExpense = row.propertyId,
                                                   .energyBoost = 0});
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
  auto line = firstLine(game, [&](const WeeklyLineItem& item) { return item.typeOfExpense == propertyId; });
  if (line != game.allWeeklyLineItems.end()) game.allWeeklyLineItems.erase(line);
  auto& owned = game.allPropertyList;
  auto property =
      std::find_if(owned.begin(), owned.end(), [&](const Property& p) { return p.propertyId == propertyId; });
  if (property != owned.end()) {
    if (property->isPrimary > 0) state.totalEnergyMax -= property->energyBoost;
    state.totalCashAvailable += netSale;
    state.totalEnergyAvailable -= kPropertyDealEnergy;
    owned.erase(property);
  }
  game.save(owned);
  game.save(game.allWeeklyLineItems);
  game.save(&GameState::totalCashAvailable, &GameState::totalEnergyAvailable, &GameState::totalEnergyMax);
}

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

std::string moveMessage(const Property& property) {
  return "\nWould you like to set " + property.propertyTitle +
         " as your primary residence?\n\nThis property has a max energy bonus of +" +
         std::to_string(property.energyBoost) + ".";
}

// ---- security plans and history -------------------------------------------------------------

const std::array<SecurityPlan, 4>& securityPlans() {
  static constexpr std::array<SecurityPlan, 4> plans{{{"Estate Security", 199, 20},
                                                      {"Bodyguard", 1499, 40},
                                                      {"Executive Protection", 9999, 75},
                                                      {"Discrete VIP Security", 24999, 125}}};
  return plans;
}

bool hasSecurityLine(const Game& game) {
  return std::any_of(game.allWeeklyLineItems.begin(), game.allWeeklyLineItems.end(), isSecurityLine);
}

std::optional<std::size_t> planInForce(const Game& game) {
  const auto line =
      std::find_if(game.allWeeklyLineItems.begin(), game.allWeeklyLineItems.end(), isSecurityLine);
  if (line == game.allWeeklyLineItems.end()) return std::nullopt;
  for (std::size_t i = 0; i < securityPlans().size(); ++i)
    if (line->amount == securityPlans()[i].price) return i;
  return std::nullopt;
}

void selectSecurityPlan(Game& game, const SecurityPlan& plan) {
  auto line = firstLine(game, isSecurityLine);
  if (line != game.allWeeklyLineItems.end()) game.allWeeklyLineItems.erase(line);
  game.allWeeklyLineItems.push_back(WeeklyLineItem{.category = 5,
                                                   .title = plan.title,
                                                   .amount = plan.price,
                                                   .year = game.state.yearNumber,
                                                   .isExpense = true,
                                                   .typeOfExpense = kSecurityPlanExpense,
                                                   .energyBoost = 0});
  game.save(game.allWeeklyLineItems);
  game.set(&GameState::securityBonus, plan.bonus);
}

void cancelSecurityPlan(Game& game) {
  auto line = firstLine(game, isSecurityLine);
  if (line != game.allWeeklyLineItems.end()) game.allWeeklyLineItems.erase(line);
  game.save(game.allWeeklyLineItems);
  game.set(&GameState::securityBonus, std::int64_t{0});
}

RiskProfile riskProfile(const Game& game) {
  RiskProfile profile;
  profile.risk = fameRiskPercent(game.state.saveFameLevel);
  profile.hasHistory = !game.allSecurityEvents.empty();
  for (const SecurityEvent& event : game.allSecurityEvents) {
    profile.attempts += event.attempts;
    profile.prevented += event.prevented;
    profile.moneyLosses += event.moneyLosses;
  }
  return profile;
}

SecurityHistoryRow securityHistoryRow(const SecurityEvent& event) {
  SecurityHistoryRow row;
  switch (event.typeOfEvent) {
    case kStalkingEvent:
      row = {"Paparazzi & Stalkers", "-" + std::to_string(event.energyLosses), " Energy Lost"};
      break;
    case kBreakInEvent:
      row = {"Break-In", "-" + currency(event.moneyLosses), " in Damages"};
      break;
    case kSocialHackEvent:
      row = {"Social Hacking", std::to_string(event.fanLosses), " Fans Lost"};
      break;
    case kIdentityTheftEvent:
      row = {"Identity Theft", "-" + currency(event.moneyLosses), " in Lossed"};
      break;
    case kBlackmailEvent:
      row = {"Blackmail", "-" + currency(event.moneyLosses), " in Extortion"};
      break;
    default:
      break;
  }
  if (event.attempts < 1) {
    row.share = "0%";
  } else {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.0f%%", double(event.prevented) / double(event.attempts) * 100);
    row.share = buffer;
  }
  row.tally = "\n" + std::to_string(event.prevented) + " of " + std::to_string(event.attempts) + " Prevented";
  return row;
}

std::vector<SecurityEvent> sortSecurityEventsNewestFirst(std::vector<SecurityEvent> events) {
  std::stable_sort(events.begin(), events.end(), [](const SecurityEvent& a, const SecurityEvent& b) {
    return a.mostRecentWeek > b.mostRecentWeek;
  });
  return events;
}

std::optional<std::string> securitySummaryText(const Game& game) {
  if (game.allSecurityEvents.empty()) return std::nullopt;
  const auto sorted = sortSecurityEventsNewestFirst(game.allSecurityEvents);
  return "Most recently, " + lowercasedText(sorted.front().mostRecentEvent);
}

std::optional<std::string> lifestyleRecordsBroken(const Game& game) {
  const auto lines = [&](std::int64_t category, std::int64_t typeOfExpense) {
    return std::count_if(
        game.allWeeklyLineItems.begin(), game.allWeeklyLineItems.end(),
        [&](const auto& line) { return line.category == category && line.typeOfExpense == typeOfExpense; });
  };
  for (const std::int64_t tier : {kLifestyleFoodCategory, kLifestyleHealthCategory})
    if (lines(0, tier) > 1) return "more than one line of lifestyle tier " + std::to_string(tier);
  for (const Transportation& vehicle : game.allTransportationOwnedList)
    if (lines(2, vehicle.id) != 1)
      return "vehicle " + std::to_string(vehicle.id) + " has not one insurance line";
  for (const Property& property : game.allPropertyList)
    if (lines(3, property.propertyId) != 1)
      return "property " + std::to_string(property.propertyId) + " has not one tax line";
  const auto primaries = std::count_if(game.allPropertyList.begin(), game.allPropertyList.end(),
                                       [](const Property& p) { return p.isPrimary != 0; });
  if (primaries > 1) return "more than one primary residence";
  return std::nullopt;
}

double weeklyVehicleInsurance(const Game& game) {
  double insurance = 0.0;
  for (const Transportation& vehicle : game.allTransportationOwnedList) insurance += vehicle.weeklyCost;
  return insurance;
}

}  // namespace lumora
