/*
 * Checks the helpers that end a relationship: endPartnership closes the first record with a
 * positive state, divorceShare and divorceShareText value and print what a divorcing partner
 * takes, and partnerWalksOut and partnerFilesForDivorce charge energy, drama and cash and write
 * them to the store. The fixture sets tracking week 90 of 2030 and an energy maximum of 120.
 */
#include "life/relationships/MatchEndings.hpp"

#include <gtest/gtest.h>

#include "week/SummaryTestSupport.hpp"

namespace lumora::testing {
namespace {

class MatchEndingsTest : public SummaryTest {
 protected:
  void SetUp() override {
    SummaryTest::SetUp();
    state.weekNumberForTracking = 90;
    state.yearNumber = 2030;
    state.totalEnergyMax = 120;
    state.askForMoneyEnergyCost = 17;
  }
  // Same record builder as the dating tests, with no name or meter; ids run 1, 2, 3.
  Matches& add(std::int64_t relationshipState, std::int64_t bonus = 6) {
    Matches match;
    match.matchId = static_cast<std::int64_t>(game.allMatchesList.size()) + 1;
    match.relationshipState = relationshipState;
    match.energyBonus = bonus;
    match.weekEndedDating = -1;
    game.allMatchesList.push_back(match);
    return game.allMatchesList.back();
  }
};

TEST_F(MatchEndingsTest, EndingClosesTheFirstPartnerOnlyAndGivesBackTheirBonus) {
  // Index 1 (state 2) is the first positive state, so it closes and returns its bonus 9, and the
  // state 1 record at index 2 becomes the current partner.
  add(0);
  add(2, 9);
  add(1, 4);
  EXPECT_EQ(endPartnership(game, "Bye"), 9);
  const auto& list = game.allMatchesList;
  EXPECT_EQ(list[0].relationshipState, 0);
  EXPECT_EQ(list[1].relationshipState, -1);
  EXPECT_EQ(list[1].weekEndedDating, 90);
  EXPECT_EQ(list[1].breakupLine, "Bye");
  EXPECT_EQ(list[2].relationshipState, 1);
  EXPECT_EQ(currentPartner(game), &list[2]);

  // Without a positive state nothing is closed and 0 comes back; the ex keeps its old line and end
  // week.
  game.allMatchesList = {};
  add(0);
  add(-1);
  const auto before = game.allMatchesList;
  EXPECT_EQ(endPartnership(game, "Bye"), 0);
  EXPECT_EQ(game.allMatchesList[1].breakupLine, before[1].breakupLine);
  EXPECT_EQ(game.allMatchesList[1].weekEndedDating, -1);
}

TEST_F(MatchEndingsTest, TheShareIsHalfOfCashPropertyAndVehiclesAndNeverBelowZero) {
  struct Case {
    double cash;
    double propertyPrice;
    double indexAtPurchase;
    double carPrice;
    std::int64_t carYear;
    double share;
  };
  state.realEstateIndex = 1.5;
  // Half of cash, of each property at pricePaid × (1 + current index − index at purchase), and of
  // each vehicle losing 2.5% of its price per year. Row 1: 1,000 + 150,000/2 + 40,000/2; row 4:
  // 5,000 + (−2,500)/2 = 3,750. A negative total is clamped to 0.
  const Case cases[] = {
      {2'000.0, 100'000.0, 1.0, 40'000.0, 2030, 1'000.0 + 75'000.0 + 20'000.0},
      {0.0, 100'000.0, 2.5, 0.0, 2030, 0.0},          // an index a point lower values it at 0
      {0.0, 0.0, 1.0, 10'000.0, 1980, 0.0},           // 50 years: -2,500, and the share stays 0
      {10'000.0, 0.0, 1.0, 10'000.0, 1980, 3'750.0},  // ... which a vehicle's value may fall below
      {-10'000.0, 0.0, 1.0, 0.0, 2030, 0.0},          // debts are not paid to the actor
  };
  for (const Case& c : cases) {
    game.allPropertyList.assign(1, Property{});
    game.allPropertyList[0].pricePaid = c.propertyPrice;
    game.allPropertyList[0].realEstateIndex = c.indexAtPurchase;
    game.allTransportationOwnedList.assign(1, Transportation{});
    game.allTransportationOwnedList[0].pricePaid = c.carPrice;
    game.allTransportationOwnedList[0].yearPurchased = c.carYear;
    state.totalCashAvailable = c.cash;
    EXPECT_DOUBLE_EQ(divorceShare(game), c.share) << c.cash << " " << c.carYear;
  }
}

TEST_F(MatchEndingsTest, TheShareTextHasNoGapsBetweenItsBands) {
  // Rounding carries a value into the next text rather than leaving a gap: 999.5 prints $1,000 and
  // 999,999.5 prints $1,000K; 10^15 and negative shares print an empty string.
  const std::pair<double, const char*> cases[] = {
      {0.0, "$0"},        {999.0, "$999"},        {999.5, "$1,000"},
      {1'500.0, "$1.5K"}, {999'999.5, "$1,000K"}, {2'500'000.0, "$2.5M"},
      {3e9, "$3B"},       {4.25e12, "$4.2T"},     {1e15, ""},
      {-1.0, ""},
  };
  for (const auto& [share, text] : cases) EXPECT_EQ(divorceShareText(share), text) << share;
}

TEST_F(MatchEndingsTest, EachSettlementTakesItsEnergyDramaAndCash) {
  struct Case {
    bool divorce;
    std::int64_t prenup;
    double cash;
    std::int64_t energyMax;
    std::int64_t drama;
    double cashAfter;
  };
  // Energy falls by the bonus 6 plus 1 for a walk-out or plus 2 for a divorce, and drama rises
  // from 2 by the same 1 or 2. A divorce without prenup subtracts the 3,000 share from 500 cash;
  // each case resets askForMoneyEnergyCost to 5 and signPrenup to 0.
  const Case cases[] = {
      {false, 0, 500.0, 120 - 7, 3, 500.0},    // walks out: b + 1
      {true, 0, 500.0, 120 - 8, 4, -2'500.0},  // files: b + 2 and the share, cash may go negative
      {true, 1, 500.0, 120 - 8, 4, 500.0},     // a prenup keeps the cash
  };
  for (const Case& c : cases) {
    state.totalEnergyMax = 120;
    state.energyLossExDrama = 2;
    state.askForMoneyEnergyCost = 17;
    state.signPrenup = c.prenup;
    state.totalCashAvailable = c.cash;
    // Cleared so the cash-save check sees only this case's writes.
    written.clear();
    if (c.divorce)
      partnerFilesForDivorce(game, 6, 3'000.0);
    else
      partnerWalksOut(game, 6);
    EXPECT_EQ(state.totalEnergyMax, c.energyMax);
    EXPECT_EQ(state.energyLossExDrama, c.drama);
    EXPECT_EQ(state.askForMoneyEnergyCost, 5);
    EXPECT_EQ(state.signPrenup, 0);
    EXPECT_DOUBLE_EQ(state.totalCashAvailable, c.cashAfter);
    EXPECT_EQ(t.store->integerForKey("totalEnergyMax"), c.energyMax);
    EXPECT_EQ(t.store->integerForKey("energyLossExDrama"), c.drama);
    EXPECT_EQ(wrote("totalCashAvailable"), c.divorce && c.prenup == 0);
  }
}

TEST_F(MatchEndingsTest, TheEnergyMaximumHasNoLowerBound) {
  // 3 − (25 + 2) = −24: the bonus and the divorce penalty are subtracted with no floor.
  state.totalEnergyMax = 3;
  partnerFilesForDivorce(game, 25, 0.0);
  EXPECT_EQ(state.totalEnergyMax, -24);
}

}  // namespace
}  // namespace lumora::testing
