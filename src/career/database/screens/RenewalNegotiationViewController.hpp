/*
 * Declares the negotiation screen's widgets, its currency formatter and the working
 * NegotiationTerms. The up, down and negotiate actions all read and change these terms in place.
 */
#pragma once

#include <optional>
#include <string>

#include "career/database/RenewalNegotiation.hpp"
#include "platform/foundation/Formatting.hpp"
#include "platform/uikit/ViewController.hpp"
#include "state/Game.hpp"
#include "theme/Theme.hpp"

namespace lumora {

class Button;
class ImageView;
class Label;

// A renewed series season's one negotiation of its pay or royalty.
class RenewalNegotiationViewController : public ViewController {
 public:
  explicit RenewalNegotiationViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;
  // Redraws payLabel and percentageLabel from `terms`; the step actions call it after each change.
  void refreshLabels();

  // Actions.
  void upButtonAction();
  void downButtonAction();
  void negotiateButtonAction();
  void closeButtonAction();

  Label* titleLabel = nullptr;
  Button* negotiateButton = nullptr;
  Button* closeButton = nullptr;
  ImageView* imageView = nullptr;
  Label* payLabel = nullptr;
  Label* percentageLabel = nullptr;
  Button* downButton = nullptr;
  Button* upButton = nullptr;
  const Color greenPaletteUI = palette::greenPaletteUI;
  const Color yellowPaletteUI = palette::yellowPaletteUI;
  // Set to currency style in viewDidLoad; refreshLabels uses it through askedText.
  NumberFormatter formatter;
  // totalPayment, paymentCount, chanceOfNegotiation, negotiationBonus, isRoyalty and the rest.
  NegotiationTerms terms;

 private:
  // The screen holds only a reference, so the Game must outlive it.
  Game& game_;
};

}  // namespace lumora
