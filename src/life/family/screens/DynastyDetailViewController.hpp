#pragma once

#include <string>

#include "platform/uikit/ViewController.hpp"
#include "theme/Theme.hpp"

namespace lumora {

class Game;
class Label;

// One retired life: name, years and parents, net worth at death with its world rank, the life
// story and the career's statistics.
class DynastyDetailViewController : public ViewController {
 public:
  explicit DynastyDetailViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;
  void showDynastyHeader();
  void showLifeStory();
  void closeButton();

  Label* profileLabel = nullptr;
  Label* nameHeaderLabel = nullptr;
  Label* subTitleLabel = nullptr;
  Label* realTimeNetWorthSubLabel = nullptr;
  Label* realTimeNetWorthLabel = nullptr;
  Label* personalStatsLabel = nullptr;
  double netWorth = 0.0;
  std::string parentNameString = "(child of ";
  std::string fontString = kRegular;

 private:
  Game& game_;
};

}  // namespace lumora
