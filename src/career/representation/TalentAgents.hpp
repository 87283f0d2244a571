#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "career/representation/Representation.hpp"
#include "state/Game.hpp"

// Talent agents: the offers the interest brings, signing, rejecting and firing, and what the
// signed agent's page adds up.

namespace lumora {

inline constexpr const char* kAgentAgencies[] = {"Creative Talent Agency", "Stand Tall Talent",
                                                 "United Performers Agency"};

// A new offer for an actor of overall talent `talent` in the current week; its id is one no
// record of the list carries.
TalentAgent draftTalentAgent(Game& game, std::int64_t talent);

// Tops the list up to numberOfInterestedTalentAgents with fresh offers, saves it as it stands,
// then puts the signed agent first in memory only (the store gets that order with the next save).
void generateTalentAgentOffers(Game& game);

// "Film", "TV" or "Commercial"; "" for any other kind.
std::string agentTypeWord(std::int64_t typeOfAgent);

// Signs the offer with `id` (none signed is the caller's check): contract end, the agent terms
// of the game state. False when no record has the id, nothing changed. Saves either way.
bool signTalentAgent(Game& game, std::int64_t id);
// Removes the offer with `id` and one interested agent. False when no record has the id.
bool rejectTalentAgent(Game& game, std::int64_t id);
// Fires the first signed agent, whichever the page showed: the fee while the contract runs,
// the agent terms cleared, one interested agent fewer. Saves either way.
void fireTalentAgent(Game& game);

// The actor's wrapped principal roles of the agent's kind, newest release first.
std::vector<const Audition*> agentKindCredits(const std::vector<Audition>& auditions,
                                              const TalentAgent& agent);

// What the agent has brought: leads in all and by how far it took them (showreel sent,
// audition lined up, booked), and its earnings from booked roles and royalty payouts.
struct AgentTrackRecord {
  std::size_t leads = 0;
  std::array<std::size_t, 3> bySent{};
  double earnings = 0.0;
};
AgentTrackRecord agentTrackRecord(const Game& game, const TalentAgent& agent);

// The offer's six terms beside the signed agent's: cut, budget, fan, negotiation, residual
// and royalty bonuses.
TermComparisons compareAgentTerms(const TalentAgent& signedAgent, const TalentAgent& offer);

// The network bonus, (fanBonus - 1) x 100 truncated, with "%" ("19%" for 1.2).
std::string networkBonusText(double fanBonus);
// "+1.35%"; "-" without a royalty bonus.
std::string royaltyBonusText(double royaltyBonus);

}  // namespace lumora
