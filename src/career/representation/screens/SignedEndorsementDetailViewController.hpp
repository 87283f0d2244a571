#pragma once

#include <cstdint>

#include "platform/foundation/Formatting.hpp"
#include "platform/uikit/ViewController.hpp"
#include "state/Game.hpp"
#include "theme/Theme.hpp"

namespace lumora {

class Button;
class Label;
class ProgressView;

// One signed brand deal: what it is worth, has paid and will pay, what it takes each week, and
// the way out of it against a payback.
class SignedEndorsementDetailViewController : public ViewController {
 public:
  explicit SignedEndorsementDetailViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;
  void showSignedEndorsement();
  void askToTerminateEndorsement();
  void terminateEndorsement();
  void closeButton();

  Label* headerLabel = nullptr;
  Label* industryLabel = nullptr;
  Label* earningsLabel = nullptr;
  Label* earningsUnrealizedLabel = nullptr;
  Label* earningsWeeklyLabel = nullptr;
  Label* dealTitleLabel = nullptr;
  Label* titleLabel = nullptr;
  Label* weeksRemainingLabel = nullptr;
  Label* weeklyEnergyLabel = nullptr;
  ProgressView* progressView = nullptr;
  Button* fireButton = nullptr;
  Label* exclusiveLabel = nullptr;
  const Color whiteUI = palette::whiteUI;
  std::int64_t contractWeeksRemaining = 0;
  std::int64_t totalEarningsPaid = 0;
  NumberFormatter formatter;

 private:
  Game& game_;
};

}  // namespace lumora
