#pragma once

#include <memory>
#include <optional>

#include "money/AngelInvestments.hpp"
#include "money/screens/AngelInvestmentDetailTableViewCell.hpp"
#include "platform/uikit/ViewController.hpp"
#include "ui/common/screens/RecordList.hpp"

namespace lumora {

class Game;
class ImageView;
class Label;
class TableView;

// One stake whose film exists: the film, what was paid for which share, how the film does, what
// the stake paid out and its return, and each payout.
class AngelInvestmentDetailViewController : public ViewController {
 public:
  explicit AngelInvestmentDetailViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;
  void showInvestmentDetail();
  void closeButton();

  Label* headerLabel = nullptr;
  Label* offerTitleLabel = nullptr;
  Label* descriptionLabel = nullptr;
  Label* detailLabel1 = nullptr;  // total paid out
  Label* detailLabel2 = nullptr;  // stake
  Label* detailLabel3 = nullptr;  // return
  TableView* equityPayoutTableView = nullptr;
  ImageView* imageView = nullptr;
  // None when no film has the selected id: the screen stays as laid out.
  std::optional<AngelInvestmentDetail> detail;

 private:
  std::unique_ptr<RecordList<EquityPayoutRow, AngelInvestmentDetailTableViewCell>> rows_;
  Game& game_;
};

}  // namespace lumora
