#pragma once

#include <memory>

#include "career/representation/screens/RepresentativeListViewController.hpp"
#include "career/representation/screens/RepresentativeTableViewCell.hpp"
#include "state/Game.hpp"
#include "ui/common/screens/RecordList.hpp"

namespace lumora {

// The managers interested in the actor, topped up to the interest each time the list opens. An
// offer opens its letter, the signed manager its page.
class ManagerViewController : public RepresentativeListViewController {
 public:
  explicit ManagerViewController(Game& game);

  void viewDidLoad() override;
  void openManagerPage(const Manager& manager);

  TableView*& managerTableView = table;

 private:
  std::unique_ptr<RecordList<Manager, ManagerTableViewCell>> rows_;
};

}  // namespace lumora
