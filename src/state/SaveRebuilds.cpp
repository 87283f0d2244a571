#include "state/SaveRebuilds.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/Console.hpp"
#include "platform/foundation/Numbers.hpp"
#include "state/AgentTiers.hpp"
#include "state/LifeResets.hpp"
#include "state/RecordRanges.hpp"
#include "state/ScalarRanges.hpp"

namespace lumora {

namespace {

// The ids (`idField`) of the records of `R` whose `field` was past its band at this opening, as
// their copies set aside still say.
template <class R>
std::vector<std::int64_t> mendedRecords(const Game& game, const char* field, const char* idField) {
  const std::string named = std::string("\u201C") + field + "\u201D";
  std::vector<std::int64_t> ids;
  for (const SetAsideValue& aside : game.store.damage().setAside) {
    if (aside.key != Game::listKey<R>() || aside.reason.find(named) == std::string::npos) continue;
    const std::optional<PlistValue> value = decodeBinaryPlist(aside.bytes);
    const PlistDictionary* fields = value ? value->asDictionary() : nullptr;
    const auto id = fields ? fields->find(idField) : PlistDictionary::const_iterator{};
    if (fields && id != fields->end() && id->second.asInteger()) ids.push_back(*id->second.asInteger());
  }
  return ids;
}

void say(Game& game, const std::string& note) {
  game.store.noteMended(note);
  consolePrint("Mended: " + note + ".");
}

// A deal past its band was read as taking the least a deal takes. The week's total for the deals
// (a value of its own) says what it took when it is the one deal mended: the total less what the
// other running deals take.
void rebuildDealEnergy(Game& game) {
  const std::vector<std::int64_t> ids = mendedRecords<Endorsement>(game, "weeklyEnergyCost", "endorsementId");
  if (ids.empty()) return;
  const auto isMended = [&](const Endorsement& deal) {
    return std::find(ids.begin(), ids.end(), deal.endorsementId) != ids.end();
  };
  std::int64_t others = 0;
  for (const Endorsement& deal : game.allEndorsements)
    if (!isMended(deal) && deal.weeksRemaining >= 1) others = addSaturating(others, deal.weeklyEnergyCost);
  const std::int64_t left = subtractSaturating(game.state.endorsementWeeklyEnergyCost, others);
  bool changed = false;
  for (Endorsement& deal : game.allEndorsements) {
    if (!isMended(deal)) continue;
    const bool fromTotal = ids.size() == 1 && deal.weeksRemaining >= 1 &&
                           game.store.hasKey("endorsementWeeklyEnergyCost") && left >= kLeastDealEnergy &&
                           left <= kMostDealEnergy;
    if (fromTotal) {
      deal.weeklyEnergyCost = left;
      changed = true;
    }
    say(game, "the weekly energy of the brand deal \u201C" + deal.companyName + "\u201D is now " +
                  std::to_string(deal.weeklyEnergyCost) +
                  (fromTotal ? ", what the week's total for the deals leaves it"
                             : ", the least a deal takes, as nothing else in the save says"));
  }
  if (changed) game.save(game.allEndorsements);
}

// A home's tax past its band was read as the cheapest home's. Its tax line says what it was, else
// the price it was bought at (a hundredth of it a year, at the index it was bought at).
void rebuildHomeTax(Game& game) {
  const std::vector<std::int64_t> ids = mendedRecords<Property>(game, "propertyTax", "propertyId");
  bool changed = false;
  for (Property& home : game.allPropertyList) {
    if (std::find(ids.begin(), ids.end(), home.propertyId) == ids.end()) continue;
    const auto line = std::find_if(
        game.allWeeklyLineItems.begin(), game.allWeeklyLineItems.end(), [&](const WeeklyLineItem& each) {
          return each.category == kPropertyTaxLineCategory && each.typeOfExpense == home.propertyId;
        });
    const double fromLine = line != game.allWeeklyLineItems.end() ? std::trunc(line->amount) : 0.0;
    const double fromPrice =
        home.realEstateIndex > 0.0 ? std::trunc(home.pricePaid / home.realEstateIndex * 0.01 / 52) : 0.0;
    const auto fits = [](double tax) {
      return isFinite(tax) && tax >= 1.0 && tax <= static_cast<double>(kMostWeeklyTax);
    };
    const char* how = ", the cheapest home's, as nothing else in the save says";
    if (fits(fromLine) || fits(fromPrice)) {
      home.propertyTax = static_cast<std::int64_t>(fits(fromLine) ? fromLine : fromPrice);
      how = fits(fromLine) ? ", its tax line's" : ", a hundredth a year of the price it was bought at";
      changed = true;
    }
    say(game, "the weekly tax of the home \u201C" + home.propertyTitle + "\u201D is now $" +
                  std::to_string(home.propertyTax) + how);
  }
  if (changed) game.save(game.allPropertyList);
}

// Whether `drawn` gives `fraction` as a whole percent (an agent's commission).
bool givesWholePercent(const DrawnInteger& drawn, double fraction) {
  const double percent = fraction * 100.0;
  const double whole = std::round(percent);
  return std::abs(percent - whole) < 1e-6 && std::abs(whole) <= 1e6 &&
         drawn.gives(static_cast<std::int64_t>(whole));
}

// Whether `tier` draws the agent's terms other than its penalty.
bool drawnIn(const AgentTier& tier, const TalentAgent& agent) {
  return givesWholePercent(tier.commission, agent.commissionPercentage) &&
         agent.maxBudget % tier.budgetUnit == 0 && tier.budget.gives(agent.maxBudget / tier.budgetUnit) &&
         tier.weeksBetweenLeads.gives(agent.weekToSendAudition) && tier.contractYears.gives(agent.contractYears) &&
         tier.negotiationBonus.gives(agent.negotiationBonus) && tier.fanBonus.gives(agent.fanBonus) &&
         tier.residualBonus.gives(agent.residualBonus);
}

// An agent's penalty past its band was read as the least any agent asks. The agent's other terms
// say the tier it was drawn in: the least that tier asks (the least of them where several fit).
void rebuildAgentPenalty(Game& game) {
  const std::vector<std::int64_t> ids = mendedRecords<TalentAgent>(game, "penaltyForBreakingContract", "id");
  bool changed = false;
  for (TalentAgent& agent : game.allTalentAgents) {
    if (std::find(ids.begin(), ids.end(), agent.id) == ids.end()) continue;
    std::optional<std::int64_t> least;
    const auto consider = [&](const AgentTier& tier) {
      if (drawnIn(tier, agent) && (!least || tier.penalty.base < *least)) least = tier.penalty.base;
    };
    for (const AgentTier& tier : kAgentTiers) consider(tier);
    consider(kUntalentedAgentTier);
    if (least) {
      agent.penaltyForBreakingContract = *least * 1'000;
      changed = true;
    }
    say(game, "the contract penalty of the agent \u201C" + agent.name + "\u201D is now $" +
                  std::to_string(agent.penaltyForBreakingContract) +
                  (least ? ", the least the tier of its other terms asks"
                         : ", the least an agent asks, as nothing else in the save says"));
  }
  if (changed) game.save(game.allTalentAgents);
}

// The energy maximum past its range is the one the life's age and what the player holds give:
// a new life's 100 would take the bonuses of the homes, vehicles and partner the player keeps.
void rebuildEnergyMax(Game& game) {
  const std::optional<ScalarRange> range = scalarRange(&GameState::totalEnergyMax);
  const std::int64_t stored = game.state.totalEnergyMax;
  if (!range || range->holds(stored)) return;
  const std::int64_t now = energyMaxFromTheLife(game);
  const std::string reason = std::to_string(stored) + " is past what play can reach; it is now " +
                             std::to_string(now) + ", what the life's age and what the player holds give";
  if (const std::optional<PlistData> bytes = game.store.rawBytesForKey("totalEnergyMax"))
    game.store.setAside("totalEnergyMax", *bytes, reason);
  consolePrint("The saved \"totalEnergyMax\": " + reason + ".");
  game.set(&GameState::totalEnergyMax, now);
}

}  // namespace

void rebuildFromTheSave(Game& game) {
  rebuildDealEnergy(game);
  rebuildHomeTax(game);
  rebuildAgentPenalty(game);
  rebuildEnergyMax(game);
}

}  // namespace lumora
