#include "app/GameStoryboard.hpp"

#include "app/LaunchScreenViewController.hpp"
#include "career/auditions/AuditionStoryboardUi.hpp"
#include "platform/uikit/Storyboard.hpp"
#include "week/HomeViewController.hpp"

namespace lumora {

void registerGameScreens(Storyboard& storyboard) {
  // Each subsystem adds its screens and segues here as they are built.
  storyboard.registerScreen<LaunchScreenViewController>("LaunchScreenViewController");
  registerAuditionScreens(storyboard);
  storyboard.setInitialScreen("LaunchScreenViewController");

  // The week: the home screen ends the week and presents the weekly summary.
  storyboard.registerScreen<HomeViewController>("HomeViewController");
  storyboard.registerSegue("HomeViewController", "goToWeeklySummary", "WeeklySummaryViewController");
}

}  // namespace lumora
