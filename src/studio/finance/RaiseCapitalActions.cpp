/*
 * Defines the two raise-capital actions and lists them in order. Opening the screen clears any
 * capital raised before. Making an offer requires at least kCapitalOfferEnergy, checks that the
 * stake is 1 to 49, and runs makeCapitalOffer.
 */
#include "studio/finance/RaiseCapitalActions.hpp"

#include "studio/finance/RaiseCapital.hpp"

namespace lumora {

const ActionEntry kRaiseCapitalScreenAction{"Raise Capital",
                                            "",
                                            alwaysAvailable,
                                            [](Game& game, const ActionChoice&) -> ActionOutcome {
                                              // Clearing both fields drops a deal won on an
                                              // earlier visit whenever the screen opens again.
                                              game.selection.raisedCapitalAmount = 0.0;
                                              game.selection.raisedCapitalPercentage = 0;
                                              return {};
                                            },
                                            {},
                                            true};

const ActionEntry kMakeCapitalOfferAction{
    "Make Capital Offer",
    "the stake offered, 1 to 49",
    [](const Game& game) {
      if (game.state.totalEnergyAvailable < kCapitalOfferEnergy)
        return Verdict::no("⚡️ Not Enough Energy ⚡️",
                           "\nYou don't have enough energy for intensive negotiations.");
      return Verdict::yes();
    },
    [](Game& game, const ActionChoice& choice) -> ActionOutcome {
      const auto stake = choiceNumber(choice);
      // A stake that is missing or outside 1 to 49 returns the unknown-choice outcome before any
      // roll is made.
      if (!stake || *stake < kLowestCapitalStake || *stake > kHighestCapitalStake)
        return unknownChoice(kMakeCapitalOfferAction, choice);
      CapitalOfferResult result = makeCapitalOffer(game, *stake);
      // The talks need the energy but spend none.
      game.save(&GameState::totalEnergyAvailable);
      // The result travels back in the outcome whether or not a deal was made, so the caller can
      // show its title and message.
      return ActionOutcome::with(std::move(result));
    },
    {"mainNotification"}};

const std::vector<const ActionEntry*>& raiseCapitalActions() {
  static const std::vector<const ActionEntry*> entries{&kRaiseCapitalScreenAction, &kMakeCapitalOfferAction};
  return entries;
}

}  // namespace lumora
