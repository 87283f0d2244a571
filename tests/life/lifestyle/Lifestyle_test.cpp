/*
 * Checks the lifestyle features through their actions and helpers: food and health tiers held as
 * weekly line items, vehicles bought, valued and sold, the property catalogue and property deals,
 * the energy that opening screens costs, and security plans with their history. Actions run
 * through runAction with a text argument, and results are read from the game state, the weekly
 * line items and the store. The fixture sets year 2030, 10,000,000 cash and energy 100 of 100, so
 * each change in maximum energy or cash reads directly as a boost or a charge.
 */
#include "life/lifestyle/Lifestyle.hpp"

#include <gmock/gmock.h>

#include <limits>
#include <set>

#include "life/lifestyle/LifestyleActions.hpp"
#include "platform/foundation/Console.hpp"
#include "support/core/Given.hpp"
#include "support/core/TestGame.hpp"

namespace lumora::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;

class LifestyleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state.yearNumber = 2030;
    state.totalCashAvailable = 10'000'000;
    state.totalEnergyAvailable = 100;
    state.totalEnergyMax = 100;
  }

  // Counts the weekly line items of one expense type; the tier tests use it to show that holding a
  // tier keeps a single line per category.
  std::size_t linesOf(std::int64_t typeOfExpense) const {
    std::size_t count = 0;
    for (const WeeklyLineItem& line : t.game.allWeeklyLineItems) count += line.typeOfExpense == typeOfExpense;
    return count;
  }

  TestGame t;
  Game& game = t.game;
  GameState& state = t.game.state;
};

// ---- tiers ----------------------------------------------------------------------------------

TEST_F(LifestyleTest, HoldingATierChargesAtOnceAndReplacesTheCategoryLine) {
  // Arguments are the category and a tier numbered from 1. Tier 5 of food, category 51, charges
  // 1,500 at once and adds 10 to the maximum. Switching to tier 1 charges its 100 and takes the
  // maximum back to 100, so a tier's boost replaces the previous one rather than adding to it.
  ASSERT_TRUE(runAction(game, kHoldLifestyleTierAction, "51 5").verdict);  // House Chef
  EXPECT_EQ(state.totalEnergyMax, 110);
  EXPECT_DOUBLE_EQ(state.totalCashAvailable, 10'000'000 - 1500);
  ASSERT_TRUE(runAction(game, kHoldLifestyleTierAction, "51 1").verdict);  // Junk Food
  EXPECT_EQ(state.totalEnergyMax, 100);
  EXPECT_DOUBLE_EQ(state.totalCashAvailable, 10'000'000 - 1600);
  // Confirming the tier held charges again and keeps the maximum.
  ASSERT_TRUE(runAction(game, kHoldLifestyleTierAction, "51 1").verdict);
  EXPECT_EQ(state.totalEnergyMax, 100);
  EXPECT_DOUBLE_EQ(state.totalCashAvailable, 10'000'000 - 1700);
  // Three holds leave one food line, and the weekly total reads that line's 100.
  EXPECT_EQ(linesOf(kFoodTierExpense), 1u);
  EXPECT_EQ(game.allWeeklyLineItems.back().title, "Junk Food");
  EXPECT_DOUBLE_EQ(t.store->doubleForKey("totalCashAvailable"), 10'000'000 - 1700);
  EXPECT_EQ(weeklyExpensesText(game), " Weekly Expenses: $100");
  EXPECT_EQ(lifestyleDescription(game, kLifestyleFoodCategory),
            "Eating healthy increases your max energy. You are currently paying for Junk Food.");
  EXPECT_EQ(lifestyleDescription(game, kLifestyleHealthCategory),
            "Taking care of your body increases your max energy.");
}

TEST_F(LifestyleTest, ClearingTheHealthTierRefundsNothingAndLeavesFood) {
  // Food tier 2 gives +2 and health tier 5 +8, for 110. Clearing health drops only its 8, refunds
  // nothing and removes only its line, and a second clear finds no line.
  ASSERT_TRUE(runAction(game, kHoldLifestyleTierAction, "51 2").verdict);
  ASSERT_TRUE(runAction(game, kHoldLifestyleTierAction, "50 5").verdict);  // Celebrity Trainer
  const double cash = state.totalCashAvailable;
  EXPECT_EQ(state.totalEnergyMax, 110);
  ASSERT_TRUE(runAction(game, kClearLifestyleTierAction, "50").verdict);
  EXPECT_EQ(state.totalEnergyMax, 102);
  EXPECT_DOUBLE_EQ(state.totalCashAvailable, cash);
  EXPECT_EQ(linesOf(kHealthTierExpense), 0u);
  EXPECT_EQ(linesOf(kFoodTierExpense), 1u);
  EXPECT_EQ(t.store->integerForKey("totalEnergyMax"), 102);
  const ActionOutcome again = runAction(game, kClearLifestyleTierAction, "50");
  EXPECT_EQ(again.verdict.title, "No Expense Found");
  EXPECT_EQ(again.verdict.message, "\nYou don't have a weekly expense in this category.");
}

TEST_F(LifestyleTest, TierAlertsAndTheCashLimit) {
  // lifestyleTiers is indexed from 0 while actions number tiers from 1, so food[1] is tier 2. With
  // 150 in cash the 150 tier is affordable and the 300 tier is not, and a tier without a boost
  // leaves the MAX ENERGY clause out of its message. A refused hold takes its title from the tier
  // and adds no line.
  const auto& food = *lifestyleTiers(kLifestyleFoodCategory);
  state.totalCashAvailable = 150;
  TierAlert alert = lifestyleTierAlert(game, food[1], 1);
  EXPECT_TRUE(alert.affordable);
  EXPECT_EQ(alert.title, "BALANCED");
  EXPECT_EQ(alert.message,
            "DUE NOW: $150\n\nSelecting this option will increase your weekly expenses by $150 and your MAX "
            "ENERGY by +2");
  EXPECT_EQ(lifestyleTierAlert(game, food[0], 0).message,
            "DUE NOW: $100\n\nSelecting this option will increase your weekly expenses by $100");
  alert = lifestyleTierAlert(game, food[2], 2);
  EXPECT_FALSE(alert.affordable);
  EXPECT_EQ(alert.message,
            "Selecting this option requires an initial payment of $300 which you do not currently have.");
  const ActionOutcome refused = runAction(game, kHoldLifestyleTierAction, "51 3");
  EXPECT_EQ(refused.verdict.title, "ORGANIC");
  EXPECT_TRUE(game.allWeeklyLineItems.empty());
  // Exactly the cash on hand is enough.
  ASSERT_TRUE(runAction(game, kHoldLifestyleTierAction, "51 2").verdict);
  EXPECT_DOUBLE_EQ(state.totalCashAvailable, 0);
  // Unknown categories, tiers outside 1 to 5, a missing tier and non-numeric text are all refused;
  // category 49 has no tiers and an empty description.
  for (const char* bad : {"52 1", "51 0", "51 6", "51", "x"})
    EXPECT_FALSE(runAction(game, kHoldLifestyleTierAction, bad).verdict) << bad;
  EXPECT_EQ(lifestyleTiers(49), nullptr);
  EXPECT_EQ(lifestyleDescription(game, 49), "");
}

TEST(FirstCharacter, TakesAWholeGraphemeCluster) {
  // An empty string has no first character. Otherwise the first grapheme cluster comes back whole,
  // so a letter with a combining mark, a joined emoji sequence and a flag pair each count as one
  // character.
  EXPECT_EQ(firstCharacter(""), std::nullopt);
  EXPECT_EQ(firstCharacter("abc"), "a");
  EXPECT_EQ(firstCharacter("e\xCC\x81t\xC3\xA9"), "e\xCC\x81");  // e + combining acute
  EXPECT_EQ(firstCharacter("\xC3\xA9t\xC3\xA9"), "\xC3\xA9");
  EXPECT_EQ(firstCharacter("👩‍👩‍👧 family"), "👩‍👩‍👧");
  EXPECT_EQ(firstCharacter("🇫🇷x"), "🇫🇷");
}

// ---- vehicles -------------------------------------------------------------------------------

TEST_F(LifestyleTest, VehicleValueHasNoFloor) {
  // Value falls by 2.5% of the price for each year owned and keeps falling below zero. 200,000
  // loses 5,000 a year, reaching 0 after 40 years in 2070 and −5,000 a year later.
  const Transportation car{.title = "Supercar", .id = 7010, .pricePaid = 200'000, .yearPurchased = 2030};
  struct Case {
    std::int64_t year;
    double value;
  };
  for (const Case& c :
       {Case{2030, 200'000}, Case{2031, 195'000}, Case{2040, 150'000}, Case{2070, 0}, Case{2071, -5'000}})
    EXPECT_NEAR(vehicleValue(car, c.year), c.value, 1e-6) << c.year;
}

// A damaged purchase year depreciates the vehicle to a deep loss and says the largest number
// of years, rather than subtracting past the 64-bit range.
TEST_F(LifestyleTest, ADamagedPurchaseYearCountsItsYearsWithoutWrapping) {
  const Transportation car{.title = "Supercar",
                           .id = 7010,
                           .pricePaid = 200'000,
                           .yearPurchased = std::numeric_limits<std::int64_t>::min()};
  EXPECT_LT(vehicleValue(car, 2030), -1e22);
  EXPECT_NE(vehicleSaleMessage(car, 2030).find("for 9223372036854775807 year(s)"), std::string::npos);
}

// The dealer's integer draws and its real draw are scripted, and the real becomes the price
// adjustment, so the asking price is the row's price times 1.1, 495,000. Buying takes that cash,
// adds a bonus of 1 to the maximum and a line for id 7012, and refreshes the shown offers. Ten
// years later the value is 495,000 less 25%, 371,250; selling pays that and removes the bonus and
// the line.
TEST_F(LifestyleTest, BuyingAndSellingAVehicleKeepsItsLineAndBonus) {
  t.random.reals({1.1});
  t.random.ints(
      std::initializer_list<std::int64_t>{3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  const VehicleOffers offers = given<VehicleOffers>(runAction(game, kVehicleDealerAction));
  ASSERT_EQ(offers.offers.size(), 2u);
  EXPECT_EQ(offers.offers[1].id, 7012);
  EXPECT_DOUBLE_EQ(askingPrice(offers.offers[1], offers.priceAdjustment), 495'000);
  EXPECT_EQ(
      vehiclePurchaseMessage(offers.offers[1], 495'000),
      "\nThanks for your interest in this Luxury Grand Tourer. Please review the weekly insurance rates "
      "below:\n\nPrice\n$495,000\n\nInsurance Cost\n $300/wk\n\nVehicles, boats and planes depreciate over "
      "time based on length of ownership.");
  ASSERT_TRUE(runAction(game, kBuyVehicleAction, "1").verdict);
  EXPECT_DOUBLE_EQ(state.totalCashAvailable, 10'000'000 - 495'000);
  EXPECT_EQ(state.totalEnergyMax, 101);
  ASSERT_EQ(game.allTransportationOwnedList.size(), 1u);
  EXPECT_EQ(linesOf(7012), 1u);
  // The fresh offers never hold the car just bought.
  for (const auto& offer : game.selection.shown.find<VehicleOffers>()->offers) EXPECT_NE(offer.id, 7012);

  state.yearNumber = 2040;
  EXPECT_EQ(
      vehicleSaleMessage(game.allTransportationOwnedList[0], 2040),
      "\nYou've owned your Luxury Grand Tourer for 10 year(s).\n\nPurchase Price\n$495,000\n\nValue After "
      "Depreciation\n$371,250\n\nDo you want to sell your Luxury Grand Tourer for $371,250?");
  ASSERT_TRUE(runAction(game, kSellVehicleAction, "0").verdict);
  EXPECT_DOUBLE_EQ(state.totalCashAvailable, 10'000'000 - 495'000 + 371'250);
  EXPECT_EQ(state.totalEnergyMax, 100);
  EXPECT_TRUE(game.allTransportationOwnedList.empty());
  EXPECT_EQ(linesOf(7012), 0u);
}

TEST_F(LifestyleTest, AnOldVehicleTakesCashToSellAndShortCashBuysNothing) {
  // The scooter, the catalogue's first row, costs 500 at adjustment 1.0, so 500 in cash is just
  // enough and the next row is then out of reach. After 42 years it is worth 500 − 42 × 12.5 =
  // −25, so selling takes cash below zero and removes no energy bonus.
  const auto& scooter = transportationCatalogue().front();
  state.totalCashAvailable = 500;
  game.selection.shown.show(VehicleOffers{1.0, {scooter}});
  ASSERT_TRUE(runAction(game, kBuyVehicleAction, "0").verdict);  // the whole cash
  EXPECT_DOUBLE_EQ(state.totalCashAvailable, 0);
  game.selection.shown.show(VehicleOffers{1.0, {transportationCatalogue()[1]}});
  const ActionOutcome refused = runAction(game, kBuyVehicleAction, "0");
  EXPECT_EQ(refused.verdict.title, "💰Not Enough Cash💰");
  EXPECT_EQ(refused.verdict.message, "\nYou do not have enough capital to purchase this vehicle.");
  state.yearNumber += 42;
  ASSERT_TRUE(runAction(game, kSellVehicleAction, "0").verdict);
  EXPECT_DOUBLE_EQ(state.totalCashAvailable, -25);
  EXPECT_EQ(state.totalEnergyMax, 100);
}

TEST_F(LifestyleTest, DealerOffersOnlyRowsNotOwned) {
  // With every one of the 21 rows owned, all 21 scripted draws are still consumed and no offer
  // comes back.
  EXPECT_EQ(transportationCatalogue().size(), 21u);
  for (const auto& row : transportationCatalogue())
    game.allTransportationOwnedList.push_back(Transportation{.id = row.id});
  t.random.ints(
      std::initializer_list<std::int64_t>({3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}));
  EXPECT_TRUE(rollVehicleOffers(game, t.random).empty());
  EXPECT_EQ(t.random.pendingInts(), 0u);
}

TEST_F(LifestyleTest, AVehiclePurchaseLogsItsCallAndTheGarage) {
  // purchaseVehicle logs its call first whether or not it succeeds. 499 against a price of 500 is
  // refused, and success also prints the whole garage with the current year as the purchase year.
  ConsoleCapture console;
  const TransportationOptions& scooter = transportationCatalogue().front();
  state.totalCashAvailable = 499;
  EXPECT_FALSE(purchaseVehicle(game, scooter, 500, 25));
  EXPECT_THAT(console.lines(), ElementsAre("purchase transport called"));
  console.clear();
  state.totalCashAvailable = 500;
  ASSERT_TRUE(purchaseVehicle(game, scooter, 500, 25));
  EXPECT_THAT(
      console.lines(),
      ElementsAre("purchase transport called",
                  "[Transportation(title: \"Scooter\", id: 7001, pricePaid: 500.0, economyIndex: 1.0, "
                  "transportationType: 0, weeklyCost: 25.0, imageName: \"transport1.png\", energyBonus: 0, "
                  "yearPurchased: 2030)]"));
}

// ---- property -------------------------------------------------------------------------------

TEST(PropertyCatalogue, RowsBandsAndDraws) {
  // The catalogue has 27 rows with ids 5000 to 5027 except 5017, each with its own picture. The
  // sale fee falls with the price: 6% below 10,000,000, 4% below 100,000,000 and 3% above. Only
  // 5010, 5012 and 5019 have property type 1.
  ScriptedRandom random;
  const auto catalogue = buildPropertyCatalogue(random);
  ASSERT_EQ(catalogue.size(), 27u);
  std::set<std::string> pictures;
  std::int64_t expectedId = 5000;
  for (const PropertyOptions& row : catalogue) {
    if (expectedId == 5017) ++expectedId;
    EXPECT_EQ(row.propertyId, expectedId++);
    pictures.insert(row.imageName);
    const double fee = row.salePrice < 10'000'000 ? 0.06 : row.salePrice < 100'000'000 ? 0.04 : 0.03;
    EXPECT_DOUBLE_EQ(row.transactionFee, fee) << row.propertyTitle;
    EXPECT_EQ(row.propertyType,
              row.propertyId == 5010 || row.propertyId == 5012 || row.propertyId == 5019 ? 1 : 0);
  }
  EXPECT_EQ(pictures.size(), 27u);
  EXPECT_EQ(catalogue[7].imageName, "house17.png");
  EXPECT_EQ(catalogue[15].propertyTitle, "Heart Key (Land)");

  // 24 draws in order: the lowest draws give each band's floor, the highest its ceiling.
  struct Band {
    std::int64_t id, low, high;
  };
  for (const bool highest : {false, true}) {
    ScriptedRandom scripted;
    std::vector<std::int64_t> draws;
    // Each number is one more than a banded row's span, in row order. Scripting 0 or that number −
    // 1 yields the floor or the ceiling, since a row's boost is its floor plus the draw: row 5000
    // with span 2 to 8 gets 2 + 6 = 8 at the top. Rows 5010, 5015 and 5019 take no draw and stay
    // at 0, so 27 rows use 24 draws.
    for (const std::int64_t n : {7, 7, 7, 7, 7, 7, 8, 8, 8, 8, 11, 8, 8, 8, 8, 7, 8, 8, 7, 7, 11, 11, 8, 8})
      draws.push_back(highest ? n - 1 : 0);
    for (const std::int64_t d : draws) scripted.ints({d});
    const auto rows = buildPropertyCatalogue(scripted);
    EXPECT_EQ(scripted.pendingInts(), 0u);
    for (const Band& band : {Band{5000, 2, 8}, Band{5003, 4, 10}, Band{5006, 8, 15}, Band{5011, 15, 25},
                             Band{5012, 8, 15}, Band{5010, 0, 0}, Band{5015, 0, 0}, Band{5019, 0, 0},
                             Band{5018, 4, 10}, Band{5025, 15, 25}, Band{5027, 8, 15}}) {
      const auto row =
          std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.propertyId == band.id; });
      EXPECT_EQ(row->energyBoost, highest ? band.high : band.low) << band.id;
    }
  }
}

// Two games seeded alike draw the same catalogue at the same point of their play, however many
// games the program ran before; a game draws it once.
TEST(PropertyCatalogue, EachGameDrawsItsOwnOnceAtItsFirstVisit) {
  std::vector<std::pair<std::vector<std::int64_t>, std::int64_t>> seen;
  for (int game = 0; game < 2; ++game) {
    TestGame t;
    const std::vector<PropertyOptions>& catalogue = propertyCatalogue(t.game);
    // A second call returns the same object rather than drawing again.
    EXPECT_EQ(&propertyCatalogue(t.game), &catalogue);
    std::vector<std::int64_t> boosts;
    for (const PropertyOptions& row : catalogue) boosts.push_back(row.energyBoost);
    // Matching this next draw across games shows that each game's catalogue came from its own
    // random source.
    seen.emplace_back(boosts, t.random.randomBelow(1'000'000));  // the draw after the catalogue's
  }
  EXPECT_EQ(seen[0], seen[1]);
}

TEST_F(LifestyleTest, EstimateAndChangeFollowTheIndex) {
  // The estimate scales pricePaid by the current index over the purchase index. The percent is of
  // the estimate, not of the price paid: 200,000 of 1,200,000 is +16.7% and −100,000 of 900,000 is
  // −11.1%. An unchanged index shows only 0.0% and sign 0.
  const Property home{.propertyTitle = "Peak Living", .pricePaid = 1'000'000, .realEstateIndex = 1.0};
  struct Case {
    double index;
    const char* estimate;
    const char* change;
    int sign;
  };
  for (const Case& c : {Case{1.2, "Estimate: $1,200,000", "\t$200,000↑ (+16.7%)", 1},
                        Case{0.9, "Estimate: $900,000", "\t-$100,000↓ (-11.1%)", -1},
                        Case{1.0, "Estimate: $1,000,000", "\t0.0%", 0}}) {
    EXPECT_EQ(propertyEstimateText(home, c.index), c.estimate);
    EXPECT_EQ(propertyChangeText(home, c.index), c.change);
    EXPECT_EQ(propertyChangeSign(home, c.index), c.sign);
  }
}

TEST_F(LifestyleTest, BuyingPropertyFirstHomeIsPrimary) {
  ScriptedRandom random;
  const auto catalogue = buildPropertyCatalogue(random);
  // At index 0.987 the first row costs 493,500. Buying it with exactly that cash and 75 energy
  // empties both, adds its boost to the maximum and stores the index of purchase. It becomes
  // primary because no home was owned.
  state.realEstateIndex = 0.987;
  const PropertyOptions& quaint = catalogue[0];
  EXPECT_DOUBLE_EQ(propertyPrice(quaint, 0.987), 493'500);
  EXPECT_DOUBLE_EQ(propertyTax(quaint), 96);
  EXPECT_EQ(propertyPurchaseMessage(quaint, 0.987),
            "\nThanks for your interest in this property. Please review the weekly property tax rates "
            "below:\n\nPrice\n$493,500\n\nProperty Tax\n $96/wk\n\nIf you decide to sell this property, a 6% "
            "transaction fee will be charged.\n\nAre you sure you want to purchase this property?");
  state.totalEnergyAvailable = 75;
  state.totalCashAvailable = 493'500;
  game.selection.shown.show(PropertyOffers{{quaint, catalogue[1]}});
  ASSERT_TRUE(runAction(game, kBuyPropertyAction, "0").verdict);
  EXPECT_DOUBLE_EQ(state.totalCashAvailable, 0);
  EXPECT_EQ(state.totalEnergyAvailable, 0);
  EXPECT_EQ(state.totalEnergyMax, 100 + quaint.energyBoost);
  ASSERT_EQ(game.allPropertyList.size(), 1u);
  EXPECT_EQ(game.allPropertyList[0].isPrimary, 1);
  EXPECT_DOUBLE_EQ(game.allPropertyList[0].realEstateIndex, 0.987);
  EXPECT_EQ(linesOf(5000), 1u);
  for (const auto& offer : game.selection.shown.find<PropertyOffers>()->offers)
    EXPECT_NE(offer.propertyId, 5000);

  // Energy and cash are both 0 here and the energy refusal is the one reported, so energy is
  // checked first; with energy restored the verdict reports the missing cash.
  const ActionOutcome tired = runAction(game, kBuyPropertyAction, "0");
  EXPECT_EQ(tired.verdict.title, "⚡️Not Enough Energy⚡️");
  EXPECT_EQ(tired.verdict.message, "\nYou do not have enough energy to handle this process.");
  state.totalEnergyAvailable = 100;
  EXPECT_EQ(propertyPurchaseVerdict(game, 1).message,
            "\nYou do not have enough capital to purchase this property.");
  state.totalCashAvailable = 5'000'000;
  ConsoleCapture console;
  // purchaseProperty logs its call before refusing 5,000,001 against 5,000,000 in cash. A second
  // home is not primary and leaves the maximum alone.
  EXPECT_FALSE(purchaseProperty(game, catalogue[1], 5'000'001, 2403));
  EXPECT_THAT(console.lines(), ElementsAre("purchase property called"));
  console.clear();
  ASSERT_TRUE(purchaseProperty(game, catalogue[1], 1'250'000, 2403));
  EXPECT_THAT(console.lines(), ElementsAre("purchase property called",
                                           StartsWith("[Property(propertyTitle: \"" + quaint.propertyTitle)));
  EXPECT_NE(console.lines().back().find("), Property(propertyTitle: \"" + catalogue[1].propertyTitle + "\""),
            std::string::npos);
  EXPECT_EQ(game.allPropertyList[1].isPrimary, 0);
  EXPECT_EQ(state.totalEnergyMax, 100 + quaint.energyBoost);
}

TEST_F(LifestyleTest, SellingAtThePurchaseIndexCostsTheCommission) {
  // Selling at the purchase index returns the price less the 6% fee, 500,000 − 30,000 = 470,000, a
  // loss of 30,000. The sale also costs 75 energy and removes the primary home's boost of 5 and
  // its tax line.
  state.realEstateIndex = 1.0;
  game.allPropertyList.push_back(Property{.propertyTitle = "Quaint and Cute",
                                          .propertyId = 5000,
                                          .propertyLocation = "Washington, DC",
                                          .pricePaid = 500'000,
                                          .realEstateIndex = 1.0,
                                          .transactionFee = 0.06,
                                          .isPrimary = 1,
                                          .energyBoost = 5});
  game.allWeeklyLineItems.push_back(WeeklyLineItem{.category = 3, .amount = 96, .typeOfExpense = 5000});
  state.totalEnergyMax = 105;
  const PropertySale sale = propertySale(game.allPropertyList[0], 1.0);
  EXPECT_DOUBLE_EQ(sale.commission, 30'000);
  EXPECT_DOUBLE_EQ(sale.netSale, 470'000);
  EXPECT_DOUBLE_EQ(sale.netProfit, -30'000);
  EXPECT_EQ(propertySaleMessage(game.allPropertyList[0], 1.0),
            "\nYou are listing Quaint and Cute in Washington, DC.\n\nPrice\n$500,000\n\n6% "
            "Commission\n$30,000\n\nNet "
            "Sale\n$470,000\n\nNet Profit\n-$30,000\n\nAre you sure you want to sell this property?");
  const double cash = state.totalCashAvailable;
  ASSERT_TRUE(runAction(game, kSellPropertyAction, "0").verdict);
  EXPECT_DOUBLE_EQ(state.totalCashAvailable, cash + 470'000);
  EXPECT_EQ(state.totalEnergyAvailable, 25);
  EXPECT_EQ(state.totalEnergyMax, 100);
  EXPECT_TRUE(game.allPropertyList.empty());
  EXPECT_EQ(linesOf(5000), 0u);
}

TEST_F(LifestyleTest, MovingCarriesTheBoost) {
  // Moving needs 25 energy and uses exactly that. The boost follows the primary home, so 105 with
  // the +5 home becomes 108 with the +8 one. Choosing the home already primary only returns an
  // information verdict and changes nothing.
  for (const auto& [id, primary, boost] : {std::tuple{5000, 1, 5}, std::tuple{5001, 0, 8}})
    game.allPropertyList.push_back(Property{.propertyTitle = "Home " + std::to_string(id),
                                            .propertyId = id,
                                            .isPrimary = primary,
                                            .energyBoost = boost});
  state.totalEnergyMax = 105;
  state.totalEnergyAvailable = 24;
  EXPECT_EQ(runAction(game, kSetPrimaryResidenceAction, "1").verdict.message,
            "\nYou do not have enough energy to move.");
  state.totalEnergyAvailable = 25;
  ASSERT_TRUE(runAction(game, kSetPrimaryResidenceAction, "1").verdict);
  EXPECT_EQ(state.totalEnergyAvailable, 0);
  EXPECT_EQ(state.totalEnergyMax, 108);
  EXPECT_EQ(game.allPropertyList[0].isPrimary, 0);
  EXPECT_EQ(game.allPropertyList[1].isPrimary, 1);
  state.totalEnergyAvailable = 100;
  const ActionOutcome home = runAction(game, kSetPrimaryResidenceAction, "1");
  EXPECT_EQ(home.verdict.title, "🏠 Primary Residence 🏠");
  EXPECT_EQ(home.verdict.message,
            "\nHome 5001 helps you recharge and gives you an energy boost of +8 max energy.");
  EXPECT_EQ(state.totalEnergyMax, 108);
}

// ---- the hub's energy costs -----------------------------------------------------------------

TEST_F(LifestyleTest, OpeningScreensTakesEnergyThatStaysTaken) {
  // Opening the job board costs 5 and the property listings 10, and each is refused one short. On
  // success the store already holds the lowered energy when the action returns, while a refusal
  // leaves the value game.set wrote. Neither outcome carries a title.
  struct Case {
    const ActionEntry* entry;
    std::int64_t energy;
    bool opens;
  };
  for (const Case& c :
       {Case{&kOpenJobBoardAction, 5, true}, Case{&kOpenJobBoardAction, 4, false},
        Case{&kOpenPropertyListingsAction, 10, true}, Case{&kOpenPropertyListingsAction, 9, false}}) {
    game.set(&GameState::totalEnergyAvailable, c.energy);
    const ActionOutcome outcome = runAction(game, *c.entry);
    EXPECT_EQ(bool(outcome.verdict), c.opens) << c.entry->name << c.energy;
    EXPECT_EQ(outcome.verdict.title, "");
    // The cost is in the save at once, so quitting does not give it back.
    EXPECT_EQ(t.store->integerForKey("totalEnergyAvailable"), c.opens ? 0 : c.energy) << c.entry->name;
  }
}

// ---- security -------------------------------------------------------------------------------

TEST_F(LifestyleTest, OnePlanInForceKnownByItsAmount) {
  // Selecting plan 2 after plan 1 leaves one security line beside the pushed category-0 line and
  // sets the bonus to 75 in state and store. A plan is recognised by its line's amount, so at 500
  // instead of 9,999 no plan is in force though a security line remains. Cancelling removes the
  // line and the bonus, and cancelling again still succeeds and leaves the other line.
  EXPECT_EQ(planInForce(game), std::nullopt);
  game.allWeeklyLineItems.push_back(
      WeeklyLineItem{.category = 0, .amount = 1, .typeOfExpense = kSecurityPlanExpense});
  ASSERT_TRUE(runAction(game, kSelectSecurityPlanAction, "1").verdict);
  ASSERT_TRUE(runAction(game, kSelectSecurityPlanAction, "2").verdict);
  EXPECT_EQ(planInForce(game), 2u);
  EXPECT_EQ(state.securityBonus, 75);
  EXPECT_EQ(t.store->integerForKey("securityBonus"), 75);
  ASSERT_EQ(game.allWeeklyLineItems.size(), 2u);  // the other category's line stays
  EXPECT_EQ(game.allWeeklyLineItems[1].title, "Executive Protection");
  EXPECT_DOUBLE_EQ(game.allWeeklyLineItems[1].amount, 9999);
  game.allWeeklyLineItems[1].amount = 500;
  EXPECT_EQ(planInForce(game), std::nullopt);
  EXPECT_TRUE(hasSecurityLine(game));
  ASSERT_TRUE(runAction(game, kCancelSecurityPlanAction).verdict);
  EXPECT_EQ(state.securityBonus, 0);
  EXPECT_EQ(game.allWeeklyLineItems.size(), 1u);
  ASSERT_TRUE(runAction(game, kCancelSecurityPlanAction).verdict);
  EXPECT_EQ(game.allWeeklyLineItems.size(), 1u);
  EXPECT_TRUE(t.store->hasKey("saveAllWeeklyLineItems"));
}

TEST_F(LifestyleTest, HistoryRowsAndSummary) {
  // Each event type has its own title, loss format and suffix: energy as a bare negative, money as
  // negative dollars, fans without a sign. The share is prevented over attempts rounded to a whole
  // percent, so 2 of 3 gives 67% and 1 of 3 gives 33%, and 0 attempts give 0%. An unknown type
  // fills only the share and the tally.
  struct Case {
    SecurityEvent event;
    SecurityHistoryRow row;
  };
  const Case cases[] = {
      {{.typeOfEvent = 0, .attempts = 3, .prevented = 2, .energyLosses = 12},
       {"Paparazzi & Stalkers", "-12", " Energy Lost", "67%", "\n2 of 3 Prevented"}},
      {{.typeOfEvent = 1, .attempts = 3, .prevented = 1, .moneyLosses = 2400},
       {"Break-In", "-$2,400", " in Damages", "33%", "\n1 of 3 Prevented"}},
      {{.typeOfEvent = 2, .attempts = 2, .prevented = 1, .fanLosses = 800},
       {"Social Hacking", "800", " Fans Lost", "50%", "\n1 of 2 Prevented"}},
      {{.typeOfEvent = 3, .attempts = 1, .moneyLosses = 0},
       {"Identity Theft", "-$0", " in Lossed", "0%", "\n0 of 1 Prevented"}},
      {{.typeOfEvent = 4, .attempts = 1, .prevented = 1},
       {"Blackmail", "-$0", " in Extortion", "100%", "\n1 of 1 Prevented"}},
      {{.typeOfEvent = 9, .attempts = 0}, {"", "", "", "0%", "\n0 of 0 Prevented"}},
  };
  for (const Case& c : cases) {
    const SecurityHistoryRow row = securityHistoryRow(c.event);
    EXPECT_EQ(std::tie(row.title, row.loss, row.suffix, row.share, row.tally),
              std::tie(c.row.title, c.row.loss, c.row.suffix, c.row.share, c.row.tally))
        << c.event.typeOfEvent;
  }

  // With no events there is no summary. Otherwise the newest week wins, and on the tie at week 30
  // the event listed first, type 0, is used, with its sentence lowercased after Most recently.
  // Sorting returns a copy newest first, keeps list order on ties and leaves the game's list in
  // place.
  EXPECT_EQ(securitySummaryText(game), std::nullopt);
  game.allSecurityEvents = {
      {.typeOfEvent = 2, .mostRecentEvent = "Old.", .mostRecentWeek = 10},
      {.typeOfEvent = 0,
       .mostRecentEvent = "Your security team thwarted an attempted kidnapping.",
       .mostRecentWeek = 30},
      {.typeOfEvent = 1, .mostRecentEvent = "Tie.", .mostRecentWeek = 30},
  };
  EXPECT_EQ(securitySummaryText(game), "Most recently, your security team thwarted an attempted kidnapping.");
  std::vector<std::int64_t> kinds;
  for (const auto& e : sortSecurityEventsNewestFirst(game.allSecurityEvents)) kinds.push_back(e.typeOfEvent);
  EXPECT_THAT(kinds, ElementsAre(0, 1, 2));
  EXPECT_EQ(game.allSecurityEvents[0].typeOfEvent, 2);
}

TEST_F(LifestyleTest, RiskProfileTotals) {
  // Without events only the risk score is filled and hasHistory is false. With events, attempts,
  // prevented counts and money losses are summed over all of them: 2 + 1 attempts and 800 in
  // losses.
  state.saveFameLevel = 56;
  RiskProfile profile = riskProfile(game);
  EXPECT_EQ(profile.risk, 41);
  EXPECT_FALSE(profile.hasHistory);
  game.allSecurityEvents = {{.typeOfEvent = 1, .attempts = 2, .prevented = 1, .moneyLosses = 800},
                            {.typeOfEvent = 0, .attempts = 1, .energyLosses = 5}};
  profile = riskProfile(game);
  EXPECT_TRUE(profile.hasHistory);
  EXPECT_EQ(profile.attempts, 3);
  EXPECT_EQ(profile.prevented, 1);
  EXPECT_DOUBLE_EQ(profile.moneyLosses, 800);
}

}  // namespace
}  // namespace lumora::testing
