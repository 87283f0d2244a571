#pragma once

#include <array>
#include <cstdint>

#include "platform/uikit/ViewController.hpp"
#include "state/Game.hpp"
#include "theme/Theme.hpp"

namespace lumora {

class Button;
class Label;

// The player's own rating of the selected title: one to ten stars, confirmed.
class ImbdMyRatingViewController : public ViewController {
 public:
  explicit ImbdMyRatingViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;

  void resetStars();
  void showRatingTitle();
  // starButton1: to starButton10: (k from 1).
  void starButton(int k);
  void rateImbdButton();
  void closeButton();

  Label* rateTitleLabel = nullptr;
  Label* rateNumberLabel = nullptr;
  Button* rateButton = nullptr;
  std::array<Button*, 10> starButtons{};  // starButton1 ... starButton10
  std::int64_t rating = 0;
  const Color bluePaletteUI = palette::bluePaletteUI;
  const Color whiteUI = palette::whiteUI;

 private:
  Game& game_;
};

}  // namespace lumora
