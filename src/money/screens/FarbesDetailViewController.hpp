#pragma once

#include <string>

#include "platform/uikit/ViewController.hpp"
#include "theme/Theme.hpp"

namespace lumora {

class Game;
class Label;

// The actor's entry on the rich list: name and fame grade, the real-time net worth with its
// change since the last visit, the date and world rank, and the career statistics. Everything
// is computed afresh on each opening; the net-worth snapshot is kept for the next.
class FarbesDetailViewController : public ViewController {
 public:
  explicit FarbesDetailViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;
  void showNetWorthAndStatistics();
  void showProfileHeader();
  void closeButton();

  Label* profileLabel = nullptr;
  Label* nameHeaderLabel = nullptr;
  Label* subTitleLabel = nullptr;
  Label* realTimeNetWorthSubLabel = nullptr;
  Label* realTimeNetWorthLabel = nullptr;
  Label* personalStatsLabel = nullptr;
  double netWorth = 0.0;
  std::string fontString = kRegular;

 private:
  Game& game_;
};

}  // namespace lumora
