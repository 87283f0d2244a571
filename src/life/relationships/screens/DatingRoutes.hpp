#pragma once

#include "platform/uikit/Storyboard.hpp"

namespace lumora {

class FXYDatingViewController;
class FXYMatchListViewController;
class FXYMatchingViewController;
class FXYYouMatchedWithViewController;
class RelationshipMatchViewController;

// The dating app's screens and the segues that leave them. The partner hub's dating button opens
// the start screen ("goToFXYDating"), declared with the hub.
void registerDatingRoutes(Storyboard& storyboard);

// The segues that leave these screens: registered here, performed by the screen they leave.
inline constexpr Route<FXYDatingViewController, FXYMatchingViewController> kGoToMatching{"goToMatching"};
inline constexpr Route<FXYDatingViewController, FXYMatchListViewController> kGoToMatchList{"goToMatchList"};
inline constexpr Route<FXYMatchingViewController, RelationshipMatchViewController> kGoToMatched{
    "goToMatched"};
inline constexpr Route<FXYMatchListViewController, FXYYouMatchedWithViewController> kGoToYouMatchedWith{
    "goToYouMatchedWith"};

}  // namespace lumora
