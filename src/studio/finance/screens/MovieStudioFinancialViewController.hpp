#pragma once

#include <memory>
#include <vector>

#include "platform/uikit/ViewController.hpp"
#include "studio/finance/StudioFinancials.hpp"
#include "studio/finance/screens/MovieStudioFinancialTableViewCell.hpp"
#include "ui/common/screens/RecordList.hpp"

namespace lumora {

class Game;
class Label;
class TableView;

// The studio's money at a glance: every wrapped title with its stage and earnings, and the best
// investment. A row opens the title's snapshot.
class MovieStudioFinancialViewController : public ViewController {
 public:
  explicit MovieStudioFinancialViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;
  void showStudioFinancialSummary();
  void openFinancialSnapshot(int row);
  void closeButton();

  TableView* myStudioFinancialTableView = nullptr;
  Label* headerLabel = nullptr;
  Label* descriptionLabel = nullptr;
  std::vector<Audition> myStudioMovies;

 private:
  Game& game_;
  std::vector<StudioFinancialEntry> rows_;
  std::unique_ptr<RecordList<StudioFinancialEntry, MovieStudioFinancialTableViewCell>> list_;
};

}  // namespace lumora
