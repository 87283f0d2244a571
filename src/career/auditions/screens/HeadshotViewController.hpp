#pragma once

#include <QImage>

#include "platform/foundation/Formatting.hpp"
#include "platform/uikit/ViewController.hpp"

namespace lumora {

class Button;
class Game;
class ImageView;
class Label;
class View;

// The headshot: three price tiers that each buy a quality score, and the actor's picture,
// chosen from the player's pictures when photo access is granted.
class HeadshotViewController : public ViewController {
 public:
  explicit HeadshotViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;

  void loadStoredHeadshot();
  void refreshHeadshotPrices();
  void storePickedHeadshot(const QImage& picked);

  // Actions.
  void chooseImageButton1() { buyTier(1, priceButton1); }
  void chooseImageButton2() { buyTier(2, priceButton2); }
  void chooseImageButton3() { buyTier(3, priceButton3); }
  void closeButton();

  ImageView* headshotImage = nullptr;
  View* headshotView = nullptr;
  Button* priceButton1 = nullptr;
  Button* priceButton2 = nullptr;
  Button* priceButton3 = nullptr;
  Label* totalCashAvailableLabel = nullptr;
  QImage chosenImage;
  NumberFormatter decimalformatter;
  double priceOption1 = 325;
  double priceOption2 = 675;
  double priceOption3 = 1450;

 private:
  void buyTier(int tier, Button* button);
  void askForPicture();

  Game& game_;
};

}  // namespace lumora
