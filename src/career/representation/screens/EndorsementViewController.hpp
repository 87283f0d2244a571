#pragma once

#include <optional>

#include "career/representation/Endorsements.hpp"
#include "platform/foundation/Formatting.hpp"
#include "platform/uikit/ViewController.hpp"
#include "state/Game.hpp"
#include "theme/Theme.hpp"

namespace lumora {

class Button;
class ImageView;
class Label;

// A brand's offer, brought by the signed manager: negotiate the amount and the length, then
// one try to sign.
class EndorsementViewController : public ViewController {
 public:
  explicit EndorsementViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;
  void buildEndorsementOffer();
  void refreshOfferLabels();

  // Actions.
  void upButton1Action();
  void downButton1Action();
  void upButton2Action();
  void downButton2Action();
  void offerButtonAction();
  void closeButtonAction();

  Label* titleLabel = nullptr;
  Button* offerButton = nullptr;
  Button* closeButton = nullptr;
  ImageView* imageView = nullptr;
  Label* endorsementAmountLabel = nullptr;
  Label* endorsementYearsLabel = nullptr;
  Label* percentageLabel = nullptr;
  Button* downButton1 = nullptr;
  Button* upButton1 = nullptr;
  Button* downButton2 = nullptr;
  Button* upButton2 = nullptr;
  Label* totalCashAvailableLabel = nullptr;
  Label* endorsementTitleLabel = nullptr;
  const Color greenPaletteUI = palette::greenPaletteUI;
  const Color yellowPaletteUI = palette::yellowPaletteUI;
  NumberFormatter formatter;
  // The terms as negotiated so far; none when no brand made an offer.
  std::optional<EndorsementOffer> offer;

 private:
  Game& game_;
};

}  // namespace lumora
