#pragma once

#include <cstdint>
#include <vector>

#include "career/database/WeekendBoxOfficeChart.hpp"
#include "platform/uikit/TableView.hpp"
#include "platform/uikit/ViewController.hpp"
#include "state/Game.hpp"

namespace lumora {

class Label;

// Last weekend's box office of the player's films.
class TopBoxOfficeWeekendViewController : public ViewController,
                                          public TableViewDataSource,
                                          public TableViewDelegate {
  Q_OBJECT
 public:
  using BoxOfficeWeekend = lumora::BoxOfficeWeekend;

  explicit TopBoxOfficeWeekendViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;
  void closeButton();

  int numberOfRowsInSection(TableView& table, int section) override;
  TableViewCell* cellForRowAt(TableView& table, IndexPath path) override;
  double heightForRowAt(TableView& table, IndexPath path) override;

  TableView* topBoxOfficeWeekendTableView = nullptr;
  Label* headerLabel = nullptr;
  Label* lastWeekLabel = nullptr;
  const Color boxOfficeOffWhite{0.96, 0.96, 0.96, 1};
  const Color boxOfficeWhite{1, 1, 1, 1};
  std::vector<BoxOfficeWeekend> allBoxOfficeWeekends;
  std::int64_t changeWeeksByIncrement = 0;

 private:
  Game& game_;
};

}  // namespace lumora
