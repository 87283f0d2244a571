/*
 * Declares the awards screen. Its widgets are public pointers created in loadView, and its award
 * records are filled in viewDidLoad. The private RecordList ties the table to allAwards.
 */
#pragma once

#include <memory>
#include <vector>

#include "career/database/screens/ImbdAllAwardsTableViewCell.hpp"
#include "platform/uikit/TableView.hpp"
#include "platform/uikit/ViewController.hpp"
#include "state/Game.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/RecordList.hpp"

namespace lumora {

class Label;

// The player's awards, or one title's, with their shows, categories and years.
class ImbdAllAwardsViewController : public ViewController {
 public:
  explicit ImbdAllAwardsViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;
  void closeButton();

  TableView* imbdAllAwardTableView = nullptr;
  Label* headerLabel = nullptr;
  Label* actorTitleLabel = nullptr;
  Label* subHeaderLabel = nullptr;
  // Colour passed to awardRowText for each cell's dark text.
  const Color blackUI = palette::blackUI;
  std::vector<Award> allAwards;

 private:
  // Owns the table binding that bindRecords returns in viewDidLoad.
  std::unique_ptr<RecordList<Award, ImbdAllAwardsTableViewCell>> allAwardsList_;
  // Held by reference, so the Game must outlive this controller.
  Game& game_;
};

}  // namespace lumora
