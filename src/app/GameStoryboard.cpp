#include "app/GameStoryboard.hpp"

#include <utility>

#include "app/LaunchScreenViewController.hpp"
#include "career/auditions/AuditionStoryboardUi.hpp"
#include "platform/uikit/Storyboard.hpp"
#include "week/EnergyTransparencyViewController.hpp"
#include "week/FameTransparencyViewController.hpp"
#include "week/HomeViewController.hpp"
#include "week/JobBoardViewController.hpp"
#include "week/MyActivityFeedViewController.hpp"
#include "week/SnapshotViewController.hpp"
#include "week/WeeklySummaryViewController.hpp"

namespace lumora {

void registerGameScreens(Storyboard& storyboard) {
  // Each subsystem adds its screens and segues here as they are built.
  storyboard.registerScreen<LaunchScreenViewController>("LaunchScreenViewController");
  registerAuditionScreens(storyboard);
  storyboard.setInitialScreen("LaunchScreenViewController");

  // The week: the home screen ends the week and presents the weekly summary.
  storyboard.registerScreen<HomeViewController>("HomeViewController");
  storyboard.registerSegue("HomeViewController", "goToWeeklySummary", "WeeklySummaryViewController");

  // The weekly summary and what its buttons open (the destinations are registered with their
  // own screens), and the activity history. The summary's screens open as sheets, so coming
  // back from one does not run the family and partner week a second time.
  storyboard.registerScreen<WeeklySummaryViewController>("WeeklySummaryViewController");
  for (const auto& [identifier, destination] :
       {std::pair{"goToWeeklyAwardDetail", "MovieAwardViewController"},
        std::pair{"goToAngelInvesting", "AngelInvestingViewController"},
        std::pair{"goToEndorsements", "EndorsementViewController"},
        std::pair{"goToRoyaltyDeal", "RoyaltyOfferViewController"}}) {
    storyboard.registerSegue("WeeklySummaryViewController", identifier, destination, SegueKind::Modal,
                             PresentationStyle::Sheet);
  }
  storyboard.registerScreen<MyActivityFeedViewController>("MyActivityFeedViewController");

  storyboard.registerScreen<FameTransparencyViewController>("FameTransparencyViewController");
  storyboard.registerScreen<EnergyTransparencyViewController>("EnergyTransparencyViewController");
  storyboard.registerScreen<SnapshotViewController>("SnapshotViewController");
  storyboard.registerScreen<JobBoardViewController>("JobBoardViewController");

  // Keep this block last. The week's report screens open from hubs built elsewhere: each
  // entry is wired as soon as its hub is registered above.
  struct Entry {
    const char* source;
    const char* identifier;
    const char* destination;
  };
  for (const Entry& entry : {
           Entry{"MyActingViewController", "goToFameBreakdown", "FameTransparencyViewController"},
           Entry{"FinancialViewController", "goToEnergyBreakdown", "EnergyTransparencyViewController"},
           Entry{"MovieManagementViewController", "goToCareerSnapshot", "SnapshotViewController"},
           Entry{"LifestyleViewController", "goToJobBoard", "JobBoardViewController"},
       }) {
    if (storyboard.hasScreen(entry.source))
      storyboard.registerSegue(entry.source, entry.identifier, entry.destination, SegueKind::Modal,
                               PresentationStyle::Sheet);
  }
}

}  // namespace lumora
