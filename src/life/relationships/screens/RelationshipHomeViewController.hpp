#pragma once

#include <memory>

#include "actions/Action.hpp"
#include "platform/uikit/ViewController.hpp"
#include "state/Game.hpp"
#include "ui/common/screens/RecordList.hpp"

namespace lumora {

class Button;
class ChildrenTableViewCell;
class ImageView;
class Label;
class ProgressView;
class TableView;
struct PartnerAlert;

// The player's private life: single or with a partner (picture, name, love meter, the partner
// actions, the next step of the relationship, the break-up), and the children below.
class RelationshipHomeViewController : public ViewController {
 public:
  explicit RelationshipHomeViewController(Game& game);
  ~RelationshipHomeViewController() override;

  void loadView() override;
  void viewDidLoad() override;

  void refreshPartnerHub();
  void setPartnerActionCaptions();
  void relationshipEventButton();
  void breakupButtonTapped();
  void partnerProfileButton();
  void closeButton();

  Button* findAMatchButton = nullptr;  // "goToFXYDating"
  Button* breakupButton = nullptr;
  Button* partnerProfile = nullptr;  // "goToPartnerProfileDetail"
  ImageView* profileImage = nullptr;
  ProgressView* loveProgressView = nullptr;
  Label* headerLabel = nullptr;
  Button* dateButton1 = nullptr;  // ask for money
  Button* dateButton2 = nullptr;  // compliment
  Button* dateButton3 = nullptr;  // quality time
  Button* dateButton4 = nullptr;  // the next step: propose, wedding, baby or adoption
  Button* dateButton5 = nullptr;  // read poetry
  Label* childTitleLabel = nullptr;
  Label* totalEnergyLabel = nullptr;
  Label* pregnancyMonthsLabel = nullptr;
  TableView* childrenTableView = nullptr;

 private:
  void runPartnerAction(Button* button, const ActionEntry& entry);
  void showAlert(const PartnerAlert& alert);
  void configureChildRow(ChildrenTableViewCell& cell, const Child& child);

  Game& game_;
  Button* closeButtonControl_ = nullptr;
  std::unique_ptr<RecordList<Child, ChildrenTableViewCell>> children_;
  ObserverToken relationshipObserver_;
};

}  // namespace lumora
