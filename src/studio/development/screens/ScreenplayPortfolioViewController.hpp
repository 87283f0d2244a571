/*
 * Declares the screenplay list screen: the table and labels built in loadView, the copy of
 * screenplays the table shows, and a RecordList that binds Screenplay records to
 * ScreenplayPortfolioTableViewCell rows through fillRow. It keeps a reference to the Game, which
 * must therefore outlive it, and the token of its reload subscription.
 */
#pragma once

#include <memory>
#include <vector>

#include "platform/foundation/NotificationCenter.hpp"
#include "platform/uikit/ViewController.hpp"
#include "state/Game.hpp"
#include "studio/development/screens/ScreenplayPortfolioTableViewCell.hpp"
#include "ui/common/screens/RecordList.hpp"

namespace lumora {

class Label;
class TableView;

// Every screenplay the player wrote, newest first; a row opens its detail.
class ScreenplayPortfolioViewController : public ViewController {
 public:
  explicit ScreenplayPortfolioViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;

  void onNotificationWithNotification(const Notification& notification);
  void closeButton();
  void openScreenplay(const Screenplay& screenplay);

  // Outlets.
  TableView* screenplayPortfolioTableView = nullptr;
  Label* headerLabel = nullptr;
  Label* submissionLabel = nullptr;
  Label* auditionLabel = nullptr;
  Label* bookedLabel = nullptr;
  Label* releasesLabel = nullptr;

  std::vector<Screenplay> screenplays;  // the sorted copy the table shows

 private:
  void fillRow(ScreenplayPortfolioTableViewCell& cell, const Screenplay& screenplay);

  Game& game_;
  ObserverToken portfolioObserver_;
  // The list is owned here, so the bindings go with the screen.
  std::unique_ptr<RecordList<Screenplay, ScreenplayPortfolioTableViewCell>> list_;
};

}  // namespace lumora
