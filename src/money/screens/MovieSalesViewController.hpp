#pragma once

#include <memory>
#include <vector>

#include "money/Statements.hpp"
#include "money/screens/MovieSalesTableViewCell.hpp"
#include "platform/uikit/ViewController.hpp"
#include "ui/common/screens/RecordList.hpp"

namespace lumora {

class Game;
class Label;
class TableView;

// The actor's sales report: the box office of the released feature films, or the syndication
// of the titles with syndication records, as the hub's tile chose (movieSalesSection).
class MovieSalesViewController : public ViewController {
 public:
  explicit MovieSalesViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;
  void loadMovieSales();
  void closeButton();

  TableView* movieSalesTableView = nullptr;
  Label* headerLabel = nullptr;
  Label* columnTitleLabel1 = nullptr;
  Label* columnTitleLabel2 = nullptr;
  Label* columnTitleLabel3 = nullptr;
  // The titles shown, newest release first, gathered when the view loads; a row's texts are
  // made as it shows.
  std::vector<SalesEntry> allFilmsReleased;

 private:
  std::unique_ptr<RecordList<SalesEntry, MovieSalesTableViewCell>> rows_;
  Game& game_;
};

}  // namespace lumora
