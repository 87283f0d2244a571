#pragma once

#include <memory>
#include <string>

#include "platform/foundation/NotificationCenter.hpp"
#include "platform/uikit/ViewController.hpp"
#include "state/Game.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/RecordList.hpp"

namespace lumora {

class Button;
class FxyMatchListTableViewCell;
class Label;
class TableView;

// Everyone the player matched with, partners first and exes last. A tap opens the match card
// ("goToYouMatchedWith") while the player is single; while taken it reminds them, or risks
// being caught sliding into a match's messages.
class FXYMatchListViewController : public ViewController {
 public:
  explicit FXYMatchListViewController(Game& game);
  ~FXYMatchListViewController() override;

  void loadView() override;
  void viewDidLoad() override;

  void refreshMatchList();
  void chooseMatch(int row);
  void closeButton();

  TableView* fxyMatchListTableView = nullptr;
  Label* messagesLabel = nullptr;
  Label* messageCountLabel = nullptr;
  std::string fontString = kBold;  // the face of the row names

 private:
  void configureMatchRow(FxyMatchListTableViewCell& cell, const Matches& match);

  Game& game_;
  Button* closeButtonControl_ = nullptr;
  std::unique_ptr<RecordList<Matches, FxyMatchListTableViewCell>> rows_;
  ObserverToken matchListObserver_;
};

}  // namespace lumora
