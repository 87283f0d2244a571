#pragma once

#include <memory>
#include <vector>

#include "career/representation/ActingClasses.hpp"
#include "career/representation/screens/ActingTrackerTableViewCell.hpp"
#include "platform/uikit/ViewController.hpp"
#include "ui/common/screens/RecordList.hpp"

namespace lumora {

class Button;
class Game;
class Label;
class TableView;
class View;

// The progress through the fifteen acting classes: each class in progress or with the levels
// completed, and how many classes were finished. It changes nothing.
class ActingTrackerViewController : public ViewController {
 public:
  explicit ActingTrackerViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;

  void showCompletedClassCount();

  // Actions.
  void closeButton();

  TableView* actingTrackerTableView = nullptr;
  View* summaryView = nullptr;
  Label* subtitleLabel = nullptr;
  Label* descriptionLabel = nullptr;

 private:
  void configureTrackerCell(ActingTrackerTableViewCell& cell, const ActingTrackerRow& row);

  Game& game_;
  std::vector<ActingTrackerRow> rows_;
  std::unique_ptr<RecordList<ActingTrackerRow, ActingTrackerTableViewCell>> rowList_;
};

}  // namespace lumora
