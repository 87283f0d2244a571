#pragma once

#include <array>
#include <cstdint>

#include "platform/foundation/NotificationCenter.hpp"
#include "platform/uikit/ViewController.hpp"
#include "week/WeeklySummarySteps.hpp"

namespace lumora {

class Button;
class Game;
class Label;

// The weekly summary: loading it runs the second half of the week; each appearance asks the
// week-31 question and runs the family and partner week; closing it moves the real-estate index.
class WeeklySummaryViewController : public ViewController {
 public:
  explicit WeeklySummaryViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;
  void viewDidAppear() override;
  void onNotificationWithNotification() {}  // the summary does not redraw when others post

  // Actions.
  void eventButton1();
  void eventButton2();
  void eventButton3();
  void awardButtonAction();
  void newReleaseButtonAction();
  void closeButton();

  // Outlets.
  Label* headerLabel = nullptr;
  Label* totalEnergyAvailableLabel = nullptr;
  Label* revenueAmountLabel = nullptr;
  Label* fansAddedLabel = nullptr;
  Label* ventureInvestmentLabel = nullptr;
  Label* feedTitleLabel = nullptr;
  Label* myFeedLabel = nullptr;
  Button* randomEventButton1 = nullptr;
  Button* randomEventButton2 = nullptr;
  Button* randomEventButton3 = nullptr;
  Button* newReleaseButton = nullptr;
  Button* awardButton = nullptr;

  // The event codes of the three buttons (0: no event).
  std::int64_t buttonEvent1 = 0;
  std::int64_t buttonEvent2 = 0;
  std::int64_t buttonEvent3 = 0;
  bool isReleasingThisWeek = false;
  const WeeklyEvents& weeklyEvents() const { return events_; }

 private:
  void showPayDay(const PayDay& payDay);
  void showEventButton(Button* button, const std::optional<WeeklyEventButton>& event);
  void showFeed(const MergedActivityFeed& feed);
  void runEventButton(std::size_t index, Button* button);
  void offerFreeEnergy();

  Game& game_;
  WeeklyEvents events_;
  Button* closeButtonControl_ = nullptr;  // named "closeButton"
  ObserverToken observer_;
};

}  // namespace lumora
