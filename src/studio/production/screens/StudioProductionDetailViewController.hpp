#pragma once

#include <QVBoxLayout>
#include <cstdint>
#include <vector>

#include "platform/foundation/NotificationCenter.hpp"
#include "platform/uikit/ViewController.hpp"
#include "state/Game.hpp"
#include "theme/Theme.hpp"

namespace lumora {

class Button;
class Label;
class ProgressView;

// One studio title while it is made and after: its stake and budget, six production scores,
// a bar and the one boost of its stage (a rehearsal, a filming bonus, or its marketing plan).
class StudioProductionDetailViewController : public ViewController {
 public:
  explicit StudioProductionDetailViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;
  void viewDidAppear() override;
  void loadProductionTitle();
  void showProductionBoost();
  void showProductionProgress();
  void showProductionRatings();
  void rehearsalBoostButton();
  void closeButtonAction();

  Label* headerLabel = nullptr;
  ProgressView* progressBar1 = nullptr;
  Button* rehearseBoostButton = nullptr;
  Button* closeButton = nullptr;
  Label* totalEnergyAvailableLabel = nullptr;
  Label* rehearsalTitleLabel = nullptr;
  Label* roleTitleLabel = nullptr;
  Label* roleLabel = nullptr;
  Label* budgetLabel = nullptr;
  Label* budgetTitleLabel = nullptr;
  Label* descriptionLabel = nullptr;
  Label* descriptionTitleLabel = nullptr;
  Label* ratingTitleLabel = nullptr;
  Label* castAndCrewLabel = nullptr;
  Label* directingLabel = nullptr;
  Label* editingSoundVisualsLabel = nullptr;
  Label* equipmentLabel = nullptr;
  Label* studioLocationLabel = nullptr;
  Label* screenplayLabel = nullptr;

  std::vector<Audition> myAuditionDetail;
  const Color yellowBoostUIColor = palette::yellowUI;
  const Color greenPaletteUI = palette::greenPaletteUI;

 private:
  // The parts of the page, top to bottom.
  void buildFactsAndDescription(QVBoxLayout* column);
  void buildRatings(QVBoxLayout* column);
  void buildRehearsal(QVBoxLayout* column);
  ObserverToken mainObserver_;
  Game& game_;
};

}  // namespace lumora
