/*
 * Declares the quotes screen: its header, count label and table, the strings it shows, and the
 * owned RecordList that binds those strings to quote rows.
 */
#pragma once

#include <string>
#include <memory>
#include <vector>

#include "career/database/screens/ImbdQuoteTableViewCell.hpp"
#include "platform/uikit/TableView.hpp"
#include "platform/uikit/ViewController.hpp"
#include "state/Game.hpp"
#include "ui/common/screens/RecordList.hpp"

namespace lumora {

class Label;

// Every talk-show quote of the player.
class ImbdQuoteDetailViewController : public ViewController {
 public:
  explicit ImbdQuoteDetailViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;
  void closeButton();


  Label* headerLabel = nullptr;
  TableView* quoteTableView = nullptr;
  Label* quoteCountLabel = nullptr;
  std::vector<std::string> stringQuotes;

 private:
  std::unique_ptr<RecordList<std::string, ImbdQuoteTableViewCell>> quoteList_;
  Game& game_;
};

}  // namespace lumora
