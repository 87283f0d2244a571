#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/uikit/ViewController.hpp"
#include "studio/finance/SyndicationList.hpp"
#include "studio/finance/screens/SyndicationTableViewCell.hpp"
#include "ui/common/screens/RecordList.hpp"

namespace lumora {

class Game;
class Label;
class TableView;

// The titles networks may syndicate, with their offers or running deal; a row opens its detail.
class SyndicationViewController : public ViewController {
 public:
  explicit SyndicationViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;
  void closeButton();

  TableView* syndicationTableView = nullptr;
  Label* headerLabel = nullptr;
  Label* descriptionLabel = nullptr;
  Label* totalEnergyLabel = nullptr;
  std::vector<Film> eligibleFilms;

 private:
  Game& game_;
  std::optional<SyndicationRowMaker> rowMaker_;
  std::unique_ptr<RecordList<Film, SyndicationTableViewCell>> list_;
};

}  // namespace lumora
