#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "career/database/TopTenRatingsChart.hpp"
#include "career/database/screens/TopTenRatingsTableViewCell.hpp"
#include "platform/foundation/Formatting.hpp"
#include "platform/uikit/AttributedString.hpp"
#include "platform/uikit/ViewController.hpp"
#include "state/Game.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/RecordList.hpp"

namespace lumora {

class Button;
class ImageView;
class Label;
class View;

// The television chart of hours viewed, week by week back through the career, and the list of
// the most popular titles.
class TopTenRatingsViewController : public ViewController {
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

  TableView* topTenRatingsTableView = nullptr;
  Label* emptyChartLabel = nullptr;  // why the week's chart is empty, in its place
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
  void fillRow(TopTenRatingsTableViewCell& cell, const std::string& title, AttributedString figure);

  Game& game_;
  // The table shows the chart or the popular list, whichever the switch chose.
  std::unique_ptr<RecordList<TopTenRatings, TopTenRatingsTableViewCell>> chartList_;
  std::unique_ptr<RecordList<Film, TopTenRatingsTableViewCell>> popularList_;
};

}  // namespace lumora
