#pragma once

#include <string>

#include "actions/Action.hpp"
#include "platform/foundation/Formatting.hpp"
#include "platform/uikit/ViewController.hpp"

namespace lumora {

class Button;
class Game;
class ImageView;
class Label;

// The dark sheet of an offer a representative brings: its text, a heading over a stepper of the
// figure asked, the chance, the one offer button and the cash. The pitch and the royalty offer
// are both one.
class OfferSheetViewController : public ViewController {
 public:
  void loadView() override;

  // Actions.
  virtual void upButtonAction() = 0;
  virtual void downButtonAction() = 0;
  virtual void offerButtonAction() = 0;
  void closeButtonAction();

  Label* titleLabel = nullptr;
  Label* percentageLabel = nullptr;
  Label* totalCashAvailableLabel = nullptr;
  Button* upButton = nullptr;
  Button* downButton = nullptr;
  Button* offerButton = nullptr;
  Button* closeButton = nullptr;
  ImageView* imageView = nullptr;
  NumberFormatter formatter;

 protected:
  OfferSheetViewController(Game& game, const char* headingName, const char* figureName);
  // "CASH AVAILABLE: $2,000"; the steppers and the offer button go when there is nothing to offer on.
  void showCashAndOffer(bool offered);
  // The offer's answer: a refusal leaves the offer open; a result is told, and no second offer.
  void answerOffer(const ActionOutcome& ran, const std::string& title, const std::string& message);

  Game& game_;
  Label* heading_ = nullptr;
  Label* figure_ = nullptr;

 private:
  const char* headingName_;
  const char* figureName_;
};

}  // namespace lumora
