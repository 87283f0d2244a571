#pragma once

#include <QVBoxLayout>
#include <string>
#include <vector>

#include "career/auditions/Showreel.hpp"
#include "platform/foundation/Formatting.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/uikit/ViewController.hpp"

namespace lumora {

class Button;
class Game;
class Label;
class View;

// The showreel: the score, the footage and headshot behind it, and three packages that buy a
// new score from chosen footage or freshly produced scenes.
class ShowreelViewController : public ViewController {
 public:
  explicit ShowreelViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;

  void refreshShowreelPage();
  void onNotificationWithNotification(const Notification& notification);

  // Actions.
  void oneSceneButton() { buyPackage(1); }
  void twoSceneButton() { buyPackage(2); }
  void threeSceneButton() { buyPackage(3); }
  void infoButton1();
  void existingFootageButtonAction();
  void headshotButtonAction();
  void closeButton();

  Label* descriptionLabel = nullptr;
  View* viewOption1 = nullptr;
  View* viewOption2 = nullptr;
  View* viewOption3 = nullptr;
  Label* priceLabel1 = nullptr;
  Label* priceLabel2 = nullptr;
  Label* priceLabel3 = nullptr;
  Button* headshotButton = nullptr;
  Button* existingFootageButton = nullptr;
  Label* existingFootageTitleLabel = nullptr;
  Label* headshotLabel = nullptr;
  Label* currentShowreelLabel = nullptr;
  Label* cashAvailableLabel = nullptr;
  Label* newSceneLabel = nullptr;

  NumberFormatter decimalformatter;
  int howManyScenes = 1;

 private:
  // The parts of the page: the footage and the headshot, then the packages.
  void buildSources(QVBoxLayout* layout);
  void buildPackages(QVBoxLayout* layout);
  void buyPackage(int scenesInPackage);
  Label* priceLabel(int scenesInPackage) const;

  Game& game_;
  ObserverToken showreelObserver_;
};

}  // namespace lumora
