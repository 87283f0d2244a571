/*
 * Defines the two pairs of actions behind the pitch and royalty screens: a load that draws an
 * offer and a button that answers it. The load hands its draw to showDrawn, which keeps it in
 * game.selection.shown by type. The button's verdict goes through offerOnTheTable, which needs
 * that shown offer and enough energy. Its run reads the numeric choice against the shown offer,
 * forgets the offer, then makes the offer or negotiation. Forgetting on a failed draw and after
 * each answer is what stops a second answer to one offer.
 */
#include "money/AngelInvestingActions.hpp"

#include "money/AngelInvesting.hpp"
#include "money/RoyaltyOffer.hpp"

namespace lumora {

namespace {

// Shows what the load drew, or forgets an earlier visit's, so a later tap never answers it.
template <class T>
ActionOutcome showDrawn(Game& game, std::optional<T> drawn) {
  if (drawn)
    game.selection.shown.show(*drawn);
  else
    game.selection.shown.forget<T>();
  return ActionOutcome::with(std::move(drawn));
}

template <class T>
Verdict offerOnTheTable(const Game& game, std::int64_t energy) {
  // The missing offer is checked before the energy, so a player lacking both sees the
  // missing-offer message.
  if (!game.selection.shown.find<T>())
    return Verdict::no("❌ Negotiation Failed! ❌", "\nThere is no offer on the table.");
  if (game.state.totalEnergyAvailable < energy)
    return Verdict::no(kInvestmentNotEnoughEnergyTitle, kInvestmentNotEnoughEnergyMessage);
  return Verdict::yes();
}

}  // namespace

const ActionEntry kAngelInvestmentPitchAction{
    "Angel Investment Pitch",
    "",
    alwaysAvailable,
    [](Game& game, const ActionChoice&) { return showDrawn(game, drawInvestmentPitch(game)); },
    {},
    true};

const ActionEntry kInvestInFilmAction{
    "Invest in Film",
    "the equity asked, in per cent",
    [](const Game& game) { return offerOnTheTable<InvestmentPitch>(game, kInvestmentOfferEnergy); },
    [](Game& game, const ActionChoice& choice) -> ActionOutcome {
      const auto equity = choiceNumber(choice);
      const auto asked =
          equity ? pitchAsking(*game.selection.shown.find<InvestmentPitch>(), *equity) : std::nullopt;
      // A non-numeric choice, or one pitchAsking turns down, is refused as an unknown choice and
      // leaves the pitch shown for another try.
      if (!asked) return unknownChoice(kInvestInFilmAction, choice);
      game.selection.shown.forget<InvestmentPitch>();
      return ActionOutcome::with(makeInvestmentOffer(game, *asked));
    },
    {"mainNotification"}};

const ActionEntry kRoyaltyOfferAction{
    "Royalty Offer",
    "",
    alwaysAvailable,
    [](Game& game, const ActionChoice&) { return showDrawn(game, buildRoyaltyOffer(game)); },
    {},
    true};

const ActionEntry kNegotiateRoyaltyAction{
    "Negotiate Royalty",
    "the steps of 0.1 asked above the offer",
    [](const Game& game) { return offerOnTheTable<RoyaltyOffer>(game, kRoyaltyNegotiationEnergy); },
    [](Game& game, const ActionChoice& choice) -> ActionOutcome {
      const auto steps = choiceNumber(choice);
      const auto asked =
          steps ? offerAskingSteps(*game.selection.shown.find<RoyaltyOffer>(), *steps) : std::nullopt;
      // The royalty answer follows the same order: a bad choice keeps the offer shown, while a
      // good one forgets it before negotiating.
      if (!asked) return unknownChoice(kNegotiateRoyaltyAction, choice);
      game.selection.shown.forget<RoyaltyOffer>();
      return ActionOutcome::with(negotiateRoyaltyOffer(game, *asked));
    },
    {"mainNotification"}};

}  // namespace lumora
