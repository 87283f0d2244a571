#include "studio/finance/StudioFinancialActions.hpp"

namespace lumora {

namespace {

Verdict auctionRunning(const Game& game) {
  const auto* auction = game.selection.shown.find<NetworkAuction>();
  if (auction && !auction->ended) return Verdict::yes();
  return Verdict::no(kNetworkBidAction.name, "\nNo auction is running.");
}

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
                                          game.selection.shown.forget<NetworkAuction>();
                                          auto auction = startNetworkAuction(game, game.random);
                                          if (!auction) return {};
                                          return ActionOutcome::with(game.selection.shown.show(*auction));
                                        },
                                        {},
                                        true};

const ActionEntry kNetworkBidAction{"Network Bid",
                                    "",
                                    auctionRunning,
                                    [](Game& game, const ActionChoice&) -> ActionOutcome {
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
                                        if (sold) game.selection.shown.forget<NetworkAuction>();
                                        return ActionOutcome::with(sold);
                                      },
                                      {"mainNotification"}};

const std::vector<const ActionEntry*>& studioFinanceActions() {
  static const std::vector<const ActionEntry*> entries{&kNetworkBiddingAction, &kNetworkBidAction,
                                                       &kCompleteSaleAction};
  return entries;
}

}  // namespace lumora
