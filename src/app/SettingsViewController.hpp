/*
 * Declares the settings screen: its actions, the outlets that loadView fills, and the palette
 * colours and leaderboard id used by viewDidLoad and checkGCLeaderboard. The private helper
 * tryGames gathers the five game buttons so they can be styled in one loop.
 */
#pragma once

#include <array>
#include <string>

#include "platform/foundation/Color.hpp"
#include "platform/uikit/ViewController.hpp"
#include "theme/Theme.hpp"

namespace lumora {

class Button;
class Game;
class View;

// Settings: the net-worth leaderboard, feedback to the developer, the maker's other games and
// the restart into a new life.
class SettingsViewController : public ViewController {
 public:
  explicit SettingsViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;

  // Actions.
  void checkGCLeaderboard();
  void gameCenterViewControllerDidFinish();
  void sendEmail();
  void mailComposeControllerDidFinish();
  void restartButtonAction();
  void confirmRestart();
  void tryGameAction(int index);  // 1 ... 5

  // Outlets.
  View* summaryView = nullptr;
  Button* restartButton = nullptr;
  Button* tryGame1 = nullptr;
  Button* tryGame2 = nullptr;
  Button* tryGame3 = nullptr;
  Button* tryGame4 = nullptr;
  Button* tryGame5 = nullptr;
  View* headerView = nullptr;
  View* headerView2 = nullptr;
  View* headerView3 = nullptr;
  View* headerView4 = nullptr;
  Button* leaderboardButton = nullptr;
  Button* feedbackButton = nullptr;

  const Color bluePaletteUI = palette::bluePaletteUI;
  const Color purplePaletteUI = palette::purplePaletteUI;
  // This id is passed to the leaderboard sheet to pick the net-worth board.
  const std::string LEADERBOARD_ID = "HIGHESTNET";

 private:
  // Returns the current pointers by value, so every entry is null until loadView has run.
  std::array<Button*, 5> tryGames() const { return {tryGame1, tryGame2, tryGame3, tryGame4, tryGame5}; }

  // Only a reference is kept, so the Game must outlive the controller.
  Game& game_;
};

}  // namespace lumora
