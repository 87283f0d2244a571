/*
 * Creates, hires, rejects and fires talent managers, and reports their terms and earnings. A tier
 * chosen by the player's overall talent sets the ranges that draftManager draws from, and
 * generateManagerOffers tops the list up to the allowed number of interested managers. Hiring
 * copies the manager's commission and promotion bonus into GameState and adds a payroll line.
 * Firing clears both values, charges the contract penalty while weeks remain and removes the
 * payroll line, and each operation saves its lists and fields whether or not its target was found.
 */
#include "career/representation/Managers.hpp"

#include <algorithm>
#include <cmath>

#include "state/ScalarRanges.hpp"
#include "state/TalentScore.hpp"
#include "state/content/GameContent.hpp"
#include "text/NumberText.hpp"

namespace lumora {

namespace {

// One talent band's terms. The table rows must keep ascending, non-overlapping talent ranges,
// because managerTier returns the first match.
struct ManagerTier {
  std::int64_t lowestTalent;
  std::int64_t highestTalent;
  DrawnInteger deal;  // in `dealUnit`s
  std::int64_t dealUnit;
  DrawnInteger commission;  // in percent
  DrawnInteger contractYears;
  DrawnInteger bonus;   // negotiation and promotion, drawn apart
  DrawnInteger salary;  // in thousands a year
  std::int64_t ratingFloor;
};

// The talent ranges run without gaps from 21 to 200. Lower or higher talents fall through to the
// untalented tier.
constexpr ManagerTier kManagerTiers[] = {
    {21, 30, {1, 0}, 1'500'000, {35, 6}, {1, 0}, {1, 2}, {55, 11}, 5},
    {31, 40, {1, 3}, 1'500'000, {30, 6}, {1, 2}, {1, 3}, {65, 11}, 10},
    {41, 50, {2, 4}, 2'000'000, {25, 6}, {1, 3}, {2, 4}, {75, 11}, 15},
    {51, 60, {3, 5}, 2'500'000, {20, 6}, {2, 2}, {3, 5}, {85, 11}, 20},
    {61, 70, {4, 6}, 3'000'000, {15, 6}, {2, 3}, {5, 6}, {95, 11}, 25},
    {71, 80, {5, 11}, 5'000'000, {12, 4}, {3, 3}, {7, 9}, {110, 21}, 30},
    {81, 90, {10, 21}, 5'000'000, {10, 3}, {4, 4}, {10, 11}, {130, 31}, 40},
    {91, 200, {20, 81}, 10'000'000, {8, 3}, {5, 6}, {15, 11}, {180, 71}, 50},
};

// Below 21 (and beyond 200): no deals, a quarter cut, no contract, the lowest salary.
constexpr std::int64_t kUntalentedSalaryThousands =
    static_cast<std::int64_t>(kUntalentedManagerSalary) / 1'000;
// All draws and the rating floor are zero, and dealUnit is 1, so a manager from this tier gets no
// deal size.
constexpr ManagerTier kUntalentedManagerTier{
    0, 0, {0, 0}, 1, {25, 0}, {0, 0}, {0, 0}, {kUntalentedSalaryThousands, 0}, 0};

// Both bounds are inclusive. Example: a talent of 40 matches the second row, not the third.
const ManagerTier& managerTier(std::int64_t talent) {
  for (const ManagerTier& tier : kManagerTiers)
    if (talent >= tier.lowestTalent && talent <= tier.highestTalent) return tier;
  return kUntalentedManagerTier;
}

}  // namespace

Manager draftManager(Game& game, std::int64_t talent) {
  RandomSource& random = game.random;
  const ManagerTier& tier = managerTier(talent);
  Manager manager;
  // The drawn count is multiplied by the unit. Example: a draw of 3 in the 1500000 tier gives
  // 4500000.
  manager.dealMax = tier.deal.draw(random) * tier.dealUnit;
  // The commission is stored as a fraction. Example: 30 becomes 0.3, the form
  // GameState.managerCommission and the track record use.
  manager.commissionPercentage = static_cast<double>(tier.commission.draw(random)) / 100.0;
  manager.contractYears = tier.contractYears.draw(random);
  // The same range is drawn twice, so the negotiation and promotion bonuses differ independently.
  manager.negotiationBonus = tier.bonus.draw(random);
  manager.promotionBonus = tier.bonus.draw(random);
  manager.annualSalary = static_cast<double>(tier.salary.draw(random) * 1'000);
  // The rating is drawn between the tier's floor and the player's own talent.
  manager.rating = random.randomInRange(tier.ratingFloor, talent);

  const bool female = random.randomBelow(2) != 0;
  manager.image = agentPictureName(random, female);
  const std::string& first = pickName(random, female ? largeFemaleFirstNamePool() : largeMaleFirstNamePool());
  manager.name = first + " " + pickName(random, commonSurnames());
  manager.id = drawUnusedId(random, game.allManagers);

  manager.type = 0;
  manager.weekSigned = game.state.weekNumberForTracking;
  manager.yearSigned = game.state.yearNumber;
  manager.weekContractEnds = 0;
  manager.relationship = 100.0;
  manager.isSigned = 0;
  // Half the annual salary for each contract year. Example: 65000 over 2 years gives 65000.
  manager.penaltyForBreakingContract = toInt64Saturating(manager.annualSalary) * manager.contractYears / 2;
  return manager;
}

void generateManagerOffers(Game& game) {
  // Never more offers than play can have brought, whatever the count says.
  const std::int64_t missing =
      std::min(game.state.numberOfInterestedManagers, mostInterestedManagers(game.state)) -
      static_cast<std::int64_t>(game.allManagers.size());
  for (std::int64_t i = 0; i < missing; ++i)
    game.allManagers.push_back(draftManager(game, overallTalentScore(game.state)));
  game.save(game.allManagers);
  // Written now, in the order generated; the signed-first order below is for the screen.
  game.flushPendingLists();
  // The sort comes after the flush, so the saved order stays the drafting order.
  sortSignedFirst(game.allManagers);
}

WeeklyLineItem managerPayrollLine(const Manager& manager, std::int64_t year) {
  return managerPayrollLineItem(manager.annualSalary, year);
}

bool hireManager(Game& game, std::int64_t id) {
  Manager* manager = findById(game.allManagers, id);
  GameState& s = game.state;
  if (manager) {
    manager->isSigned = 1;
    // The contract end is measured in 52-week years from the hiring week.
    manager->weekContractEnds = s.weekNumberForTracking + 52 * manager->contractYears;
    s.managerCommission = manager->commissionPercentage;
    s.managerPromotionBoost = static_cast<double>(manager->promotionBonus);
    game.allWeeklyLineItems.push_back(managerPayrollLine(*manager, s.yearNumber));
  }
  // The saves run even for an unknown id, which then changes nothing.
  game.save(game.allManagers);
  game.save(game.allWeeklyLineItems);
  game.save(&GameState::managerCommission, &GameState::managerPromotionBoost);
  return manager != nullptr;
}

bool rejectManager(Game& game, std::int64_t id) {
  auto& managers = game.allManagers;
  const auto it =
      std::find_if(managers.begin(), managers.end(), [id](const Manager& m) { return m.id == id; });
  const bool found = it != managers.end();
  if (found) {
    managers.erase(it);
    // The interest count drops with each removal, so generateManagerOffers will not immediately
    // replace the rejected manager.
    game.state.numberOfInterestedManagers -= 1;
  }
  game.save(managers);
  game.save(&GameState::numberOfInterestedManagers);
  return found;
}

bool hasRunningEndorsement(const Game& game) {
  return std::any_of(game.allEndorsements.begin(), game.allEndorsements.end(),
                     [](const Endorsement& deal) { return deal.weeksRemaining > 0; });
}

void fireManager(Game& game) {
  auto& managers = game.allManagers;
  GameState& s = game.state;
  const auto it =
      std::find_if(managers.begin(), managers.end(), [](const Manager& m) { return m.isSigned == 1; });
  if (it != managers.end()) {
    // The penalty is charged only while contract weeks remain. It is subtracted without a cash
    // check, so cash can go negative.
    if (contractWeeksLeft(it->weekContractEnds, s.weekNumberForTracking) > 0)
      s.totalCashAvailable -= static_cast<double>(it->penaltyForBreakingContract);
    s.managerCommission = 0.0;
    s.managerPromotionBoost = 0.0;
    managers.erase(it);
    s.numberOfInterestedManagers -= 1;
  }
  auto& lines = game.allWeeklyLineItems;
  // Only the first payroll line is removed. The state fields are cleared only when a signed
  // manager was found.
  const auto payroll = std::find_if(lines.begin(), lines.end(), [](const WeeklyLineItem& line) {
    return line.typeOfExpense == kManagerPayrollExpense;
  });
  if (payroll != lines.end()) lines.erase(payroll);
  game.save(managers);
  game.save(lines);
  game.save(&GameState::numberOfInterestedManagers, &GameState::managerCommission,
            &GameState::managerPromotionBoost, &GameState::totalCashAvailable);
}

ManagerTrackRecord managerTrackRecord(const Game& game, const Manager& manager) {
  ManagerTrackRecord record;
  for (const EquityPayout& payout : game.allEquityPayouts) {
    if (payout.sourceId != manager.id) continue;
    ++record.equityPayouts;
    record.earnings += finiteOrZero(payout.managerEarnings);
  }
  const GameState& s = game.state;
  for (const Endorsement& deal : game.allEndorsements) {
    if (deal.sourceId != manager.id) continue;
    ++record.endorsements;
    // Running deals credit the current commission on what they have paid so far, and deals that
    // ran out credit it on the full amount. Terminated deals (-1) add nothing. The commission is
    // read from GameState, not from this manager.
    if (deal.weeksRemaining > 0) {
      // As reals: a damaged signing week cannot take the subtraction past the 64-bit range.
      const double weeks =
          static_cast<double>(s.weekNumberForTracking) - static_cast<double>(deal.weekSigned);
      record.earnings += finiteOrZero(deal.weeklyPay * weeks * s.managerCommission);
    } else if (deal.weeksRemaining == 0) {
      record.earnings += finiteOrZero(deal.totalAmountSigned * s.managerCommission);
    }
  }
  return record;
}

// The final flag is true only for the cut and the two salary rows. The weekly salary gap is the
// annual gap divided by 52.
TermComparisons compareManagerTerms(const Manager& s, const Manager& o) {
  const double salaryGap = std::abs(s.annualSalary - o.annualSalary);
  return {
      compareTerm("Manager Cut", s.commissionPercentage, o.commissionPercentage,
                  wholePercentText(std::abs(s.commissionPercentage - o.commissionPercentage)), true),
      compareTerm("Deal Size", double(s.dealMax), double(o.dealMax),
                  wholeCompactCurrencyText(std::abs(s.dealMax - o.dealMax)), false),
      compareTerm("Negotiation Chance", double(s.negotiationBonus), double(o.negotiationBonus),
                  std::to_string(std::abs(s.negotiationBonus - o.negotiationBonus)) + "%", false),
      compareTerm("Promotion Bonus", double(s.promotionBonus), double(o.promotionBonus),
                  std::to_string(std::abs(s.promotionBonus - o.promotionBonus)) + "%", false),
      compareTerm("Salary (Annual)", s.annualSalary, o.annualSalary, wholeCurrencyText(salaryGap), true),
      compareTerm("Salary (Weekly)", s.annualSalary, o.annualSalary, wholeCurrencyText(salaryGap / 52.0),
                  true),
  };
}

}  // namespace lumora
