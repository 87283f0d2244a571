/*
 * Drafts talent-agent offers from the tier that matches the actor's talent and keeps the offer
 * list filled up to the interest count. It signs, rejects or fires agents, copying the signed
 * agent's terms into GameState fields and clearing them again on firing. Each of these changes
 * saves the list and the fields it touches, whether or not a record was found. It also gathers an
 * agent's credits and earnings from auditions and royalty payouts, and formats the term comparison
 * and bonus text.
 */
#include "career/representation/TalentAgents.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "career/representation/RepresentationContent.hpp"
#include "platform/foundation/Formatting.hpp"
#include "state/AgentTiers.hpp"
#include "state/ScalarRanges.hpp"
#include "state/TalentScore.hpp"
#include "state/content/GameContent.hpp"
#include "text/NumberText.hpp"

namespace lumora {

namespace {

// The first tier whose inclusive talent range holds talent wins; a talent outside every range gets
// kUntalentedAgentTier.
const AgentTier& agentTier(std::int64_t talent) {
  for (const AgentTier& tier : kAgentTiers)
    if (talent >= tier.lowestTalent && talent <= tier.highestTalent) return tier;
  return kUntalentedAgentTier;
}

// Ten-point bands map to ranges; a rating of 75, for example, draws between 1.2 and 1.4. Ratings
// of 60 or less, or above 200, give 0, which leaves hasAgentRoyalty unset on signing and shows as
// "-".
double royaltyBonusForRating(RandomSource& random, std::int64_t rating) {
  if (rating >= 61 && rating <= 70) return random.randomDouble(1.0, 1.2);
  if (rating >= 71 && rating <= 80) return random.randomDouble(1.2, 1.4);
  if (rating >= 81 && rating <= 90) return random.randomDouble(1.4, 1.6);
  if (rating >= 91 && rating <= 200) return random.randomDouble(1.6, 1.8);
  return 0.0;
}

// The value is printed as given, not scaled by 100 as wholePercentText does.
std::string twoDecimalPercent(double value) {
  return fixedPointText(value, 2) + "%";
}

}  // namespace

TalentAgent draftTalentAgent(Game& game, std::int64_t talent) {
  RandomSource& random = game.random;
  const AgentTier& tier = agentTier(talent);
  TalentAgent agent;
  // The budget is drawn in tier units and then scaled by budgetUnit.
  agent.maxBudget = tier.budget.draw(random) * tier.budgetUnit;
  // Commission is drawn as a whole percent and stored as a fraction: 15 becomes 0.15.
  agent.commissionPercentage = static_cast<double>(tier.commission.draw(random)) / 100.0;
  agent.weekToSendAudition = tier.weeksBetweenLeads.draw(random);
  agent.contractYears = tier.contractYears.draw(random);
  // The penalty is drawn in thousands: a draw of 40 gives 40,000.
  agent.penaltyForBreakingContract = tier.penalty.draw(random) * 1'000;
  agent.fanBonus = tier.fanBonus.draw(random);
  agent.residualBonus = tier.residualBonus.draw(random);
  agent.negotiationBonus = tier.negotiationBonus.draw(random);
  // The rating lies between the tier's floor and the actor's own talent.
  agent.rating = random.randomInRange(tier.ratingFloor, talent);
  agent.royaltyBonus = royaltyBonusForRating(random, agent.rating);

  // The sex is drawn first so that the picture and the first name agree.
  const bool female = random.randomBelow(2) != 0;
  agent.image = agentPictureName(random, female);
  const std::string& first = pickName(random, female ? femaleFirstNames() : maleFirstNames());
  agent.name = first + " " + pickName(random, agentSurnamePool());
  const auto agencies = static_cast<std::int64_t>(std::size(kAgentAgencies));
  agent.agency = kAgentAgencies[static_cast<std::size_t>(random.randomBelow(agencies))];
  // Commercial agents lose the royalty bonus drawn above, whatever their rating.
  agent.typeOfAgent = random.randomBelow(3);
  if (agent.typeOfAgent == kCommercial) agent.royaltyBonus = 0.0;
  // The id is drawn against the current list; because generateTalentAgentOffers appends each draft
  // before drawing the next, ids in one batch never collide.
  agent.id = drawUnusedId(random, game.allTalentAgents);

  // These stamp the week the offer was drawn; signing sets only weekContractEnds, so they keep
  // that date.
  agent.weekSigned = game.state.weekNumberForTracking;
  agent.yearSigned = game.state.yearNumber;
  // Stays 0 until signTalentAgent sets the real end week.
  agent.weekContractEnds = 0;
  agent.bookingRequirement = 2;
  agent.relationship = 65.0;
  agent.isSigned = 0;
  agent.bookings = 0;
  agent.totalAgentEarnings = 0.0;
  return agent;
}

void generateTalentAgentOffers(Game& game) {
  // Never more offers than play can have brought, whatever the count says.
  const std::int64_t missing =
      std::min(game.state.numberOfInterestedTalentAgents, mostInterestedTalentAgents(game.state)) -
      static_cast<std::int64_t>(game.allTalentAgents.size());
  if (missing > 0) {
    for (std::int64_t i = 0; i < missing; ++i)
      game.allTalentAgents.push_back(draftTalentAgent(game, overallTalentScore(game.state)));
    game.save(game.allTalentAgents);
    // Written now, in the order generated; the signed-first order below is for the screen.
    game.flushPendingLists();
  }
  // The sort runs on every load, even when nothing was drafted.
  sortSignedFirst(game.allTalentAgents);
}

std::string agentTypeWord(std::int64_t typeOfAgent) {
  switch (typeOfAgent) {
    case kFeatureFilm:
      return "Film";
    case kTelevisionSeries:
      return "TV";
    case kCommercial:
      return "Commercial";
    default:
      // An unknown kind gives an empty word.
      return "";
  }
}

// Does not check for an agent already signed; that check belongs to kSignTalentAgentAction.
bool signTalentAgent(Game& game, std::int64_t id) {
  TalentAgent* agent = findById(game.allTalentAgents, id);
  GameState& s = game.state;
  if (agent) {
    agent->isSigned = 1;
    // A 2-year contract signed in week 100 ends in week 204.
    agent->weekContractEnds = s.weekNumberForTracking + 52 * agent->contractYears;
    // The residual bonus is held as a percent and stored as a fraction (5 becomes 0.05); the other
    // terms are copied unchanged.
    s.agentResidualBonus = agent->residualBonus / 100.0;
    s.agentRoyaltyBonus = agent->royaltyBonus;
    s.agentCommission = agent->commissionPercentage;
    s.agentFanBonus = agent->fanBonus;
    // hasAgentRoyalty is only ever raised here, never cleared; fireTalentAgent is what clears it.
    if (agent->royaltyBonus > 0.0) s.hasAgentRoyalty = 1;
  }
  game.save(game.allTalentAgents);
  game.save(&GameState::hasAgentRoyalty, &GameState::agentFanBonus, &GameState::agentCommission,
            &GameState::agentResidualBonus, &GameState::agentRoyaltyBonus);
  return agent != nullptr;
}

// Erases only the first record with the id. Lowering the interest along with the list keeps the
// next load from drawing a replacement straight away whenever the interest is the tighter limit.
bool rejectTalentAgent(Game& game, std::int64_t id) {
  auto& agents = game.allTalentAgents;
  const auto it =
      std::find_if(agents.begin(), agents.end(), [id](const TalentAgent& a) { return a.id == id; });
  const bool found = it != agents.end();
  if (found) {
    agents.erase(it);
    game.state.numberOfInterestedTalentAgents -= 1;
  }
  game.save(agents);
  game.save(&GameState::numberOfInterestedTalentAgents);
  return found;
}

void fireTalentAgent(Game& game) {
  auto& agents = game.allTalentAgents;
  GameState& s = game.state;
  const auto it =
      std::find_if(agents.begin(), agents.end(), [](const TalentAgent& a) { return a.isSigned == 1; });
  if (it != agents.end()) {
    // The penalty applies only while the end week is still ahead: with an end of 120 and week 100,
    // 20 weeks remain and the penalty is charged; from week 120 on, nothing is charged.
    if (contractWeeksLeft(it->weekContractEnds, s.weekNumberForTracking) > 0)
      s.totalCashAvailable -= static_cast<double>(it->penaltyForBreakingContract);
    s.agentResidualBonus = 0.0;
    s.agentRoyaltyBonus = 0.0;
    s.agentCommission = 0.0;
    agents.erase(it);
    s.numberOfInterestedTalentAgents -= 1;
    // 1.0 is the neutral fan multiplier, which networkBonusText shows as "0%".
    s.agentFanBonus = 1.0;
    s.hasAgentRoyalty = 0;
  }
  game.save(agents);
  game.save(&GameState::numberOfInterestedTalentAgents, &GameState::hasAgentRoyalty,
            &GameState::agentFanBonus, &GameState::agentCommission, &GameState::totalCashAvailable,
            &GameState::agentResidualBonus, &GameState::agentRoyaltyBonus);
}

// Returns pointers into auditions, so they stay valid only while that vector is not resized. A
// credit must be wrapped or further along, a principal part, and of the agent's kind; the stable
// sort puts the newest release first and keeps list order among equal weeks.
std::vector<const Audition*> agentKindCredits(const std::vector<Audition>& auditions,
                                              const TalentAgent& agent) {
  std::vector<const Audition*> credits;
  for (const Audition& audition : auditions)
    if (audition.funnelStage >= kStageWrapped && audition.isPrincipal == 1 &&
        audition.typeOfFilm == agent.typeOfAgent)
      credits.push_back(&audition);
  std::stable_sort(credits.begin(), credits.end(),
                   [](const Audition* a, const Audition* b) { return a->weekReleased > b->weekReleased; });
  return credits;
}

// Leads are auditions whose sourceId is the agent's id. Only sent stages 0 to 2 are tallied, and
// other values are skipped. Earnings add the commission on booked-or-later auditions plus royalty
// payouts, with non-finite amounts counted as zero.
AgentTrackRecord agentTrackRecord(const Game& game, const TalentAgent& agent) {
  AgentTrackRecord record;
  for (const Audition& audition : game.allAuditionList) {
    if (audition.sourceId != agent.id) continue;
    ++record.leads;
    if (audition.funnelStageSent >= 0 && audition.funnelStageSent < 3)
      ++record.bySent[static_cast<std::size_t>(audition.funnelStageSent)];
    if (audition.funnelStage >= kStageBooked)
      record.earnings += finiteOrZero(audition.payment * agent.commissionPercentage);
  }
  for (const RoyaltyPayout& payout : game.allRoyaltyPayouts)
    if (payout.sourceId == agent.id) record.earnings += finiteOrZero(payout.agentEarnings);
  return record;
}

// For every term the arrow comes from compareTerm, while the amount shown is the absolute gap. For
// example, cuts of 0.10 and 0.15 round to "5%", and a lower cut counts as better.
TermComparisons compareAgentTerms(const TalentAgent& s, const TalentAgent& o) {
  const auto gap = [](double a, double b) { return std::abs(a - b); };
  return {
      compareTerm(
          "Agent Cut", s.commissionPercentage, o.commissionPercentage,
          std::to_string(std::llround(gap(s.commissionPercentage, o.commissionPercentage) * 100.0)) + "%",
          true),
      compareTerm("Budget Range", double(s.maxBudget), double(o.maxBudget),
                  wholeCompactCurrencyText(std::abs(s.maxBudget - o.maxBudget)), false),
      compareTerm("Fan Bonus", s.fanBonus, o.fanBonus,
                  std::to_string(toInt64Saturating(gap(s.fanBonus, o.fanBonus) * 100.0)) + "%", false),
      compareTerm("Negotiation Chance", double(s.negotiationBonus), double(o.negotiationBonus),
                  std::to_string(std::abs(s.negotiationBonus - o.negotiationBonus)) + "%", false),
      compareTerm("Residual Bonus", s.residualBonus, o.residualBonus,
                  twoDecimalPercent(gap(s.residualBonus, o.residualBonus)), false),
      compareTerm("Royalty Bonus", s.royaltyBonus, o.royaltyBonus,
                  twoDecimalPercent(gap(s.royaltyBonus, o.royaltyBonus)), false),
  };
}

// The fan bonus is a multiplier, so 1.25 shows as "25%".
std::string networkBonusText(double fanBonus) {
  return std::to_string(toInt64Saturating((fanBonus - 1.0) * 100.0)) + "%";
}

// A zero or negative bonus shows a dash instead of a percentage.
std::string royaltyBonusText(double royaltyBonus) {
  return royaltyBonus > 0.0 ? "+" + twoDecimalPercent(royaltyBonus) : "-";
}

}  // namespace lumora
