#pragma once

#include <optional>

#include "money/RoyaltyOffer.hpp"
#include "money/screens/OfferSheetViewController.hpp"

namespace lumora {

// The agent's royalty offer: a role for a share of the earnings instead of a fee; more may be
// asked, at a cost in chance, and one negotiation made.
class RoyaltyOfferViewController : public OfferSheetViewController {
 public:
  explicit RoyaltyOfferViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;
  void buildRoyaltyOffer();
  void refreshRoyaltyOfferLabels();

  void upButtonAction() override;
  void downButtonAction() override;
  void offerButtonAction() override;

  Label* royaltyOfferTitleLabel = nullptr;
  Label* royaltyAmountLabel = nullptr;
  const Color greenPaletteUI = palette::greenPaletteUI;
  const Color purplePaletteUI = palette::purplePaletteUI;
  // The offer as negotiated so far; none when the agent brought none.
  std::optional<RoyaltyOffer> offer;
};

}  // namespace lumora
