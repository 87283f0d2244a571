#pragma once

#include <vector>

#include "platform/foundation/Formatting.hpp"
#include "platform/uikit/TableView.hpp"
#include "platform/uikit/ViewController.hpp"
#include "state/Game.hpp"
#include "state/content/GameContent.hpp"

namespace lumora {

class Label;

// The all-time worldwide chart, the player's big openers in gold among the 200 fixed rows.
class Top250MoviesViewController : public ViewController,
                                   public TableViewDataSource,
                                   public TableViewDelegate {
  Q_OBJECT
 public:
  explicit Top250MoviesViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;
  void closeButton();

  int numberOfRowsInSection(TableView& table, int section) override;
  TableViewCell* cellForRowAt(TableView& table, IndexPath path) override;
  double heightForRowAt(TableView& table, IndexPath path) override;

  TableView* topMoviesTableView = nullptr;
  Label* headerLabel = nullptr;
  Label* worldwideTitleLabel = nullptr;
  Label* budgetDetailLabel = nullptr;
  Label* openingWeekendByCountryLabel = nullptr;
  Label* grossByCountryLabel = nullptr;
  const Color blackUI{0, 0, 0, 1};
  const Color yellowUI{0.96, 0.77, 0.10, 1};
  NumberFormatter decimalformatter;
  // The chart as the film page left it: the fixed rows with the career's openers merged in.
  std::vector<MovieRecord> topGrossingFilms;

 private:
  Game& game_;
};

}  // namespace lumora
