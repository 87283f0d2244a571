#pragma once

#include "career/representation/screens/RepresentativePageViewController.hpp"

namespace lumora {

// The hired manager's page: terms and salary, the deals and investment payouts it brought and
// its earnings, the contract's weeks left and its fee; firing it.
class MyManagerViewController : public RepresentativePageViewController {
 public:
  explicit MyManagerViewController(Game& game);

  void loadView() override;

  void showSignedManager();

  Label* agentCutLabel = nullptr;
  Label* agentCutTitleLabel = nullptr;
  Label* dealLabel = nullptr;
  Label* contractLengthLabel = nullptr;
  Label* salaryLabel = nullptr;
  Label* weeklySalaryLabel = nullptr;
  Label* earlyTerminationLabel = nullptr;
  Label* negotiationChanceLabel = nullptr;
  Label* promotionBonusLabel = nullptr;
  Label* leadLabel = nullptr;
  Label* angelInvestmentLabel = nullptr;
  Label* endorsementLabel = nullptr;

 protected:
  std::vector<representation_kit::TermSlot> termSlots() override;
  void fillPage() override { showSignedManager(); }
};

}  // namespace lumora
