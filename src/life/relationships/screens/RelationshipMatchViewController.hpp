#pragma once

#include "platform/uikit/ViewController.hpp"
#include "state/Game.hpp"

namespace lumora {

class Button;
class ImageView;
class Label;
class View;

// The match screen: the player and the pending match liked each other; the message bubble
// sends the first message (and makes the match's record), keep swiping goes back.
class RelationshipMatchViewController : public ViewController {
 public:
  explicit RelationshipMatchViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;

  void showMatchSummary();
  void sendMessageButton();
  void keepSwipingButton();

  View* sendAMessageView = nullptr;
  ImageView* profilePicture = nullptr;
  View* summaryView = nullptr;
  Button* keepSwipingButtonControl = nullptr;  // named "keepSwipingButton"
  Label* matchTitleLabel = nullptr;
  Button* messageButton = nullptr;

 private:
  Game& game_;
};

}  // namespace lumora
