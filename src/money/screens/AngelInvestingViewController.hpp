#pragma once

#include <optional>

#include "actions/Action.hpp"
#include "money/AngelInvesting.hpp"
#include "money/screens/OfferSheetViewController.hpp"
#include "platform/uikit/ViewController.hpp"
#include "state/Game.hpp"
#include "theme/Theme.hpp"

namespace lumora {

class Label;

// The manager's pitch of a film looking for investors: more equity may be asked, at a cost in
// chance, and one offer made.
class AngelInvestingViewController : public OfferSheetViewController {
 public:
  explicit AngelInvestingViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;
  void showInvestmentPitch();
  void refreshOfferTerms();

  void upButtonAction() override;
  void downButtonAction() override;
  void offerButtonAction() override;

  Label* investmentTitleLabel = nullptr;
  Label* equityAmountLabel = nullptr;
  const Color greenPaletteUI = palette::greenPaletteUI;
  // The pitch as negotiated so far; none when the manager pitched nothing.
  std::optional<InvestmentPitch> pitch;
};

}  // namespace lumora
