#pragma once

#include <cstdint>
#include <string>

#include "actions/Action.hpp"
#include "state/Game.hpp"

// The terms of one offer to a star picked on the cast list: cash in tenths of the star's price,
// royalty points of the title's ownership and a lead or supporting part, and the chance that
// the star accepts them.

namespace lumora {

struct CastOfferTerms {
  std::int64_t starId = 0;
  bool starFound = false;
  std::string name;
  std::string portrait;  // the picture of the star's own name; "castIcon.png" without a star
  double cost = 0.0;
  double originalCost = 0.0;
  std::int64_t stepSize = 0;
  std::int64_t paymentCount = 0;  // cash steps taken, -10 to 10
  std::int64_t royalty = 0;       // 0 to 8
  std::int64_t isLead = 0;
  double ownershipFree = 0.0;  // the title's share, never below 0
  bool hasBudget = false;
  double budgetLeft = 0.0;     // cast money neither spent nor promised
  double ownershipLeft = 0.0;  // ownershipFree less the royalty already promised
};

// The terms as the offer screen opens for selection.selectedCastId and the studio title.
CastOfferTerms openCastOffer(const Game& game);

// One step each way; false (nothing changed) when the step is not allowed.
bool raiseCastCash(CastOfferTerms& terms);
bool lowerCastCash(CastOfferTerms& terms);
bool raiseCastRoyalty(CastOfferTerms& terms);
bool lowerCastRoyalty(CastOfferTerms& terms);

// In percent: the cash against the star's price (0 when the price is 0), royalty and lead.
double chanceOfAccepting(const CastOfferTerms& terms);

// Adds the offer to the visit's waiting offers; refused over the budget or when an offer to the
// star for this title is stored already.
Verdict makeCastOffer(Game& game, const CastOfferTerms& terms);

}  // namespace lumora
