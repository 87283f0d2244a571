#pragma once

#include <memory>

#include "platform/uikit/ViewController.hpp"
#include "state/Game.hpp"
#include "ui/common/screens/RecordList.hpp"

namespace lumora {

class Button;
class FamilyDynastyTableViewCell;
class Label;
class TableView;

// The family's retired lives, oldest first, under the founder's name; a row opens its story.
class FamilyDynastyViewController : public ViewController {
 public:
  explicit FamilyDynastyViewController(Game& game);
  ~FamilyDynastyViewController() override;

  void loadView() override;
  void viewDidLoad() override;
  void showDynastyTitle();
  void configureDynastyCell(FamilyDynastyTableViewCell& cell, const Legacy& legacy);
  void closeButtonAction();

  TableView* familyDynastyTableView = nullptr;
  Label* titleLabel = nullptr;
  Button* closeButton = nullptr;

 private:
  Game& game_;
  std::unique_ptr<RecordList<Legacy, FamilyDynastyTableViewCell>> rows_;
};

}  // namespace lumora
