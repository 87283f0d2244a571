#pragma once

#include <string>
#include <vector>

#include "platform/foundation/NotificationCenter.hpp"
#include "platform/uikit/ViewController.hpp"

namespace lumora {

class Button;
class Game;
class Label;
struct Notification;

// The home screen the game opens on: cash, energy, the date and the button that ends the
// week. Its redraw on "mainNotification" also rolls the year over after week 52 and reports
// the leaderboard scores in weeks 24 and 48. The rules live in week/EndWeek and
// week/HomeScreen; this screen calls them and shows the result.
class HomeViewController : public ViewController {
 public:
  explicit HomeViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;

  // The observer of "mainNotification".
  void onNotificationWithNotification(const Notification& notification);
  // The end-week button's action.
  void endWeekButtonAction();

  void refreshHome();
  void refreshHomeLabels();
  void rollOverYear();
  void endWeek();
  void handleGameCenterSignIn();

  Label* totalEnergyAvailableLabel = nullptr;
  Label* totalCashAvailableLabel = nullptr;
  Button* endWeekButton = nullptr;
  Label* dateLabel = nullptr;

  // The age ratings a wrapped title draws from (the rules read the same tables).
  const std::vector<std::string>& ageRatingsMovie;
  const std::vector<std::string>& ageRatingsTV;
  bool gcEnabled = false;
  std::string gcDefaultLeaderBoard;

 private:
  Game& game_;
  ObserverToken mainObserver_;
};

}  // namespace lumora
