#pragma once

#include "platform/uikit/Storyboard.hpp"

namespace lumora {

class ActingClassesViewController;
class ActingTrackerViewController;
class FameTransparencyViewController;
class MyActingViewController;

// The acting tab, the acting classes and the class tracker, with the segues that leave them.
void registerActingRoutes(Storyboard& storyboard);

// The segues that leave these screens: registered here, performed by the screen they leave.
inline constexpr Route<MyActingViewController, FameTransparencyViewController> kGoToFameBreakdown{
    "goToFameBreakdown", PresentationStyle::Sheet};
inline constexpr Route<ActingClassesViewController, ActingTrackerViewController> kGoToActingTracker{
    "goToActingTracker", PresentationStyle::Sheet};

}  // namespace lumora
