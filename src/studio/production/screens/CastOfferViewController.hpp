#pragma once

#include "platform/foundation/Formatting.hpp"
#include "platform/uikit/ViewController.hpp"
#include "state/Game.hpp"
#include "studio/production/CastOffer.hpp"
#include "theme/Theme.hpp"

namespace lumora {

class Button;
class ImageView;
class Label;
class ProgressView;
class SegmentedControl;
class View;

// The terms of a part offered to the star picked on the cast list: cash in tenths of the
// star's price, royalty points, lead or supporting, and the chance the star accepts.
class CastOfferViewController : public ViewController {
 public:
  explicit CastOfferViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;
  void showCastOffer();
  void showOfferChance();
  void refreshOfferTerms();
  void upButton();
  void downButton();
  void upButton2();
  void downButton2();
  void segmentChanged();
  void makeCastOffer();
  void closeButtonAction();

  View* summaryView = nullptr;
  Button* closeButton = nullptr;
  Button* offerButton = nullptr;
  Label* titleLabel = nullptr;
  Label* cashAvailableLabel = nullptr;
  Label* cashOfferLabel = nullptr;
  Label* royaltyPercentageLabel = nullptr;
  ProgressView* chanceProgressView = nullptr;
  SegmentedControl* segmentController = nullptr;
  Button* upButton1 = nullptr;
  Button* downButton1 = nullptr;
  Button* upButton2_ = nullptr;
  Button* downButton2_ = nullptr;
  ImageView* profileImage = nullptr;

  CastOfferTerms terms;
  const Color greenPaletteUI = palette::greenPaletteUI;
  const Color yellowPaletteUI = palette::paleYellowPaletteUI;
  const Color whitePaletteUI = palette::whiteUI;
  const Color backgroundPaletteUI = palette::backgroundPaletteUI;

 private:
  void styleLeadSegment();

  NumberFormatter formatter_;
  Game& game_;
};

}  // namespace lumora
