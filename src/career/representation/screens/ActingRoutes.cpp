#include "career/representation/screens/ActingRoutes.hpp"

#include "career/representation/screens/ActingClassesViewController.hpp"
#include "career/representation/screens/ActingTrackerViewController.hpp"
#include "career/representation/screens/MyActingViewController.hpp"
#include "platform/uikit/Storyboard.hpp"

namespace lumora {

void registerActingRoutes(Storyboard& storyboard) {
  storyboard.registerScreen<MyActingViewController>();
  storyboard.registerScreen<ActingClassesViewController>();
  storyboard.registerScreen<ActingTrackerViewController>();

  // The career hub opens the classes ("goToActingClasses"); the rest open as sheets over the
  // screen that opened them.
  storyboard.registerSegue(kGoToFameBreakdown);
  storyboard.registerSegue(kGoToActingTracker);
}

}  // namespace lumora
