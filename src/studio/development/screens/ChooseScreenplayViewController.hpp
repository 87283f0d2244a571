/*
 * Declares the chooser controller, which holds the Game it acts on, the rows of both modes and one
 * record binding per mode, with the mode itself read from the game's selection.
 */
#pragma once

#include <memory>

#include "platform/foundation/Formatting.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/uikit/ViewController.hpp"
#include "state/Game.hpp"
#include "ui/common/screens/RecordList.hpp"

namespace lumora {

class Label;
class TableView;
class ChooseScreenplayTableViewCell;

// The chooser the studio home opens: a screenplay to launch a new title from (mode 0), or a
// released title to renew (any other mode).
class ChooseScreenplayViewController : public ViewController {
 public:
  explicit ChooseScreenplayViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;

  void loadScreenplayOptions();
  void loadEligibleRenewals();
  void chooseScreenplayRow(int row);
  void onNotificationWithNotification(const Notification& notification);
  void closeButton();

  TableView* chooseScreenplayTableView = nullptr;
  Label* headerLabel = nullptr;
  Label* descriptionLabel = nullptr;

  // Filled by loadScreenplayOptions from the options action; a table row index is an index into
  // this vector.
  std::vector<Screenplay> myScreenplayOptions;
  std::vector<Audition> eligibleRenewals;
  NumberFormatter formatter;

 private:
  bool renewalMode() const { return game_.selection.screenplayChooserMode != 0; }
  void loadForMode();
  void fillScreenplay(ChooseScreenplayTableViewCell& cell, const Screenplay& screenplay);
  void fillRenewal(ChooseScreenplayTableViewCell& cell, const Audition& title);

  Game& game_;
  ObserverToken mainObserver_;
  // Only the list for the mode read in viewDidLoad is created; the other stays null.
  std::unique_ptr<RecordList<Screenplay, ChooseScreenplayTableViewCell>> screenplayList_;
  std::unique_ptr<RecordList<Audition, ChooseScreenplayTableViewCell>> renewalList_;
};

}  // namespace lumora
