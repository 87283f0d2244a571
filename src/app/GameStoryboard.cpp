#include "app/GameStoryboard.hpp"

#include "app/LaunchScreenViewController.hpp"
#include "platform/uikit/Storyboard.hpp"
#include "week/EnergyTransparencyViewController.hpp"
#include "week/FameTransparencyViewController.hpp"
#include "week/JobBoardViewController.hpp"
#include "week/SnapshotViewController.hpp"

namespace lumora {

void registerGameScreens(Storyboard& storyboard) {
  // Each subsystem adds its screens and segues here as they are built.
  storyboard.registerScreen<LaunchScreenViewController>("LaunchScreenViewController");
  storyboard.setInitialScreen("LaunchScreenViewController");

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
