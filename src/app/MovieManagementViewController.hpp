#pragma once

#include <cstdint>
#include <string>

#include "platform/foundation/NotificationCenter.hpp"
#include "platform/uikit/ViewController.hpp"

class QVBoxLayout;

namespace lumora {

class Button;
class Game;
class Label;
class View;

// The career hub: the casting search, the actor's roles, training, representation, the union,
// the film database and reviews, and the studio. It opens the new player form whenever it
// appears while no actor has been named.
class MovieManagementViewController : public ViewController {
 public:
  explicit MovieManagementViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;
  void viewDidAppear() override;

  // Actions.
  void castingButtonAction();
  void submissionButton();
  void auditionButton();
  void bookingButton();
  void releasesButton();
  void actingClasses();
  void activityFeedButtonAction();
  void talentAgent();
  void talentManagers();
  void screenActorButtonAction();
  void movieStudioButton();
  void screenplayButton();
  void goToMyStudioContent();
  void onNotification(const Notification& notification);

  // Outlets.
  View* summaryView = nullptr;
  View* view1 = nullptr;
  View* view2 = nullptr;
  View* view3 = nullptr;
  View* view4 = nullptr;
  View* view5 = nullptr;
  View* view6 = nullptr;
  View* view7 = nullptr;
  View* view8 = nullptr;
  View* view9 = nullptr;
  View* view10 = nullptr;  // the studio's own links, shown only while a studio exists
  Button* button1 = nullptr;
  Button* button2 = nullptr;
  Button* button3 = nullptr;
  Button* button4 = nullptr;
  Button* button5 = nullptr;
  Button* button6 = nullptr;
  Button* button7 = nullptr;
  Button* button8 = nullptr;
  Button* button9 = nullptr;
  Button* button10 = nullptr;
  Button* button11 = nullptr;
  Button* imbdButton = nullptr;
  Button* castingButton = nullptr;
  Button* showreelButton = nullptr;
  Button* snapshotButton = nullptr;
  Button* screenActorButton = nullptr;
  Button* talentAgencyButton = nullptr;
  Button* rottenBananasButton = nullptr;
  Label* studioNameLabel = nullptr;
  Button* screenplayPortfolioButton = nullptr;
  Button* activityFeedButton = nullptr;
  Button* myStudioContentButton = nullptr;

 private:
  // The page's parts, top to bottom, then the buttons' taps.
  void buildRolesPanel(QVBoxLayout* summary);
  void buildTrainingAndRepresentation(QVBoxLayout* summary);
  void buildLinkRows(QVBoxLayout* summary);
  void buildStudioPanels(QVBoxLayout* summary);
  void connectButtons();
  void showStudioLabel();
  void startCastingPulse();
  void openAuditionList(Button* button, std::int64_t selection);
  void presentNoInterest(const std::string& message);

  Game& game_;
  ObserverToken mainObserver_;
};

}  // namespace lumora
