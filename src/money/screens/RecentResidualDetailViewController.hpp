#pragma once

#include <memory>

#include "money/ResidualReport.hpp"
#include "money/screens/RecentResidualDetailTableViewCell.hpp"
#include "platform/uikit/ViewController.hpp"
#include "ui/common/screens/RecordList.hpp"

namespace lumora {

class Game;
class Label;
class TableView;

// Every residual payment, newest first, under a sentence of the total, the titles paying, the payments and
// the largest one.
class RecentResidualDetailViewController : public ViewController {
 public:
  explicit RecentResidualDetailViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;
  void closeButton();

  TableView* recentResidualTableView = nullptr;
  Label* headerLabel = nullptr;
  Label* descriptionLabel = nullptr;
  PaymentReport report;  // built when the view loads

 private:
  std::unique_ptr<RecordList<std::size_t, RecentResidualDetailTableViewCell>> rows_;
  Game& game_;
};

}  // namespace lumora
