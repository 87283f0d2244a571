/*
 * Defines the lifestyle hub's player actions as ActionEntry values, each pairing a name, a
 * description of the expected choice, an availability check and a body that applies the rule. The
 * check refuses before the body runs. The body parses the choice, re-checks anything that depends
 * on the chosen row, then calls the tier, vehicle, home and security rules, which change and save
 * state. The dealer and market loads store fresh offers in game.selection.shown, and the buy
 * actions read those offers back by type, so a buy with no shown offers is refused as an unknown
 * choice. lifestyleActions gathers all fourteen entries into one list.
 */
#include "life/lifestyle/LifestyleActions.hpp"

#include <cmath>

namespace lumora {

namespace {

// An energy cost taken by opening a screen; a refusal has no alert, only the bounce.
template <std::int64_t Cost>
Verdict hasEnergy(const Game& game) {
  // Compares against the template's cost, so each screen gets its own check. For example, with 4
  // energy left, hasEnergy<5> refuses the job board; with exactly 5 it passes.
  return game.state.totalEnergyAvailable >= Cost ? Verdict::yes() : Verdict::no("", "");
}

// Takes the same Cost that the paired hasEnergy<Cost> checked and saves only the energy field. For
// example, 12 energy less 10 for the listings leaves 2. It returns an empty outcome with no value.
template <std::int64_t Cost>
ActionOutcome takeEnergy(Game& game, const ActionChoice&) {
  game.state.totalEnergyAvailable -= Cost;
  game.save(&GameState::totalEnergyAvailable);
  return {};
}

// Splits a choice such as "51 3" into a category number and option text, and looks up that
// category's five tiers. Options 1 to 5 map to indexes 0 to 4, so option 3 gives index 2. Returns
// null on a parse failure, an unknown category or an option out of range, and writes category only
// on success.
const LifestyleTier* tierOf(const ActionChoice& choice, std::int64_t& category) {
  const auto parsed = choiceNumberAndText(choice);
  if (!parsed) return nullptr;
  const auto* tiers = lifestyleTiers(parsed->first);
  const auto option = choiceNumber(parsed->second);
  if (!tiers || !option || *option < 1 || *option > 5) return nullptr;
  category = parsed->first;
  return &(*tiers)[std::size_t(*option - 1)];
}

// Rolls new offers with the game's random source and stores them as the shown VehicleOffers,
// together with the given price factor. It returns what show hands back, so the caller can place
// it in its outcome.
VehicleOffers& showFreshVehicleOffers(Game& game, double priceAdjustment) {
  return game.selection.shown.show(VehicleOffers{priceAdjustment, rollVehicleOffers(game, game.random)});
}

// Rolls new listings from propertyCatalogue with the game's random source and stores them as the
// shown PropertyOffers.
PropertyOffers& showFreshPropertyOffers(Game& game) {
  return game.selection.shown.show(
      PropertyOffers{rollPropertyOffers(game, propertyCatalogue(game), game.random)});
}

}  // namespace

// Cash must cover the full asking price; an equal amount is enough. For example, 20,000 cash buys
// a 20,000 vehicle.
Verdict vehiclePurchaseVerdict(const Game& game, double price) {
  if (game.state.totalCashAvailable >= price) return Verdict::yes();
  return Verdict::no("💰Not Enough Cash💰", "\nYou do not have enough capital to purchase this vehicle.");
}

// Buying and selling share this one energy threshold, kPropertyDealEnergy.
Verdict propertyDealVerdict(const Game& game) {
  if (game.state.totalEnergyAvailable >= kPropertyDealEnergy) return Verdict::yes();
  return Verdict::no("⚡️Not Enough Energy⚡️",
                     "\nYou do not have enough energy to handle this process.");
}

Verdict propertyPurchaseVerdict(const Game& game, double price) {
  // Energy is checked before cash, so a player short on both sees only the energy alert.
  if (Verdict energy = propertyDealVerdict(game); !energy) return energy;
  if (game.state.totalCashAvailable >= price) return Verdict::yes();
  return Verdict::no("💰Not Enough Cash💰", "\nYou do not have enough capital to purchase this property.");
}

Verdict moveVerdict(const Game& game) {
  if (game.state.totalEnergyAvailable >= kMoveEnergy) return Verdict::yes();
  return Verdict::no("⚡️Not Enough Energy⚡️", "\nYou do not have enough energy to move.");
}

// Refuses silently when energy is short. Otherwise it takes 5 energy and posts "mainNotification".
const ActionEntry kOpenJobBoardAction{
    "Open Job Board", "", hasEnergy<kJobBoardEnergy>, takeEnergy<kJobBoardEnergy>, {"mainNotification"}};

const ActionEntry kOpenPropertyListingsAction{"Open Property Listings",
                                              "",
                                              hasEnergy<kPropertyListingsEnergy>,
                                              takeEnergy<kPropertyListingsEnergy>,
                                              {"mainNotification"}};

const ActionEntry kHoldLifestyleTierAction{"Hold Lifestyle Tier",
                                           "the category (51 food, 50 health) and the option, 1 to 5",
                                           alwaysAvailable,
                                           [](Game& game, const ActionChoice& choice) -> ActionOutcome {
                                             std::int64_t category = 0;
                                             const LifestyleTier* tier = tierOf(choice, category);
                                             if (!tier)
                                               return unknownChoice(kHoldLifestyleTierAction, choice);
                                             // Checks cash in the body, with the same comparison
                                             // lifestyleTierAlert uses for its affordable flag.
                                             // Option 0 is passed because the short-cash message
                                             // never uses the option.
                                             if (tier->cost > game.state.totalCashAvailable) {
                                               const TierAlert alert = lifestyleTierAlert(game, *tier, 0);
                                               return Verdict::no(alert.title, alert.message);
                                             }
                                             // Replaces any tier already held in this category and
                                             // charges the new tier's cost at once.
                                             recordLifestyleTier(game, category, *tier);
                                             return {};
                                           },
                                           {"mainNotification"}};

const ActionEntry kClearLifestyleTierAction{
    "Clear Lifestyle Tier",
    "the category, 51 food or 50 health",
    alwaysAvailable,
    [](Game& game, const ActionChoice& choice) -> ActionOutcome {
      // The choice must be a bare category number that lifestyleTiers knows. A known category with
      // no held line refuses with an alert rather than clearing nothing.
      const auto category = choiceNumber(choice);
      if (!category || !lifestyleTiers(*category)) return unknownChoice(kClearLifestyleTierAction, choice);
      if (!heldLifestyleLine(game, *category))
        return Verdict::no("No Expense Found", "\nYou don't have a weekly expense in this category.");
      clearLifestyleTier(game, *category);
      return {};
    },
    {"mainNotification"}};

const ActionEntry kVehicleDealerAction{"Vehicle Dealer",
                                       "",
                                       alwaysAvailable,
                                       [](Game& game, const ActionChoice&) {
                                         // Draws a fresh price factor on each visit. It stays with
                                         // the shown offers, so every purchase made during this
                                         // visit is priced with it.
                                         const double adjustment = drawPriceAdjustment(game.random);
                                         return ActionOutcome::with(showFreshVehicleOffers(game, adjustment));
                                       },
                                       {},
                                       true};

const ActionEntry kBuyVehicleAction{
    "Buy Vehicle",
    "the dealer's row",
    [](const Game& game, const ActionChoice& choice) {
      const auto* shown = game.selection.shown.find<VehicleOffers>();
      // Refuses when no dealer offers are shown or the row is outside them. The body relies on
      // this check and dereferences both without testing again.
      return shown && choiceRow(choice, shown->offers.size()) ? Verdict::yes()
                                                              : unknownChoice(kBuyVehicleAction, choice);
    },
    [](Game& game, const ActionChoice& choice) -> ActionOutcome {
      const auto* shown = game.selection.shown.find<VehicleOffers>();
      // Copied by value, so the offer survives the list being replaced at the end of the purchase.
      const TransportationOptions offer = shown->offers[*choiceRow(choice, shown->offers.size())];
      const double price = askingPrice(offer, shown->priceAdjustment);
      if (Verdict cash = vehiclePurchaseVerdict(game, price); !cash) return cash;
      // Weekly insurance is cut to whole currency, so 123.9 becomes 123.
      purchaseVehicle(game, offer, price, std::trunc(offer.weeklyInsuranceCost));
      // Rolls new offers but keeps this visit's price factor. The factor is read from the old
      // offers before they are replaced.
      return ActionOutcome::with(showFreshVehicleOffers(game, shown->priceAdjustment));
    },
    {"mainNotification"}};

const ActionEntry kSellVehicleAction{
    "Sell Vehicle",
    "the garage's row",
    [](const Game& game, const ActionChoice& choice) {
      // The row indexes the garage list directly, so the same row is re-read in the body.
      return choiceRow(choice, game.allTransportationOwnedList.size())
                 ? Verdict::yes()
                 : unknownChoice(kSellVehicleAction, choice);
    },
    [](Game& game, const ActionChoice& choice) -> ActionOutcome {
      const auto row = choiceRow(choice, game.allTransportationOwnedList.size());
      const Transportation& vehicle = game.allTransportationOwnedList[*row];
      // The sale value depends on the current year and is cut to whole currency. The rule finds
      // the vehicle by its id, not by its row.
      sellVehicle(game, vehicle.id, std::trunc(vehicleValue(vehicle, game.state.yearNumber)));
      return {};
    },
    {"mainNotification"}};

const ActionEntry kPropertyMarketAction{
    "Property Market",
    "",
    alwaysAvailable,
    [](Game& game, const ActionChoice&) { return ActionOutcome::with(showFreshPropertyOffers(game)); },
    {},
    true};

const ActionEntry kBuyPropertyAction{"Buy Property",
                                     "the market's row",
                                     propertyDealVerdict,
                                     [](Game& game, const ActionChoice& choice) -> ActionOutcome {
                                       const auto* shown = game.selection.shown.find<PropertyOffers>();
                                       const auto row =
                                           shown ? choiceRow(choice, shown->offers.size()) : std::nullopt;
                                       if (!row) return unknownChoice(kBuyPropertyAction, choice);
                                       const PropertyOptions offer = shown->offers[*row];
                                       // The price follows the current real-estate index, so the
                                       // same offer costs more or less after the index drifts.
                                       const double price = propertyPrice(offer, game.state.realEstateIndex);
                                       if (Verdict verdict = propertyPurchaseVerdict(game, price); !verdict)
                                         return verdict;
                                       purchaseProperty(game, offer, price, propertyTax(offer));
                                       // A purchase always rolls a new set of listings.
                                       return ActionOutcome::with(showFreshPropertyOffers(game));
                                     },
                                     {"mainNotification"}};

const ActionEntry kSellPropertyAction{
    "Sell Property",
    "the portfolio's row",
    [](const Game& game, const ActionChoice& choice) {
      // Energy is checked before the row, so a player short on energy gets the energy alert even
      // for a bad row.
      if (Verdict energy = propertyDealVerdict(game); !energy) return energy;
      return choiceRow(choice, game.allPropertyList.size()) ? Verdict::yes()
                                                            : unknownChoice(kSellPropertyAction, choice);
    },
    [](Game& game, const ActionChoice& choice) -> ActionOutcome {
      const auto row = choiceRow(choice, game.allPropertyList.size());
      const Property& property = game.allPropertyList[*row];
      // Only the net sale figure of propertySale is credited, at the current index.
      sellProperty(game, property.propertyId, propertySale(property, game.state.realEstateIndex).netSale);
      return {};
    },
    {"mainNotification"}};

const ActionEntry kSetPrimaryResidenceAction{
    "Set Primary Residence",
    "the portfolio's row",
    [](const Game& game, const ActionChoice& choice) {
      // The move energy is checked first, before the row.
      if (Verdict energy = moveVerdict(game); !energy) return energy;
      return choiceRow(choice, game.allPropertyList.size())
                 ? Verdict::yes()
                 : unknownChoice(kSetPrimaryResidenceAction, choice);
    },
    [](Game& game, const ActionChoice& choice) -> ActionOutcome {
      const auto row = choiceRow(choice, game.allPropertyList.size());
      const Property& property = game.allPropertyList[*row];
      // Choosing the house that is already primary refuses with an explanatory alert instead of
      // moving.
      if (property.isPrimary != 0)
        return Verdict::no("🏠 Primary Residence 🏠", primaryResidenceMessage(property));
      setPrimaryResidence(game, property.propertyId);
      return {};
    },
    {"mainNotification"}};

const ActionEntry kSelectSecurityPlanAction{"Select Security Plan", "the plan, 0 to 3", alwaysAvailable,
                                            [](Game& game, const ActionChoice& choice) -> ActionOutcome {
                                              // The plan is a 0-based index into securityPlans, so
                                              // its range follows that list's size.
                                              const auto plan = choiceRow(choice, securityPlans().size());
                                              if (!plan)
                                                return unknownChoice(kSelectSecurityPlanAction, choice);
                                              selectSecurityPlan(game, securityPlans()[*plan]);
                                              return {};
                                            }};

// Always available; cancelling is left to cancelSecurityPlan even when no plan is held.
const ActionEntry kCancelSecurityPlanAction{"Cancel Security Plan", "", alwaysAvailable,
                                            [](Game& game, const ActionChoice&) -> ActionOutcome {
                                              cancelSecurityPlan(game);
                                              return {};
                                            }};

const ActionEntry kSecurityHistoryAction{
    "Security History",
    "",
    alwaysAvailable,
    [](Game& game, const ActionChoice&) { return ActionOutcome::with(securitySummaryText(game)); },
    {},
    true};

const std::vector<const ActionEntry*>& lifestyleActions() {
  // Built once on first call and shared afterwards.
  static const std::vector<const ActionEntry*> all{
      &kOpenJobBoardAction,       &kOpenPropertyListingsAction, &kHoldLifestyleTierAction,
      &kClearLifestyleTierAction, &kVehicleDealerAction,        &kBuyVehicleAction,
      &kSellVehicleAction,        &kPropertyMarketAction,       &kBuyPropertyAction,
      &kSellPropertyAction,       &kSetPrimaryResidenceAction,  &kSelectSecurityPlanAction,
      &kCancelSecurityPlanAction, &kSecurityHistoryAction};
  return all;
}

}  // namespace lumora
