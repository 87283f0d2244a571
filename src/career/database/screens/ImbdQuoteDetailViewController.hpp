#pragma once

#include <string>
#include <vector>

#include "platform/uikit/TableView.hpp"
#include "platform/uikit/ViewController.hpp"
#include "state/Game.hpp"

namespace lumora {

class Label;

// Every talk-show quote of the player.
class ImbdQuoteDetailViewController : public ViewController,
                                      public TableViewDataSource,
                                      public TableViewDelegate {
  Q_OBJECT
 public:
  explicit ImbdQuoteDetailViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;
  void closeButton();

  int numberOfRowsInSection(TableView& table, int section) override;
  TableViewCell* cellForRowAt(TableView& table, IndexPath path) override;
  double heightForRowAt(TableView& table, IndexPath path) override;

  Label* headerLabel = nullptr;
  TableView* quoteTableView = nullptr;
  Label* quoteCountLabel = nullptr;
  std::vector<std::string> stringQuotes;

 private:
  Game& game_;
};

}  // namespace lumora
