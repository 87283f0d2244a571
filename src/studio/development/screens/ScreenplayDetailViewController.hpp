#pragma once

#include <cstdint>
#include <vector>

#include "platform/foundation/Formatting.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/uikit/ViewController.hpp"
#include "state/Game.hpp"
#include "theme/Theme.hpp"

namespace lumora {

class Button;
class Label;
class ProgressView;

// One screenplay: its title, plot, rating, genre and writer, the quality bar with the writing
// boost while it is written, and the way to list it for sale once it is (nearly) finished.
class ScreenplayDetailViewController : public ViewController {
 public:
  explicit ScreenplayDetailViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;
  void viewDidAppear() override;

  void fill();
  void refreshBar();
  void refreshBoostState();
  void onNotificationWithNotification(const Notification& notification);

  // Actions.
  void qualityBoostButtonAction();
  void listForSaleButtonAction();
  void closeButton();

  // Outlets.
  Label* headerLabel = nullptr;
  ProgressView* progressBar1 = nullptr;
  Button* qualityBoostButton = nullptr;
  Label* totalEnergyAvailableLabel = nullptr;
  Label* rehearsalTitleLabel = nullptr;
  Label* ratingLabel = nullptr;
  Label* genreLabel = nullptr;
  Label* writtenByLabel = nullptr;
  Label* descriptionLabel = nullptr;
  Button* listForSaleButton = nullptr;
  Label* forSaleTitleLabel = nullptr;
  Label* forSaleLabel = nullptr;
  Label* roleTitleLabel = nullptr;
  Label* payTitleLabel = nullptr;
  Label* descriptionTitleLabel = nullptr;

  std::vector<Screenplay> screenplays;  // the screen's copy: those with the selected id
  std::int64_t rehearseBoostCost = 0;
  double rehearseBoost = 1.0;
  NumberFormatter decimalformatter;
  const Color purplePaletteUI = palette::purplePaletteUI;

 private:
  Game& game_;
  ObserverToken mainObserver_;
};

}  // namespace lumora
