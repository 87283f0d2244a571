#pragma once

#include "platform/uikit/ViewController.hpp"
#include "state/Game.hpp"
#include "theme/Theme.hpp"

namespace lumora {

class ImageView;
class Label;

// This year's nominations of one award show, opened from the weekly summary's award button:
// the show's trophy, its name, the edition line and every category with its nominees.
class MovieAwardViewController : public ViewController {
 public:
  explicit MovieAwardViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;
  void closeButton();

  ImageView* imageView = nullptr;
  Label* awardTitleLabel = nullptr;
  Label* headerLabel = nullptr;
  Label* descriptionLabel = nullptr;
  const Color goldUIColor = palette::awardGold;

 private:
  Game& game_;
};

}  // namespace lumora
