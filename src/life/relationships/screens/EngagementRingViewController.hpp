#pragma once

#include <array>

#include "platform/uikit/ViewController.hpp"
#include "state/Game.hpp"

namespace lumora {

class Button;
class ImageView;
class Label;
class View;

// The engagement ring shop: seven rings of rising price; buying one is the proposal.
class EngagementRingViewController : public ViewController {
 public:
  explicit EngagementRingViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;

  void refreshRingShop();
  void buyRing(std::size_t ring);  // 1 to 7
  void closeButton();

  View* summaryView = nullptr;
  std::array<Label*, 7> priceLabels{};       // priceLabel1 to priceLabel7
  std::array<Button*, 7> purchaseButtons{};  // purchaseButton1 to purchaseButton7

 private:
  Game& game_;
  Button* closeButtonControl_ = nullptr;
};

}  // namespace lumora
