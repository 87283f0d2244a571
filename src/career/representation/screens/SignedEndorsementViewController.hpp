/*
 * Declares the signed-deals list screen. It holds its widgets, the fetched deals that the table
 * binding reads, the record list that draws rows from them, and the token for the deal
 * notification subscription.
 */
#pragma once

#include <memory>
#include <vector>

#include "career/representation/screens/SignedEndorsementTableViewCell.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/uikit/TableView.hpp"
#include "platform/uikit/ViewController.hpp"
#include "state/Game.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/RecordList.hpp"

namespace lumora {

class Label;

// Every brand deal of this life, newest first, under what they are worth and pay each week.
class SignedEndorsementViewController : public ViewController {
 public:
  explicit SignedEndorsementViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;
  void onNotificationWithNotification(const Notification& notification);
  void showSignedEndorsements();
  void openSignedEndorsement(const Endorsement& deal);
  void closeButton();

  TableView* signedEndorsementTableView = nullptr;
  Label* headerLabel = nullptr;
  Label* descriptionLabel = nullptr;
  const Color greenPaletteUI = palette::greenPaletteUI;
  const Color pinkPaletteUI = palette::pinkPaletteUI;
  // Refilled by showSignedEndorsements. The bound table draws its rows from this vector, so it has
  // to be refilled before a reload.
  std::vector<Endorsement> myEndorsements;

 private:
  Game& game_;
  std::unique_ptr<RecordList<Endorsement, SignedEndorsementTableViewCell>> endorsementList_;
  // Holds the subscription that viewDidLoad makes for the deal notification.
  ObserverToken signedEndorsementObserver_;
};

}  // namespace lumora
