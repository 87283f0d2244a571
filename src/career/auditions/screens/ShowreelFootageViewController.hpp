#pragma once

#include <cstdint>
#include <vector>

#include "platform/uikit/TableView.hpp"
#include "platform/uikit/ViewController.hpp"
#include "state/TitleRecords.hpp"

namespace lumora {

class Button;
class Game;
class Label;
class View;

// The footage choice: up to three booked or filmed principal roles to cut into the showreel.
class ShowreelFootageViewController : public ViewController,
                                      public TableViewDataSource,
                                      public TableViewDelegate {
  Q_OBJECT
 public:
  explicit ShowreelFootageViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;

  void loadPerformanceFootage();
  void refreshFootageHeader();

  // Actions.
  void selectButton();
  void closeButtonAction();

  int numberOfRowsInSection(TableView& table, int section) override;
  TableViewCell* cellForRowAt(TableView& table, IndexPath path) override;
  double heightForRowAt(TableView& table, IndexPath path) override;
  void didSelectRowAt(TableView& table, IndexPath path) override;
  void didDeselectRowAt(TableView& table, IndexPath path) override;

  TableView* showreelFootageTableView = nullptr;
  View* summaryView = nullptr;
  Button* closeButton = nullptr;
  Button* approveButton = nullptr;
  Label* headerLabel = nullptr;
  std::vector<Audition> allPerformanceFootage;
  std::int64_t selectedFootageAverage = 0;  // the sum of the chosen whole ratings

 private:
  void printChoice();

  Game& game_;
};

}  // namespace lumora
