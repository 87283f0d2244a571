#pragma once

namespace lumora {

class Storyboard;

// The social network's screens and the segues that leave them. The lifestyle hub's chirp button
// opens the profile ("goToTwitterProfile"), declared with the hub.
void registerSocialRoutes(Storyboard& storyboard);

}  // namespace lumora
