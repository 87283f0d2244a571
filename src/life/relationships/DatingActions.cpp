/*
 * Defines the dating app's player actions as ActionEntry constants. Each entry pairs a title, a
 * hint for its choice, an availability test and a handler. The handler reads the ActionChoice,
 * calls the dating rules in Dating.hpp and wraps any result in an ActionOutcome. A handler that
 * cannot read its choice answers through unknownChoice and passes its own entry, so the reply
 * names the action that failed. datingActions gathers all eight entries into one list.
 */
#include "life/relationships/DatingActions.hpp"

#include "life/relationships/Dating.hpp"

namespace lumora {

// Only a number that is exactly 0 or 1 is accepted. For example, "2" or "x" goes to unknownChoice
// and leaves fxySeekingGender unchanged.
const ActionEntry kSeekingAction{"Seek Women Or Men", "1 women, 0 men", alwaysAvailable,
                                 [](Game& game, const ActionChoice& choice) -> ActionOutcome {
                                   const auto value = choiceNumber(choice);
                                   if (!value || (*value != 0 && *value != 1))
                                     return unknownChoice(kSeekingAction, choice);
                                   // The number is stored as given, so 1 stays 1 and 0 stays 0.
                                   game.selection.fxySeekingGender = *value;
                                   return {};
                                 }};

const ActionEntry kSwipeScreenAction{
    "Swipe Screen",
    "",
    alwaysAvailable,
    [](Game& game, const ActionChoice&) {
      // Every load generates a fresh suitor, and selection.shown shows it. Whatever show returns
      // becomes the outcome's value.
      return ActionOutcome::with(game.selection.shown.show(generateNewSuitor(game)));
    },
    {},
    true};

const ActionEntry kSwipeAction{"Swipe", "left, right, cross, heart or star", alwaysAvailable,
                               [](Game& game, const ActionChoice& choice) -> ActionOutcome {
                                 const auto how = swipeNamed(choice);
                                 // An unreadable swipe name is rejected before swipe runs, so
                                 // nothing in the game changes.
                                 if (!how) return unknownChoice(kSwipeAction, choice);
                                 const auto result = swipe(game, *how);
                                 // An empty result from swipe becomes a refusal. Its title is the
                                 // shared energy title and its message depends on the kind of
                                 // swipe tried.
                                 if (!result) return Verdict::no(kSwipeEnergyTitle, swipeEnergyMessage(*how));
                                 return ActionOutcome::with(*result);
                               }};

const ActionEntry kSendFirstMessageAction{"Send First Message", "", alwaysAvailable,
                                          [](Game& game, const ActionChoice&) -> ActionOutcome {
                                            // An outcome carries a value only when
                                            // sendFirstMessage returns an alert; otherwise the
                                            // outcome is empty.
                                            if (auto alert = sendFirstMessage(game))
                                              return ActionOutcome::with(*alert);
                                            return {};
                                          }};

const ActionEntry kMatchListAction{"Match List",
                                   "",
                                   alwaysAvailable,
                                   [](Game& game, const ActionChoice&) {
                                     // The list is sorted again on every load or change notice, so
                                     // rows always come in relationship-state order when the
                                     // screen reads them.
                                     sortMatchesByRelationshipState(game.allMatchesList);
                                     return ActionOutcome{};
                                   },
                                   {},
                                   true};

const ActionEntry kChooseMatchAction{"Choose Match", "the row", alwaysAvailable,
                                     [](Game& game, const ActionChoice& choice) -> ActionOutcome {
                                       const auto row = choiceNumber(choice);
                                       // chooseMatch runs only when the choice reads as a number.
                                       // Both an unreadable row and a row that chooseMatch rejects
                                       // end in unknownChoice.
                                       const auto result = row ? chooseMatch(game, *row) : std::nullopt;
                                       if (!result) return unknownChoice(kChooseMatchAction, choice);
                                       return ActionOutcome::with(*result);
                                     }};

const ActionEntry kMatchCardAction{"Match Card",
                                   "",
                                   alwaysAvailable,
                                   [](Game& game, const ActionChoice&) {
                                     loadMatchCardCounters(game);
                                     return ActionOutcome{};
                                   },
                                   {},
                                   true};

// The button is offered only when a match is shown and canAskOut allows it; otherwise the refusal
// has an empty title and message. The handler unwraps askOutMatch's result without a test, so this
// availability check is what it depends on.
const ActionEntry kAskOutAction{
    "Ask Out", "",
    [](const Game& game) {
      const Matches* match = shownMatch(game);
      if (match == nullptr || !canAskOut(game, *match)) return Verdict::no("", "");
      return Verdict::yes();
    },
    [](Game& game, const ActionChoice&) -> ActionOutcome { return ActionOutcome::with(*askOutMatch(game)); }};

// The list is built once, on the first call, and its order is the order written here. The pointers
// stay usable because they point at namespace-scope constants.
const std::vector<const ActionEntry*>& datingActions() {
  static const std::vector<const ActionEntry*> all{
      &kSeekingAction,   &kSwipeScreenAction, &kSwipeAction,     &kSendFirstMessageAction,
      &kMatchListAction, &kChooseMatchAction, &kMatchCardAction, &kAskOutAction};
  return all;
}

}  // namespace lumora
