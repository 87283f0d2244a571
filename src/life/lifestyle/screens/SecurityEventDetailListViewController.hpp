#pragma once

#include <memory>

#include "life/lifestyle/screens/SecurityEventDetailTableViewCell.hpp"
#include "platform/uikit/TableView.hpp"
#include "platform/uikit/ViewController.hpp"
#include "state/Game.hpp"
#include "ui/common/screens/RecordList.hpp"

namespace lumora {

class Label;

// The incidents by kind, in the order the kinds first happened, under the latest one.
class SecurityEventDetailListViewController : public ViewController {
 public:
  explicit SecurityEventDetailListViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;
  void closeButton();

  TableView* securityDetailTableView = nullptr;
  View* summaryView = nullptr;
  Label* descriptionLabel = nullptr;

 private:
  Game& game_;
  std::unique_ptr<RecordList<SecurityEvent, SecurityEventDetailTableViewCell>> events_;
};

}  // namespace lumora
