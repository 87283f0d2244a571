/*
 * Defines the eight player actions for talent agents and managers. Each entry pairs a title and a
 * choice prompt with an availability check, a handler that calls the agent or manager functions,
 * and the notifications posted afterwards. The two list loads top up the offers and put the signed
 * record first. The sign, hire and reject handlers read a record id from the choice, and
 * representationActions gathers every entry in one fixed order.
 */
#include "career/representation/RepresentationActions.hpp"

#include "career/representation/Managers.hpp"
#include "career/representation/TalentAgents.hpp"

namespace lumora {

namespace {

// Shared heading of the refusal given to sign or hire while a record of that list is already
// signed.
constexpr const char* kAlreadySigned = "✍️ Already Signed! ✍️";

// The id a letter's tap names; a choice that is no number names nothing the screen showed.
template <class Act>
ActionOutcome withId(const ActionEntry& entry, const ActionChoice& choice, Act act) {
  // A choice that is not a number goes to unknownChoice along with its entry, so the report names
  // the right action. Otherwise act runs and the outcome is empty even when no record has the id,
  // because the found-or-not result of the called function is dropped.
  const auto id = choiceNumber(choice);
  if (!id) return unknownChoice(entry, choice);
  act(*id);
  return {};
}

}  // namespace

const ActionEntry kTalentAgentsAction{"Talent Agents",
                                      "",
                                      alwaysAvailable,
                                      [](Game& game, const ActionChoice&) -> ActionOutcome {
                                        generateTalentAgentOffers(game);
                                        return {};
                                      },
                                      {},
                                      true};

const ActionEntry kSignTalentAgentAction{
    "Sign Agent",
    "the agent's id",
    [](const Game& game) {
      // Only the presence of a signed agent blocks signing; the offers themselves can still be
      // rejected through the always-available reject action.
      if (findSigned(game.allTalentAgents))
        return Verdict::no(kAlreadySigned,
                           "\nYou have already have an agent. Fire them first before finding a new one!");
      return Verdict::yes();
    },
    [](Game& game, const ActionChoice& choice) {
      // The entry passes itself to withId, so a bad choice is reported against signing.
      return withId(kSignTalentAgentAction, choice, [&](std::int64_t id) { signTalentAgent(game, id); });
    },
    {"talentAgentNotification"}};

const ActionEntry kRejectTalentAgentAction{
    "Reject Agent",
    "the agent's id",
    alwaysAvailable,
    [](Game& game, const ActionChoice& choice) {
      return withId(kRejectTalentAgentAction, choice, [&](std::int64_t id) { rejectTalentAgent(game, id); });
    },
    {"talentAgentNotification"}};

const ActionEntry kFireTalentAgentAction{"Fire Agent",
                                         "",
                                         alwaysAvailable,
                                         [](Game& game, const ActionChoice&) -> ActionOutcome {
                                           // No availability check here: with no agent signed,
                                           // fireTalentAgent only saves the list and state
                                           // unchanged.
                                           fireTalentAgent(game);
                                           return {};
                                         },
                                         {"talentAgentNotification", "mainNotification"}};

const ActionEntry kManagersAction{"Managers",
                                  "",
                                  alwaysAvailable,
                                  [](Game& game, const ActionChoice&) -> ActionOutcome {
                                    generateManagerOffers(game);
                                    return {};
                                  },
                                  {},
                                  true};

const ActionEntry kHireManagerAction{
    "Hire Manager",
    "the manager's id",
    [](const Game& game) {
      // Same rule as signing an agent, applied to the managers list.
      if (findSigned(game.allManagers))
        return Verdict::no(kAlreadySigned,
                           "\nYou have already have a manager. Fire them first before finding a new one!");
      return Verdict::yes();
    },
    [](Game& game, const ActionChoice& choice) {
      // The bool from hireManager is dropped, so an id that names no offer still ends in an empty
      // outcome and the posted notification.
      return withId(kHireManagerAction, choice, [&](std::int64_t id) { hireManager(game, id); });
    },
    {"managerNotification"}};

const ActionEntry kRejectManagerAction{"Reject Manager",
                                       "the manager's id",
                                       alwaysAvailable,
                                       [](Game& game, const ActionChoice& choice) {
                                         return withId(kRejectManagerAction, choice,
                                                       [&](std::int64_t id) { rejectManager(game, id); });
                                       },
                                       {"managerNotification"}};

const ActionEntry kFireManagerAction{
    "Fire Manager",
    "",
    [](const Game& game) {
      // hasRunningEndorsement counts every running deal, including ones no manager brought, so any
      // such deal blocks firing.
      if (hasRunningEndorsement(game))
        return Verdict::no("✍️ Active Endorsements! ✍️",
                           "\nYou cannot fire your agent while you have active endorsements.");
      return Verdict::yes();
    },
    [](Game& game, const ActionChoice&) -> ActionOutcome {
      // fireManager relies on this entry's check having passed; it does not look at endorsements
      // itself.
      fireManager(game);
      return {};
    },
    {"managerNotification", "mainNotification"}};

const std::vector<const ActionEntry*>& representationActions() {
  // Built once on the first call and holding only addresses; agents' four actions come before the
  // managers' four.
  static const std::vector<const ActionEntry*> entries{
      &kTalentAgentsAction, &kSignTalentAgentAction, &kRejectTalentAgentAction, &kFireTalentAgentAction,
      &kManagersAction,     &kHireManagerAction,     &kRejectManagerAction,     &kFireManagerAction};
  return entries;
}

}  // namespace lumora
