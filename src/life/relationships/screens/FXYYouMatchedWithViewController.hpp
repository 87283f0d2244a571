#pragma once

#include <string>

#include "platform/uikit/ViewController.hpp"
#include "state/Game.hpp"

namespace lumora {

class Button;
class ImageView;
class Label;
class View;

// The match card of the record at selection.selectedMatchRow: whom the player matched with (or
// dated), date ideas from their interests, the pickup line and the reply, asking out and sharing
// the line.
class FXYYouMatchedWithViewController : public ViewController {
 public:
  explicit FXYYouMatchedWithViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;

  void setUpMatchCard();
  void showMatchCard();
  void askOutMatch();
  void shareMatchLine();
  void closeButton();

  Label* nameLabel = nullptr;
  ImageView* profilePicture = nullptr;
  View* interestView1 = nullptr;
  View* interestView2 = nullptr;
  View* interestView3 = nullptr;
  Label* interestLabel1 = nullptr;
  Label* interestLabel2 = nullptr;
  Label* interestLabel3 = nullptr;
  Label* weekLabel = nullptr;
  View* messageView = nullptr;
  Label* messageLabel = nullptr;
  View* responseView = nullptr;
  Label* responseLabel = nullptr;
  Label* stuckForIdeasLabel = nullptr;
  Button* askOutButton = nullptr;
  Button* shareButton = nullptr;
  std::string sharePickupLine;

 private:
  Game& game_;
  Button* closeButtonControl_ = nullptr;
};

}  // namespace lumora
