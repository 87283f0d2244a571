#pragma once

#include "career/representation/screens/OfferLetterViewController.hpp"

namespace lumora {

// An agent's offer: cut, budget, leads, contract and bonuses, each compared with the agent
// already signed; signing or rejecting it.
class TalentAgentDetailViewController : public OfferLetterViewController {
 public:
  explicit TalentAgentDetailViewController(Game& game);

  void fillTalentAgentOffer();

  Label* agentCutLabel = nullptr;
  Label* budgetLabel = nullptr;
  Label* auditionsPerMonthLabel = nullptr;
  Label* contractLengthLabel = nullptr;
  Label* networkBonusLabel = nullptr;
  Label* residualBonusLabel = nullptr;
  Label* royaltyBonusLabel = nullptr;
  Label* negotiationChanceLabel = nullptr;

 protected:
  std::vector<representation_kit::TermSlot> termSlots() override;
  void fillOffer() override { fillTalentAgentOffer(); }
  std::int64_t selectedId() const override;
};

}  // namespace lumora
