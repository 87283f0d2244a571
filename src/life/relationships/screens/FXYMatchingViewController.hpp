#pragma once

#include <QVBoxLayout>

#include "platform/uikit/GestureRecognizer.hpp"
#include "platform/uikit/ViewController.hpp"
#include "state/Game.hpp"

namespace lumora {

class Button;
class ImageView;
class Label;
class View;
enum class Swipe;

// The swipe screen: one profile at a time to pass, like or super-like, three energy each; a
// like that matches opens the match screen ("goToMatched").
class FXYMatchingViewController : public ViewController {
 public:
  explicit FXYMatchingViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;

  // Shows the profile on display (selection.shown) and the energy left.
  void showSuitor();
  void answer(Swipe how);
  void closeButton();
  void infoButton();

  Label* nameLabel = nullptr;
  ImageView* profilePicture = nullptr;
  Label* taglineLabel = nullptr;
  Label* distanceLabel = nullptr;
  Label* occupationLabel = nullptr;
  Label* chemistryLabel = nullptr;
  Label* energyLabel = nullptr;
  View* interestView1 = nullptr;
  View* interestView2 = nullptr;
  View* interestView3 = nullptr;
  Label* ratingLabel = nullptr;
  Label* interestLabel1 = nullptr;
  Label* interestLabel2 = nullptr;
  Label* interestLabel3 = nullptr;
  Label* totalEnergyLabel = nullptr;
  Label* favoriteBookLabel = nullptr;
  Button* xButton = nullptr;
  Button* heartButton = nullptr;
  Button* starButton = nullptr;
  Button* infoButtonControl = nullptr;  // named "infoButton"

 private:
  // The parts of the card, top to bottom.
  void buildTopBar(QVBoxLayout* layout);
  void buildProfile(QVBoxLayout* layout);
  void buildInterestsAndSwipes(QVBoxLayout* layout);
  Game& game_;
  Button* closeButtonControl_ = nullptr;
  SwipeGestureRecognizer* leftSwipe_ = nullptr;  // owned by the screen, as Qt children are
  SwipeGestureRecognizer* rightSwipe_ = nullptr;
};

}  // namespace lumora
