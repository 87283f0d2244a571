#pragma once

#include "platform/uikit/ViewController.hpp"
#include "state/Game.hpp"
#include "studio/production/Marketing.hpp"
#include "studio/production/screens/MarketingPlanPanel.hpp"

namespace lumora {

// The marketing plan of a wrapped studio series: first pitched to the networks, then split into
// the four shares of its marketing budget, with the release fixed at the first type.
class StudioTVMarketingDetailViewController : public ViewController {
 public:
  explicit StudioTVMarketingDetailViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;
  void showNetworkSaleState();
  void showMarketingPlan();
  void pitchToNetworks();
  void raiseMarketingShare(std::size_t share);
  void lowerMarketingShare(std::size_t share);
  void applyMarketingPlan();

  MarketingPlanPanel panel;
  Button* pitchNetworkButton = nullptr;
  MarketingPlan plan = marketingPlanFor(0);

 private:
  Game& game_;
};

}  // namespace lumora
