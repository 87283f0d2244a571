#pragma once

#include <string>

#include "platform/uikit/ViewController.hpp"
#include "theme/Theme.hpp"

namespace lumora {

class Game;
class Label;

// The energy breakdown: what takes energy every week and what has moved the weekly energy
// maximum, as one text. Read-only; built once, when the view loads.
class EnergyTransparencyViewController : public ViewController {
 public:
  explicit EnergyTransparencyViewController(Game& game) : game_(game) {}

  void loadView() override;
  void viewDidLoad() override;

  void showEnergyBreakdown();
  void closeButton();

  Label* partnerDetailLabel = nullptr;  // part of the layout, never filled
  View* summaryView = nullptr;
  Label* energyUseLabel = nullptr;
  std::string fontString = kBold;

 private:
  Game& game_;
};

}  // namespace lumora
