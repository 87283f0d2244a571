/*
 * Declares the screen where a player founds a studio by giving a name and a slogan, choosing one
 * of four logos, and seeing the founding cost. The logo starts at number 4 with the image
 * "studioOption4.png". The controller keeps a reference to the game and an observer token for a
 * notification handler.
 */
#pragma once

#include <array>
#include <string>

#include "platform/foundation/Color.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/uikit/ViewController.hpp"
#include "state/Game.hpp"
#include "theme/Theme.hpp"

namespace lumora {

class Button;
class Label;
class TextField;

// Founding the studio: a name, a slogan, one of four logos, and the founding cost in cash.
class CreateMovieStudioViewController : public ViewController {
 public:
  explicit CreateMovieStudioViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;

  void setUpStudioFields();
  void showFoundingCosts();
  // Logo 1 to 4.
  void selectStudioLogo(std::size_t logo);
  void createStudio();
  void closeButton();
  void didTapView();
  void onNotificationWithNotification(const Notification& notification);

  TextField* createStudioTextField = nullptr;
  TextField* createSloganTextField = nullptr;
  Button* createButton = nullptr;
  Label* energyCostLabel = nullptr;
  Label* costToLaunchLabel = nullptr;
  std::array<Button*, 4> logoButtons{};
  Label* headerLabel = nullptr;

  std::string studioLabelName;
  std::string studioSlogan;
  // The default image and studioLogo both name logo 4, so a new default has to change both
  // together.
  std::string studioLogoImage = "studioOption4.png";
  std::size_t studioLogo = 4;
  const Color greenPaletteUI = palette::greenPaletteUI;

 private:
  Game& game_;
  ObserverToken mainObserver_;
};

}  // namespace lumora
