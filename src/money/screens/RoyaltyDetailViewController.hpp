#pragma once

#include <memory>

#include "money/RoyaltyReport.hpp"
#include "money/screens/RoyaltyDetailTableViewCell.hpp"
#include "platform/uikit/ViewController.hpp"
#include "ui/common/screens/RecordList.hpp"

namespace lumora {

class Game;
class Label;
class TableView;

// Every royalty payout, newest first, under a sentence of the total, the titles paying, the payments and the
// largest one.
class RoyaltyDetailViewController : public ViewController {
 public:
  explicit RoyaltyDetailViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;
  void closeButton();

  TableView* recentRoyaltiesTableView = nullptr;
  Label* headerLabel = nullptr;
  Label* descriptionLabel = nullptr;
  PaymentReport report;  // built when the view loads

 private:
  std::unique_ptr<RecordList<std::size_t, RoyaltyDetailTableViewCell>> rows_;
  Game& game_;
};

}  // namespace lumora
