#include "week/screens/WeekRoutes.hpp"

#include "platform/uikit/Storyboard.hpp"
#include "week/screens/EnergyTransparencyViewController.hpp"
#include "week/screens/FameTransparencyViewController.hpp"
#include "week/screens/HomeViewController.hpp"
#include "week/screens/JobBoardViewController.hpp"
#include "week/screens/MyActivityFeedViewController.hpp"
#include "week/screens/SnapshotViewController.hpp"
#include "week/screens/WeeklySummaryViewController.hpp"

namespace lumora {

void registerWeekRoutes(Storyboard& storyboard) {
  storyboard.registerScreen<HomeViewController>();
  storyboard.registerScreen<WeeklySummaryViewController>();
  storyboard.registerScreen<MyActivityFeedViewController>();
  storyboard.registerScreen<FameTransparencyViewController>();
  storyboard.registerScreen<EnergyTransparencyViewController>();
  storyboard.registerScreen<SnapshotViewController>();
  storyboard.registerScreen<JobBoardViewController>();

  // The home screen ends the week and presents the weekly summary.
  storyboard.registerSegue(kGoToWeeklySummary);

  // What the summary's buttons open; the week's events choose among them. They open as sheets,
  // so coming back from one does not run the family and partner week a second time.
  storyboard.registerSegue(kGoToWeeklyAwardDetail);
  storyboard.registerSegue(kGoToEndorsements);
  storyboard.registerSegue(kGoToAngelInvesting);
  storyboard.registerSegue(kGoToRoyaltyDeal);
  storyboard.registerSegue(kGoToNewRelease);
}

}  // namespace lumora
