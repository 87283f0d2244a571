#pragma once

#include <array>

#include "platform/uikit/ViewController.hpp"
#include "state/Game.hpp"

namespace lumora {

class Button;
class Label;

// The risk profile the fame gives, the tally of past incidents, and the four weekly plans.
class PersonalSecurityViewController : public ViewController {
 public:
  explicit PersonalSecurityViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;

  void showRiskAssessment();
  void showPlanPrices();
  void resetPlanButtonTitles();
  // A plan's button, 1 to 4.
  void planButton(std::size_t plan);
  void cancelButtonAction();
  void infoButton1();
  void closeButton();

  Label* riskAssessmentLabel = nullptr;
  std::array<Button*, 4> selectPlanButtons{};
  std::array<View*, 4> serviceViews{};
  std::array<Label*, 4> servicePriceLabels{};
  std::array<Label*, 4> titleLabels{};
  std::array<Label*, 4> descriptionLabels{};
  Button* securityDetailButton = nullptr;
  Button* cancelButton = nullptr;

 private:
  Game& game_;
};

}  // namespace lumora
