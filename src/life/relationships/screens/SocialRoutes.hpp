#pragma once

#include "platform/uikit/Storyboard.hpp"

namespace lumora {

class CreateTwitterMessageViewController;
class TwitterProfileViewController;

// The social network's screens and the segues that leave them. The lifestyle hub's chirp button
// opens the profile ("goToTwitterProfile"), declared with the hub.
void registerSocialRoutes(Storyboard& storyboard);

// The segues that leave these screens: registered here, performed by the screen they leave.
inline constexpr Route<TwitterProfileViewController, CreateTwitterMessageViewController> kGoToCreateChirp{
    "goToCreateChirp", PresentationStyle::Sheet};

}  // namespace lumora
