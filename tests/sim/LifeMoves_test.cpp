#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "life/lifestyle/Lifestyle.hpp"
#include "platform/foundation/Console.hpp"
#include "sim/CareerSimulator.hpp"

namespace lumora {
namespace {

// The engaged player's habits outside the castings, each played alone on a state set in the save.
const PolicyMove& lifeMove(const std::string& name) {
  const auto& moves = engagedPlayerPolicy();
  const auto found =
      std::find_if(moves.begin(), moves.end(), [&](const PolicyMove& m) { return m.name == name; });
  if (found == moves.end()) throw std::logic_error("no move " + name);
  return *found;
}

std::int64_t runningDeals(const Game& game) {
  return std::count_if(game.allEndorsements.begin(), game.allEndorsements.end(),
                       [](const Endorsement& deal) { return deal.weeksRemaining >= 1; });
}

// A child in the family, `years` old, who claims `claim` energy a week and admires the parent.
Child familyChild(const Game& g, std::int64_t id, const std::string& name, std::int64_t years,
                  std::int64_t claim) {
  Child child;
  child.id = id;
  child.name = name;
  child.gender = 1;
  child.birthYear = g.state.yearNumber - years;
  child.birthWeekForTracking = g.state.weekNumberForTracking - years * 52;
  child.relationship = "Daughter";
  child.weeklyEnergyCost = claim;
  child.totalEnergyMax = 120;
  child.admiration = 100.0;
  child.typeOfRelationship = 1;
  child.ageofDeath = 80;
  return child;
}

// A player who has entered their details, on the second week of the first year.
template <class Base>
class PlayedWeek : public Base {
 protected:
  PlayedWeek() { sim_.playWeek(); }
  Game& game() { return sim_.game(); }

 private:
  ConsoleCapture console_;  // the rules' console lines would bury a failure's message

 protected:
  CareerSimulator sim_{SimulatorOptions{.seed = 7}};
};

// ---- the heir's take-over ---------------------------------------------------------------------

struct RetirementCase {
  const char* name;
  std::int64_t age;
  std::int64_t energyMax;
  bool retires;
};

void PrintTo(const RetirementCase& c, std::ostream* out) {
  *out << c.name;
}

class RetirementTest : public PlayedWeek<::testing::TestWithParam<RetirementCase>> {
 protected:
  static constexpr std::int64_t kChildClaim = 5;
  static constexpr std::int64_t kDealClaim = 20;

  // A studio owner of `age` with two brand deals and a child who joined the family fifteen years
  // ago: the studio (30), the deals and the child claim 75 of the week's energy.
  void setUpAFamilyBusiness(const RetirementCase& c) {
    Game& g = game();
    g.set(&GameState::totalCashAvailable, 20'000'000.0);
    lifeMove("found a studio").play(sim_);
    ASSERT_EQ(g.state.isStudioLaunched, 1);

    const std::int64_t now = g.state.weekNumberForTracking;
    for (std::int64_t id : {1, 2}) {
      Endorsement deal;
      deal.endorsementId = id;
      deal.businessId = id;
      deal.companyName = "Brand " + std::to_string(id);
      deal.weekSigned = now;
      deal.yearSigned = g.state.yearNumber;
      deal.weeksRemaining = 100;
      deal.weeklyPay = 1'000.0;
      deal.totalAmountSigned = 100'000.0;
      deal.weeklyEnergyCost = kDealClaim;
      g.allEndorsements.push_back(deal);
    }
    g.save(g.allEndorsements);
    g.set(&GameState::endorsementWeeklyEnergyCost, 2 * kDealClaim);

    g.allChildList.push_back(familyChild(g, 1, "Robin", 15, kChildClaim));
    g.save(g.allChildList);
    g.set(&GameState::childId, std::int64_t{1});
    g.set(&GameState::childEnergyCost, kChildClaim);

    // The first week's part-time job is over; no class claims any of the week either.
    g.set(&GameState::weeklyJobContractRemaining, std::int64_t{0});
    g.set(&GameState::weeklyJobIncome, 0.0);
    g.set(&GameState::weeklyEnergyCost, std::int64_t{0});
    ASSERT_TRUE(std::ranges::none_of(g.allActingClassList,
                                     [](const ActingClass& a) { return a.weeksRemaining >= 1; }));
    g.set(&GameState::ageCount, c.age);
    g.set(&GameState::totalEnergyMax, c.energyMax);
    g.set(&GameState::totalEnergyAvailable, c.energyMax - kChildClaim - 30 - 2 * kDealClaim);
  }
};

TEST_P(RetirementTest, AnHeirReadyActorEndsTheClaimsAndTakesOverOthersKeepTheirLife) {
  const RetirementCase& c = GetParam();
  setUpAFamilyBusiness(c);
  if (HasFatalFailure()) return;
  Game& g = game();

  lifeMove("retire as an heir").play(sim_);
  if (c.retires) {
    // Both deals and the studio go: the deals alone would leave 65 of the 75 the take-over needs.
    EXPECT_EQ(runningDeals(g), 0);
    EXPECT_EQ(g.state.endorsementWeeklyEnergyCost, 0);
    EXPECT_EQ(g.state.isStudioLaunched, 0);
    // An actor about to retire founds no studio, whatever the cash.
    lifeMove("found a studio").play(sim_);
    EXPECT_EQ(g.state.isStudioLaunched, 0);
  } else {
    EXPECT_EQ(runningDeals(g), 2);
    EXPECT_EQ(g.state.isStudioLaunched, 1);
  }

  sim_.endWeekAndCloseSummary();
  lifeMove("retire as an heir").play(sim_);
  if (c.retires) {
    ASSERT_EQ(g.allLegacyList.size(), 1u);
    EXPECT_EQ(g.state.myName, "Robin");
    EXPECT_EQ(g.state.ageCount, 15);
    EXPECT_TRUE(g.allChildList.empty());
  } else {
    EXPECT_TRUE(g.allLegacyList.empty());
    EXPECT_EQ(g.state.ageCount, c.age);
    EXPECT_EQ(g.allChildList.size(), 1u);
  }
  EXPECT_NO_THROW(sim_.checkFullInvariants());
}

INSTANTIATE_TEST_SUITE_P(
    Ages, RetirementTest,
    ::testing::Values(RetirementCase{"HeirReady", 50, 100, true},
                      RetirementCase{"TooYoungKeepsTheStudio", 40, 100, false},
                      // Younger, but the take-over would leave 8 to spare: a year or two of age
                      // and it would be out of reach for good.
                      RetirementCase{"YoungWithTheTakeOverAboutToSlip", 40, 88, true},
                      // The child's claim alone leaves 73 free: giving up the rest would not do.
                      RetirementCase{"HeirReadyButTheTakeOverOutOfReach", 50, 78, false}),
    [](const ::testing::TestParamInfo<RetirementCase>& c) { return std::string(c.param.name); });

// ---- the claims an ageing actor carries -------------------------------------------------------

struct ClaimsCase {
  const char* name;
  std::int64_t age;
  std::int64_t energyMax;
  std::vector<std::int64_t> children;  // each one's weekly claim, the eldest first
  bool studioKept;
};

void PrintTo(const ClaimsCase& c, std::ostream* out) {
  *out << c.name;
}

class ClaimsTest : public PlayedWeek<::testing::TestWithParam<ClaimsCase>> {};

// A studio owner whose lasting claims leave too little energy to act gives the studio up, so that
// the weeks have their castings again; an actor the studio leaves a casting's energy keeps it.
TEST_P(ClaimsTest, AnActorLeftNoEnergyToActGivesUpTheStudio) {
  const ClaimsCase& c = GetParam();
  Game& g = game();
  g.set(&GameState::totalCashAvailable, 20'000'000.0);
  lifeMove("found a studio").play(sim_);
  ASSERT_EQ(g.state.isStudioLaunched, 1);
  std::int64_t claims = 0;
  for (std::size_t i = 0; i < c.children.size(); ++i) {
    const std::int64_t years = i == 0 ? 15 : 10;
    g.allChildList.push_back(
        familyChild(g, std::int64_t(i + 1), "Child " + std::to_string(i + 1), years, c.children[i]));
    claims += c.children[i];
  }
  g.save(g.allChildList);
  g.set(&GameState::childId, std::int64_t(c.children.size()));
  g.set(&GameState::childEnergyCost, claims);
  g.set(&GameState::weeklyJobContractRemaining, std::int64_t{0});
  g.set(&GameState::weeklyEnergyCost, std::int64_t{0});
  g.set(&GameState::ageCount, c.age);
  g.set(&GameState::totalEnergyMax, c.energyMax);
  g.set(&GameState::totalEnergyAvailable, std::max<std::int64_t>(0, c.energyMax - claims - 30));

  lifeMove("retire as an heir").play(sim_);
  lifeMove("keep energy to act").play(sim_);
  EXPECT_EQ(g.state.isStudioLaunched, c.studioKept ? 1 : 0);
  EXPECT_NO_THROW(sim_.checkFullInvariants());
}

INSTANTIATE_TEST_SUITE_P(Energy, ClaimsTest,
                         ::testing::Values(
                             // No family: the studio's 30 of 50 leave 20, short of a casting's 25.
                             ClaimsCase{"OldAndAloneClosesTheStudio", 70, 50, {}, false},
                             ClaimsCase{"TheStudioLeavesACastingKeepsIt", 70, 60, {}, true},
                             // The children's 20 beside the studio's 30 leave 20 of 70; the take-over (75) is
                             // out of reach whatever is given up.
                             ClaimsCase{"AFamilyLeavingLittleClosesTheStudio", 50, 70, {10, 10}, false},
                             ClaimsCase{"AFamilyLeavingACastingKeepsTheStudio", 50, 80, {10, 10}, true}),
                         [](const ::testing::TestParamInfo<ClaimsCase>& c) {
                           return std::string(c.param.name);
                         });

// ---- the family -------------------------------------------------------------------------------

struct FamilyCase {
  const char* name;
  std::int64_t energyMax;
  std::int64_t energy;
  std::optional<std::size_t> givenUp;  // the row of the child given up
};

void PrintTo(const FamilyCase& c, std::ostream* out) {
  *out << c.name;
}

class FamilyTest : public PlayedWeek<::testing::TestWithParam<FamilyCase>> {};

// Three children, none of age to take over yet, claiming 8, 10 and 6 of each week: a family that
// strains the energy the take-over will need gives up its dearest child but the eldest.
TEST_P(FamilyTest, AFamilyBeyondWhatTheEnergyBearsGivesUpTheDearestChildButTheEldest) {
  const FamilyCase& c = GetParam();
  Game& g = game();
  const std::int64_t claims[] = {8, 10, 6};
  for (std::int64_t i = 0; i < 3; ++i)
    g.allChildList.push_back(familyChild(g, i + 1, "Child " + std::to_string(i + 1), 5 - i, claims[i]));
  g.save(g.allChildList);
  g.set(&GameState::childId, std::int64_t{3});
  g.set(&GameState::childEnergyCost, std::int64_t{24});
  g.set(&GameState::weeklyJobContractRemaining, std::int64_t{0});
  g.set(&GameState::weeklyEnergyCost, std::int64_t{0});
  g.set(&GameState::totalEnergyMax, c.energyMax);
  g.set(&GameState::totalEnergyAvailable, c.energy);

  lifeMove("give up a child").play(sim_);
  for (std::size_t row = 0; row < 3; ++row)
    EXPECT_EQ(g.allChildList[row].typeOfRelationship > 0, row != c.givenUp) << "child " << row;
  EXPECT_NO_THROW(sim_.checkFullInvariants());
}

// The take-over needs 75; the family claims 24.
INSTANTIATE_TEST_SUITE_P(Energy, FamilyTest,
                         ::testing::Values(FamilyCase{"RoomToSpareKeepsThemAll", 120, 90, std::nullopt},
                                           FamilyCase{"StrainedGivesUpTheDearest", 105, 80, 1},
                                           FamilyCase{"StrainedButTooTiredToDecide", 105, 40, std::nullopt}),
                         [](const ::testing::TestParamInfo<FamilyCase>& c) {
                           return std::string(c.param.name);
                         });

// ---- guards -----------------------------------------------------------------------------------

struct GuardCase {
  const char* name;
  std::int64_t fameLevel;
  double cash;
  std::optional<std::size_t> held;      // the plan in force before
  std::optional<std::size_t> expected;  // the plan in force after
};

void PrintTo(const GuardCase& c, std::ostream* out) {
  *out << c.name;
}

class GuardsTest : public PlayedWeek<::testing::TestWithParam<GuardCase>> {};

TEST_P(GuardsTest, TheWeakestPlanThatStopsTheRiskWhileTheCashPaysAYearOfIt) {
  const GuardCase& c = GetParam();
  Game& g = game();
  if (c.held) selectSecurityPlan(g, securityPlans()[*c.held]);
  g.set(&GameState::saveFameLevel, c.fameLevel);
  g.set(&GameState::totalCashAvailable, c.cash);

  lifeMove("hire guards").play(sim_);
  EXPECT_EQ(planInForce(g), c.expected);
  EXPECT_EQ(g.state.securityBonus, c.expected ? securityPlans()[*c.expected].bonus : 0);
}

// Risks: fame 40 is 20 %, 55 is 40 %, 75 is 70 %, 100 is 115 %. A year of each plan: 10,348,
// 77,948, 519,948 and 1,299,948.
INSTANTIATE_TEST_SUITE_P(
    FameAndCash, GuardsTest,
    ::testing::Values(GuardCase{"NoRiskNoGuards", 20, 5'000'000.0, std::nullopt, std::nullopt},
                      GuardCase{"NoRiskEndsThePlan", 20, 5'000'000.0, 2, std::nullopt},
                      GuardCase{"LowRiskTheCheapestPlan", 40, 5'000'000.0, std::nullopt, 0},
                      GuardCase{"ABodyguardStopsForty", 55, 100'000.0, std::nullopt, 1},
                      GuardCase{"ShortOfABodyguardTheCheapest", 55, 50'000.0, std::nullopt, 0},
                      GuardCase{"HighRiskExecutiveProtection", 75, 600'000.0, 3, 2},
                      GuardCase{"NothingStopsItTheStrongest", 100, 2'000'000.0, std::nullopt, 3},
                      GuardCase{"TheStrongestTheCashPays", 100, 600'000.0, std::nullopt, 2},
                      GuardCase{"NoYearOfAnyPlan", 75, 5'000.0, 0, std::nullopt}),
    [](const ::testing::TestParamInfo<GuardCase>& c) { return std::string(c.param.name); });

// ---- training -----------------------------------------------------------------------------------

struct TrainingCase {
  const char* name;
  std::array<std::int64_t, 5> levels;
  std::array<std::int64_t, 5> costs;
  std::int64_t energy;  // enough for one press
  int trained;          // the trait, 1 to 5
};

void PrintTo(const TrainingCase& c, std::ostream* out) {
  *out << c.name;
}

class TrainingTest : public PlayedWeek<::testing::TestWithParam<TrainingCase>> {};

TEST_P(TrainingTest, AWholeWeekTrainsTheLowestTraitFirst) {
  const TrainingCase& c = GetParam();
  Game& g = game();
  ASSERT_EQ(g.state.weekNumber % 2, 0) << "whole weeks of training are the even ones";
  for (std::size_t i = 0; i < 5; ++i) {
    g.set(kTalentTraits[i], c.levels[i]);
    g.set(kTalentTraitCosts[i], c.costs[i]);
  }
  g.set(&GameState::totalEnergyAvailable, c.energy);

  lifeMove("train a whole week").play(sim_);
  const auto chosen = std::size_t(c.trained - 1);
  EXPECT_EQ(g.state.totalEnergyAvailable, c.energy - c.costs[chosen]);
  EXPECT_GT(g.state.*kTalentTraitCosts[chosen], c.costs[chosen]);
  for (std::size_t i = 0; i < 5; ++i) {
    if (i != chosen) {
      EXPECT_EQ(g.state.*kTalentTraits[i], c.levels[i]) << "trait " << i + 1 << " trained";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Traits, TrainingTest,
    ::testing::Values(
        // Trait 5 costs twice its level: the lowest, though trait 1 is the cheapest.
        TrainingCase{"TheLowestNotTheCheapest", {25, 30, 35, 30, 20}, {26, 31, 36, 32, 42}, 50, 5},
        // Two traits at 30: the cheaper of them.
        TrainingCase{"EqualLevelsTheCheaper", {40, 30, 35, 30, 45}, {41, 32, 36, 31, 92}, 40, 4},
        // The lowest costs more than the week holds: the next lowest that fits.
        TrainingCase{"TheLowestThatFits", {60, 70, 65, 70, 50}, {61, 71, 66, 71, 100}, 90, 1}),
    [](const ::testing::TestParamInfo<TrainingCase>& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace lumora
