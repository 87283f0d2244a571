#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "state/Game.hpp"
#include "text/StyledText.hpp"

// Royalty deals: the signed talent agent fields a studio's offer of a principal role that pays
// no fee but a share of the title's box office and syndication. The actor may ask for more in
// steps of 0.1 points, each costing chance, and negotiates once; an agreement books the role
// (funnel stage 2) with the royalty agreed.

namespace lumora {

inline constexpr std::int64_t kRoyaltyNegotiationEnergy = 25;  // asked, never spent
// The lowest royalty a studio opens with; an agent whose own rate is below it brings no offer.
inline constexpr double kLowestRoyaltyOffered = 0.25;
inline constexpr double kRoyaltyStep = 0.1;

struct RoyaltyOffer {
  Audition role;  // the offered role, at the starting royalty
  std::string agentName;
  double royaltyPercentage = 0.0;  // asked
  double baseRoyaltyPercentage = 0.0;
  double agentRoyaltyPercentage = 0.0;  // stepping up stops once the ask reaches it
  std::int64_t stepsAsked = 0;          // steps above the starting royalty
  double chanceOfNegotiation = 100.0;   // before the agent's bonus; no floor
  std::int64_t chanceOfNegotiationChange = 10;
  std::int64_t negotiationBonus = 0;
  double filmBudget = 0.0;
  double difficulty = 0.0;
};

// Chance points one royalty step costs, by the budget; 10 below 500,000 and past every band.
std::int64_t royaltyChanceStep(std::int64_t budget);

// Builds the signed agent's offer and advances the filmId counter (stored) whether or not it is
// taken. None, and no draw, without a signed agent or for an agent whose rate is below the
// lowest royalty offered: then nothing can be booked.
std::optional<RoyaltyOffer> buildRoyaltyOffer(Game& game);

// One step up while the ask is below the agent's rate (so it can end up to one step above it),
// one step down while above the starting royalty; false (and nothing changes) otherwise.
bool raiseRoyaltyPercentage(RoyaltyOffer& offer);
bool lowerRoyaltyPercentage(RoyaltyOffer& offer);
// The offer after `steps` steps up from the start; none when the stepper cannot get there.
std::optional<RoyaltyOffer> offerAskingSteps(const RoyaltyOffer& offer, std::int64_t steps);

// The offer's text: the agent's note, the title, its kind and budget, its story and director.
StyledText royaltyOfferText(const RoyaltyOffer& offer);
// "0.37%".
std::string royaltyAmountText(double royaltyPercentage);

struct RoyaltyOutcome {
  bool booked = false;
  std::string alertTitle;
  std::string alertMessage;
};
// The one negotiation (the caller checks the energy first): rolls 1 to 100 against the chance
// plus the bonus; an agreement appends the role at the royalty asked. The list and the energy
// are written whatever the result.
RoyaltyOutcome negotiateRoyaltyOffer(Game& game, const RoyaltyOffer& offer);

}  // namespace lumora
