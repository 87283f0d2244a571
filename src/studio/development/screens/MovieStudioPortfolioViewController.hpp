/*
 * Declares the studio portfolio screen. It holds a StudioPortfolio value, one label for each stage
 * counter, and a RecordList that binds Audition records to MovieStudioPortfolioTableViewCell rows
 * through the private fillRow. Because it keeps a reference to the Game, the Game must outlive the
 * screen. The ObserverToken it holds is for its notification subscription.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/foundation/NotificationCenter.hpp"
#include "platform/uikit/ViewController.hpp"
#include "state/Game.hpp"
#include "studio/development/Portfolio.hpp"
#include "ui/common/screens/RecordList.hpp"

namespace lumora {

class Label;
class TableView;
class MovieStudioPortfolioTableViewCell;

// Every studio title, newest first, under four counters by stage; a row opens the screen that
// works on the title's stage.
class MovieStudioPortfolioViewController : public ViewController {
 public:
  explicit MovieStudioPortfolioViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;

  void loadStudioPortfolio();
  void onNotificationWithNotification(const Notification& notification);
  void openStudioTitle(int row);
  void closeButton();

  TableView* movieStudioPortfolioTableView = nullptr;
  Label* headerLabel = nullptr;
  Label* submissionLabel = nullptr;
  Label* auditionLabel = nullptr;
  Label* bookedLabel = nullptr;
  Label* releasesLabel = nullptr;

  StudioPortfolio portfolio;
  std::string fontString;

 private:
  void fillRow(MovieStudioPortfolioTableViewCell& cell, const Audition& title);

  Game& game_;
  ObserverToken portfolioObserver_;
  // The list is owned here, so the row bindings and their callbacks are destroyed together with
  // the screen.
  std::unique_ptr<RecordList<Audition, MovieStudioPortfolioTableViewCell>> titleList_;
};

}  // namespace lumora
