#pragma once

#include "platform/uikit/ViewController.hpp"
#include "theme/Theme.hpp"

namespace lumora {

class Game;
class ImageView;
class Label;
class View;

// The union member's card: name, year of joining, union roles, dues and residuals.
class ScreenActorsMemberViewController : public ViewController {
 public:
  explicit ScreenActorsMemberViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;

  void fillMembershipCard();
  void closeButton();

  Label* membershipTitleLabel = nullptr;
  View* mainView = nullptr;
  ImageView* imageView = nullptr;
  Label* membershipDetailLabel = nullptr;
  View* cardView = nullptr;
  Label* workDuesLabel = nullptr;
  Label* memberSinceLabel = nullptr;
  Label* unionRolesLabel = nullptr;
  Label* residualsPaidLabel = nullptr;
  Label* monthlyDuesLabel = nullptr;
  Label* principalRolesLabel = nullptr;
  const Color colorTopDarkYellow = palette::colorTopDarkYellow;
  const Color colorBottomDarkGrey = palette::unionCard;
  const Color colorWhite = palette::whiteUI;
  const Color colorTopLightYellow = palette::yellowPaletteUI;

 private:
  Game& game_;
};

// Bottom-left to top-right gradients: the backdrop a, b, b, b; the card a, b, b.
void addBackdropGradient(View& view, const Color& a, const Color& b);
void addCardGradient(View& view, const Color& a, const Color& b);

}  // namespace lumora
