#pragma once

#include "career/representation/screens/RepresentativePageViewController.hpp"

namespace lumora {

// The signed agent's page: its terms, what it has brought and earned, the contract's weeks left
// and its fee; firing it.
class MyAgentViewController : public RepresentativePageViewController {
 public:
  explicit MyAgentViewController(Game& game);

  void loadView() override;

  void showSignedAgent();

  Label* agentCutLabel = nullptr;
  Label* agentCutTitleLabel = nullptr;
  Label* budgetLabel = nullptr;
  Label* auditionsPerMonthLabel = nullptr;
  Label* contractLengthLabel = nullptr;
  Label* networkBonusLabel = nullptr;
  Label* residualBonusLabel = nullptr;
  Label* royaltyBonusLabel = nullptr;
  Label* earlyTerminationLabel = nullptr;
  Label* negotiationChanceLabel = nullptr;
  Label* leadLabel = nullptr;
  Label* rolesSubmittedByAgentLabel = nullptr;
  Label* auditionsSubmittedByAgentLabel = nullptr;
  Label* bookingsSubmittedByAgentLabel = nullptr;

 protected:
  std::vector<representation_kit::TermSlot> termSlots() override;
  void fillPage() override { showSignedAgent(); }
};

}  // namespace lumora
