/*
 * Binds the partner's game functions to player action entries. Each entry holds a name, a choice
 * description, an availability check giving a Verdict, a body giving an ActionOutcome, and a list
 * of names such as "mainNotification". Most checks only need a current partner; the bodies then
 * run the game's own refusal functions and turn a refused PartnerAlert into Verdict::no with its
 * title and message. That way the same alert text reaches the player whether the check or the body
 * refuses. partnerActions gathers the nine entries into one list.
 */
#include "life/relationships/PartnerActions.hpp"

#include "life/relationships/MatchEndings.hpp"
#include "life/relationships/Partner.hpp"

namespace lumora {

namespace {

// The empty Verdict::no carries no alert text, in step with the empty alerts the refusal functions
// give when there is no partner.
Verdict needsPartner(const Game& game) {
  return currentPartner(game) != nullptr ? Verdict::yes() : Verdict::no("", "");
}

Verdict refusal(const PartnerAlert& alert) {
  return Verdict::no(alert.title, alert.message);
}

// A partner action: its refusal for energy, or what it did.
ActionOutcome outcomeOf(const PartnerActionResult& result) {
  // A result with done false has spent nothing, so it becomes a refusal rather than an outcome.
  if (!result.done) return refusal(result.alert);
  return ActionOutcome::with(result.alert);
}

// Marry is offered only when the current partner is at relationshipState 2 and the event button
// would go ahead with no refusal.
bool weddingReady(const Game& game) {
  const Matches* partner = currentPartner(game);
  return partner != nullptr && partner->relationshipState == 2 && !relationshipEventRefusal(game);
}

}  // namespace

const ActionEntry kPartnerHubAction{"Partner Hub",
                                    "",
                                    alwaysAvailable,
                                    [](Game& game, const ActionChoice&) {
                                      // hubMoneyText formats with the last fraction digits set, so
                                      // opening the hub puts them back to whole amounts.
                                      game.selection.partnerHubFractionDigits = 0;
                                      return ActionOutcome{};
                                    },
                                    {},
                                    true};

const ActionEntry kRelationshipEventAction{"Relationship Event",
                                           "",
                                           needsPartner,
                                           [](Game& game, const ActionChoice&) -> ActionOutcome {
                                             game.selection.partnerHubFractionDigits = 0;
                                             // runRelationshipEvent must only run without a
                                             // refusal. needsPartner alone would let through a
                                             // baby on the way or an adoption screen that is not
                                             // there.
                                             if (const auto refused = relationshipEventRefusal(game))
                                               return refusal(*refused);
                                             return ActionOutcome::with(runRelationshipEvent(game));
                                           },
                                           {"mainNotification"}};

// Offered only while the wedding can go ahead: the prenup question has no way back.
const ActionEntry kMarryAction{
    "Marry",
    "prenup or combine",
    [](const Game& game) { return weddingReady(game) ? Verdict::yes() : Verdict::no("", ""); },
    [](Game& game, const ActionChoice& choice) -> ActionOutcome {
      // Any other choice is turned away before marry runs, so nothing changes. The false that
      // marry gives when no record is engaged is ignored here.
      if (choice != "prenup" && choice != "combine") return unknownChoice(kMarryAction, choice);
      marry(game, choice == "prenup");
      return {};
    },
    {"mainNotification"}};

const ActionEntry kBuyRingAction{"Buy Ring",
                                 "the ring, 1 to 7",
                                 alwaysAvailable,
                                 [](Game& game, const ActionChoice& choice) -> ActionOutcome {
                                   // Rings are numbered from 1, as ringRefusal and buyRing take
                                   // them, so row 0 is turned away along with anything choiceRow
                                   // does not accept.
                                   const auto row = choiceRow(choice, ringTable().size() + 1);
                                   if (!row || *row == 0) return unknownChoice(kBuyRingAction, choice);
                                   if (const auto refused = ringRefusal(game, *row)) return refusal(*refused);
                                   return ActionOutcome::with(buyRing(game, *row));
                                 },
                                 {"relationshipNotification", "mainNotification"}};

const ActionEntry kAskForMoneyAction{
    "Ask Partner For Money",
    "",
    needsPartner,
    [](Game& game, const ActionChoice&) { return outcomeOf(askPartnerForMoney(game)); },
    {"mainNotification"}};

const ActionEntry kComplimentAction{
    "Compliment Partner",
    "",
    needsPartner,
    [](Game& game, const ActionChoice&) { return outcomeOf(complimentPartner(game)); },
    {"mainNotification"}};

const ActionEntry kQualityTimeAction{
    "Quality Time",
    "",
    needsPartner,
    [](Game& game, const ActionChoice&) { return outcomeOf(spendQualityTime(game)); },
    {"mainNotification"}};

const ActionEntry kReadPoetryAction{
    "Read Poetry",
    "",
    needsPartner,
    [](Game& game, const ActionChoice&) { return outcomeOf(readPoetryToPartner(game)); },
    {"mainNotification"}};

const ActionEntry kBreakUpAction{
    "Break Up",
    "",
    [](const Game& game) {
      // Reusing breakUpRefusal lets a missing partner or an energy shortage show at the check; the
      // body goes straight to endRelationship.
      const auto refused = breakUpRefusal(game);
      return refused ? refusal(*refused) : Verdict::yes();
    },
    [](Game& game, const ActionChoice&) { return ActionOutcome::with(endRelationship(game)); },
    {"mainNotification"}};

const std::vector<const ActionEntry*>& partnerActions() {
  // The list is built once, on the first call, and holds pointers to the entries in the order
  // shown.
  static const std::vector<const ActionEntry*> all{
      &kPartnerHubAction, &kRelationshipEventAction, &kMarryAction,      &kBuyRingAction, &kAskForMoneyAction,
      &kComplimentAction, &kQualityTimeAction,       &kReadPoetryAction, &kBreakUpAction};
  return all;
}

}  // namespace lumora
