#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "career/auditions/screens/ShowreelFootageTableViewCell.hpp"
#include "platform/uikit/ViewController.hpp"
#include "state/TitleRecords.hpp"
#include "ui/common/screens/RecordList.hpp"

namespace lumora {

class Button;
class Game;
class Label;
class View;

// The footage choice: up to three booked or filmed principal roles to cut into the showreel.
class ShowreelFootageViewController : public ViewController {
 public:
  explicit ShowreelFootageViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;

  void loadPerformanceFootage();
  void refreshFootageHeader();

  // Actions.
  void selectButton();
  void closeButtonAction();

  TableView* showreelFootageTableView = nullptr;
  View* summaryView = nullptr;
  Button* closeButton = nullptr;
  Button* approveButton = nullptr;
  Label* headerLabel = nullptr;
  std::vector<Audition> allPerformanceFootage;
  std::int64_t selectedFootageAverage = 0;  // the sum of the chosen whole ratings

 private:
  void fillRow(ShowreelFootageTableViewCell& cell, const Audition& r);
  void chooseFootage(const Audition& r);
  void unchooseFootage(const Audition& r);
  void printChoice();

  Game& game_;
  std::unique_ptr<RecordList<Audition, ShowreelFootageTableViewCell>> footageList_;
};

}  // namespace lumora
