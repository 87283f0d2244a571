// The engaged player's moves on the lifestyle: homes, vehicles, the food and health tiers and the
// guards.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "life/lifestyle/Lifestyle.hpp"
#include "life/lifestyle/LifestyleActions.hpp"
#include "life/lifestyle/SecurityCheck.hpp"
#include "sim/CareerSimulator.hpp"
#include "sim/PolicyMoves.hpp"

namespace lumora::policy {

namespace {

// The weekly energy lost to security incidents from which the player hires guards.
constexpr std::int64_t kDrainWorthGuarding = 3;

// A year of weekly costs, which the cash must pay before guards are hired or a tier is held.
constexpr double kYearInWeeks = 52.0;

// The cheapest home of the listings, before the market's index.
constexpr double kCheapestHomePrice = 500'000.0;

// The guards for a risk of `risk` percent: the weakest plan whose bonus stops it among those the
// cash pays a year of, else the strongest of those; none without a risk or a plan the cash pays.
std::optional<std::size_t> guardPlanFor(std::int64_t risk, double cash) {
  if (risk <= 0) return std::nullopt;
  std::optional<std::size_t> chosen;
  for (std::size_t plan = 0; plan < securityPlans().size(); ++plan) {
    if (cash < kYearInWeeks * securityPlans()[plan].price) break;  // dearer plans follow
    chosen = plan;
    if (securityPlans()[plan].bonus >= risk) break;
  }
  return chosen;
}

// The row of the highest energy boost among `rows` priced below `budget`, the cheaper between
// equals; none when no row is within the budget. `price` and `boost` read a row's.
template <class Row, class Price, class Boost>
std::optional<std::size_t> bestBoostWithin(const std::vector<Row>& rows, double budget, Price price,
                                           Boost boost) {
  std::optional<std::size_t> best;
  for (std::size_t row = 0; row < rows.size(); ++row) {
    if (!(price(rows[row]) < budget)) continue;
    if (!best ||
        std::pair{boost(rows[row]), -price(rows[row])} > std::pair{boost(rows[*best]), -price(rows[*best])})
      best = row;
  }
  return best;
}

std::int64_t bestHomeBoost(const Game& game) {
  std::int64_t best = -1;
  for (const Property& home : game.allPropertyList) best = std::max(best, home.energyBoost);
  return best;
}

// The listings, and the home of the best boost the market shows below `budget` when it beats
// `toBeat`. The listings take 10 energy and a purchase 75 more.
void buyTheBestHome(CareerSimulator& sim, double budget, std::int64_t toBeat) {
  const Game& game = sim.game();
  if (game.state.totalEnergyAvailable < kPropertyListingsEnergy + kPropertyDealEnergy ||
      !sim.act(kOpenPropertyListingsAction).verdict)
    return;
  const PropertyOffers market = sim.act(kPropertyMarketAction).valueOr(PropertyOffers{});
  const double index = game.state.realEstateIndex;
  const auto row = bestBoostWithin(
      market.offers, budget, [index](const PropertyOptions& o) { return propertyPrice(o, index); },
      [](const PropertyOptions& o) { return o.energyBoost; });
  if (row && market.offers[*row].energyBoost > toBeat)
    sim.act(kBuyPropertyAction, asChoice(std::int64_t(*row)));
}

// The cash holds three times what the home would sell for today.
bool cashOutgrewTheHome(const Game& game, const Property& home) {
  return game.state.totalCashAvailable >= 3.0 * propertySale(home, game.state.realEstateIndex).value;
}

}  // namespace

// No home yet, and the cash is twice the cheapest listing.
bool wantsAFirstHome(const Game& game) {
  return game.allPropertyList.empty() &&
         game.state.totalCashAvailable >= 2.0 * kCheapestHomePrice * game.state.realEstateIndex;
}

// Guards as the fame calls for them and the cash allows; incidents that keep draining the
// week's energy call for the cheapest guards at least, while the cash pays a week of them.
void hireGuards(CareerSimulator& sim) {
  const Game& game = sim.game();
  const GameState& state = game.state;
  const bool drained = state.securityConcernEnergyLoss >= kDrainWorthGuarding;
  std::optional<std::size_t> plan =
      guardPlanFor(fameRiskPercent(state.saveFameLevel), state.totalCashAvailable);
  if (!plan && drained && state.totalCashAvailable >= securityPlans()[0].price + kCashCushion) plan = 0;
  if (plan && planInForce(game) != plan)
    sim.act(kSelectSecurityPlanAction, asChoice(std::int64_t(*plan)));
  else if (!plan && hasSecurityLine(game))
    sim.act(kCancelSecurityPlanAction);
}

// The homes, first in a turn for the energy the listings, a purchase, a sale or a move take. A
// first home once the cash is twice the cheapest listing: the best boost among the homes costing
// less than half the cash (brand deals that leave too little energy free for it end, and none is
// signed meanwhile). Later, now and then, a home of a better boost within half the spare cash (or
// a third of the cash to move up from a single home: half, and sooner, once the cash outgrew it),
// the home of the best boost as the residence, and soon a sale of the home of the least boost
// beside it.
void lookForAHome(CareerSimulator& sim) {
  const Game& game = sim.game();
  const GameState& state = game.state;
  if (wantsAFirstHome(game)) {
    if (state.totalEnergyAvailable >= kHouseHunt)
      buyTheBestHome(sim, cashNotAgreed(game) / 2.0, -1);
    else if (state.totalEnergyMax - (weeklyClaims(game) - state.endorsementWeeklyEnergyCost) >= kHouseHunt)
      endDealsUntilFree(sim, kHouseHunt);
    return;
  }
  const auto& homes = game.allPropertyList;
  if (homes.empty()) return;
  if (const double spare = spareCash(game); spare > 0.0 && sim.chance(2))
    buyTheBestHome(sim, spare / 2.0, bestHomeBoost(game));
  // Once in a while a better home within a third of the cash, to move into and sell the old one;
  // more often, and within half the cash, once the cash has outgrown the home.
  else if (const bool outgrown = homes.size() == 1 && cashOutgrewTheHome(game, homes.front());
           homes.size() == 1 && sim.chance(outgrown ? 5 : 1))
    buyTheBestHome(sim, cashNotAgreed(game) / (outgrown ? 2.0 : 3.0), bestHomeBoost(game));
  const auto best = std::max_element(homes.begin(), homes.end(), [](const Property& a, const Property& b) {
    return a.energyBoost < b.energyBoost;
  });
  const auto primary =
      std::find_if(homes.begin(), homes.end(), [](const Property& p) { return p.isPrimary != 0; });
  if (const std::string bestRow = asChoice(std::int64_t(best - homes.begin()));
      (primary == homes.end() || primary->energyBoost < best->energyBoost) &&
      kSetPrimaryResidenceAction.available(game, bestRow))
    sim.act(kSetPrimaryResidenceAction, bestRow);
  if (homes.size() > 1 && sim.chance(10)) {
    std::optional<std::size_t> least;
    for (std::size_t row = 0; row < homes.size(); ++row)
      if (homes[row].isPrimary == 0 && (!least || homes[row].energyBoost < homes[*least].energyBoost))
        least = row;
    if (least && kSellPropertyAction.available(game, asChoice(std::int64_t(*least))))
      sim.act(kSellPropertyAction, asChoice(std::int64_t(*least)));
  }
}

// What money buys from the spare cash: the vehicle of the best energy bonus, the food and health
// tiers within means, and now and then a sale of the least useful vehicle. Short of cash, the
// weekly costs go first, and a tier the cash no longer pays a year of steps down before that.
void liveWell(CareerSimulator& sim) {
  const Game& game = sim.game();
  const GameState& state = game.state;
  if (state.totalCashAvailable < kCashCushion) {
    for (const std::int64_t category : {kLifestyleFoodCategory, kLifestyleHealthCategory})
      if (heldLifestyleLine(game, category)) sim.act(kClearLifestyleTierAction, asChoice(category));
    if (!game.allTransportationOwnedList.empty() && sim.chance(10))
      sim.act(kSellVehicleAction, asChoice(sim.pick(std::int64_t(game.allTransportationOwnedList.size()))));
    return;
  }
  // A food or health tier whose year the cash above the cushion no longer pays drops to the best
  // one it does pay, or goes, before the cash runs out.
  for (const std::int64_t category : {kLifestyleFoodCategory, kLifestyleHealthCategory}) {
    const WeeklyLineItem* held = heldLifestyleLine(game, category);
    const double means = state.totalCashAvailable - kCashCushion;
    if (!held || kYearInWeeks * held->amount <= means) continue;
    const auto& tiers = *lifestyleTiers(category);
    std::int64_t option = 0;
    for (std::size_t tier = 0; tier < tiers.size(); ++tier)
      if (kYearInWeeks * tiers[tier].cost <= means) option = std::int64_t(tier + 1);
    if (option > 0)
      sim.act(kHoldLifestyleTierAction, asChoice(category) + " " + asChoice(option));
    else
      sim.act(kClearLifestyleTierAction, asChoice(category));
  }
  const double spare = spareCash(game);
  if (spare <= 0.0) return;
  // The dealer, now and then, and often while the garage is empty.
  auto& garage = game.allTransportationOwnedList;
  if (sim.chance(garage.empty() ? 10 : 1)) {
    // A visit refused shows no offers to buy.
    const VehicleOffers dealer = sim.act(kVehicleDealerAction).valueOr(VehicleOffers{});
    // The best energy bonus within a quarter of the spare cash, when it beats the garage's.
    std::int64_t owned = -1;
    for (const Transportation& vehicle : garage) owned = std::max(owned, vehicle.energyBonus);
    const double adjustment = dealer.priceAdjustment;
    const auto row = bestBoostWithin(
        dealer.offers, spare / 4.0,
        [adjustment](const TransportationOptions& o) { return askingPrice(o, adjustment); },
        [](const TransportationOptions& o) { return o.energyBonus; });
    if (row && dealer.offers[*row].energyBonus > owned)
      sim.act(kBuyVehicleAction, asChoice(std::int64_t(*row)));
  }
  // The food and health tiers: the best whose year takes at most a quarter of the spare cash, once
  // it beats the tier held.
  for (const std::int64_t category : {kLifestyleFoodCategory, kLifestyleHealthCategory}) {
    const auto& tiers = *lifestyleTiers(category);
    std::int64_t option = 0;
    for (std::size_t tier = 0; tier < tiers.size(); ++tier)
      if (kYearInWeeks * tiers[tier].cost <= spare / 4.0) option = std::int64_t(tier + 1);
    const WeeklyLineItem* held = heldLifestyleLine(game, category);
    if (option > 0 && (!held || held->energyBoost < tiers[std::size_t(option - 1)].boost))
      sim.act(kHoldLifestyleTierAction, asChoice(category) + " " + asChoice(option));
  }
  // A full garage lets the vehicle of the least bonus go now and then.
  if (garage.size() > 3 && sim.chance(1)) {
    const auto least = std::min_element(
        garage.begin(), garage.end(),
        [](const Transportation& a, const Transportation& b) { return a.energyBonus < b.energyBonus; });
    sim.act(kSellVehicleAction, asChoice(std::int64_t(least - garage.begin())));
  }
}

}  // namespace lumora::policy
