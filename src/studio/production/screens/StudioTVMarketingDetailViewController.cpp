/*
 * Lays out a studio series' marketing page on a shared MarketingPlanPanel, adds a network-pitch
 * button and wires the taps. Until the selected film is sold to a network, only the pitch button
 * shows; after the sale, only the set-budget button shows, which applies the plan. The share
 * buttons step the plan the controller holds.
 */
#include "studio/production/screens/StudioTVMarketingDetailViewController.hpp"

#include <QVBoxLayout>

#include "studio/production/CastActions.hpp"
#include "studio/production/ProductionDetail.hpp"
#include "studio/production/screens/CastingRoutes.hpp"
#include "ui/common/screens/ScreenKit.hpp"
#include "ui/common/screens/TapFeedback.hpp"

namespace lumora {

using namespace kit;

StudioTVMarketingDetailViewController::StudioTVMarketingDetailViewController(Game& game) : game_(game) {}

void StudioTVMarketingDetailViewController::loadView() {
  setBackgroundColor(toQColor(palette::charcoal));
  panel.build(this);
  pitchNetworkButton =
      tileButton(this, "PITCH TO NETWORKS", toQColor(palette::bluePaletteUI), 44, TextSize::Body);
  pitchNetworkButton->setObjectName(QStringLiteral("pitchNetworkButton"));
  pitchNetworkButton->setTitleColor(palette::charcoal);
  // Added after panel.build and before buildShares, so the pitch button sits in the column above
  // the share rows.
  panel.column->addWidget(pitchNetworkButton);
  panel.buildShares(this);

  panel.closeButton->onTap([this] { dismiss(); });
  panel.setBudgetButton->onTap([this] { applyMarketingPlan(); });
  pitchNetworkButton->onTap([this] { pitchToNetworks(); });
  // Each share row's buttons capture their own index i by value, so a tap steps only that share.
  for (std::size_t i = 0; i < 4; ++i) {
    panel.upButtons[i]->onTap([this, i] { raiseMarketingShare(i); });
    panel.downButtons[i]->onTap([this, i] { lowerMarketingShare(i); });
  }
}

void StudioTVMarketingDetailViewController::viewDidLoad() {
  pitchNetworkButton->setCornerRadius(15);
  panel.style();
  panel.showHeaderAndBudget(game_);
  showNetworkSaleState();
  showMarketingPlan();
}

void StudioTVMarketingDetailViewController::showNetworkSaleState() {
  const bool sold = soldToNetwork(game_, game_.selection.selectedStudioFilmId);
  pitchNetworkButton->setVisible(!sold);
  panel.setBudgetButton->setVisible(sold);
}

void StudioTVMarketingDetailViewController::showMarketingPlan() {
  // Resets the plan to the release type at index 0, dropping any earlier share steps.
  plan = marketingPlanFor(0);
  panel.showPlan(plan, true);
}

void StudioTVMarketingDetailViewController::pitchToNetworks() {
  // Swaps the buttons as showNetworkSaleState does for a sold film, then opens the bidding screen.
  panel.setBudgetButton->setVisible(true);
  pitchNetworkButton->setVisible(false);
  performSegue(kGoToNetworkBidding);
}

void StudioTVMarketingDetailViewController::raiseMarketingShare(std::size_t share) {
  panel.stepShare(plan, share, true, true);
}

void StudioTVMarketingDetailViewController::lowerMarketingShare(std::size_t share) {
  panel.stepShare(plan, share, false, true);
}

void StudioTVMarketingDetailViewController::applyMarketingPlan() {
  panel.applyPlan(game_, *this, plan);
}

}  // namespace lumora
