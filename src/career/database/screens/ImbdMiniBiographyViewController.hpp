/*
 * Declares the mini biography screen: two labels filled from the Game's state, tap handlers for
 * closing and editing, and a notification handler that refreshes the text.
 */
#pragma once

#include "platform/foundation/NotificationCenter.hpp"
#include "platform/uikit/ViewController.hpp"
#include "state/Game.hpp"

namespace lumora {

class Label;

// The player's mini biography, with the way to write it.
class ImbdMiniBiographyViewController : public ViewController {
 public:
  explicit ImbdMiniBiographyViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;
  void onNotificationWithNotification(const Notification& notification);
  void showMiniBiography();
  void closeButton();
  void editButton();

  Label* headerLabel = nullptr;
  Label* aboutLabel = nullptr;

 private:
  Game& game_;
  ObserverToken imbdObserver_;
};

}  // namespace lumora
