#pragma once

namespace lumora {

class Storyboard;

// The dating app's screens and the segues that leave them. The partner hub's dating button opens
// the start screen ("goToFXYDating"), declared with the hub.
void registerDatingRoutes(Storyboard& storyboard);

}  // namespace lumora
