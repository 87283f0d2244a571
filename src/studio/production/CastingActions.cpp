/*
 * Registers the casting screen's four player actions as ActionEntry constants and hands them out
 * through castingActions. Each action works on the studio title selected in game.selection and
 * hands the work to the Casting or Filming functions. Invalid choices return unknownChoice for the
 * entry itself.
 */
#include "studio/production/CastingActions.hpp"

#include "studio/production/Casting.hpp"
#include "studio/production/Filming.hpp"

namespace lumora {

const ActionEntry kStudioCastingAction{"Studio Casting",
                                       "",
                                       alwaysAvailable,
                                       [](Game& game, const ActionChoice&) -> ActionOutcome {
                                         // Entering the casting screen drops every offer still
                                         // pending in the selection without storing it.
                                         game.selection.pendingCastOffers.clear();
                                         return {};
                                       },
                                       {},
                                       true};

const ActionEntry kActInStudioTitleAction{"Act In Studio Title", "1 to act, 0 not to", alwaysAvailable,
                                          [](Game& game, const ActionChoice& choice) -> ActionOutcome {
                                            const auto acts = choiceNumber(choice);
                                            // Only 0 or 1 is accepted. Repeating the current
                                            // choice succeeds without any change, since the false
                                            // from updatePlayerCastEntry is not passed on.
                                            if (!acts || (*acts != 0 && *acts != 1))
                                              return unknownChoice(kActInStudioTitleAction, choice);
                                            updatePlayerCastEntry(game, *acts == 1);
                                            return {};
                                          }};

const ActionEntry kAcceptRevisedOfferAction{
    "Accept Revised Offer", "the offer's row on the casting screen", alwaysAvailable,
    [](Game& game, const ActionChoice& choice) -> ActionOutcome {
      const auto row = choiceNumber(choice);
      // A negative row is refused before the conversion to size_t. A row that holds no
      // counter-offer is also refused as an unknown choice.
      if (!row || *row < 0 || !acceptRevisedOffer(game, std::size_t(*row)))
        return unknownChoice(kAcceptRevisedOfferAction, choice);
      return {};
    }};

const ActionEntry kStartFilmingAction{"Start Filming",
                                      "",
                                      alwaysAvailable,
                                      [](Game& game, const ActionChoice&) -> ActionOutcome {
                                        startFilming(game);
                                        return {};
                                      },
                                      {"movieStudioPortfolioNotification"}};

const std::vector<const ActionEntry*>& castingActions() {
  // The list is built once, on the first call.
  static const std::vector<const ActionEntry*> entries{&kStudioCastingAction, &kActInStudioTitleAction,
                                                       &kAcceptRevisedOfferAction, &kStartFilmingAction};
  return entries;
}

}  // namespace lumora
