#include "app/GameStoryboard.hpp"

#include "app/LaunchScreenViewController.hpp"
#include "platform/uikit/Storyboard.hpp"
#include "week/MyActivityFeedViewController.hpp"
#include "week/WeeklySummaryViewController.hpp"

namespace lumora {

void registerGameScreens(Storyboard& storyboard) {
  // Each subsystem adds its screens and segues here as they are built.
  storyboard.registerScreen<LaunchScreenViewController>("LaunchScreenViewController");
  storyboard.setInitialScreen("LaunchScreenViewController");

  // The weekly summary and what its buttons open (the destinations are registered with their
  // own screens), and the activity history.
  storyboard.registerScreen<WeeklySummaryViewController>("WeeklySummaryViewController");
  storyboard.registerSegue("WeeklySummaryViewController", "goToWeeklyAwardDetail", "MovieAwardViewController");
  storyboard.registerSegue("WeeklySummaryViewController", "goToAngelInvesting", "AngelInvestingViewController");
  storyboard.registerSegue("WeeklySummaryViewController", "goToEndorsements", "EndorsementViewController");
  storyboard.registerSegue("WeeklySummaryViewController", "goToRoyaltyDeal", "RoyaltyOfferViewController");
  storyboard.registerScreen<MyActivityFeedViewController>("MyActivityFeedViewController");
}

}  // namespace lumora
