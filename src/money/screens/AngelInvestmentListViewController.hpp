#pragma once

#include <memory>
#include <vector>

#include "money/AngelInvestments.hpp"
#include "money/screens/AngelInvestmentListTableViewCell.hpp"
#include "platform/uikit/ViewController.hpp"
#include "ui/common/screens/RecordList.hpp"

namespace lumora {

class Game;
class Label;
class TableView;

// The actor's angel investments: a summary with the best one so far, then each stake, the next
// release first; a stake whose film exists opens its detail.
class AngelInvestmentListViewController : public ViewController {
 public:
  explicit AngelInvestmentListViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;
  void loadAngelInvestments();
  void openAngelInvestment(int row);
  void closeButton();

  TableView* angelInvestmentListTableView = nullptr;
  Label* headerLabel = nullptr;
  Label* descriptionLabel = nullptr;
  AngelInvestmentList investments;  // built when the view loads

 private:
  std::unique_ptr<RecordList<AngelInvestmentRow, AngelInvestmentListTableViewCell>> rows_;
  Game& game_;
};

}  // namespace lumora
