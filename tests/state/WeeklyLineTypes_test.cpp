// A weekly line's type says what it is for; one with a type its own kind never has (a flipped bit)
// is known again by its owner, as the launch opens the save, or dropped, and said either way.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "life/lifestyle/LifestyleTiers.hpp"
#include "platform/foundation/Console.hpp"
#include "state/SaveDamageReport.hpp"
#include "state/SavedGame.hpp"
#include "support/core/TestGame.hpp"

namespace lumora {
namespace {

using testing::TestGame;

WeeklyLineItem tierLine(const LifestyleTier& tier, std::int64_t type) {
  return WeeklyLineItem{.category = kLifestyleLineCategory,
                        .title = tier.title,
                        .amount = tier.cost,
                        .year = 2030,
                        .isExpense = true,
                        .typeOfExpense = type,
                        .energyBoost = tier.boost};
}

WeeklyLineItem securityLine(std::int64_t type) {
  return WeeklyLineItem{.category = kSecurityLineCategory,
                        .title = "Bodyguard",
                        .amount = 1499,
                        .year = 2030,
                        .isExpense = true,
                        .typeOfExpense = type,
                        .energyBoost = 0};
}

constexpr std::int64_t kEnergyMax = 150;
const LifestyleTier& kHouseChef = kFoodTiers[4];
const LifestyleTier& kBootcamp = kHealthTiers[1];

// Each case: the lines as stored (one of them flipped), and each line as the launch leaves it,
// by title and type (none: dropped), the energy maximum and the security plan's bonus after it.
TEST(WeeklyLineTypes, ALineOfATypeNotItsOwnIsKnownByItsOwnerOrDroppedAndSaid) {
  struct Expect {
    const char* title;
    std::int64_t type;
  };
  struct Case {
    const char* name;
    std::vector<WeeklyLineItem> lines;
    std::int64_t securityBonus;
    std::vector<Expect> after;
    std::int64_t energyMaxAfter;
    std::int64_t securityBonusAfter;
    const char* said;  // a phrase of the message; null: nothing said
  };
  WeeklyLineItem unknown = tierLine({"Spa Days", 400, 3}, 55);
  WeeklyLineItem vehicle = insuranceLineItem(900, 2030, 7'003 ^ (std::int64_t{1} << 10), 3);
  const Case cases[] = {
      {"a food tier's 51 flipped to 55",
       {basicNeedsLineItem(2030), tierLine(kHouseChef, 55)},
       0,
       {{"Basic Needs", kBasicNeedsExpense}, {"House Chef", kFoodTierExpense}},
       kEnergyMax,
       0,
       "\u201CHouse Chef\u201D"},
      {"a food tier's 51 flipped to the health tier's 50",
       {basicNeedsLineItem(2030), tierLine(kBootcamp, kHealthTierExpense), tierLine(kHouseChef, 50)},
       0,
       {{"Basic Needs", kBasicNeedsExpense},
        {"Bootcamp", kHealthTierExpense},
        {"House Chef", kFoodTierExpense}},
       kEnergyMax,
       0,
       "\u201CHouse Chef\u201D"},
      {"the security plan's 25000 flipped to 24992",
       {basicNeedsLineItem(2030), securityLine(24'992)},
       40,
       {{"Basic Needs", kBasicNeedsExpense}, {"Bodyguard", kSecurityPlanExpense}},
       kEnergyMax,
       40,
       "\u201CBodyguard\u201D"},
      {"a vehicle's insurance under a flipped id",
       {basicNeedsLineItem(2030), vehicle},
       0,
       {{"Basic Needs", kBasicNeedsExpense}, {"Insurance", 7'003}},
       kEnergyMax,
       0,
       "\u201CInsurance\u201D"},
      {"a lifestyle line no tier owns",
       {basicNeedsLineItem(2030), unknown},
       0,
       {{"Basic Needs", kBasicNeedsExpense}},
       kEnergyMax - 3,
       0,
       "\u201CSpa Days\u201D"},
      {"lines play makes",
       {basicNeedsLineItem(2030), tierLine(kHouseChef, kFoodTierExpense),
        tierLine(kBootcamp, kHealthTierExpense), securityLine(kSecurityPlanExpense)},
       40,
       {{"Basic Needs", kBasicNeedsExpense},
        {"House Chef", kFoodTierExpense},
        {"Bootcamp", kHealthTierExpense},
        {"Bodyguard", kSecurityPlanExpense}},
       kEnergyMax,
       40,
       nullptr},
  };
  ConsoleCapture quiet;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestGame t;
    t.store->setString("Ava Stone", "myName");
    t.store->setInteger(1, "enterPlayerDetails");
    t.store->setInteger(kEnergyMax, "totalEnergyMax");
    t.store->setInteger(c.securityBonus, "securityBonus");
    // The vehicle an insurance line is for.
    if (std::any_of(c.lines.begin(), c.lines.end(),
                    [](const WeeklyLineItem& line) { return line.category == kInsuranceLineCategory; })) {
      t.game.allTransportationOwnedList = {
          Transportation{.title = "Roadster", .id = 7'003, .weeklyCost = 900, .energyBonus = 3}};
      t.game.save(t.game.allTransportationOwnedList);
    }
    t.game.allWeeklyLineItems = c.lines;
    t.game.save(t.game.allWeeklyLineItems);
    loadSavedGame(t.game);

    std::vector<std::pair<std::string, std::int64_t>> lines, expected;
    for (const WeeklyLineItem& line : t.game.allWeeklyLineItems)
      lines.emplace_back(line.title, line.typeOfExpense);
    for (const Expect& e : c.after) expected.emplace_back(e.title, e.type);
    std::sort(lines.begin(), lines.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(t.state().totalEnergyMax, c.energyMaxAfter);
    EXPECT_EQ(t.state().securityBonus, c.securityBonusAfter);
    const std::string message = saveDamageMessage(t.store->damage());
    if (!c.said) {
      EXPECT_EQ(message, "");
      continue;
    }
    EXPECT_NE(message.find(c.said), std::string::npos) << message;
    // Said as the line's, never as the healthy value beside it.
    EXPECT_EQ(message.find("securityBonus"), std::string::npos) << message;
    EXPECT_EQ(message.find("totalEnergyMax"), std::string::npos) << message;
  }
}

// The food tier known again is the one its screen holds and clears: nothing is charged for good.
TEST(WeeklyLineTypes, AFlippedTierIsClearedAsItsScreenHoldsIt) {
  ConsoleCapture quiet;
  TestGame t;
  t.store->setString("Ava Stone", "myName");
  t.store->setInteger(1, "enterPlayerDetails");
  t.store->setInteger(kEnergyMax, "totalEnergyMax");
  t.game.allWeeklyLineItems = {basicNeedsLineItem(2030), tierLine(kHouseChef, 55)};
  t.game.save(t.game.allWeeklyLineItems);
  loadSavedGame(t.game);
  const WeeklyLineItem* held = heldLifestyleLine(t.game, kLifestyleFoodCategory);
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(held->title, "House Chef");
  clearLifestyleTier(t.game, kLifestyleFoodCategory);
  EXPECT_EQ(t.state().totalEnergyMax, kEnergyMax - kHouseChef.boost);
  EXPECT_TRUE(std::none_of(t.game.allWeeklyLineItems.begin(), t.game.allWeeklyLineItems.end(),
                           [](const WeeklyLineItem& line) { return line.amount == kHouseChef.cost; }));
}

}  // namespace
}  // namespace lumora
