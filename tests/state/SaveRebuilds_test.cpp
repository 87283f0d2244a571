// A value past its band is taken from what the rest of the save says play gave, else the least
// play gives: never the band's edge (a deal taking 50 energy a week, a $20M penalty, a $200,000
// weekly tax, a new life's energy maximum in a life of bonuses).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/foundation/Console.hpp"
#include "sim/CareerSimulator.hpp"
#include "state/LifeResets.hpp"
#include "state/SaveAgreement.hpp"
#include "state/SaveDamageReport.hpp"
#include "state/SavedGame.hpp"
#include "support/core/HalfYearSave.hpp"
#include "support/core/TempDirectory.hpp"
#include "support/core/TestGame.hpp"

namespace lumora::save_rebuilds {
namespace {

namespace fs = std::filesystem;
using test::TempDirectory;
using testing::TestGame;

constexpr std::uint64_t kSeed = 3;
constexpr std::int64_t kBit30 = std::int64_t{1} << 30;

Endorsement deal(const Game& g, std::int64_t energy) {
  Endorsement d;
  d.endorsementId = g.state.endorsementId + 1;
  d.companyName = "Flipped";
  d.weeksRemaining = 30;
  d.weeklyEnergyCost = energy;
  return d;
}

// Home 5003 of the catalogue: $4,335,000, taxed $833 a week, bought here at an index of 1.25.
Property home() {
  return Property{.propertyTitle = "Tropical Taste",
                  .propertyId = 5'003,
                  .pricePaid = 5'418'750.0,
                  .realEstateIndex = 1.25,
                  .propertyTax = 833 | kBit30};
}

// An agent as the tier of talents 61-70 draws it: $12M of budget, a 17% cut, a lead every 5
// weeks, a 3-year contract.
TalentAgent tierSixtyOne(std::int64_t penalty) {
  TalentAgent agent;
  agent.id = 901;
  agent.name = "Flipped Agent";
  agent.maxBudget = 4 * 3'000'000;
  agent.commissionPercentage = 0.17;
  agent.weekToSendAudition = 5;
  agent.contractYears = 3;
  agent.penaltyForBreakingContract = penalty;
  agent.fanBonus = 1.25;
  agent.residualBonus = 0.8;
  agent.negotiationBonus = 6;
  agent.rating = 40;
  agent.isSigned = 1;
  return agent;
}

void signAgent(Game& g, const TalentAgent& agent) {
  g.allTalentAgents.push_back(agent);
  g.save(g.allTalentAgents);
}

struct Case {
  const char* name;
  std::function<void(Game&)> damage;
  std::function<void(const Game&)> check;
  const char* said;  // in the damage message
};

std::vector<Case> cases() {
  return {
      // A deal's 10 with bit 30 flipped: the week's total for the deals says it took 10.
      {"a deal's energy, from the deals' total",
       [](Game& g) {
         g.allEndorsements.push_back(deal(g, 10 | kBit30));
         g.save(g.allEndorsements);
         g.set(&GameState::endorsementId, g.allEndorsements.back().endorsementId);
         g.set(&GameState::endorsementWeeklyEnergyCost, g.state.endorsementWeeklyEnergyCost + 10);
       },
       [](const Game& g) { EXPECT_EQ(g.allEndorsements.back().weeklyEnergyCost, 10); },
       "is now 10, what the week's total for the deals leaves it"},
      // With the total lost too, nothing says: the least a deal takes.
      {"a deal's energy, its total lost",
       [](Game& g) {
         g.allEndorsements.push_back(deal(g, 10 | kBit30));
         g.save(g.allEndorsements);
         g.set(&GameState::endorsementId, g.allEndorsements.back().endorsementId);
         g.store.removeObjectForKey("endorsementWeeklyEnergyCost");
       },
       [](const Game& g) {
         EXPECT_EQ(g.allEndorsements.back().weeklyEnergyCost, kLeastDealEnergy);
         EXPECT_EQ(g.state.endorsementWeeklyEnergyCost, kLeastDealEnergy);
       },
       "is now 1, the least a deal takes"},
      {"a home's tax, from its tax line",
       [](Game& g) {
         g.allPropertyList.push_back(home());
         g.allWeeklyLineItems.push_back(propertyTaxLineItem("Tropical Taste", 833.0, 2025, 5'003));
         g.save(g.allPropertyList);
         g.save(g.allWeeklyLineItems);
       },
       [](const Game& g) { EXPECT_EQ(g.allPropertyList.back().propertyTax, 833); },
       "is now $833, its tax line's"},
      // Its line lost too: the price it was bought at says the tax, and the line is made from it.
      {"a home's tax and its line lost, from its price",
       [](Game& g) {
         g.allPropertyList.push_back(home());
         g.save(g.allPropertyList);
       },
       [](const Game& g) {
         EXPECT_EQ(g.allPropertyList.back().propertyTax, 833);
         const auto line = std::find_if(g.allWeeklyLineItems.begin(), g.allWeeklyLineItems.end(),
                                        [](const WeeklyLineItem& l) { return l.typeOfExpense == 5'003; });
         ASSERT_NE(line, g.allWeeklyLineItems.end());
         EXPECT_EQ(line->amount, 833.0);
       },
       "is now $833, a hundredth a year of the price it was bought at"},
      // An agent drawn in the tier of talents 61-70 ($100,000 to $250,000) with its $104,000 flipped
      // at bit 30: its other terms say the tier, and firing costs the least that tier asks, neither
      // the band's $2.5M nor the $5,000 of the least talented actor's agent.
      {"an agent's penalty, from the tier of its terms",
       [](Game& g) { signAgent(g, tierSixtyOne(104'000 | kBit30)); },
       [](const Game& g) { EXPECT_EQ(g.allTalentAgents.back().penaltyForBreakingContract, 100'000); },
       "is now $100000, the least the tier of its other terms asks"},
      // Terms no tier draws (a 3% cut): the least any agent asks.
      {"an agent's penalty, its terms no tier's",
       [](Game& g) {
         TalentAgent agent = tierSixtyOne(104'000 | kBit30);
         agent.commissionPercentage = 0.03;
         signAgent(g, agent);
       },
       [](const Game& g) { EXPECT_EQ(g.allTalentAgents.back().penaltyForBreakingContract, kLeastAgentPenalty); },
       "is now $5000, the least an agent asks"},
  };
}

struct DamagedSave {
  TempDirectory dir;
  explicit DamagedSave(const std::function<void(Game&)>& damage) {
    fs::copy_file(testing::halfYearSave(kSeed), dir / CareerSimulator::kSaveFileName);
    TestGame damaged(KeyValueStore::open(dir / CareerSimulator::kSaveFileName));
    loadSavedGame(damaged.game);
    damage(damaged.game);
  }
};

TEST(SaveRebuilds, AValuePastItsBandIsTakenFromTheRestOfTheSave) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    DamagedSave save(c.damage);
    ConsoleCapture quiet;
    CareerSimulator sim(SimulatorOptions{kSeed, save.dir.path()});
    c.check(sim.game());
    const std::string message = saveDamageMessage(sim.store().damage());
    EXPECT_NE(message.find(c.said), std::string::npos) << message;
  }
}

// The energy maximum past its range is what the life's age and what the player holds give: on a
// played save, the maximum it had.
TEST(SaveRebuilds, AnEnergyMaximumPastItsRangeIsTheLifesOwn) {
  std::int64_t before = 0;
  DamagedSave save([&](Game& g) {
    before = g.state.totalEnergyMax;
    EXPECT_EQ(energyMaxFromTheLife(g), before);
    g.set(&GameState::totalEnergyMax, before | (std::int64_t{1} << 40));
  });
  ConsoleCapture quiet;
  CareerSimulator sim(SimulatorOptions{kSeed, save.dir.path()});
  EXPECT_EQ(sim.game().state.totalEnergyMax, before);
  const std::string message = saveDamageMessage(sim.store().damage());
  EXPECT_NE(message.find("what the life's age and what the player holds give"), std::string::npos) << message;
}

// An heir's own starting maximum is no longer in the save: the most a child is given, less the
// ten years of ageing since the take-over.
TEST(SaveRebuilds, AnHeirsEnergyMaximumStartsFromTheMostAChildIsGiven) {
  TestGame t;
  t.state().yearNumber = 2060;
  t.state().ageCount = 30;
  t.state().weekNumberForTracking = (2060 - 2025) * 52 + t.state().weekNumber;
  t.game.allLegacyList.push_back(Legacy{.yearPassed = 2050});
  t.state().totalEnergyMax = std::int64_t{1} << 40;
  makeSavedValuesAgree(t.game);
  EXPECT_EQ(t.state().totalEnergyMax, 135 - 10);
}

}  // namespace
}  // namespace lumora::save_rebuilds
