#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/Formatting.hpp"
#include "state/Game.hpp"
#include "text/StyledText.hpp"

// A renewed series season's one negotiation: the player raises the asked pay (or royalty, for a
// role paid by royalty alone) in up to ten steps, each lowering the chance, and spends 75 energy
// to try. The season is the audition whose filmId is `selectedAuditionId`; it is found and
// written by that identifier, whatever list position another screen remembered.

namespace lumora {

inline constexpr std::int64_t kNegotiationEnergyCost = 75;
inline constexpr std::int64_t kMaxNegotiationSteps = 10;
inline constexpr std::int64_t kNegotiationDrawRange = 110;

// The screen's negotiation state.
struct NegotiationTerms {
  bool isRoyalty = false;
  double totalPayment = 0;          // the pay asked
  double totalPaymentIncrease = 0;  // one step: 10 % of the offer
  double totalRoyalty = 0;          // the royalty asked, per cent
  double totalRoyaltyIncrease = 0;  // one step: 10 % of the offer, at most 0.1 point
  std::int64_t paymentCount = 0;    // steps above the offer
  double chanceOfNegotiation = 100.0;
  std::int64_t chanceOfNegotiationChange = 10;
  std::int64_t negotiationBonus = 0;  // the signed agent's
};

// The first signed agent's bonus, else 0.
std::int64_t signedAgentNegotiationBonus(const std::vector<TalentAgent>& agents);

// The list position of the season (the first audition with this filmId).
std::optional<std::size_t> renewalSeasonIndex(const std::vector<Audition>& auditions, std::int64_t filmId);

// A role paid by royalty alone negotiates its royalty; every other its pay.
bool negotiatesRoyalty(const Audition& season);

// The season's history and offer. `pitchLine` is the agent's line, drawn once.
struct SeasonTermsLine {
  std::int64_t seasonNumber = 0;
  double budget = 0;
  double value = 0;   // pay or royalty
  double change = 0;  // per cent against the season before; 0 without a figure to compare
};
struct RenewalHistory {
  Audition season;
  std::optional<SeasonTermsLine> firstSeason;
  std::vector<SeasonTermsLine> laterSeasons;  // by weekSubmitted, each with its change
  SeasonTermsLine offer;                      // the season's own, with its change
  double budgetChange = 0;                    // the season's budget against the last shown
};

// Builds the page for the selected season: sets up `terms` (the kind, the offer, its step, the
// chance raised when the budget grew faster than the pay, the agent's bonus) and draws the
// pitch. Nothing without the season; the terms then keep their first values.
std::optional<RenewalHistory> prepareRenewal(Game& game, NegotiationTerms& terms, std::string& pitchLine);

// The page's text, piece by piece; the title in `headingFace` (the platform's heavy face).
StyledText renewalPageText(const Game& game, const RenewalHistory& history, const std::string& pitchLine,
                           bool isRoyalty, Face headingFace);

// One step up or down; false (and nothing changes) past ten steps or below the offer.
bool raiseAsk(NegotiationTerms& terms);
bool lowerAsk(NegotiationTerms& terms);

// "2.60%" or "$110,000".
std::string askedText(const NegotiationTerms& terms, const NumberFormatter& currency);
// "136% Chance", or "99% Chance + 5% Agent Bonus".
std::string chanceText(const NegotiationTerms& terms);

enum class NegotiationResult { NotEnoughEnergy, NoSeason, Succeeded, Failed };
struct NegotiationOutcome {
  NegotiationResult result = NegotiationResult::NoSeason;
  std::string alertTitle;
  std::string alertMessage;
};
inline constexpr const char* kNotEnoughNegotiationEnergyTitle = "⚡️ Not Enough Energy ⚡️";
inline constexpr const char* kNotEnoughNegotiationEnergyMessage =
    "\nYou don't have enough energy for intensive negotiations.";
inline constexpr const char* kNegotiationSuccessTitle = "🤝 Success! ✅";
inline constexpr const char* kNegotiationFailedTitle = "❌ Negotiation Failed! ❌";

// The attempt: with 75 energy or more, draws n below 110 and succeeds when the chance plus the
// agent's bonus exceeds n + 1; success writes the asked value. Either way the season is marked
// as negotiated, 75 energy is spent and the list and the energy are stored. Too little energy
// changes nothing (checked first); neither does a season that no longer exists (NoSeason).
NegotiationOutcome negotiateRenewal(Game& game, const NegotiationTerms& terms);

}  // namespace lumora
