/*
 * Tests the energy breakdown: energyBreakdownRows turns game state into rows grouped as weekly
 * costs, losses of the maximum and gains of the maximum, and energyBreakdownText renders them
 * under headings. The fixture helpers keep the rows of one section and turn each into
 * "label|figure". Aging loss counts the year roll-overs since firstYearOfPlay. In the cases shown,
 * each roll-over costs 1, or 2 at age 45 and above, and the loss never takes the maximum below 25.
 */
#include "week/EnergyBreakdown.hpp"

#include <algorithm>

#include "state/SavedGame.hpp"
#include "week/RandomEvents.hpp"
#include "week/SummaryTestSupport.hpp"

namespace lumora::testing {
namespace {

class EnergyBreakdownTest : public SummaryTest {
 protected:
  // Keeps the section's rows in the order energyBreakdownRows gives them.
  std::vector<EnergyRow> rowsOf(EnergySection section) const {
    std::vector<EnergyRow> kept;
    for (const EnergyRow& row : energyBreakdownRows(game))
      if (row.section == section) kept.push_back(row);
    return kept;
  }
  // "label|figure" of each row of a section.
  std::vector<std::string> linesOf(EnergySection section) const {
    std::vector<std::string> lines;
    for (const EnergyRow& row : rowsOf(section)) lines.push_back(row.label + "|" + row.figure);
    return lines;
  }
  using Lines = std::vector<std::string>;
};

TEST_F(EnergyBreakdownTest, ANewActorShowsTheHeadingsAndNoAgingLossYet) {
  // The text joins label and figure with nothing between them. The aging label ends in a space,
  // which gives "Aging (-1/yr) -0".
  EXPECT_EQ(energyBreakdownText(energyBreakdownRows(game)),
            "ENERGY COSTS (WEEKLY)\n"
            "\nMAX ENERGY LOSS\n"
            "Aging (-1/yr) -0\n"
            "\nMAX ENERGY GAIN\n");
}

TEST_F(EnergyBreakdownTest, AgingCountsTheRollOversOfThisLife) {
  struct Case {
    std::int64_t year;
    std::int64_t age;
    const char* line;
  };
  // Twenty-six roll-overs up to age 44 cost 26. The 27th, into age 45, costs 2, making 28. By age
  // 48, four roll-overs at 2 give 26 + 8 = 34. The label shows -2/yr from 45 on.
  for (const Case& c : {Case{2026, 19, "Aging (-1/yr) |-1"}, Case{2051, 44, "Aging (-1/yr) |-26"},
                        Case{2052, 45, "Aging (-2/yr) |-28"}, Case{2055, 48, "Aging (-2/yr) |-34"}}) {
    state.yearNumber = c.year;
    state.ageCount = c.age;
    EXPECT_EQ(linesOf(EnergySection::MaxEnergyLoss), Lines{c.line}) << c.year;
  }
}

TEST_F(EnergyBreakdownTest, AgingNeverShowsMoreThanTheFloorOf25Allows) {
  struct Case {
    std::int64_t age;
    std::int64_t upgrade;
    const char* line;
  };
  // At 90 the roll-overs would have taken 118, but a maximum of 100 falls only to 25.
  for (const Case& c : {Case{90, 0, "Aging (-2/yr) |-75"}, Case{90, 40, "Aging (-2/yr) |-115"},
                        Case{69, 0, "Aging (-2/yr) |-75"}, Case{68, 0, "Aging (-2/yr) |-74"}}) {
    state.ageCount = c.age;
    // Sets the year so that the roll-overs since 2025 equal age minus 18.
    state.yearNumber = 2025 + c.age - 18;
    state.permanentEnergyUpgrade = c.upgrade;
    EXPECT_EQ(linesOf(EnergySection::MaxEnergyLoss), Lines{c.line}) << c.age << " " << c.upgrade;
  }
}

TEST_F(EnergyBreakdownTest, AnHeirAgesFromTheTakeOver) {
  Legacy parent;
  parent.yearPassed = 2050;
  game.allLegacyList.push_back(parent);
  state.yearNumber = 2053;
  // Roll-overs run from 2050, the parent's yearPassed. Ages 45, 46 and 47 are each past 44, so 3·2
  // = 6.
  state.ageCount = 47;  // took over at 44: roll-overs to 45, 46 and 47
  EXPECT_EQ(firstYearOfPlay(game), 2050);
  EXPECT_EQ(linesOf(EnergySection::MaxEnergyLoss), Lines{"Aging (-2/yr) |-6"});

  state.yearNumber = 2050;
  state.ageCount = 44;
  EXPECT_EQ(linesOf(EnergySection::MaxEnergyLoss), Lines{"Aging (-1/yr) |-0"}) << "the year of the take-over";
}

TEST_F(EnergyBreakdownTest, ARestartAfterATakeOverAgesFrom2025Again) {
  Legacy earlier;
  earlier.yearPassed = 2040;
  game.allLegacyList.push_back(earlier);
  state.yearNumber = 2045;
  state.ageCount = 38;
  // Here firstYearOfPlay stays at 2025 despite the legacy, so 20 roll-overs at ages below 45 cost
  // 20.
  EXPECT_EQ(firstYearOfPlay(game), 2025);
  EXPECT_EQ(linesOf(EnergySection::MaxEnergyLoss), Lines{"Aging (-1/yr) |-20"});
}

TEST_F(EnergyBreakdownTest, AgingLossByYearsAndAge) {
  // agingEnergyLoss takes (age, roll-overs). (45, 37) costs 36 + 2 = 38, since only the last
  // roll-over reaches 45. (60, 10) costs all ten at 2 each. Negative roll-overs give 0.
  EXPECT_EQ(agingEnergyLoss(18, 0), 0);
  EXPECT_EQ(agingEnergyLoss(31, 1), 1);
  EXPECT_EQ(agingEnergyLoss(45, 1), 2);
  EXPECT_EQ(agingEnergyLoss(45, 37), 38);
  EXPECT_EQ(agingEnergyLoss(60, 10), 20);
  EXPECT_EQ(agingEnergyLoss(60, -3), 0);
}

TEST_F(EnergyBreakdownTest, WeeklyCostsInTheirOrder) {
  ActingClass running;
  running.energyCost = 5;
  running.weeksRemaining = 3;
  ActingClass finished;
  finished.energyCost = 10;
  finished.weeksRemaining = 0;
  // The finished class has no weeks remaining, so only the running class's 5 is counted.
  game.allActingClassList = {running, finished};
  state.endorsementWeeklyEnergyCost = 8;
  state.weeklyEnergyCost = 17;
  state.weeklyJobContractRemaining = 1;
  state.openStudioEnergyCost = 30;
  state.myStudioName = "Red Door";
  state.securityConcernEnergyLoss = 3;
  state.childEnergyCost = 12;  // lowers the refill but has no row
  // The studio row is labelled with myStudioName.
  EXPECT_EQ(linesOf(EnergySection::WeeklyCosts),
            (Lines{"Acting Lessons |-5", "Endorsement Work |-8", "Job (1 week left) |-17", "Red Door |-30",
                   "Security Threats |-3"}));
}

TEST_F(EnergyBreakdownTest, TheJobRowCountsItsWeeksAndNeedsAnEnergyCost) {
  struct Case {
    std::int64_t energy;
    std::int64_t weeks;
    Lines lines;
  };
  // "week" is singular for 0 and 1 and plural from 2. With an energy cost of 0 there is no job
  // row, whatever the weeks left.
  for (const Case& c : {Case{12, 0, {"Job (0 week left) |-12"}}, Case{12, 1, {"Job (1 week left) |-12"}},
                        Case{12, 2, {"Job (2 weeks left) |-12"}}, Case{0, 6, {}}}) {
    state.weeklyEnergyCost = c.energy;
    state.weeklyJobContractRemaining = c.weeks;
    EXPECT_EQ(linesOf(EnergySection::WeeklyCosts), c.lines) << c.weeks;
  }
}

TEST_F(EnergyBreakdownTest, TheAnnualCheckupIsALossOrAGain) {
  struct Case {
    std::int64_t total;
    Lines losses;
    Lines gains;
  };
  // A negative total is a loss, a positive one a gain, and zero gives no row. The aging row
  // appears in every case.
  for (const Case& c :
       {Case{-3, {"Aging (-1/yr) |-0", "Annual Checkup |-3"}, {}},
        Case{2, {"Aging (-1/yr) |-0"}, {"Annual Checkup |+2"}}, Case{0, {"Aging (-1/yr) |-0"}, {}}}) {
    state.annualCheckupTotal = c.total;
    EXPECT_EQ(linesOf(EnergySection::MaxEnergyLoss), c.losses) << c.total;
    EXPECT_EQ(linesOf(EnergySection::MaxEnergyGain), c.gains) << c.total;
  }
}

TEST_F(EnergyBreakdownTest, TheCheckupsRowSurvivesARelaunch) {
  state.totalCashAvailable = 1'000.0;
  WeeklyEventButton checkup;
  checkup.code = kAnnualCheckupEvent;
  checkup.amount = 100.0;
  random.ints({0});  // the maximum falls by 2
  handleWeeklyEvent(game, checkup);

  TestGame relaunch(KeyValueStore::openInMemory());
  // Copies every key into a fresh in-memory store, so loadSavedGame reads only what was stored.
  for (const std::string& key : t.store->allKeys())
    relaunch.store->setObject(*t.store->valueForKey(key), key);
  loadSavedGame(relaunch.game);
  EXPECT_EQ(relaunch.state().annualCheckupTotal, -2);
  const std::vector<EnergyRow> rows = energyBreakdownRows(relaunch.game);
  EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](const EnergyRow& row) {
    // The checkup label also ends in a space, like the aging label.
    return row.section == EnergySection::MaxEnergyLoss && row.label == "Annual Checkup " &&
           row.figure == "-2";
  }));
}

TEST_F(EnergyBreakdownTest, LossesAndGainsOfTheMaximum) {
  state.energyLossExDrama = 4;
  state.childAbandonmentEnergyLoss = 6;
  Matches partner;
  partner.relationshipState = 1;
  partner.energyBonus = 4;
  Matches ex;
  ex.relationshipState = -1;
  ex.energyBonus = 6;
  game.allMatchesList = {partner, ex};
  auto line = [](std::int64_t type, const char* title, std::int64_t boost) {
    WeeklyLineItem item;
    item.category = 0;
    item.typeOfExpense = type;
    item.title = title;
    item.energyBoost = boost;
    return item;
  };
  // Rows with a boost of 0, Fast Food and Basic Needs, get no line.
  game.allWeeklyLineItems = {line(kHealthTierExpense, "Gym", 2), line(kFoodTierExpense, "Fast Food", 0),
                             line(kFoodTierExpense, "Private Chef", 5),
                             line(kBasicNeedsExpense, "Basic Needs", 0)};
  Property home;
  home.isPrimary = 1;
  home.energyBoost = 3;
  Property land;
  land.isPrimary = 0;
  land.energyBoost = 9;
  // Only the primary property counts, so the land's 9 is left out.
  game.allPropertyList = {home, land};
  Transportation car;
  car.energyBonus = 2;
  Transportation boat;
  boat.energyBonus = 1;
  Transportation wreck;
  wreck.energyBonus = -4;
  // The wreck's -4 is not counted, so Transportation sums only the positive bonuses, 2 + 1 = 3.
  game.allTransportationOwnedList = {car, boat, wreck};

  EXPECT_EQ(linesOf(EnergySection::MaxEnergyLoss),
            (Lines{"Aging (-1/yr) |-0", "Breakup Drama |-4", "Child Abandonment |-6"}));
  // The ex's 6 is left out, and only the current partner counts. Private Chef is listed before
  // Gym, although Gym is earlier in the line items.
  EXPECT_EQ(linesOf(EnergySection::MaxEnergyGain), (Lines{"Relationship |+4", "Private Chef |+5", "Gym |+2",
                                                          "Primary Residence |+3", "Transportation |+3"}));
}

}  // namespace
}  // namespace lumora::testing
