#pragma once

#include <memory>

#include "career/representation/screens/RepresentativeListViewController.hpp"
#include "career/representation/screens/RepresentativeTableViewCell.hpp"
#include "state/Game.hpp"
#include "ui/common/screens/RecordList.hpp"

namespace lumora {

// The agents interested in the actor, topped up to the interest each time the list opens. An
// offer opens its letter, the signed agent its page.
class TalentAgentViewController : public RepresentativeListViewController {
 public:
  explicit TalentAgentViewController(Game& game);

  void viewDidLoad() override;
  void openTalentAgent(const TalentAgent& agent);

  TableView*& talentAgencyTableView = table;

 private:
  std::unique_ptr<RecordList<TalentAgent, TalentAgentTableViewCell>> rows_;
};

}  // namespace lumora
