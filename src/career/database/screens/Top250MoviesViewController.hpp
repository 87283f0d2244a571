#pragma once

#include <memory>
#include <vector>

#include "career/database/DatabaseContent.hpp"
#include "career/database/screens/Top250MoviesTableViewCell.hpp"
#include "platform/foundation/Formatting.hpp"
#include "platform/uikit/TableView.hpp"
#include "platform/uikit/ViewController.hpp"
#include "state/Game.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/RecordList.hpp"

namespace lumora {

class Label;

// The all-time worldwide chart, the player's big openers in gold among the 200 fixed rows.
class Top250MoviesViewController : public ViewController {
 public:
  explicit Top250MoviesViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;
  void closeButton();

  TableView* topMoviesTableView = nullptr;
  Label* headerLabel = nullptr;
  Label* worldwideTitleLabel = nullptr;
  Label* budgetDetailLabel = nullptr;
  Label* openingWeekendByCountryLabel = nullptr;
  Label* grossByCountryLabel = nullptr;
  const Color blackUI = palette::blackUI;
  const Color yellowUI = palette::yellowUI;
  NumberFormatter decimalformatter;
  // The chart as the film page left it: the fixed rows with the career's openers merged in.
  std::vector<MovieRecord> topGrossingFilms;

 private:
  std::unique_ptr<RecordList<MovieRecord, Top250MoviesTableViewCell>> chartList_;
  Game& game_;
};

}  // namespace lumora
