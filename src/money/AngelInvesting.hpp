#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "state/Game.hpp"
#include "text/StyledText.hpp"

// Angel investing: the signed manager pitches a feature film looking for investors, the actor
// may ask for more equity than pitched (each point costs chance, never money) and makes one
// offer. A bought stake is an Audition with didAct 0 that the week carries to release like a
// role, and whose equity payouts the week records.

namespace lumora {

inline constexpr std::int64_t kInvestmentOfferEnergy = 25;  // asked, never spent
inline constexpr std::int64_t kMostEquityAsked = 49;

// One pitch as the negotiation stands.
struct InvestmentPitch {
  Audition film;                          // the pitched record, nothing invested yet
  std::int64_t equityPercentage = 10;     // asked
  std::int64_t baseEquityPercentage = 0;  // pitched: the stepper's floor and the price's basis
  double chanceOfNegotiation = 100.0;     // before the manager's bonus; no floor
  std::int64_t chanceOfNegotiationChange = 10;
  std::int64_t negotiationBonus = 0;  // the signed manager's
  double filmBudget = 0.0;
};

// The chance points one step of a negotiation costs by the budget: `steps` gives them for the
// eleven bands from 500,000 to 5,000,000, ... 1,000,000,001 to 100,000,000,000; 10 outside.
std::int64_t budgetBandStep(std::int64_t budget, const std::array<std::int64_t, 11>& steps);
// Chance points one equity point costs, by the pitched budget.
std::int64_t equityChanceStep(std::int64_t budget);

// Draws the signed manager's pitch and advances the filmId counter (stored) whether or not
// anything is bought. None, and no draw, without a signed manager: then nothing is offered.
std::optional<InvestmentPitch> drawInvestmentPitch(Game& game);

// The equity stepper, between the pitched equity and 49; false (and nothing changes) past
// either end.
bool raiseEquityAsk(InvestmentPitch& pitch);
bool lowerEquityAsk(InvestmentPitch& pitch);
// The pitch with `equity` asked; none outside the stepper's range.
std::optional<InvestmentPitch> pitchAsking(const InvestmentPitch& pitch, std::int64_t equity);

// What the stake costs: the pitched share of the budget, whatever equity is asked.
double stakePrice(const InvestmentPitch& pitch);

// The pitch's text: the film, its plan and budget, director and writer with their ratings.
StyledText investmentPitchText(const InvestmentPitch& pitch);
// "$250,000 INVESTMENT".
std::string investmentAmountText(const InvestmentPitch& pitch);
// "80% Chance", or "80% Chance + 5% Agent Bonus" (the manager's bonus keeps that label).
StyledText negotiationChanceText(double chanceOfNegotiation, std::int64_t negotiationBonus);

inline constexpr const char* kInvestmentNotEnoughEnergyTitle = "⚡️ Not Enough Energy ⚡️";
inline constexpr const char* kInvestmentNotEnoughEnergyMessage =
    "\nYou don't have enough energy for intensive negotiations.";

struct InvestmentOutcome {
  bool invested = false;
  std::string alertTitle;
  std::string alertMessage;
};
// The one offer (the caller checks the energy first): rolls 1 to 100 against the chance plus the
// bonus, then checks the cash; a deal takes the price from the cash and appends the stake. The
// list and the cash are written whatever the result.
InvestmentOutcome makeInvestmentOffer(Game& game, const InvestmentPitch& pitch);

}  // namespace lumora
