#pragma once

#include <memory>
#include <vector>

#include "career/reviews_awards/ReviewsAwardsContent.hpp"
#include "career/reviews_awards/screens/AchievementTableViewCell.hpp"
#include "platform/foundation/Formatting.hpp"
#include "platform/uikit/TableView.hpp"
#include "platform/uikit/ViewController.hpp"
#include "state/Game.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/RecordList.hpp"

namespace lumora {

class Label;

// Every achievement, the completed ones in gold with a check mark, under the count achieved.
// Loading it records what the career proves now.
class AchievementsViewController : public ViewController {
 public:
  explicit AchievementsViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;
  void showAchievementCount();
  void closeButton();

  TableView* achievementTableView = nullptr;
  Label* achievementHeaderLabel = nullptr;
  Label* soldTitleLabel = nullptr;
  Label* headerLabel = nullptr;
  const Color UIGoldCompletedColor = palette::achievementGold;
  const Color UIGreyUncompletedColor = palette::mutedGrey;

 private:
  void configureAchievementCell(AchievementTableViewCell& cell, const Achievement& row);

  std::unique_ptr<RecordList<Achievement, AchievementTableViewCell>> achievementList_;
  Game& game_;
};

}  // namespace lumora
