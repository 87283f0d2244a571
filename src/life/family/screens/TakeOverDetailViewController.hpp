#pragma once

#include <cstdint>
#include <string>

#include "platform/uikit/ViewController.hpp"

namespace lumora {

class Button;
class Game;
class ImageView;
class Label;
class ProgressView;
class View;

// Retiring the actor to play on as the child shown on the child page: the heir's talents,
// followers, inheritance and energy, what retiring means, and the button that takes over.
class TakeOverDetailViewController : public ViewController {
 public:
  explicit TakeOverDetailViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;
  void updateTakeOverSummary();
  void takeOverButton();
  void closeButton();

  Label* nameLabel = nullptr;
  View* summaryView = nullptr;
  ImageView* profilePartnerImage = nullptr;
  ProgressView* progressBar1 = nullptr;
  ProgressView* progressBar2 = nullptr;
  ProgressView* progressBar3 = nullptr;
  ProgressView* progressBar4 = nullptr;
  ProgressView* progressBar5 = nullptr;
  Button* startOverButton = nullptr;
  Label* takeOverDescriptionLabel = nullptr;
  double tempCash = 0.0;
  std::int64_t tempMaxEnergy = 0;
  std::int64_t tempFollowers = 0;
  std::string tempName;
  std::int64_t legacyNetWorth = 0;

 private:
  Game& game_;
};

}  // namespace lumora
