#pragma once

#include <cstdint>

#include "platform/uikit/ViewController.hpp"
#include "theme/Theme.hpp"

namespace lumora {

class Button;
class Game;
class ImageView;
class Label;

// Joining the actors' union: the benefits and terms, whether each condition is met, and
// the join button (the fee, membership from this year, the weekly dues).
class ScreenActorsUnionViewController : public ViewController {
 public:
  explicit ScreenActorsUnionViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;

  void buildUnionPage();

  // Actions.
  void joinButton();
  void closeButton();

  const Color mutedGrey = palette::mutedGrey;
  Label* membershipTitleLabel = nullptr;
  ImageView* imageView = nullptr;
  Label* membershipDetailLabel = nullptr;
  Button* joinNowButton = nullptr;
  std::int64_t eligibility = 0;

 private:
  void presentAlert(const std::string& title, const std::string& message);

  Game& game_;
};

}  // namespace lumora
