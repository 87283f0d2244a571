#pragma once

#include "platform/uikit/ViewController.hpp"
#include "state/Game.hpp"
#include "studio/production/Marketing.hpp"
#include "studio/production/screens/MarketingPlanPanel.hpp"

namespace lumora {

// The release and marketing plan of a wrapped studio film: a release type and four shares of
// the marketing budget; applying it once raises the film's hype, directing and performance.
class StudioMarketingDetailViewController : public ViewController {
 public:
  explicit StudioMarketingDetailViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;
  void showMarketingPlan();
  void releaseButtonRight();
  void releaseButtonLeft();
  void raiseMarketingShare(std::size_t share);
  void lowerMarketingShare(std::size_t share);
  void applyMarketingPlan();

  MarketingPlanPanel panel;
  Label* releaseOptionLabel = nullptr;
  Button* leftButton1 = nullptr;
  Button* rightButton1 = nullptr;
  MarketingPlan plan = marketingPlanFor(0);

 private:
  Game& game_;
};

}  // namespace lumora
