/*
 * Lists the managers and sends a tap to the right page. On load it reloads the table on each
 * manager notification and runs the managers action. It then binds one cell per record in the
 * game's manager list. A tap stores the manager's id, then opens the signed manager's page or, for
 * any other manager, the offer letter.
 */
#include "career/representation/screens/ManagerViewController.hpp"

#include "career/representation/Representation.hpp"
#include "career/representation/RepresentationActions.hpp"
#include "career/representation/screens/RepresentationRoutes.hpp"
#include "platform/uikit/TableView.hpp"

namespace lumora {

ManagerViewController::ManagerViewController(Game& game)
    : RepresentativeListViewController(game, "Managers",
                                       "Managers who want to steer your career. They bring brand deals and "
                                       "investments, for a salary and a cut; you can hire one at a time.",
                                       "managerTableView") {}

void ManagerViewController::viewDidLoad() {
  observer_ = game_.notifications.addObserver(this, "managerNotification",
                                              [this](const Notification&) { table->reloadData(); });
  // The action runs before binding, so the cells are built from the list it leaves in allManagers.
  runAction(game_, kManagersAction, {}, this);
  refreshEnergyLabel();
  rows_ = bindRecords<ManagerTableViewCell>(table, game_.allManagers, "managerViewCell",
                                            [](ManagerTableViewCell& cell, const Manager& manager, int) {
                                              cell.fill(manager.image, manager.rating, manager.name,
                                                        manager.isSigned == 1,
                                                        wholeCurrencyText(manager.annualSalary) + " Salary");
                                            });
  rows_->setSelect([this](const Manager& manager, int) { openManagerPage(manager); });
}

void ManagerViewController::openManagerPage(const Manager& manager) {
  // The id is stored before the segue because the destination pages look the manager up from this
  // selection.
  game_.selection.selectedManagerId = manager.id;
  if (manager.isSigned != 0)
    performSegue(kGoToMyManagerDetail);
  else
    performSegue(kGoToManagerDetail);
}

}  // namespace lumora
