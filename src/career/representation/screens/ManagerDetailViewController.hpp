#pragma once

#include "career/representation/screens/OfferLetterViewController.hpp"

namespace lumora {

// A manager's offer: cut, salary, deal size, contract, fee and bonuses, each compared with the
// manager already hired; hiring or rejecting it.
class ManagerDetailViewController : public OfferLetterViewController {
 public:
  explicit ManagerDetailViewController(Game& game);

  void showManagerOffer();

  Label* agentCutLabel = nullptr;
  Label* salaryLabel = nullptr;
  Label* contractLengthLabel = nullptr;
  Label* dealLabel = nullptr;
  Label* weeklySalaryLabel = nullptr;
  Label* negotiationChanceLabel = nullptr;
  Label* promotionBonusLabel = nullptr;

 protected:
  std::vector<representation_kit::TermSlot> termSlots() override;
  void fillOffer() override { showManagerOffer(); }
  std::int64_t selectedId() const override;
};

}  // namespace lumora
