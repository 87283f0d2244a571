/*
 * The endorsement actions follow one offer from display to signature. Endorsement Offer builds an
 * offer and keeps it in game.selection.shown, or clears one left from before. Sign Endorsement is
 * available only while that offer is stored and enough energy remains; it applies the player's
 * raises and years to the offer and then forgets it. Termination works on an endorsementId, and
 * Signed Deals returns a sorted copy of the deals.
 */
#include "career/representation/EndorsementActions.hpp"

namespace lumora {

const ActionEntry kEndorsementOfferAction{"Endorsement Offer",
                                          "",
                                          alwaysAvailable,
                                          [](Game& game, const ActionChoice&) {
                                            std::optional<EndorsementOffer> offer =
                                                buildEndorsementOffer(game);
                                            // An offer of an earlier visit is never signed on this one.
                                            if (offer)
                                              game.selection.shown.show(*offer);
                                            else
                                              game.selection.shown.forget<EndorsementOffer>();
                                            // The optional offer is also the action's value, empty
                                            // when none was built.
                                            return ActionOutcome::with(std::move(offer));
                                          },
                                          {},
                                          true};

const ActionEntry kSignEndorsementAction{
    "Sign Endorsement",
    "the raises and the years asked, \"raises years\"",
    [](const Game& game) {
      if (!game.selection.shown.find<EndorsementOffer>())
        return Verdict::no("❌ Negotiation Failed! ❌", "\nThere is no offer on the table.");
      // At least kEndorsementSigningEnergy must be available, and this is checked before the
      // choice is parsed.
      if (game.state.totalEnergyAvailable < kEndorsementSigningEnergy)
        return Verdict::no(kDealNotEnoughEnergyTitle, kDealNotEnoughEnergyMessage);
      return Verdict::yes();
    },
    [](Game& game, const ActionChoice& choice) -> ActionOutcome {
      // The choice splits into the raises text first and the years second; if the years are
      // missing or not a number, it is an unknown choice.
      const auto raisesAndYears = choiceNumberAndText(choice);
      const auto years = raisesAndYears ? choiceNumber(raisesAndYears->second) : std::nullopt;
      if (!years) return unknownChoice(kSignEndorsementAction, choice);
      // The stored offer is used without a check here because the availability check above
      // requires it; an empty negotiatedOffer result is an unknown choice and leaves the offer
      // stored.
      const auto asked =
          negotiatedOffer(*game.selection.shown.find<EndorsementOffer>(), raisesAndYears->first, *years);
      if (!asked) return unknownChoice(kSignEndorsementAction, choice);
      const SigningOutcome outcome = signEndorsementOffer(game, *asked);
      // The offer is forgotten whatever signEndorsementOffer returned, so the same offer cannot be
      // signed twice.
      game.selection.shown.forget<EndorsementOffer>();
      return ActionOutcome::with(outcome);
    },
    {"mainNotification"}};

const ActionEntry kTerminateEndorsementAction{
    "Terminate Endorsement",
    "the deal's endorsementId",
    alwaysAvailable,
    [](Game& game, const ActionChoice& choice) -> ActionOutcome {
      const auto id = choiceNumber(choice);
      if (!id) return unknownChoice(kTerminateEndorsementAction, choice);
      // NotRunning, and any value that falls out of the switch, ends in the same refusal.
      switch (terminateEndorsement(game, *id)) {
        case Termination::Terminated:
          return {};
        case Termination::NotEnoughCash:
          return Verdict::no(kDealNotEnoughCashTitle, kTerminateNotEnoughCashMessage);
        case Termination::NotRunning:
          break;
      }
      return Verdict::no("❌ Terminate Deal ❌", "\nThis deal is no longer running.");
    },
    {"signedEndorsementNotification"}};

const ActionEntry kSignedDealsAction{"Signed Deals",
                                     "",
                                     alwaysAvailable,
                                     [](Game& game, const ActionChoice&) {
                                       // Sorting a copy leaves game.allEndorsements in its stored
                                       // order.
                                       std::vector<Endorsement> deals = game.allEndorsements;
                                       sortEndorsementsNewestFirst(deals);
                                       return ActionOutcome::with(std::move(deals));
                                     },
                                     {},
                                     true};

const std::vector<const ActionEntry*>& endorsementActions() {
  static const std::vector<const ActionEntry*> entries{&kEndorsementOfferAction, &kSignEndorsementAction,
                                                       &kTerminateEndorsementAction, &kSignedDealsAction};
  return entries;
}

}  // namespace lumora
