#pragma once

#include <cstdint>
#include <vector>

#include "career/database/TopTenRatingsChart.hpp"
#include "platform/foundation/Formatting.hpp"
#include "platform/uikit/TableView.hpp"
#include "platform/uikit/ViewController.hpp"
#include "state/Game.hpp"
#include "ui/common/screens/Theme.hpp"

namespace lumora {

class Button;
class ImageView;
class Label;
class View;

// The television chart of hours viewed, week by week back through the career, and the list of
// the most popular titles.
class TopTenRatingsViewController : public ViewController,
                                    public TableViewDataSource,
                                    public TableViewDelegate {
  Q_OBJECT
 public:
  using TopTenRatings = lumora::TopTenRatings;

  explicit TopTenRatingsViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;
  void buildChart();
  void buildPopularList();

  // Actions.
  void previousWeekButtonAction();
  void nextWeekButtonAction();
  void switchToPopularButton();
  void closeButton();

  int numberOfRowsInSection(TableView& table, int section) override;
  TableViewCell* cellForRowAt(TableView& table, IndexPath path) override;
  double heightForRowAt(TableView& table, IndexPath path) override;

  TableView* topTenRatingsTableView = nullptr;
  Label* headerLabel = nullptr;
  Label* descriptionLabel = nullptr;
  ImageView* imageView = nullptr;
  Label* hoursViewedLabel = nullptr;
  Button* previousWeekButton = nullptr;
  Button* nextWeekButton = nullptr;
  Label* tvShowLabel = nullptr;
  View* mainView = nullptr;
  Label* lastWeekLabel = nullptr;
  Button* switchButton = nullptr;
  const Color metflixPurple = palette::metflixPurple;
  const Color metflixBlue = palette::metflixBlue;
  const Color metflixRed = palette::metflixRed;
  const Color metflixWhite = palette::whiteUI;
  std::vector<TopTenRatings> allTopTenRatings;
  std::vector<Film> allPopularMedia;
  std::int64_t changeWeeksByIncrement = 0;
  NumberFormatter numberFormatter;
  std::int64_t isPopular = 0;

 private:
  Game& game_;
};

}  // namespace lumora
