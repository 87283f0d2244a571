#pragma once

#include <array>

#include "platform/uikit/ViewController.hpp"

namespace lumora {

class Game;
class Label;
class View;

// The profit-and-loss card of one wrapped studio title: its budget, what the whole title and
// the studio earned, how it is owned and what it returned. A film page or a series page.
class MovieStudioFinancialSnapshotViewController : public ViewController {
 public:
  explicit MovieStudioFinancialSnapshotViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;
  void showSnapshot();
  void closeButton();

  View* summaryView = nullptr;
  Label* headerLabel = nullptr;
  Label* budgetLabel = nullptr;
  std::array<Label*, 6> earningsTitleLabels{};  // earningsTitleLabel1 ... 6
  std::array<Label*, 7> earningsLabels{};       // earningsLabel1 ... 7
  Label* capitalSpentTitleLabel = nullptr;
  Label* capitalSpentLabel = nullptr;
  Label* ownershipLabel = nullptr;
  Label* ownershipTitleLabel2 = nullptr;
  Label* ownershipLabel2 = nullptr;
  Label* ownershipTitleLabel3 = nullptr;
  Label* ownershipLabel3 = nullptr;
  Label* returnTitleLabel = nullptr;
  Label* netReturnTitleLabel = nullptr;

 private:
  Game& game_;
};

}  // namespace lumora
