#pragma once

#include <memory>

#include "actions/Action.hpp"
#include "career/representation/ActingClasses.hpp"
#include "career/representation/screens/ActingClassTableViewCell.hpp"
#include "platform/foundation/Formatting.hpp"
#include "platform/uikit/ViewController.hpp"
#include "ui/common/screens/RecordList.hpp"

namespace lumora {

class Button;
class Game;
class Label;
class TableView;

// The acting classes on offer: a fresh set on every visit; a tap on one asks to sign up for it,
// and the tracker button opens the overview of all classes.
class ActingClassesViewController : public ViewController {
 public:
  explicit ActingClassesViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;

  void updateDescriptionAndCash();
  void confirmClassSignUp(int row);
  void signUpForClass(int row);

  // Actions.
  void closeButton();
  void classTrackerButtonTapped();

  const ActingClassOffers& actingClassOffers() const { return offers_; }

  TableView* actingClassTableView = nullptr;
  Label* headerLabel = nullptr;
  Label* descriptionLabel = nullptr;
  Button* classTrackerButton = nullptr;
  Label* totalEnergyAvailableLabel = nullptr;  // shows the cash
  NumberFormatter decimalformatter;

 private:
  void fillClassCell(ActingClassTableViewCell& cell, const ActingClassOffer& offer);
  void presentNotice(const Verdict& verdict);

  Game& game_;
  ActingClassOffers offers_;
  std::unique_ptr<RecordList<ActingClassOffer, ActingClassTableViewCell>> offerList_;
};

}  // namespace lumora
