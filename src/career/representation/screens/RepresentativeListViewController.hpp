#pragma once

#include <string>

#include "platform/foundation/NotificationCenter.hpp"
#include "platform/uikit/ViewController.hpp"

namespace lumora {

class Game;
class Label;
class TableView;

// The layout the agents' and managers' lists share: a title and a word on what the list is,
// the week's energy and the table of offers (the signed one first).
class RepresentativeListViewController : public ViewController {
 public:
  RepresentativeListViewController(Game& game, std::string title, std::string description,
                                   const char* tableName);

  void loadView() override;
  void closeButton();
  // totalEnergyLabel: the energy left this week.
  void refreshEnergyLabel();

  TableView* table = nullptr;
  Label* headerLabel = nullptr;
  Label* descriptionLabel = nullptr;
  Label* weeklyEnergyMaxLabel = nullptr;
  Label* totalEnergyLabel = nullptr;

 protected:
  Game& game_;
  ObserverToken observer_;

 private:
  std::string title_;
  std::string description_;
  const char* tableName_;
};

}  // namespace lumora
