#pragma once

#include <QVBoxLayout>
#include <cstdint>
#include <string>

#include "platform/foundation/NotificationCenter.hpp"
#include "platform/uikit/ViewController.hpp"
#include "theme/Theme.hpp"

namespace lumora {

struct ActionEntry;
class Button;
class Game;
class ImageView;
class Label;
class ProgressView;

// One child of the family: name and relationship, picture and admiration, age, stage, parents
// and costs, followers, energy and talent, and what the player can do with the child by age.
// The switch button opens the take-over, the edit button the name screen.
class ChildDetailViewController : public ViewController {
 public:
  explicit ChildDetailViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;
  void updateChildPage();
  void showChildRules();
  void childOptionButton1();  // abandon
  void childOptionButton2();  // compliment
  void childOptionButton3();  // the activity
  void qualityTimeButton();
  void closeButton();

  Label* nameLabel = nullptr;
  ProgressView* progressView = nullptr;
  Button* childButton1 = nullptr;
  Button* childButton2 = nullptr;
  ImageView* imageView = nullptr;
  Label* descriptionLabel = nullptr;
  Button* childButton3 = nullptr;
  Button* childButton4 = nullptr;
  Button* switchButton = nullptr;
  Label* inheritanceLabel = nullptr;
  Button* editButton = nullptr;
  Label* admirationTitleLabel = nullptr;
  Button* totalEnergyButton = nullptr;
  Label* totalEnergyAvailableLabel = nullptr;
  Button* infoButton = nullptr;
  std::string childName;
  std::int64_t childAge = 0;
  std::string fontString = kRegular;

 private:
  // The parts of the page, top to bottom.
  void buildPortrait(QVBoxLayout* column);
  void buildSummaryAndEnergy(QVBoxLayout* column);
  void buildActionButtons(QVBoxLayout* column);
  void runChildAction(const ActionEntry& entry);
  Game& game_;
  ObserverToken relationshipObserver_;
};

}  // namespace lumora
