#pragma once

#include <vector>

#include "actions/Action.hpp"
#include "life/lifestyle/Lifestyle.hpp"

// The lifestyle hub's and its screens' player actions (see actions/Action.hpp).

namespace lumora {

// The hub's job board and property listings buttons: each takes its energy (5, 10) and keeps it
// taken, or refuses with no alert (the screen bounces the cost label). Post "mainNotification".
extern const ActionEntry kOpenJobBoardAction;
extern const ActionEntry kOpenPropertyListingsAction;

// A tier's confirm: choice is "category option", the category 51 or 50, the option 1 to 5.
// Refuses with the cannot-pay alert when the cash is short. Posts "mainNotification".
extern const ActionEntry kHoldLifestyleTierAction;
// The clear button's confirm: choice is the category. Refuses with "No Expense Found".
extern const ActionEntry kClearLifestyleTierAction;

// The dealer's load: this visit's price factor and offers (value: VehicleOffers).
extern const ActionEntry kVehicleDealerAction;
// A dealer row's confirm: choice is the row shown. Value: the fresh offers.
extern const ActionEntry kBuyVehicleAction;
// A garage row's confirm: choice is the row, the vehicle's place in the garage.
extern const ActionEntry kSellVehicleAction;

// The market's load: the offers of this visit (value: PropertyOffers).
extern const ActionEntry kPropertyMarketAction;
// A market row's confirm: choice is the row shown. Value: the fresh offers.
extern const ActionEntry kBuyPropertyAction;
// A portfolio row's confirm: choice is the row, the property's place in the portfolio.
extern const ActionEntry kSellPropertyAction;
// A portfolio row's house button confirm: choice is the row.
extern const ActionEntry kSetPrimaryResidenceAction;

// A plan's button: choice is the plan, 0 to 3. The cancel button takes none.
extern const ActionEntry kSelectSecurityPlanAction;
extern const ActionEntry kCancelSecurityPlanAction;

struct PropertyOffers {
  std::vector<PropertyOptions> offers;
};

// The refusals a screen shows before asking to confirm.
Verdict vehiclePurchaseVerdict(const Game& game, double price);
Verdict propertyDealVerdict(const Game& game);  // energy for buying or selling
Verdict propertyPurchaseVerdict(const Game& game, double price);
Verdict moveVerdict(const Game& game);

// The security history's load (value: its summary, a std::optional<std::string>, none before
// the first event).
extern const ActionEntry kSecurityHistoryAction;

const std::vector<const ActionEntry*>& lifestyleActions();

}  // namespace lumora
