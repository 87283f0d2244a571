/*
 * Defines the studio finance screens' action entries and the list that registers them. The three
 * auction entries share one NetworkAuction held in game.selection.shown: the bidding load drops
 * any earlier one and shows a fresh one, the bid step is offered only while that auction is shown
 * and not ended, and the sale is offered only once it has ended, dropping it when sold. The report
 * loads build their values from the game and change only the selection fields their pages read.
 */
#include "studio/finance/StudioFinancialActions.hpp"

#include <algorithm>

#include "studio/finance/StudioFinancials.hpp"
#include "studio/finance/SyndicationList.hpp"

namespace lumora {

namespace {

// Availability of the bid step: yes only when an auction is shown and has not ended; the refusal
// is worded under the bid action's name.
Verdict auctionRunning(const Game& game) {
  const auto* auction = game.selection.shown.find<NetworkAuction>();
  if (auction && !auction->ended) return Verdict::yes();
  return Verdict::no(kNetworkBidAction.name, "\nNo auction is running.");
}

// The reverse test, for the sale button: yes only when the shown auction has ended.
Verdict auctionEnded(const Game& game) {
  const auto* auction = game.selection.shown.find<NetworkAuction>();
  if (auction && auction->ended) return Verdict::yes();
  return Verdict::no(kCompleteSaleAction.name, "\nThe auction has not ended.");
}

}  // namespace

const ActionEntry kNetworkBiddingAction{"Network Bidding",
                                        "",
                                        alwaysAvailable,
                                        [](Game& game, const ActionChoice&) -> ActionOutcome {
                                          // Forgetting first means that when no auction can start,
                                          // none from an earlier visit stays shown, so both
                                          // auction tests refuse until a new one opens.
                                          game.selection.shown.forget<NetworkAuction>();
                                          auto auction = startNetworkAuction(game, game.random);
                                          // No title to auction: the outcome carries no value.
                                          if (!auction) return {};
                                          return ActionOutcome::with(game.selection.shown.show(*auction));
                                        },
                                        {},
                                        true};

const ActionEntry kNetworkBidAction{"Network Bid",
                                    "",
                                    auctionRunning,
                                    [](Game& game, const ActionChoice&) -> ActionOutcome {
                                      // The pointer is used unchecked, so this body depends on
                                      // auctionRunning having found the auction before it runs.
                                      auto* auction = game.selection.shown.find<NetworkAuction>();
                                      return ActionOutcome::with(bidTick(*auction, game.random));
                                    },
                                    {}};

const ActionEntry kCompleteSaleAction{"Complete Sale",
                                      "",
                                      auctionEnded,
                                      [](Game& game, const ActionChoice&) -> ActionOutcome {
                                        const auto* auction = game.selection.shown.find<NetworkAuction>();
                                        const bool sold = completeSale(game, *auction);
                                        // Only a completed sale removes the auction; when
                                        // completeSale returns false the ended auction stays
                                        // shown, and the sale button stays available.
                                        if (sold) game.selection.shown.forget<NetworkAuction>();
                                        return ActionOutcome::with(sold);
                                      },
                                      {"mainNotification"}};

// The reports only show: they write nothing to the save, and set only the selection their
// screens read.
const ActionEntry kStudioFinancialsAction{
    "Studio Financials",
    "",
    alwaysAvailable,
    [](Game& game, const ActionChoice&) { return ActionOutcome::with(studioFinancialOverview(game)); },
    {},
    true};

const ActionEntry kFinancialSnapshotAction{
    "Financial Snapshot",
    "the studio title's filmId (\"\": the one chosen before)",
    [](const Game&, const ActionChoice& choice) {
      // Any choice that handsSelection accepts is allowed; anything else is refused through
      // unknownChoice, named after this action.
      return handsSelection(choice) ? Verdict::yes() : unknownChoice(kFinancialSnapshotAction, choice);
    },
    [](Game& game, const ActionChoice& choice) {
      Selection& selection = game.selection;
      // An empty choice gives no number, so the filmId and type stored on an earlier visit are
      // read again.
      if (const auto filmId = choiceNumber(choice)) {
        // The overview's row hands its title, whose kind decides the page.
        const auto& titles = game.allAuditionList;
        const auto title = std::find_if(titles.begin(), titles.end(), [&](const Audition& a) {
          // Only the studio's own entry for the film (isPrincipal 2) sets the type; when none
          // matches, the filmId still changes but the previous type is kept.
          return a.filmId == *filmId && a.isPrincipal == 2;
        });
        selection.selectedStudioContentFilmId = *filmId;
        if (title != titles.end()) selection.selectedStudioContentType = title->typeOfFilm;
      }
      return ActionOutcome::with(studioFinancialSnapshot(game, selection.selectedStudioContentFilmId,
                                                         selection.selectedStudioContentType));
    },
    {},
    true};

const ActionEntry kSyndicationListAction{
    "Syndication List",
    "",
    alwaysAvailable,
    [](Game& game, const ActionChoice&) { return ActionOutcome::with(eligibleSyndicationFilms(game)); },
    {},
    true};

const ActionEntry kSyndicationDetailAction{
    "Syndication Detail",
    "the title's filmId (\"\": the one chosen before)",
    [](const Game&, const ActionChoice& choice) {
      return handsSelection(choice) ? Verdict::yes() : unknownChoice(kSyndicationDetailAction, choice);
    },
    [](Game& game, const ActionChoice& choice) {
      // The detail always reads the selection field after takeSelection, so an empty choice shows
      // the title chosen before.
      takeSelection(game.selection.selectedSyndicationFilmId, choice);
      return ActionOutcome::with(syndicationDetail(game, game.selection.selectedSyndicationFilmId));
    },
    {},
    true};

// Built once on the first call; each later call returns the same list, in this order.
const std::vector<const ActionEntry*>& studioFinanceActions() {
  static const std::vector<const ActionEntry*> entries{
      &kNetworkBiddingAction,    &kNetworkBidAction,      &kCompleteSaleAction,     &kStudioFinancialsAction,
      &kFinancialSnapshotAction, &kSyndicationListAction, &kSyndicationDetailAction};
  return entries;
}

}  // namespace lumora
