#pragma once

#include <string>

#include "platform/uikit/ViewController.hpp"
#include "state/Game.hpp"
#include "theme/Theme.hpp"

namespace lumora {

class Button;
class ImageView;
class Label;
class ProgressView;
class View;

// The partner's profile: picture, the details (status, age, time together, work, type, rating,
// loves, favourite film) and bars for looks, brains and personality. It only reads.
class ProfilePartnerDetailViewController : public ViewController {
 public:
  explicit ProfilePartnerDetailViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;

  void showPartnerProfile();
  void closeButton();

  Label* partnerDetailLabel = nullptr;
  View* summaryView = nullptr;
  ImageView* profilePartnerImage = nullptr;
  ProgressView* progressBar1 = nullptr;
  ProgressView* progressBar2 = nullptr;
  ProgressView* progressBar3 = nullptr;
  std::string fontString = kRegular;  // the face of the values

 private:
  Game& game_;
  Button* closeButtonControl_ = nullptr;
};

}  // namespace lumora
