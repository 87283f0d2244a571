/*
 * Defines the player's four standalone actions as constant ActionEntry records, each pairing a
 * name, a description of the expected choice, the alwaysAvailable check and a handler that
 * forwards into the state functions, and collects them in playerActions. Every handler returns an
 * empty ActionOutcome except the career hub's, whose value says whether the button pulses.
 */
#include "actions/PlayerActions.hpp"

#include "state/CareerHub.hpp"
#include "state/LifeResets.hpp"

namespace lumora {

const ActionEntry kChooseSexAction{"Choose Sex", "\"male\" or \"female\"", alwaysAvailable,
                                   [](Game& game, const ActionChoice& choice) -> ActionOutcome {
                                     // The match is exact: "Male" or "MALE" goes to unknownChoice,
                                     // and the sex is left unchanged.
                                     if (choice != "male" && choice != "female")
                                       return unknownChoice(kChooseSexAction, choice);
                                     choosePlayerSex(game, choice == "male");
                                     return {};
                                   }};

const ActionEntry kSavePlayerDetailsAction{"Save Player Details",
                                           "the name as typed",
                                           alwaysAvailable,
                                           [](Game& game, const ActionChoice& choice) -> ActionOutcome {
                                             savePlayerDetails(game, choice);
                                             return {};
                                           },
                                           {"mainNotification"}};

const ActionEntry kCareerHubAction{"Career Hub",
                                   "",
                                   alwaysAvailable,
                                   [](Game& game, const ActionChoice&) {
                                     // The counter is raised only while it is zero or below. From
                                     // 0, the first load pulses and sets 1, so every later load
                                     // returns false; from -1 it would take two pulsing loads (to
                                     // 0, then to 1) before it stops.
                                     const bool pulses = game.state.tutorialPulse <= 0;
                                     if (pulses)
                                       game.set(&GameState::tutorialPulse, game.state.tutorialPulse + 1);
                                     return ActionOutcome::with(pulses);
                                   },
                                   {},
                                   true};

const ActionEntry kRestartAction{"Restart",
                                 "",
                                 alwaysAvailable,
                                 [](Game& game, const ActionChoice&) -> ActionOutcome {
                                   startNewLife(game);
                                   return {};
                                 },
                                 {"mainNotification"}};

const std::vector<const ActionEntry*>& playerActions() {
  // Built on the first call and returned by reference after that; the pointers are to the
  // namespace-scope entries above.
  static const std::vector<const ActionEntry*> entries{&kChooseSexAction, &kSavePlayerDetailsAction,
                                                       &kCareerHubAction, &kRestartAction};
  return entries;
}

}  // namespace lumora
