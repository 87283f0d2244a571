#include "app/GameStoryboard.hpp"

#include "app/LaunchScreenViewController.hpp"
#include "career/auditions/AuditionStoryboardUi.hpp"
#include "career/database/DatabaseStoryboardUi.hpp"
#include "platform/uikit/Storyboard.hpp"

namespace lumora {

void registerGameScreens(Storyboard& storyboard) {
  // Each subsystem adds its screens and segues here as they are built.
  storyboard.registerScreen<LaunchScreenViewController>("LaunchScreenViewController");
  registerAuditionScreens(storyboard);
  // After the screens whose segues lead into the film database.
  registerDatabaseScreens(storyboard);
  storyboard.setInitialScreen("LaunchScreenViewController");
}

}  // namespace lumora
