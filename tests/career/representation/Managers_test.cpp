/*
 * Checks manager offers, hiring, rejection, firing, the track record and the comparison letter on
 * a TestGame, scripting draws where a term must be exact. draftManager draws an offer's terms from
 * the actor's talent tier. Actions then hire, reject or fire offers, updating the manager list,
 * the state's commission and promotion boost and the weekly payroll line. A final case runs a
 * signed talent agent and a hired manager through booking and cash settlement, then fires both and
 * checks that neither acts again.
 */
#include "career/representation/Managers.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "actions/Action.hpp"
#include "career/representation/AgentBookings.hpp"
#include "career/representation/RepresentationActions.hpp"
#include "career/representation/TalentAgents.hpp"
#include "money/CashSettlement.hpp"
#include "platform/foundation/Formatting.hpp"
#include "support/core/TestGame.hpp"
#include "text/NumberText.hpp"

namespace lumora {
namespace {

using testing::TestGame;

// Builds an offer with fixed terms, unsigned unless isSigned is 1; results are compared against
// fresh calls, so its fields must stay the same between calls.
Manager managerOffer(std::int64_t id, std::int64_t isSigned = 0) {
  Manager m;
  m.id = id;
  m.name = "Liam Brown";
  m.isSigned = isSigned;
  m.commissionPercentage = 0.35;
  m.annualSalary = 70'000;
  m.promotionBonus = 4;
  m.contractYears = 2;
  m.relationship = 100.0;
  return m;
}

// Lowest and highest value a drawn term should reach.
struct ManagerSpan {
  std::int64_t low, high;
};

// Talent score with the expected span of each term; the bonus span is checked against both the
// negotiation and the promotion bonus.
struct ManagerTierCase {
  std::int64_t talent;
  ManagerSpan deal, cutPercent, years, bonus, salary, rating;
};

// The tier edges: every term stays in its tier's range and reaches both ends of it.
TEST(Managers, OffersDrawTheTermsOfTheActorsTier) {
  const ManagerTierCase cases[] = {
      {20, {0, 0}, {25, 25}, {0, 0}, {0, 0}, {35'000, 35'000}, {0, 20}},
      {25, {1'500'000, 1'500'000}, {35, 40}, {1, 1}, {1, 2}, {55'000, 65'000}, {5, 25}},
      {30, {1'500'000, 1'500'000}, {35, 40}, {1, 1}, {1, 2}, {55'000, 65'000}, {5, 30}},
      {31, {1'500'000, 4'500'000}, {30, 35}, {1, 2}, {1, 3}, {65'000, 75'000}, {10, 31}},
      {90, {50'000'000, 150'000'000}, {10, 12}, {4, 7}, {10, 20}, {130'000, 160'000}, {40, 90}},
      {91, {200'000'000, 1'000'000'000}, {8, 10}, {5, 10}, {15, 25}, {180'000, 250'000}, {50, 91}},
  };
  for (const ManagerTierCase& c : cases) {
    SCOPED_TRACE(c.talent);
    TestGame t;
    std::set<std::int64_t> deals, cuts, years, negotiation, promotion, salaries, ratings;
    // 800 draws per tier let each term's seen values reach both ends of its span, and the sets are
    // ordered so begin and rbegin give the lowest and highest.
    for (int i = 0; i < 800; ++i) {
      const Manager m = draftManager(t.game, c.talent);
      deals.insert(m.dealMax);
      // The commission fraction is rounded to whole percent before collecting, so 0.35 becomes 35.
      cuts.insert(std::llround(m.commissionPercentage * 100));
      years.insert(m.contractYears);
      negotiation.insert(m.negotiationBonus);
      promotion.insert(m.promotionBonus);
      salaries.insert(toInt64Saturating(m.annualSalary));
      ratings.insert(m.rating);
      // The breaking penalty is half the salary over the whole contract, such as 65,000 × 1 / 2 =
      // 32,500.
      EXPECT_EQ(m.penaltyForBreakingContract, toInt64Saturating(m.annualSalary) * m.contractYears / 2);
      EXPECT_EQ(m.relationship, 100.0);
      EXPECT_EQ(m.type, 0);
      EXPECT_EQ(m.isSigned, 0);
    }
    const auto spans = [](const std::set<std::int64_t>& seen, ManagerSpan expected) {
      EXPECT_EQ(*seen.begin(), expected.low);
      EXPECT_EQ(*seen.rbegin(), expected.high);
    };
    spans(deals, c.deal);
    spans(cuts, c.cutPercent);
    spans(years, c.years);
    spans(negotiation, c.bonus);
    spans(promotion, c.bonus);
    spans(salaries, c.salary);
    spans(ratings, c.rating);
  }
}

TEST(Managers, AYearsSalaryOf65000CostsHalfToBreakAndADrawnIdIsNeverReused) {
  TestGame t;
  t.game.allManagers = {managerOffer(42)};
  // cut, negotiation, promotion, salary 65, rating, sex, picture, names, a taken id, a free one
  t.random.ints({0, 0, 0, 10, 5, 0, 0, 0, 0, 41, 6});
  // At talent 25 salary draw 10 gives the top of the 55,000 to 65,000 span; id draw 41 lands on
  // the existing manager's 42, so the id is drawn again and 6 gives 7.
  const Manager m = draftManager(t.game, 25);
  EXPECT_DOUBLE_EQ(m.annualSalary, 65'000.0);
  EXPECT_EQ(m.contractYears, 1);
  EXPECT_EQ(m.penaltyForBreakingContract, 32'500);
  EXPECT_EQ(m.id, 7);
}

TEST(Managers, HiringSignsAndAddsTheWeeklyPayroll) {
  TestGame t;
  t.state().weekNumberForTracking = 30;
  t.state().yearNumber = 2025;
  t.state().totalCashAvailable = 500.0;
  t.state().totalEnergyAvailable = 40;
  t.game.allManagers = {managerOffer(3), managerOffer(4)};
  t.game.allManagers[1].weekSigned = 11;
  // Hiring id 4 signs that offer; the contract ends at week 30 plus 2 years of 52 weeks, 134,
  // while the stored weekSigned of 11 is kept.
  ASSERT_TRUE(runAction(t.game, kHireManagerAction, "4").verdict);
  const Manager& hired = t.game.allManagers[1];
  EXPECT_EQ(hired.isSigned, 1);
  EXPECT_EQ(hired.weekContractEnds, 134);
  EXPECT_EQ(hired.weekSigned, 11);
  EXPECT_DOUBLE_EQ(t.state().managerCommission, 0.35);
  EXPECT_DOUBLE_EQ(t.state().managerPromotionBoost, 4.0);
  EXPECT_DOUBLE_EQ(t.store->doubleForKey("managerPromotionBoost"), 4.0);
  // One payroll line at 70,000 / 52 a week for the current year; hiring itself spends no cash or
  // energy.
  const WeeklyLineItem expected{4, "Payroll (Manager)", 70'000.0 / 52.0, 2025, true, kManagerPayrollExpense,
                                0};
  EXPECT_EQ(t.game.allWeeklyLineItems, std::vector{expected});
  EXPECT_EQ(t.state().totalCashAvailable, 500.0);
  EXPECT_EQ(t.state().totalEnergyAvailable, 40);

  // A second hire is refused while a manager is signed, leaving the other offer unsigned and
  // adding no second payroll line.
  const ActionOutcome second = runAction(t.game, kHireManagerAction, "3");
  EXPECT_EQ(second.verdict.title, "✍️ Already Signed! ✍️");
  EXPECT_EQ(second.verdict.message,
            "\nYou have already have a manager. Fire them first before finding a new one!");
  EXPECT_EQ(t.game.allManagers[0].isSigned, 0);
  EXPECT_EQ(t.game.allWeeklyLineItems.size(), 1u);
}

TEST(Managers, RejectingTheOnlyOfferLeavesNoInterest) {
  TestGame t;
  t.state().numberOfInterestedManagers = 1;
  t.game.allManagers = {managerOffer(3)};
  runAction(t.game, kRejectManagerAction, "99");  // a stale id: nothing goes
  EXPECT_EQ(t.game.allManagers.size(), 1u);
  EXPECT_EQ(t.state().numberOfInterestedManagers, 1);
  // Rejecting the last offer removes it and brings interest to 0, so the managers action then
  // creates no new offers.
  runAction(t.game, kRejectManagerAction, "3");
  EXPECT_TRUE(t.game.allManagers.empty());
  EXPECT_EQ(t.state().numberOfInterestedManagers, 0);
  runAction(t.game, kManagersAction);
  EXPECT_TRUE(t.game.allManagers.empty());
}

// Builds a deal with only the fields the manager code here reads; sourceId ties it to a manager.
Endorsement endorsementDeal(std::int64_t sourceId, std::int64_t weeksRemaining, double total = 0,
                            double weekly = 0, std::int64_t weekSigned = 0) {
  Endorsement e;
  e.sourceId = sourceId;
  e.weeksRemaining = weeksRemaining;
  e.totalAmountSigned = total;
  e.weeklyPay = weekly;
  e.weekSigned = weekSigned;
  return e;
}

TEST(Managers, FiringChargesTheFeeWhileTheContractRunsAndStopsThePayroll) {
  struct Case {
    std::int64_t week;
    double cashAfter;
  };
  // Weeks 100 and 133 fall before the contract ends at 134, so the 35,000 fee is charged and 1,000
  // − 35,000 = −34,000 goes negative; at 134 nothing is charged.
  for (const Case c : {Case{100, -34'000.0}, Case{133, -34'000.0}, Case{134, 1'000.0}}) {
    SCOPED_TRACE(c.week);
    TestGame t;
    t.state().weekNumberForTracking = c.week;
    t.state().totalCashAvailable = 1'000.0;
    t.state().numberOfInterestedManagers = 2;
    t.state().managerCommission = 0.35;
    t.state().managerPromotionBoost = 4;
    Manager hired = managerOffer(8, 1);
    hired.weekContractEnds = 134;
    hired.penaltyForBreakingContract = 35'000;
    t.game.allManagers = {managerOffer(7), hired};
    const WeeklyLineItem basic = basicNeedsLineItem(2025);
    t.game.allWeeklyLineItems = {basic, managerPayrollLine(hired, 2025)};
    t.game.allEndorsements = {endorsementDeal(8, 0),
                              endorsementDeal(8, -1)};  // ended deals do not hold the manager
    // Firing takes no id: it removes the signed manager, its payroll line and one unit of
    // interest, clears commission and boost, and keeps the unsigned offer and the deals.
    ASSERT_TRUE(runAction(t.game, kFireManagerAction).verdict);
    EXPECT_EQ(t.game.allManagers, std::vector{managerOffer(7)});
    EXPECT_EQ(t.game.allWeeklyLineItems, std::vector{basic});
    EXPECT_DOUBLE_EQ(t.state().totalCashAvailable, c.cashAfter);
    EXPECT_EQ(t.state().numberOfInterestedManagers, 1);
    EXPECT_EQ(t.state().managerCommission, 0.0);
    EXPECT_EQ(t.state().managerPromotionBoost, 0.0);
    EXPECT_EQ(t.game.allEndorsements.size(), 2u);
  }
}

TEST(Managers, ARunningDealOfAnyoneKeepsTheManager) {
  TestGame t;
  t.game.allManagers = {managerOffer(8, 1)};
  t.game.allEndorsements = {endorsementDeal(0, 1)};  // signed before the manager came
  // Any deal with weeks remaining blocks firing, whichever source it names.
  const ActionOutcome outcome = runAction(t.game, kFireManagerAction);
  EXPECT_EQ(outcome.verdict.title, "✍️ Active Endorsements! ✍️");
  EXPECT_EQ(outcome.verdict.message, "\nYou cannot fire your agent while you have active endorsements.");
  EXPECT_EQ(t.game.allManagers.size(), 1u);
}

TEST(Managers, TheTrackRecordAddsDealsAndInvestmentPayouts) {
  TestGame t;
  t.state().managerCommission = 0.2;
  t.state().weekNumberForTracking = 50;
  const Manager hired = managerOffer(8, 1);
  t.game.allEndorsements = {endorsementDeal(8, 0, 100'000), endorsementDeal(8, 0, 100'000),
                            endorsementDeal(8, 20, 0, 5'000, 40), endorsementDeal(8, -1, 900'000),
                            endorsementDeal(9, 0, 900'000)};
  EquityPayout first, second, other;
  first.sourceId = second.sourceId = 8;
  first.managerEarnings = 3'000;
  second.managerEarnings = 2'000;
  other.sourceId = 9;
  other.managerEarnings = 7'000;
  t.game.allEquityPayouts = {first, second, other};
  // Ended deals give 0.2 × 200,000 = 40,000; the running one has paid 10 weeks × 5,000 since week
  // 40, giving 10,000; payouts add 5,000, for 55,000. The terminated 900,000 is counted but earns
  // nothing, and source 9 is left out.
  const ManagerTrackRecord record = managerTrackRecord(t.game, hired);
  EXPECT_EQ(record.endorsements, 4u);  // whatever their state
  EXPECT_EQ(record.equityPayouts, 2u);
  EXPECT_DOUBLE_EQ(record.earnings, 55'000.0);
}

// A running deal whose signing week is damaged counts its weeks as a real figure, not a
// subtraction past the 64-bit range.
TEST(Managers, TheTrackRecordOfADealSignedInADamagedWeekStaysAPositiveFigure) {
  TestGame t;
  t.state().managerCommission = 0.2;
  t.state().weekNumberForTracking = 50;
  // 50 minus the lowest week saturates near 9.2 × 10^18 weeks, so 0.2 × 5,000 × that is far above
  // 10^21.
  t.game.allEndorsements = {endorsementDeal(8, 20, 0, 5'000, std::numeric_limits<std::int64_t>::min())};
  const ManagerTrackRecord record = managerTrackRecord(t.game, managerOffer(8, 1));
  EXPECT_GT(record.earnings, 1e21);
}

TEST(Managers, TheLetterComparesEachTermWithTheSignedManager) {
  setCurrentLocale("en_US");
  Manager s = managerOffer(1, 1);
  s.dealMax = 4'000'000;
  s.negotiationBonus = 3;
  Manager o = s;
  o.commissionPercentage = 0.30;
  o.negotiationBonus = 5;
  o.promotionBonus = 2;
  o.annualSalary = 122'000;
  // Rows compare offer o with signed s: a lower cut or higher negotiation chance favours the
  // offer, a lower promotion bonus or higher salary favours the signed manager, and equal deal
  // sizes show no delta.
  const TermComparisons rows = compareManagerTerms(s, o);
  const std::tuple<const char*, const char*, BetterSide> expected[] = {
      {"Manager Cut", " -5% \u2193", BetterSide::Offer},
      {"Deal Size", "", BetterSide::Neither},
      {"Negotiation Chance", " +2% \u2191", BetterSide::Offer},
      {"Promotion Bonus", " -2% \u2193", BetterSide::Signed},
      {"Salary (Annual)", " +$52,000 \u2191", BetterSide::Signed},
      {"Salary (Weekly)", " +$1,000 \u2191", BetterSide::Signed},
  };
  // The weekly salary row is the annual difference over 52 weeks, 52,000 / 52 = 1,000.
  ASSERT_EQ(rows.size(), std::size(expected));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].title, std::get<0>(expected[i]));
    EXPECT_EQ(rows[i].delta, std::get<1>(expected[i])) << rows[i].title;
    EXPECT_EQ(rows[i].better, std::get<2>(expected[i])) << rows[i].title;
  }
  setCurrentLocale("");
}

// In play: the signed agent brings a role in its lead week, the hired manager's salary is charged
// at pay day, and once both are fired neither happens any more.
TEST(Representation, SignedRepresentativesWorkUntilFired) {
  TestGame t;
  GameState& s = t.state();
  s.weekNumber = 8;
  s.weekNumberForTracking = 8;
  // One interested agent and one interested manager make each listing action create exactly one
  // offer to sign.
  s.numberOfInterestedTalentAgents = 1;
  s.numberOfInterestedManagers = 1;
  runAction(t.game, kTalentAgentsAction);
  runAction(t.game, kManagersAction);
  t.game.allTalentAgents[0].weekToSendAudition = 4;
  ASSERT_TRUE(
      runAction(t.game, kSignTalentAgentAction, std::to_string(t.game.allTalentAgents[0].id)).verdict);
  ASSERT_TRUE(runAction(t.game, kHireManagerAction, std::to_string(t.game.allManagers[0].id)).verdict);
  const std::int64_t agentId = t.game.allTalentAgents[0].id;
  const double salary = t.game.allManagers[0].annualSalary;

  runAgentBooking(t.game);
  ASSERT_EQ(t.game.allAuditionList.size(), 1u);
  EXPECT_EQ(t.game.allAuditionList[0].sourceId, agentId);
  s.totalCashAvailable = 10'000.0;
  // Only the manager payroll line is kept, so settlement charges exactly salary / 52.
  t.game.allWeeklyLineItems.erase(
      std::remove_if(t.game.allWeeklyLineItems.begin(), t.game.allWeeklyLineItems.end(),
                     [](const WeeklyLineItem& line) { return line.typeOfExpense != kManagerPayrollExpense; }),
      t.game.allWeeklyLineItems.end());
  settleWeeklyCash(t.game);
  EXPECT_NEAR(s.totalCashAvailable, 10'000.0 - salary / 52.0, 1e-6);

  // After both are fired, booking adds no audition and settlement takes no cash.
  runAction(t.game, kFireTalentAgentAction);
  ASSERT_TRUE(runAction(t.game, kFireManagerAction).verdict);
  runAgentBooking(t.game);
  EXPECT_EQ(t.game.allAuditionList.size(), 1u);
  const double before = s.totalCashAvailable;
  settleWeeklyCash(t.game);
  EXPECT_DOUBLE_EQ(s.totalCashAvailable, before);
}

}  // namespace
}  // namespace lumora
