#pragma once

#include <vector>

#include "career/database/EpisodeRatings.hpp"
#include "platform/foundation/Formatting.hpp"
#include "platform/uikit/TableView.hpp"
#include "platform/uikit/ViewController.hpp"
#include "state/Game.hpp"
#include "ui/common/screens/Theme.hpp"

namespace lumora {

class Label;

// A series season's viewers, episode by episode, each with its change from the row above.
class ImbdEpisodeRatingsViewController : public ViewController,
                                         public TableViewDataSource,
                                         public TableViewDelegate {
  Q_OBJECT
 public:
  using RatingsCopy = lumora::RatingsCopy;

  explicit ImbdEpisodeRatingsViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;
  void buildPage();
  void closeButton();

  int numberOfRowsInSection(TableView& table, int section) override;
  TableViewCell* cellForRowAt(TableView& table, IndexPath path) override;
  double heightForRowAt(TableView& table, IndexPath path) override;

  TableView* imbdEpisodeRatingTableView = nullptr;
  Label* headerLabel = nullptr;
  Label* budgetLabel = nullptr;
  Label* budgetDetailLabel = nullptr;
  Label* openingWeekendByCountryLabel = nullptr;
  const Color blackUI = palette::blackUI;
  std::vector<Ratings> allEpisodeRatings;
  NumberFormatter decimalformatter;
  std::vector<RatingsCopy> allRatingsCopy;

 private:
  Game& game_;
};

}  // namespace lumora
