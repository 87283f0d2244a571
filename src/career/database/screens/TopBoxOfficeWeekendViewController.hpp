/*
 * Declares the weekend chart screen, including its stripe colours, the week offset and the
 * computed weekend lines. viewDidLoad binds these lines to the table through weekendList_.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "career/database/WeekendBoxOfficeChart.hpp"
#include "career/database/screens/TopBoxOfficeWeekendTableViewCell.hpp"
#include "platform/uikit/TableView.hpp"
#include "platform/uikit/ViewController.hpp"
#include "state/Game.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/RecordList.hpp"

namespace lumora {

class Label;

// Last weekend's box office of the player's films.
class TopBoxOfficeWeekendViewController : public ViewController {
 public:
  using BoxOfficeWeekend = lumora::BoxOfficeWeekend;

  explicit TopBoxOfficeWeekendViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;
  void closeButton();

  TableView* topBoxOfficeWeekendTableView = nullptr;
  Label* headerLabel = nullptr;
  Label* lastWeekLabel = nullptr;
  // The two stripe colours alternate by row parity: odd rows use boxOfficeWhite and even rows use
  // boxOfficeOffWhite.
  const Color boxOfficeOffWhite = palette::boxOfficeOffWhite;
  const Color boxOfficeWhite = palette::whiteUI;
  std::vector<BoxOfficeWeekend> allBoxOfficeWeekends;
  // Passed to weekendBoxOfficeChart as the week offset. It starts at 0, and no code on this screen
  // changes it.
  std::int64_t changeWeeksByIncrement = 0;

 private:
  // Owns the row binding made in viewDidLoad for as long as the screen exists.
  std::unique_ptr<RecordList<BoxOfficeWeekend, TopBoxOfficeWeekendTableViewCell>> weekendList_;
  Game& game_;
};

}  // namespace lumora
