/*
 * Declares the role detail sheet. The widget pointers are public and stay null until loadView
 * creates them. `record` and myResidualPayments are filled by fillAuditionDetail and read by the
 * refresh methods and the residual table. The controller holds a reference to the Game, which must
 * outlive it.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "career/auditions/AuditionDetail.hpp"
#include "career/auditions/screens/ResidualSpecificsTableViewCell.hpp"
#include "platform/foundation/Formatting.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/uikit/TableView.hpp"
#include "platform/uikit/ViewController.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/RecordList.hpp"

namespace lumora {

class Button;
class Game;
class Label;
class ProgressView;

// One role of the portfolio: its terms and the one action its stage allows (rehearse the
// audition, rehearse the performance, promote the title), a later season's renewal
// negotiation, and the residuals the title has paid.
class AuditionDetailViewController : public ViewController {
 public:
  // Keeps only a reference to the game; no view is built until loadView.
  explicit AuditionDetailViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;
  void viewWillAppear() override;

  void fillAuditionDetail();
  void refreshRatingBar();
  void refreshBoostButton();
  void onNotificationWithNotification(const Notification& notification);

  // Actions.
  void rehearsalBoostButton();
  void negotiationButton();
  void closeButton();

  Label* headerLabel = nullptr;
  ProgressView* progressBar1 = nullptr;
  Button* rehearseBoostButton = nullptr;
  Label* totalEnergyAvailableLabel = nullptr;
  Label* rehearsalTitleLabel = nullptr;
  Label* roleTitleLabel = nullptr;
  Label* roleLabel = nullptr;
  Label* payLabel = nullptr;
  Label* payTitleLabel = nullptr;
  Label* sourceLabel = nullptr;
  Label* descriptionTitleLabel = nullptr;
  Label* descriptionLabel = nullptr;
  TableView* residualSpecificsTableView = nullptr;
  Label* residualTitleLabel = nullptr;
  Button* negotiateButton = nullptr;

  // Set by fillAuditionDetail and again after each rehearse action; every refresh returns early
  // when it holds no role.
  AuditionDetailRecord record;  // myAuditionDetail and getAuditionIndex
  // The residual table's rows; change it only together with reloadData.
  std::vector<WeeklyEarnings> myResidualPayments;
  std::int64_t rehearseBoostCost = 0;
  std::int64_t performanceBoostCost = 0;
  double rehearseBoost = kRehearseBoostShown;
  double performanceBoost = kPerformanceBoostShown;
  // Whole-currency formatter set in viewDidLoad and used for the pay line.
  NumberFormatter decimalformatter;
  const Color purplePaletteUI = palette::purplePaletteUI;
  const Color yellowBoostUIColor = palette::yellowUI;

 private:
  Game& game_;
  // Holds the "mainNotification" subscription.
  ObserverToken mainObserver_;
  // Owns the binding between myResidualPayments and the residual table.
  std::unique_ptr<RecordList<WeeklyEarnings, ResidualSpecificsTableViewCell>> residualList_;
};

}  // namespace lumora
